"""The kitchen's fittings."""

import numpy as np

from kit import arc

from . import piece
from .clutter import jars, kettle, plate, pot
from .joinery import FACING_FRONT, board, carcass, hinges, knob, moulding, panel, spindle, top
from .storage import SMALL_DRAWER, drawer_case

COUNTER, COUNTER_DEPTH = 1.7, SMALL_DRAWER[2] + 0.2
CUPBOARD_DOOR = (1.3, 1.3)
FRIDGE = (1.9, 3.3, 1.5)
MICROWAVE = (1.6, 0.95, 1.1)
MICROWAVE_DOOR = 1.2


@piece
def counter(m, name, wood="paint_green", sink=False):
    """A cupboard 2.76 wide. Marks `Left` and `Right` for its doors, the shelf `Inside`, and the `Top`."""
    width, low = 2 * CUPBOARD_DOOR[0] + 0.16, COUNTER - 0.1 - CUPBOARD_DOOR[1] - 0.16
    carcass(m, wood, width, low, COUNTER - 0.1, COUNTER_DEPTH)
    board(m, wood, (-width / 2, 0, 0), (width / 2, low, COUNTER_DEPTH - 0.12), skip="-y +y -z", tint=0.5)
    _worktop(m, name, width, "steel" if sink else "pine")
    hinges(m, name, CUPBOARD_DOOR[0], (0, low + 0.08 + CUPBOARD_DOOR[1] / 2, COUNTER_DEPTH))
    m.marker(f"{name}Inside", (0, low + 0.08, 0.8))
    if sink:
        moulding(m, "enamel", (1.4, 0.75), [(0, 0), (0.08, 0.26), (0.02, 0.26), (-0.08, 0.03)], (0, COUNTER, 0.78),
                 against_wall=False)
        m.tube("brass", [(0, 2.5, 0), *[(0, y, z) for z, y in arc((0.45, 2.35), 0.15, 90, 0, 2)], (0, 2.25, 0.6)], 0.04,
               sides=5)
        m.box("brass", (0.26, 0.05, 0.05), (0, 2.6, 0.3))
        spindle(m, "brass", (0, 2.5, 0.3), (0, 2.6, 0.3))
        m.marker(f"{name}Tap", (0, 2.25, 0.6))


@piece
def drawer_counter(m, name, wood="paint_green"):
    """Two small drawers over a curtained shelf, 2.84 wide."""
    width, low = drawer_case(m, name, wood, SMALL_DRAWER, 2, 1, COUNTER)
    for _ in m.mirrored("x"):
        m.span(wood, (width / 2 - 0.08, 0, 0), (width / 2, low, COUNTER_DEPTH), skip="-y +y -z")
    m.curtain("gingham", (width - 0.16, low - 0.04), (0, low, COUNTER_DEPTH - 0.1), folds=8, depth=0.07)
    _worktop(m, name, width, "pine")


def _worktop(m, name, width, material):
    board(m, material, (-width / 2, COUNTER - 0.1, 0), (width / 2, COUNTER, COUNTER_DEPTH + 0.12), skip="-z")
    m.span("tile", (-width / 2, COUNTER, 0), (width / 2, COUNTER + 0.8, 0.14), skip="-y -z")
    m.marker(f"{name}Top", (0, COUNTER, 0.8))


@piece
def wall_cupboard(m, name, wood="paint_green"):
    """Hangs with its underside at the origin. Marks `Left`, `Right` and the shelf `Inside`."""
    width, height, depth = 2 * CUPBOARD_DOOR[0] + 0.16, CUPBOARD_DOOR[1] + 0.16, 0.95
    carcass(m, wood, width, 0, height, depth)
    top(m, wood, (width, depth), (0, height + 0.1, depth / 2), overhang=0.14)
    with m.at((0.75, 0.08, 0.16)):
        jars(m, length=0.9)
    hinges(m, name, CUPBOARD_DOOR[0], (0, height / 2, depth))
    m.marker(f"{name}Inside", (-0.5, 0.08, 0.6))


@piece
def fridge(m, name):
    """Marks its `Door` and the `Shelf`."""
    width, height, depth = FRIDGE
    carcass(m, "enamel", width, 0.3, height, depth, wall=0.12, lining="enamel")
    board(m, "iron", (0.06 - width / 2, 0, 0), (width / 2 - 0.06, 0.3, depth - 0.05), skip="-y +y -z")
    moulding(m, "enamel", (width, depth), [(0, 0), (-0.05, 0.1), (-0.2, 0.16)], (0, height, depth / 2), smooth=50)
    for y in (1.05, 1.7, 2.65):
        board(m, "steel", (0.12 - width / 2, y - 0.04, 0.16), (width / 2 - 0.12, y, depth - 0.15), skip="-x +x -z")
    with m.at((0, 1.05, 0.5)):
        jars(m, length=1.3)
    with m.at((0.2, 2.65, 0.9)):
        plate(m)
        m.sphere("leather", (0.26, 0.13, 0.18), (0, 0.14, 0), sides=6, tint="#a06a68")
    m.marker(f"{name}Door", (-width / 2, 0.3, depth))
    m.marker(f"{name}Shelf", (0, 1.7, 0.9))


