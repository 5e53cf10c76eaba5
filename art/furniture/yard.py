"""What stands out of doors."""

import numpy as np

from kit import MATERIALS, Material, circle, curve, symmetric
from kit.space import unit

from . import piece
from .joinery import FACING_FRONT, LYING, spindle

MATERIALS["blades"] = Material("textures/grass.jpg", 3, two_sided=True)


def gable_roof(m, material, width, depth, rise, at):
    """Two boards that meet in a ridge along x."""
    with m.at(at):
        for _ in m.mirrored("z"):
            m.beam(material, (0, rise, 0), (0, 0, depth / 2), (width, 0.12))


@piece
def well(m, name):
    """Marks the middle of the `Axle`, which runs along x, the `Crank` at its end, and the `Shaft` at ground level."""
    m.lathe("stone", [(1.85, 0), (1.75, 1.3)], sides=12)
    m.lathe("concrete", [(1.75, 1.3), (1.9, 1.32), (1.9, 1.5), (1.3, 1.5)], sides=12, smooth=40)
    m.lathe("stone", [(1.3, 1.5), (1.3, 0.8), (1.3, 0.05)], sides=12, tint=lambda p: (p[1] / 1.5) ** 1.2)
    m.plate("glow", circle(1.4), (0, 0.06, 0), turn=LYING, tint=0.01)
    for _ in m.around(4):
        m.collider((2.9, 1.5, 0.45), (0, 0.75, 1.45))
    for _ in m.mirrored("x"):
        m.box("old_wood", (0.3, 3.9, 0.36), (1.6, 3.3, 0), skip="-y +y")
        m.beam("old_wood", (1.6, 4.45, -1.35), (1.6, 4.45, 1.35), 0.2)
    gable_roof(m, "old_wood", 4.4, 3.6, 1.1, (0, 4.3, 0))
    m.marker(f"{name}Axle", (0, 2.6, 0))
    m.marker(f"{name}Crank", (1.8, 2.6, 0))
    m.marker(f"{name}Shaft")


@piece
def guillotine(m, name):
    """Marks the raised `Blade`, which has 1.5 between the posts, the `Block` 4.4 below it, and the `Lever`."""
    m.span("old_wood", (-0.62, 1, -3.8), (0.62, 1.2, -0.2), tint=0.8)
    m.span("old_wood", (-0.5, 0, -3.5), (0.5, 1, -3.2), skip="-y +y")
    m.collider((1.3, 1.2, 3.8), (0, 0.6, -1.9))
    for _ in m.mirrored("x"):
        m.span("paint_red", (0.75, 0, -0.22), (1.1, 7, 0.22), skip="-y +y", tint=0.62, solid=True)
        m.span("old_wood", (0.7, 0, -2.4), (1.15, 0.3, 1.7), skip="-y", tint=0.8)
        for z, y in [(-2.2, 3.6), (1.5, 2)]:
            m.beam("paint_red", (0.92, 0.2, z), (0.92, y, 0), 0.22, skip="-z +z", tint=0.55)
        m.box("iron", (0.41, 0.3, 0.5), (0.925, 6.5, 0))
    m.span("paint_red", (-1.4, 6.9, -0.3), (1.4, 7.35, 0.3), tint=0.62)
    m.span("old_wood", (-0.75, 0, -0.45), (0.75, 1.3, 0.45), skip="-y", solid=True,
           tint=lambda p: "#8a3a30" if p[1] > 0 else 0.9)
    m.tube("rope", [(0.2, 6.9, 0.3), (1.2, 6.8, 0.3), (1.2, 2.3, 0.1)], 0.035, sides=3, caps=False)
    m.lathe("straw", [(0.45, 0), (0.65, 0.75), (0.58, 0.75), (0.4, 0.1), (0, 0.1)], (0, 0, 1.25), tint=0.6)
    m.marker(f"{name}Blade", (0, 5.7, 0))
    m.marker(f"{name}Block", (0, 1.3, 0))
    m.marker(f"{name}Lever", (1.1, 2.2, 0), 90)


def bough(m, start, heading, length, radius, forks):
    path = [start]
    for _ in range(3 if forks else 2):
        heading = unit(heading + m.random.normal(0, 0.24, 3) + (0, 0.08, 0))
        path.append(path[-1] + heading * length / 3)
    m.tube("bark", path, radius * np.linspace(1, 0.6 if forks else 0.1, len(path)), sides=max(3, 2 + forks), caps=False,
           smooth=130, tint=0.7)
    for i in range(3 * bool(forks)):
        aside = unit(np.cross(heading, m.random.normal(size=3)))
        bough(m, path[-1 - (i == 2)], unit(heading + 0.85 * aside), length * 0.72, radius * 0.56, forks - 1)


