"""What is kept under the roof."""

import numpy as np

from kit import MATERIALS, Material, arc

from . import piece
from .joinery import carcass, spindle

MATERIALS["gossamer"] = Material(tint="#d8d8d0", alpha=0.4, two_sided=True)


def bars(m, start, end, height):
    """One side of the cage, between two (x, z) points."""
    start, end = np.array([start[0], 0, start[1]]), np.array([end[0], 0, end[1]])
    for foot in np.linspace(start, end, round(np.linalg.norm(end - start) / 0.42) + 1)[1:-1]:
        spindle(m, "iron", foot, foot + (0, height, 0), 0.045)
    for y in (0.15, height / 2):
        m.beam("rust", start + (0, y, 0), end + (0, y, 0), (0.1, 0.14), skip="-z +z")
    m.collider(np.abs(end - start) + (0.2, height, 0.2), (start + end) / 2 + (0, height / 2, 0))


@piece
def cage(m, name, size=(6, 3.9, 5), door=2.6):
    """All but its door. Marks the middle of the `Doorway`, the floor `Inside`, and a corner for the `Camera`."""
    x, height, z = size[0] / 2, size[1], size[2] / 2
    bars(m, (-x, -z), (x, -z), height)
    for _ in m.mirrored("x"):
        bars(m, (x, -z), (x, z), height)
        bars(m, (door / 2 + 0.1, z), (x, z), height)
        m.beam("rust", (x, height, -z), (x, height, z), 0.2)
        for corner in [(x, -z), (x, z), (door / 2 + 0.1, z)]:
            m.box("rust", (0.2, height, 0.2), (corner[0], height / 2, corner[1]), skip="-y +y")
    for _ in m.mirrored("z"):
        m.beam("rust", (-x, height, z), (x, height, z), 0.2)
    for across in np.linspace(-x, x, 11)[1:-1]:
        spindle(m, "iron", (across, height, -z), (across, height, z), 0.045)
    m.marker(f"{name}Doorway", (0, 0, z))
    m.marker(f"{name}Inside")
    m.marker(f"{name}Camera", (x - 0.35, height - 0.5, 0.35 - z), -45)


@piece
def fan_housing(m, name):
    """Marks the `Hub`, in a mouth of radius 1, and the ledge `Inside` behind it."""
    carcass(m, "steel", 2.5, 1.2, 3.7, 1.9, lining="rust")
    m.span("old_wood", (-1.15, 0, 0), (1.15, 1.2, 1.8), skip="-y +y -z", solid=True)
    with m.at((0, 2.45, 1.92)):
        for _ in m.around(4, "z"):
            m.plate("steel", [(1.25, 0), (1.25, 1.25), (0, 1.25), *arc((0, 0), 1.05, 90, 0, 4)], tint=0.6)
        m.ring("rust", 1.08, 0.07, steps=16)
        m.box("iron", (0.1, 2.4, 0.06), (0, 0, -0.35))
    m.span("steel", (-0.5, 3.7, 0), (0.5, 5.9, 0.9), skip="-y +y -z", tint=0.6)
    m.marker(f"{name}Hub", (0, 2.45, 1.78))
    m.marker(f"{name}Inside", (0.4, 1.28, 0.9))


@piece
def cobweb(m, size=1.6):
    """Hangs from a ceiling and the wall at x = 0, and reaches towards +x."""
    angles = np.radians([0, -24, -45, -68, -90])
    spokes = np.column_stack([np.cos(angles), np.sin(angles), np.zeros(5)]) * size * m.random.uniform(0.75, 1, (5, 1))

    def thread(start, end):
        side = np.cross(end - start, (0, 0, 1))
        side *= 0.012 / np.linalg.norm(side)
        m.add("gossamer", [[start - side, start + side, end + side, end - side]])

    for spoke in spokes[1:-1]:
        thread(np.zeros(3), spoke)
    for share in (0.25, 0.45, 0.65, 0.85):
        knots = spokes * share * np.array([[1.15], [0.92], [0.88], [0.92], [1.15]])
        for start, end in zip(knots, knots[1:]):
            thread(start, end)


@piece
def skis(m):
    """Lean on the wall."""
    for x, lean in [(-0.15, 2), (0.2, -3)]:
        m.extrude("oak", [(-0.08, 0), (0.08, 0), (0.08, 3.1), (0, 3.5), (-0.08, 3.1)], 0.04, (x, 0, 0.6),
                  turn=(-9, 0, lean))
