"""Small things that stand about. None of them has a collider."""

import numpy as np

from kit import arc, circle, rounded_rectangle
from kit.materials import MATERIALS, Material

from . import piece
from .joinery import LYING, spindle

SPINES = 32  # across the texture
MATERIALS["doll_head"] = Material("pictures/props/doll_head.jpg")


@piece
def books(m, length=1.5):
    """A row along x, with its back at z = 0."""
    x, thickness = -length / 2, 0.11
    while (count := min(m.random.integers(3, 7), int((length / 2 - x) / thickness))) > 0:
        size = count * thickness, m.random.uniform(0.46, 0.64), m.random.uniform(0.42, 0.54)
        first = m.random.integers(SPINES)
        m.box("leather", size, (x + size[0] / 2, size[1] / 2, size[2] / 2), skip="-y -z +z", tint=0.6)
        row = m.random.integers(2) / 2
        m.picture("book_spines", size[:2], (x + size[0] / 2, size[1] / 2, size[2]),
                  region=(first / SPINES, row, (first + count) / SPINES, row + 0.5))
        x += size[0]


@piece
def book_pile(m, count=3):
    for i in range(count):
        with m.at((0, 0.13 * i, 0), m.random.uniform(-25, 25)):
            tint = m.random.choice(["#6b3530", "#39493c", "#5a4632", "#333b4d"])
            m.box("paper", (0.48, 0.1, 0.66), (0.01, 0.06, 0), skip="-x -y +y")
            m.box("linen", (0.52, 0.025, 0.7), (0, 0.118, 0), skip="-y", tint=tint)
            m.box("linen", (0.025, 0.11, 0.7), (-0.248, 0.055, 0), skip="-y +y", tint=tint)


@piece
def papers(m, count=3, spread=0.5):
    for i in range(count):
        x, z = m.random.uniform(-spread, spread, 2)
        m.picture("newspaper", (0.6, 0.8), (x, 0.035 + 0.006 * i, z), turn=(-90, m.random.uniform(0, 360), 0),
                  region=(0, 0, 0.5, 0.7))


@piece
def jars(m, length=1.5):
    """Preserves and bottles in a row along x, with its back at z = 0."""
    for x in np.linspace(0.17 - length / 2, length / 2 - 0.17, max(1, int(length / 0.42))):
        with m.at((x, 0, m.random.uniform(0.24, 0.36))):
            if m.random.random() < 0.3:
                bottle(m)
                continue
            radius, height = m.random.uniform(0.12, 0.17), m.random.uniform(0.28, 0.45)
            m.lathe("porcelain", [(radius, 0), (radius, height)], sides=6,
                    tint=m.random.choice(["#6a2a26", "#8a7030", "#56603a", "#b0a488"]))
            m.lathe("paper", [(radius * 1.1, height - 0.05), (radius * 0.9, height + 0.04), (0, height + 0.04)],
                    sides=6)


@piece
def bottle(m):
    m.lathe("porcelain", [(0.11, 0), (0.11, 0.34), (0.04, 0.45), (0.04, 0.6), (0, 0.6)], sides=6,
            tint=m.random.choice(["#2f4a30", "#4d3018"]))


@piece
def plate(m, radius=0.34):
    m.lathe("porcelain", [(radius * 0.6, 0), (radius, 0.06)], sides=15)
    m.lathe("porcelain", [(radius, 0.06), (radius * 0.65, 0.02)], sides=15, tint="#8fa5c8")
    m.add("porcelain", [[(x, 0.02, -z) for x, z in arc((0, 0), radius * 0.65, 12, 348, 14)]])


@piece
def bowl(m, radius=0.35, material="enamel"):
    m.lathe(material, np.array([(0.5, 0), (1, 0.5), (0.92, 0.5), (0.45, 0.08), (0, 0.08)]) * radius, sides=12)