@piece
def dead_tree(m, height=6, swing=False):
    """`height` is that of its trunk."""
    m.lathe("bark", [(1.05, 0), (0.68, 0.6), (0.55, 0.7 * height), (0.3, 0.85 * height)], sides=7, tint=0.7)
    for i in m.around(3):
        bough(m, np.array([0, height * (0.62 + 0.08 * i), 0]), unit(np.array([0, 1, 0.6])), height, 0.4, 2)
    m.collider((1.2, height, 1.2), (0, height / 2, 0))
    if swing:
        m.tube("bark", [(0, 3.9, 0), (1.5, 5.3, 0), (4.2, 5.5, 0), (6, 6.4, 0.4)], [0.35, 0.24, 0.16, 0.02], sides=5,
               tint=0.7)
        for x in (2.5, 3.7):
            spindle(m, "rope", (x, 1, 0), (x, 5.4, 0), 0.035)
        m.box("old_wood", (1.5, 0.08, 0.5), (3.1, 1, 0))


@piece
def weeds(m, size=(6, 3), tufts=10):
    """A low, ragged patch of grass that breaks through the gravel."""
    angles = np.linspace(0, 2 * np.pi, 16, endpoint=False)
    rim = np.column_stack([np.cos(angles), np.zeros(16), np.sin(angles)]) * (size[0] / 2, 0, size[1] / 2)
    rim = rim * m.random.uniform(0.75, 1.1, (16, 1)) + (0, 0.02, 0)
    m.add("grass", [[rim[i - 1], (0, 0.14, 0), rim[i]] for i in range(16)], grain="x", smooth=60)
    for foot in rim[m.random.integers(16, size=tufts)] * m.random.uniform(0.5, 1, (tufts, 1)):
        for angle in m.random.uniform(0, 2 * np.pi, 4):
            out = np.array([np.cos(angle), 0, np.sin(angle)])
            side, tip = np.cross(out, (0, 0.07, 0)), out * m.random.uniform(0.3, 0.7) + (0, m.random.uniform(0.5, 1.2),
                                                                                         0)
            m.add("blades", [[foot + side, foot - side, foot + tip]])
            m.node.faces[-1].normals[:] = (0, 1, 0)  # Lit like the ground, it looks the same from both sides.


@piece
def boulder(m, size=(2, 1.2, 1.6), solid=True):
    angles = np.linspace(0, 2 * np.pi, 7, endpoint=False)
    rings = np.array([np.column_stack([reach * np.cos(angles), np.full(7, 2 * y), reach * np.sin(angles)])
                      for reach, y in [(0.9, -0.05), (1, 0.4), (0.6, 0.88)]]) * m.random.uniform(0.85, 1.1, (3, 7, 1))
    m.loft("concrete", np.concatenate([rings, np.tile((0, 2, 0), (1, 7, 1))]) * size / 2, caps=False, smooth=45,
           tint=m.random.uniform(0.65, 0.9))
    if solid:
        m.collider(np.multiply(size, 0.85), (0, 0.42 * size[1], 0))


@piece
def grave(m):
    """A mound that runs along z from a crooked cross."""
    m.lathe("earth", [(1, 0), (0.75, 0.25), (0, 0.36)], (0, 0, 1.9), scale=(1, 1, 1.9), sides=9)
    with m.at(turn=(m.random.uniform(-8, 8), 0, m.random.uniform(-10, 10))):
        m.box("paint_white", (0.2, 2.6, 0.1), (0, 1.2, 0), skip="-y", tint=0.75)
        m.box("paint_white", (1.3, 0.2, 0.1), (0, 1.85, 0.06), tint=0.75)


@piece
def spade(m):
    """Stuck in the ground."""
    with m.at(turn=(9, 0, 6)):
        m.extrude("rust", symmetric([(0.15, -0.1), (0.24, 0.5), (0.04, 0.6)]), 0.03)
        spindle(m, "pine", (0, 0.5, 0), (0, 2.1, 0), 0.05)
        spindle(m, "pine", (-0.2, 2.1, 0), (0.2, 2.1, 0), 0.05)


