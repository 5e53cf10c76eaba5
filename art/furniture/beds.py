"""Places to sleep, and to hide under."""

from kit import arc, symmetric

from . import piece
from .joinery import spindle

BED_WIDTH, BED_LENGTH = 2.7, 4.6
CLEARANCE = 0.95


@piece
def bed(m, name="", style="spindle", wood="oak", cover="plaid"):
    """Stands on its middle, with its head towards -z. Marks the floor `Under` it."""
    x, z = BED_WIDTH / 2, BED_LENGTH / 2
    end = {"spindle": _spindle_end, "iron": _iron_end, "board": _board_end}[style]
    for place, height in [(-z, 2.9), (z, 2.1)]:
        with m.at((0, 0, place)):
            end(m, wood, x, height)
    for _ in m.mirrored("x"):
        m.span("iron" if style == "iron" else wood, (x - 0.06, CLEARANCE, -z), (x + 0.04, CLEARANCE + 0.24, z),
               skip="-z +z")
    for slat in range(-2, 3):
        m.box("pine", (2 * x - 0.1, 0.06, 0.3), (0, CLEARANCE + 0.06, slat * 0.9), skip="-x +x +y", tint=0.7)
    m.box("ticking", (2 * x - 0.14, 0.44, 2 * z - 0.16), (0, CLEARANCE + 0.31, 0), bevel=0.1)
    m.drape(cover, (2 * x - 0.04, 3.2), (0.62, 0.62, 0, 0), (0, CLEARANCE + 0.56, 0.58), steps=(3, 8))
    m.drape("linen", (2 * x + 0.06, 0.5), (0.45, 0.45, 0, 0), (0, CLEARANCE + 0.64, -0.88), steps=(3, 1), folds=0.04)
    m.cushion("linen", (1.7, 0.42, 1), (0.1, CLEARANCE + 0.72, -1.68), turn=(12, 5, 0))
    m.collider((2 * x + 0.2, 1.55, 2 * z + 0.2), (0, 0.775, 0))
    if name:
        m.marker(f"{name}Under")


def _spindle_end(m, wood, x, height):
    post = [(0.07, 0), (0.13, 0.8), (0.13, height - 0.42), (0.06, height - 0.33), (0.15, height - 0.16), (0, height)]
    for _ in m.mirrored("x"):
        m.lathe(wood, post, (x, 0, 0), sides=6, smooth=80)
    for y, thickness in [(CLEARANCE + 0.14, 0.28), (height - 0.55, 0.17)]:
        m.box(wood, (2 * x, thickness, 0.11), (0, y, 0), skip="-x +x")
    for i in range(-3, 4):
        spindle(m, wood, (i * x / 4, CLEARANCE + 0.2, 0), (i * x / 4, height - 0.6, 0), 0.055)


def _iron_end(m, _wood, x, height):
    hoop = symmetric([(x, 0), *arc((x - 0.45, height - 0.55), 0.45, 0, 90, 3)])
    m.tube("enamel", [(across, y, 0) for across, y in hoop], 0.065, sides=5, caps=False, smooth=80, tint=0.8)
    spindle(m, "enamel", (-x, CLEARANCE + 0.12, 0), (x, CLEARANCE + 0.12, 0), 0.05)
    for i in range(-2, 3):
        spindle(m, "enamel", (i * 0.42, CLEARANCE + 0.12, 0), (i * 0.42, height - 0.1, 0), 0.03)
        m.sphere("brass", 0.07, (i * 0.42, height - 0.5, 0), sides=4, smooth=100)


def _board_end(m, wood, x, height):
    m.extrude(wood, symmetric([(x, CLEARANCE), (x, height - 0.6), (x - 0.35, height - 0.55), (0.65, height - 0.25),
                               (0.3, height - 0.05), (0, height)]), 0.1)
    for _ in m.mirrored("x"):
        m.box(wood, (0.2, height - 0.4, 0.2), (x, height / 2 - 0.2, 0), skip="-y", tint=0.85)
        m.sphere(wood, 0.13, (x, height - 0.3, 0), sides=6)
    m.picture("ornaments", (0.8, 0.8), (0, height - 0.68, 0.06), region=(0.5, 0.5, 1, 1))


@piece
def cradle(m, name="", wood="paint_blue"):
    """Its head is towards -z. Marks the `Mattress`."""
    for z, height in [(-1.1, 2.1), (1.1, 1.75)]:
        m.extrude(wood, symmetric([(0.25, 0.2), (0.25, 0.6), (0.5, 0.75), (0.72, 1.5), (0.4, height - 0.12),
                                   (0, height)]), 0.08, (0, 0, z))
        m.extrude(wood, [*arc((0, 1.9), 1.9, 240, 300, 6), (0.9, 0.36), (0, 0.24), (-0.9, 0.36)], 0.13, (0, 0, z),
                  tint=0.8)
    for _ in m.mirrored("x"):
        m.box(wood, (0.06, 0.76, 2.2), (0.58, 1.1, 0), turn=(0, 0, -16), skip="-z +z")
        m.collider((0.1, 1.45, 2.3), (0.65, 0.725, 0))
    m.picture("ornaments", (0.7, 0.7), (0, 1.2, 1.15), region=(0.5, 0.5, 1, 1))
    m.box("linen", (1, 0.3, 2.14), (0, 0.9, 0), taper=(1.12, 1), skip="-z +z")
    m.cushion("linen", (0.8, 0.2, 0.5), (0, 1.12, -0.75), sides=8)
    m.drape("quilt", (1, 0.9), 0, (0, 1.07, 0.6), steps=(3, 3), folds=0.09)
    m.collider((1.3, 1.05, 2.3), (0, 0.525, 0))
    if name:
        m.marker(f"{name}Mattress", (0, 1.1, 0))