@piece
def microwave(m, name):
    """Marks its `Door` and the plate `Inside`."""
    width, height, depth = MICROWAVE
    carcass(m, "enamel", width, 0.05, height, depth, wall=0.06, lining="steel")
    m.span("rubber", (0.1 - width / 2, 0, 0.1), (width / 2 - 0.1, 0.05, depth - 0.1), skip="-y +y")
    edge = width / 2 - MICROWAVE_DOOR
    board(m, "enamel", (0.02 - width / 2, 0.07, 0.16), (edge, height - 0.02, depth + 0.08), skip="-z", tint="#8a7a62")
    for y in (0.35, 0.68):
        knob(m, (edge - 0.2, y, depth + 0.08), "rubber", 0.08)
    m.marker(f"{name}Door", (width / 2, 0.05 + (height - 0.05) / 2, depth), (0, 0, 180))
    m.marker(f"{name}Inside", (0.2, 0.11, 0.65))


@piece
def wood_stove(m, ceiling=5.8):
    """An iron range under a whitewashed hood, with embers behind its door."""
    m.span("brick", (-1.9, 0, 0), (1.9, 0.55, 1.7), skip="-y -z")
    m.span("brick", (-1.9, 0.55, 0), (1.9, 3.3, 0.25), skip="-y +y -z", tint=0.55)
    for _ in m.mirrored("x"):
        m.extrude("plaster", [(0, 0.55), (1.6, 0.55), (1.6, 1.6), (0.8, 1.8), (0.8, 2.8), (1.6, 3.3), (0, 3.3)], 0.36,
                  (1.74, 0, 0), turn=-90)
    moulding(m, "plaster", (3.84, 1.7),
             [(-0.3, 0.2), (0, 0), (0.1, 0.05), (0.1, 0.25), (0, 0.3), (-0.66, 1.5), (-0.66, ceiling - 3.3)],
             (0, 3.3, 0.85), caps="bottom")
    m.span("iron", (-1.55, 0.55, 0.25), (1.55, 1.5, 1.6), skip="-x +x -y +y -z")
    top(m, "iron", (3, 1.35), (0, 1.6, 0.95))
    for x, size in [(-0.6, (1.5, 0.78)), (0.85, (0.9, 0.78))]:
        m.box("iron", (*size, 0.06), (x, 1.02, 1.63), skip="-z +z")
        panel(m, "iron", size, (x, 1.02, 1.66), frame=0.08, raised=True)
        knob(m, (x - size[0] / 2 + 0.12, 1.1, 1.66))
    for x in (0.68, 0.8, 0.92, 1.04):
        m.picture("glow", (0.05, 0.22), (x, 0.98, 1.665), tint="#ff7a28")
    m.light((0.85, 0.9, 2.1), "#ff7a30", 22)
    spindle(m, "brass", (-1.5, 1.5, 1.82), (1.5, 1.5, 1.82), 0.03)
    with m.at((0.7, 1.6, 1), 200):
        kettle(m)
    with m.at((-0.6, 1.6, 0.95)):
        pot(m)
    m.collider((3.85, 1.6, 1.75), (0, 0.8, 0.875))
    m.collider((3.85, ceiling, 0.8), (0, ceiling / 2, 0.4))
    m.collider((3.85, ceiling - 3.3, 1.75), (0, (ceiling + 3.3) / 2, 0.875))


@piece
def plate_rail(m, width=2.8):
    """A ledge too narrow to be safe, with its top at the origin."""
    m.span("paint_blue", (-width / 2, -0.07, 0), (width / 2, 0, 0.24), skip="-z")
    m.collider((width, 0.5, 0.3), (0, -0.3, -0.02), (-32, 0, 0))  # a chute, so that what slips never lodges
    m.span("paint_blue", (-width / 2, -0.25, 0), (width / 2, 0.9, 0.05), skip="-z", tint=0.8)


@piece
def pan_rail(m):
    m.box("oak", (2.8, 0.18, 0.08), (0, 0, 0.04), skip="-z")
    for x, radius in [(-0.95, 0.28), (-0.15, 0.4), (0.8, 0.34)]:
        m.box("iron", (0.07, 0.6, 0.03), (x, -0.25, 0.1), skip="-z")
        m.lathe("copper", [(radius, 0), (radius * 0.85, 0.2), (0, 0.2)], (x, -0.5 - radius, 0.02), turn=FACING_FRONT,
                sides=10, smooth=45)


@piece
def bread_pole(m):
    """Rounds of crispbread, drying under the ceiling."""
    spindle(m, "pine", (-1.8, -0.9, 0), (1.8, -0.9, 0), 0.05)
    for _ in m.mirrored("x"):
        spindle(m, "rope", (1.6, 0, 0), (1.6, -0.9, 0), 0.02)
    for x in np.linspace(-1.1, 0.9, 7):
        m.lathe("concrete", [(0, -0.03), (0.42, 0), (0, 0.03)], (x, -0.95, 0), turn=(0, m.random.uniform(-12, 12), 90),
                sides=9, tint="#ffc880")