@piece
def washing_line(m, length=9, height=3.9, posts=True):
    """Along x, with sheets that were never taken in."""
    def rope(share):
        return np.array([(share - 0.5) * length, height - 1.4 * share * (1 - share), 0])

    m.tube("rope", [rope(share) for share in np.linspace(0, 1, 6)], 0.025, sides=3, caps=False)
    for share in np.linspace(0, 1, round(length / 3.2) + 2)[1:-1]:
        m.curtain("linen", (m.random.uniform(1.4, 2), m.random.uniform(1.5, 2.4)), rope(share), folds=3, depth=0.12,
                  tint=m.random.uniform(0.8, 1))
    for _ in m.mirrored("x") if posts else ():
        m.box("old_wood", (0.22, height + 0.3, 0.22), (length / 2, height / 2 + 0.15, 0), skip="-y", solid=True)
        m.box("old_wood", (0.14, 0.16, 1.6), (length / 2, height, 0))


def lantern(m, at, power):
    with m.at(at):
        m.lathe("lampshade", [(0, -0.3), (0.17, -0.3), (0.28, 0.2)], sides=4, smooth=0)
        m.lathe("iron", [(0.4, 0.2), (0.06, 0.42), (0, 0.6)], sides=4, smooth=0)
        for _ in m.around(4):
            spindle(m, "iron", (0.125, -0.32, 0.125), (0.2, 0.2, 0.2), 0.022)
        m.light((0, -0.08, 0), "#ffc27d", power, 0.08)


@piece
def wall_lantern(m, power=70):
    m.tube("iron", [(0, 0.2, 0), (0, 0.75, 0.45), (0, 0.6, 0.85)], 0.035, sides=3, caps=False)
    lantern(m, (0, 0, 0.85), power)


@piece
def lamp_post(m, power=190, height=5.6):
    m.box("old_wood", (0.3, height, 0.3), (0, height / 2, 0), skip="-y", solid=True)
    m.beam("old_wood", (0, height - 0.3, -0.3), (0, height - 0.3, 1.7), 0.18)
    m.beam("old_wood", (0, height - 1.3, 0), (0, height - 0.3, 0.9), 0.12, skip="-z +z")
    lantern(m, (0, height - 0.95, 1.45), power)


@piece
def cart(m, name=""):
    """Its shafts rest on the ground towards +z. Marks the `Bed`."""
    m.span("old_wood", (-1.2, 1.3, -2), (1.2, 1.45, 2))
    m.span("old_wood", (-1.2, 1.45, 1.9), (1.2, 2.2, 2))
    m.collider((3.1, 1.45, 4), (0, 0.725, 0))
    for _ in m.mirrored("x"):
        for y in (1.7, 2.1):
            m.box("old_wood", (0.08, 0.28, 4), (1.2, y, 0))
        m.beam("old_wood", (0.9, 1.25, 1), (0.75, 0.08, 4.6), 0.16)
        with m.at((1.45, 1.15, -0.4), 90):
            m.ring("rust", 1.1, 0.1, steps=12)
            for _ in m.around(4, "z"):
                spindle(m, "old_wood", (0, 0, 0), (0, 1.1, 0), 0.06)
                spindle(m, "old_wood", (0, 0, 0), (0.78, 0.78, 0), 0.06)
    if name:
        m.marker(f"{name}Bed", (0, 1.45, -1))


@piece
def chopping_block(m, name=""):
    m.lathe("bark", [(0.75, 0), (0.62, 1.1)], sides=8)
    m.lathe("pine", [(0.62, 1.1), (0, 1.1)], sides=8, tint=0.7)
    m.collider((1.1, 1.1, 1.1), (0, 0.55, 0))
    if name:
        m.marker(f"{name}Top", (0, 1.1, 0))


@piece
def barred_gate(m, width=8):
    """Stands against the fence, chained shut."""
    for _ in m.mirrored("x"):
        m.span("stone", (width / 2, 0, 0), (width / 2 + 1.1, 5.6, 1), skip="-y -z", solid=True)
        m.lathe("concrete", [(0.95, 5.6), (0, 6.3)], (width / 2 + 0.55, 0, 0.5), sides=4, smooth=0)
        m.span("falu_red", (0.04, 0.15, 0.2), (width / 2, 5.1, 0.36), skip="-y -z", tint=0.7)
        m.beam("old_wood", (0.2, 4.2, 0.4), (width / 2 - 0.1, 0.9, 0.4), (0.1, 0.4), skip="-z +z")
    m.box("old_wood", (width - 0.6, 0.45, 0.25), (0, 2.6, 0.55))
    m.tube("rust", curve([(-0.7, 2.9, 0.7), (-0.2, 1.8, 0.6), (0.6, 2.9, 0.7)]), 0.06, sides=3, caps=False)
    m.collider((width, 5, 0.7), (0, 2.5, 0.35))