@piece
def jug(m, material="enamel"):
    m.lathe(material, [(0.16, 0), (0.24, 0.25), (0.12, 0.55), (0.18, 0.75), (0, 0.55)], sides=10)
    m.tube(material, [(x, y, 0) for x, y in arc((0.16, 0.46), 0.2, -75, 95, 3)], 0.03, sides=3, caps=False, smooth=130)


@piece
def kettle(m):
    m.lathe("copper", [(0.33, 0), (0.35, 0.15), (0.2, 0.42), (0.04, 0.48), (0, 0.56)])
    m.tube("copper", [(0.28, 0.12, 0), (0.45, 0.25, 0), (0.55, 0.46, 0)], [0.07, 0.05, 0.03], sides=4, smooth=95)
    m.tube("iron", [(x, y, 0) for x, y in arc((0, 0.42), (0.22, 0.34), 0, 180, 4)], 0.025, sides=3, caps=False)


@piece
def pot(m):
    m.lathe("iron", [(0.3, 0), (0.45, 0.2), (0.42, 0.55), (0.37, 0.55), (0.37, 0.4), (0, 0.4)])
    spindle(m, "pine", (0, 0.4, 0), (0.5, 0.95, 0.15), 0.03)


@piece
def place_setting(m):
    """Laid for someone who sits towards +z."""
    plate(m)
    m.lathe("steel", [(0.07, 0), (0.1, 0.25), (0, 0.1)], (-0.42, 0, -0.35), sides=6)
    for _ in m.mirrored("x"):
        m.picture("steel", (0.05, 0.5), (0.45, 0.012, 0.03), turn=LYING)


@piece
def bucket(m, material="steel"):
    m.lathe(material, [(0.28, 0), (0.4, 0.7), (0.37, 0.7), (0.28, 0.1), (0, 0.1)], tint=0.75)
    m.tube("iron", [(x, 0.66 + y * 0.3, y) for x, y in arc((0, 0), 0.42, 0, 180, 4)], 0.02, sides=3, caps=False)


@piece
def broom(m):
    """Leans on the wall."""
    spindle(m, "pine", (0, 0.7, 0.5), (0.1, 2.9, 0.05))
    m.tube("straw", [(0, 0, 0.64), (0, 0.6, 0.52), (0, 0.9, 0.46)], [0.28, 0.16, 0.06], caps=False)


@piece
def boots(m):
    for x, turn in [(-0.17, -100), (0.17, -78)]:
        m.extrude("rubber", [(-0.2, 0), (0.36, 0), (0.33, 0.14), (0.07, 0.25), (0.1, 0.8), (-0.2, 0.8)], 0.22,
                  (x, 0, 0), turn=turn, smooth=95)


@piece
def garment(m, tint="#4b4238", width=1.15, length=2.2):
    """A coat or dress that hangs from the origin."""
    cuts = [(0.15, 0.12, -0.05), (0.9, 0.22, -0.35), (1, 0.28, -length * 0.5), (1.1, 0.24, -length)]
    m.loft("linen", [[(x * across * width / 2, y + m.random.normal(0, 0.02), z * depth * (0.7 if i % 2 else 0.45))
                      for i, (x, z) in enumerate(circle(1, 10))] for across, depth, y in cuts], tint=tint, smooth=80,
           caps=False)
    for _ in m.mirrored("x"):
        sleeve = [(width * 0.3, -0.28, 0), (width * 0.52, -0.7, 0.03), (width * 0.56, -1.5, 0.08)]
        m.tube("linen", sleeve, [0.09, 0.13, 0.1], sides=4, caps=False, tint=tint, smooth=100)


@piece
def suitcase(m):
    m.extrude("leather", rounded_rectangle(1.7, 1.15, 0.12, 1), 0.5, (0, 0.25, 0), turn=LYING, tint=0.8)
    for _ in m.mirrored("x"):
        m.box("leather", (0.1, 0.52, 1.18), (0.45, 0.26, 0), tint=0.5, skip="-y")
    m.box("brass", (0.35, 0.06, 0.08), (0, 0.28, 0.6))


