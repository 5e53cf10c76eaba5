"""The wardrobe in the old store, whose doors slam on whoever steps into it. Its back is at z = 0."""

import numpy as np

from furniture.joinery import carcass, cornice, panel
from kit import model, symmetric

from .cupboard_doors import THICKNESS, stiles_and_rails
from .doors import obstacle

WIDTH, HEIGHT, DEPTH = 3.6, 4.1, 2.7
WOOD = "walnut"


def leaf(m, width):
    """Hinged at the origin and reaching along +x. Its bars are far enough apart to show who is coming."""
    waist, frame = 1.7, 0.11
    m.box(WOOD, (width, waist, THICKNESS), (width / 2, waist / 2, THICKNESS / 2), skip="+z")
    panel(m, WOOD, (width, waist), (width / 2, waist / 2, THICKNESS), frame=0.22, raised=True)
    stiles_and_rails(m, WOOD, waist, HEIGHT, width, frame)
    for y in np.arange(waist + 0.3, HEIGHT - 0.25, 0.2):
        m.box(WOOD, (width - 2 * frame, 0.025, 0.11), (width / 2, y, THICKNESS / 2), turn=(30, 0, 0), skip="-x +x",
              tint=0.8)
    for y in (0.4, HEIGHT - 0.1):
        m.extrude("rust", [(0, -0.08), (1, -0.04), (1.08, -0.1), (1.28, 0), (1.08, 0.1), (1, 0.04), (0, 0.08)], 0.04,
                  (0, y, THICKNESS))
    m.box("rust", (0.3, 0.14, 0.06), (width - 0.16, 1.8, THICKNESS + 0.03), skip="-z")


def claw_marks(m, at, turn):
    with m.at(at, turn):
        for finger in range(4):
            length = m.random.uniform(0.5, 0.8)
            m.plate("black", symmetric([(0, -length), (0.014, -0.15), (0, 0)]), (0.09 * finger, 0.04 * finger, 0))


@model("traps/wardrobe")
def trap_wardrobe(m):
    carcass(m, WOOD, WIDTH, 0, HEIGHT, DEPTH)
    cornice(m, WOOD, (WIDTH, DEPTH + THICKNESS), (0, HEIGHT, (DEPTH + THICKNESS) / 2))
    m.extrude(WOOD, symmetric([(1.5, 0), (0.9, 0.1), (0.4, 0.3), (0, 0.4)]), 0.1, (0, HEIGHT + 0.34, DEPTH))
    for at, tilt in [((-0.9, 2.9, 0.17), 12), ((0.5, 2.6, 0.17), -18), ((-0.2, 1.7, 0.17), 4)]:
        claw_marks(m, at, (0, 0, tilt))

    width = WIDTH / 2
    for name, side in [("LeftDoor", 1), ("RightDoor", -1)]:
        with m.part(name, (-side * width, 0, DEPTH)):
            with m.at(0, scale=(side, 1, 1)):
                leaf(m, width - 0.01)
            m.collider((width, HEIGHT, THICKNESS), (side * width / 2, HEIGHT / 2, THICKNESS / 2))
            obstacle(m)