@piece
def drainpipe(m, height=13):
    m.tube("steel", [(0, 0.3, 0.7), (0, 0.8, 0.25), (0, height - 1, 0.25), (0, height - 0.2, 0.9)], 0.15, sides=5,
           tint=0.6)


@piece
def canopy(m):
    """A little roof on brackets, over a door."""
    with m.at((0, 5, 0.9), 90):
        gable_roof(m, "paint_white", 1.8, 5.2, 1.3, 0)
    for _ in m.mirrored("x"):
        m.beam("paint_white", (2.2, 3.9, 0), (2.2, 5.1, 1.5), 0.16, skip="-z +z")


@piece
def porch(m):
    """The front door's: carved posts under a gable."""
    m.span("old_wood", (-4.2, 0, 0), (4.2, 0.25, 4.2), skip="-y -z")
    with m.at((0, 5.4, 2.4), 90):
        gable_roof(m, "roof", 4.8, 10, 2.5, 0)
    m.extrude("falu_red", symmetric([(4.3, 5.3), (0, 7.7)]), 0.15, (0, 0, 3.9))
    m.box("paint_white", (8.6, 0.35, 0.3), (0, 5.3, 3.95))
    for _ in m.mirrored("x"):
        m.beam("paint_white", (5, 5.35, 4.8), (0, 7.85, 4.8), (0.12, 0.45))
        for x in (1.9, 3.9):
            m.lathe("paint_white", [(0.2, 0), (0.2, 1.9), (0.1, 2.1), (0.19, 2.7), (0.11, 4.3), (0.22, 5.2)],
                    (x, 0, 3.9), sides=6)
            m.beam("paint_white", (x, 4.3, 3.9), (x - 0.8, 5.2, 3.9), 0.1, skip="-z +z")
        for start, end in [((1.9, 0, 3.9), (3.9, 0, 3.9)), ((3.9, 0, 3.9), (3.9, 0, 0))]:
            m.beam("paint_white", np.add(start, (0, 1.8, 0)), np.add(end, (0, 1.8, 0)), 0.16)
            for foot in np.linspace(start, end, 6)[1:-1]:
                m.box("paint_white", (0.14, 1.6, 0.14), foot + (0, 1, 0), skip="-y +y")


@piece
def track(m, through, width=6):
    """Gravel laid along a line of (x, z) points."""
    line = np.array(curve([(x, 0.04, z) for x, z in through], 4))
    sides = np.array([unit(np.cross(step, (0, 1, 0))) for step in np.gradient(line, axis=0)]) * width / 2
    left, right = (line + sign * sides * m.random.uniform(0.88, 1.12, (len(line), 1)) for sign in (1, -1))
    m.add("gravel", [[left[i], left[i + 1], right[i + 1], right[i]] for i in range(len(line) - 1)], grain="x")


@piece
def pole_fence(m, length=20):
    """The slanting kind, along x."""
    for x in np.arange(-length / 2, length / 2, 2):
        m.cylinder("old_wood", (x, 0, 0.1), (x + m.random.normal(0, 0.12), m.random.uniform(2.7, 3.5), 0.1),
                   (0.1, 0.04),
                   sides=3, caps=False, smooth=130)
    for x in np.arange(-length / 2, length / 2 - 3.5, 0.9):
        m.cylinder("old_wood", (x, 0, 0), (x + 4.4, m.random.uniform(1.9, 2.3), 0), 0.09, sides=3, caps=False,
                   smooth=130)


@piece
def privy(m):
    m.span("old_wood", (-1.4, 0, 0), (1.4, 1, 1.5), skip="-y -z", solid=True, tint="#ffe6c0")
    m.plate("black", circle(0.33), (-0.55, 1.02, 0.8), turn=LYING)
    m.lathe("pine", [(0.4, 1), (0.4, 1.06), (0.06, 1.07), (0.08, 1.2), (0, 1.22)], (0.65, 0, 0.8))
    m.lathe("pine", [(0.05, 0), (0.05, 0.3), (0, 0.3)], (1, 2.2, 0), turn=FACING_FRONT, sides=4)
    m.picture("newspaper", (0.5, 0.7), (1, 1.9, 0.12))