@piece
def toy_blocks(m, count=6):
    for i in range(count):
        x, z = np.array(circle(0.7, count)[i]) * m.random.uniform(0.5, 1.4)
        m.box(("paint_red", "paint_blue", "pine")[i % 3], 0.26, (x, 0.13, z), turn=m.random.uniform(0, 90), skip="-y")


@piece
def doll(m, dress="#9a6a70"):
    """A porcelain doll in a frock, sitting with its legs out and its head on one side."""
    m.lathe("linen", [(0.3, 0), (0.34, 0.04), (0.3, 0.14), (0.2, 0.26), (0.12, 0.36), (0.13, 0.46), (0.1, 0.52),
                      (0, 0.53)], sides=12, tint=dress, smooth=70)
    m.lathe("linen", [(0.345, 0.005), (0.36, 0.03), (0.34, 0.05)], sides=12, tint="#e8e0d0", smooth=70)  # the frill
    m.ring("linen", 0.1, 0.025, (0, 0.52, 0), turn=(90, 0, 0), steps=10, sides=3, tint="#eee6d8")  # the lace collar
    m.surface("linen", lambda u, v: (0.2 * (u - 0.5), 0.38 - 0.3 * v, 0.14 + 0.1 * v + 0.02 * np.sin(u * np.pi)),
              (3, 2), tint="#ded4c0")  # the pinafore
    with m.at((0, 0.3, -0.13)):  # the bow of the sash, behind
        for _ in m.mirrored("x"):
            m.sphere("linen", (0.07, 0.04, 0.025), (0.06, 0, 0), sides=5, tint="#6a2a30")
    with m.at((0, 0.66, 0.02), (8, 0, 18)):
        _doll_head(m)
    for _ in m.mirrored("x"):
        m.sphere("linen", (0.07, 0.06, 0.07), (0.13, 0.46, 0), sides=5, tint=dress)  # a puffed sleeve
        m.tube("porcelain", [(0.15, 0.44, 0.01), (0.2, 0.28, 0.08), (0.22, 0.13, 0.14)], (0.035, 0.03, 0.028),
               sides=6, tint="#f3e4d6", smooth=80)
        m.sphere("porcelain", 0.04, (0.225, 0.11, 0.15), sides=5, tint="#f3e4d6")  # a hand
        m.tube("linen", [(0.1, 0.07, 0.1), (0.12, 0.06, 0.42), (0.13, 0.06, 0.56)], (0.05, 0.045, 0.04), sides=7,
               tint="#e8e2d8", smooth=80)  # a white stocking
        m.sphere("leather", (0.05, 0.045, 0.08), (0.13, 0.07, 0.6), sides=6, tint=0.25)  # a shoe


def _doll_head(m):
    radius = 0.16

    def around(u, v):
        across, up = np.pi * (1 - 2 * u), np.pi * (v - 0.5)
        return radius * np.cos(up) * np.sin(across), radius * np.sin(up), radius * np.cos(up) * np.cos(across)

    m.surface("doll_head", around, (12, 8), smooth=80, fit=True)
    # Hair: a cap, a fringe and ringlets down the back and sides.
    m.sphere("straw", (0.17, 0.165, 0.17), (0, 0.05, -0.045), sides=9, tint="#6a4026")
    for i in range(5):
        angle = np.pi + np.radians(-96 + 192 * i / 4)
        start = np.array([0.15 * np.sin(angle), -0.02, 0.15 * np.cos(angle) - 0.03])
        coil = [start + (0.022 * np.cos(t), -0.03 * t, 0.022 * np.sin(t)) for t in np.linspace(0, 3 * np.pi, 7)]
        m.tube("straw", coil, (0.024, 0.022, 0.02, 0.019, 0.017, 0.015, 0.012), sides=3, tint="#6a4026", smooth=80)
    m.sphere("linen", (0.09, 0.05, 0.03), (0.09, 0.16, -0.02), turn=(0, 0, 30), sides=5, tint="#6a2a30")  # a bow
