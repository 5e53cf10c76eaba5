"""The old saloon in the garage. Its lids, its loose door and its front bumper are in models/car.py."""

import numpy as np

from kit import arc, circle, curve, symmetric

from . import piece
from .joinery import FACING_FRONT, board, carcass, knob, spindle

SIDE_VIEW = -90  # turns an outline's x into the car's length
HALF_WIDTH, FLOOR, WAIST, ROOF = 1.5, 0.7, 1.8, 2.85
DOOR_BACK, DOOR_FRONT = -0.45, 1.4
BONNET, BOOT = (2.1, 2.4), (2.3, 2.05)  # width and length
GLOVE_BOX = (0.85, 0.42)
PAINT = "#6c8c88"


def coachwork(point):
    """The paint, which rust has taken from the sills up."""
    return np.array([np.interp(point[1], (0.5, 1.3), pair) for pair in [(0.42, 0.42), (0.3, 0.55), (0.2, 0.53)]])


def side_panel(point):
    """The same for a box between floor and waist, whose points are measured from its middle."""
    return coachwork(point + (FLOOR + WAIST) / 2)


@piece
def car(m, name="Car"):
    """Its nose is towards +z. Marks the hinges of its moving parts, his eye in the `Seat`, and where things can lie."""
    m.span("rust", (-HALF_WIDTH + 0.05, FLOOR - 0.2, -3.9), (HALF_WIDTH - 0.05, FLOOR, 3.7), tint=0.5)
    m.collider((2 * HALF_WIDTH + 0.5, FLOOR + 0.1, 8.1), (0, FLOOR / 2 + 0.05, 0))
    for _ in m.mirrored("x"):
        _flank(m)
    with m.at((-HALF_WIDTH, 0, 0), scale=(-1, 1, 1)):
        door(m)
    _roof(m)
    _cabin(m, name)
    _nose(m, name)
    _tail(m, name)
    m.marker(f"{name}Doorway", (HALF_WIDTH, 0, 0))


def door(m):
    """The right-hand one, in the plane x = 0."""
    m.span("enamel", (-0.08, FLOOR + 0.13, DOOR_BACK), (0.05, WAIST, DOOR_FRONT), bevel=0.04,
           tint=side_panel)
    window = [(0, WAIST, DOOR_BACK + 0.06), (-0.2, ROOF - 0.18, DOOR_BACK + 0.06), (-0.2, ROOF - 0.18, 0.75),
              (0, WAIST, DOOR_FRONT - 0.1)]
    m.tube("steel", window, 0.04, sides=4)
    m.box("steel", (0.06, 0.07, 0.36), (0.09, WAIST - 0.25, DOOR_BACK + 0.32))
    m.picture("leather", (1.6, 0.75), (-0.09, 1.3, 0.47), turn=-90)
    m.collider((0.16, 1.75, DOOR_FRONT - DOOR_BACK - 0.1), (0, 1.72, (DOOR_BACK + DOOR_FRONT) / 2))


def bumper(m):
    m.tube("steel", [(x, 0, z) for x, z in symmetric([(1.75, -0.4), (1.55, -0.05), (0.6, 0.05)])], 0.11, sides=5,
           smooth=80)
    for _ in m.mirrored("x"):
        m.sphere("steel", (0.08, 0.24, 0.1), (0.7, 0.04, 0.14), sides=5)


def _flank(m):
    for z, crest in [(2.65, [(4.05, 0.6), (4, 1.35), (3.2, 1.72), (2, 1.55), (1.42, 0.6)]),
                     (-2.35, [(-1.05, 0.6), (-1.4, 1.4), (-2.5, 1.65), (-3.55, 1.25), (-4.05, 0.6)])]:
        m.extrude("enamel", curve(crest, 2) + arc((z, 0.6), 0.8, 180, 0, 6), 0.8, (1.42, 0, 0), turn=SIDE_VIEW,
                  bevel=0.13, smooth=60, tint=coachwork)
        m.plate("black", arc((z, 0.6), 0.8, 0, 180, 4), (1.22, 0, 0), turn=90, scale=(-1, 1, 1))
        with m.at((1.5, 0.62, z), (0, 0, -90)):
            m.lathe("rubber", [(0.55, -0.22), (0.66, -0.1), (0.66, 0.14), (0.56, 0.25), (0.4, 0.2)], sides=12)
            m.lathe("steel", [(0.4, 0.2), (0.26, 0.16), (0.2, 0.27), (0, 0.3)], sides=12, tint=0.8)
        m.collider((0.7, 1.55, 2.5), (1.45, 0.775, z * 1.05))
    board(m, "enamel", (HALF_WIDTH - 0.1, FLOOR, -2.2), (HALF_WIDTH + 0.04, WAIST, DOOR_BACK),
          tint=side_panel)
    m.span("rubber", (HALF_WIDTH - 0.1, FLOOR - 0.14, -1.15), (HALF_WIDTH + 0.3, FLOOR + 0.1, 1.5), skip="-z +z")
    for foot, head in [((1.42, 1.45), (1.24, 0.82)), ((1.46, -0.52), (1.27, -0.52))]:
        m.beam("enamel", (foot[0], WAIST, foot[1]), (head[0], ROOF - 0.1, head[1]), 0.13, tint=PAINT, skip="-z +z")
    quarter = np.array([(1.54, WAIST, -1.7), (1.33, ROOF - 0.12, -1.15), (1.2, ROOF - 0.16, -1.6), (1.4, WAIST, -2.3)])
    rear = np.array([quarter[3], quarter[2], (0.75, ROOF - 0.05, -1.6), (0.85, WAIST, -2.3)])
    m.add("enamel", [quarter[::-1], rear[::-1]], tint=PAINT, smooth=70)
    m.add("plaster", [quarter, rear], tint="#a89878")
    m.add("glass", [[(1.5, WAIST, -1.7), (1.3, ROOF - 0.12, -1.15), (1.3, ROOF - 0.12, -0.5), (1.5, WAIST, -0.5)]])
    m.collider((0.16, ROOF - WAIST, 1.8), (1.4, (ROOF + WAIST) / 2, -1.35))
    m.lathe("steel", [(0.1, -0.4), (0.27, -0.05), (0.27, 0.04), (0.22, 0.05)], (1.42, 1.38, 3.98), turn=FACING_FRONT)
    m.lathe("porcelain", [(0.22, 0.05), (0, 0.12)], (1.42, 1.38, 3.98), turn=FACING_FRONT, tint="#e8e2c0")
    m.sphere("porcelain", (0.1, 0.16, 0.12), (1.42, 1.05, -3.76), sides=5, tint="#a02018")


def _roof(m):
    def point(u, v):
        across, along = 2 * u - 1, 2 * v - 1
        crown = 0.36 * (1 - across ** 4) ** 0.6 * (1 - 0.72 * along ** 4)
        return 1.35 * across * (1 - 0.06 * along ** 2), ROOF - 0.17 + crown, 1.32 * along - 0.36

    m.surface("enamel", point, (8, 6), tint=PAINT)
    m.surface("plaster", lambda u, v: np.subtract(point(1 - u, v), (0, 0.05, 0)), (4, 4), tint="#a89878")
    m.add("glass", [[(1.4, WAIST, 1.45), (1.24, ROOF - 0.08, 0.85), (-1.24, ROOF - 0.08, 0.85), (-1.4, WAIST, 1.45)],
                    [(-0.85, WAIST, -2.3), (-0.75, ROOF - 0.05, -1.6), (0.75, ROOF - 0.05, -1.6), (0.85, WAIST, -2.3)]])
    spindle(m, "steel", (0, WAIST, 1.46), (0, ROOF - 0.08, 0.87), 0.035)
    m.collider((2.7, 0.3, 2.6), (0, ROOF + 0.03, -0.36))
    m.collider((2.7, 1.1, 0.06), (0, 2.32, 1.2), (-30, 0, 0))


def _cabin(m, name):
    for z in (0.05, -1.4):
        m.box("leather", (2.7, 0.4, 0.95), (0, FLOOR + 0.2, z), bevel=0.1, smooth=60, skip="-y")
        m.box("leather", (2.7, 0.9, 0.26), (0, FLOOR + 0.72, z - 0.52), turn=(-10, 0, 0), bevel=0.1, smooth=60)
    m.collider((2.8, 0.4, 2.6), (0, FLOOR + 0.2, -0.8))
    m.collider((2.8, 2, 0.3), (0, 1.7, -2.1))
    board(m, "enamel", (-1.45, FLOOR, 1.42), (1.45, WAIST + 0.1, 1.6), tint=PAINT)
    m.span("enamel", (-1.45, FLOOR, -2.32), (1.45, WAIST + 0.05, -2.05), tint=PAINT)

    width, height = GLOVE_BOX
    low, left = WAIST - height, 1.38 - width
    board(m, "enamel", (-1.42, low, 0.85), (left, WAIST, 1.42), skip="+z", tint=PAINT)
    with m.at((left + width / 2, 0, 1.56), 180):
        carcass(m, "iron", width, low, WAIST, 0.71, wall=0.03, lining="iron")
    m.marker(f"{name}GloveHinge", (left + width / 2, low, 0.85), 180)
    m.marker(f"{name}GloveBox", (left + width / 2, low + 0.03, 1.08))
    with m.at((-0.7, 1.6, 0.845), 180):
        m.plate("porcelain", circle(0.15, 10), tint="#d8cfb0")
        for x in (-0.45, -0.7, -0.95):
            knob(m, (x, 0, 0), "steel", 0.04)
    with m.at((-0.7, 1.72, 0.55), (25, 0, 0)):
        m.ring("porcelain", 0.38, 0.035, steps=12, tint="#cfc4a0")
        spindle(m, "steel", (-0.38, 0, 0), (0.38, 0, 0), 0.025)
        spindle(m, "iron", (0, 0, 0), (0, 0, 0.5), 0.05)
    m.marker(f"{name}Seat", (-0.3, 2.15, -0.25))


def _nose(m, name):
    x, front = BONNET[0] / 2, 1.6 + BONNET[1]
    for _ in m.mirrored("x"):
        board(m, "enamel", (x - 0.08, FLOOR, 1.6), (x, WAIST - 0.1, front), skip="-y -z", tint=PAINT)
    board(m, "enamel", (0.08 - x, FLOOR - 0.1, front - 0.12), (x - 0.08, WAIST - 0.1, front), skip="-x +x", tint=PAINT)
    m.picture("black", (1.6, 0.72), (0, 1.2, front + 0.01))
    for y in np.linspace(0.88, 1.52, 5):
        m.box("steel", (1.7, 0.06, 0.06), (0, y, front + 0.03), skip="-z")
    board(m, "rust", (0.08 - x, FLOOR, 1.6), (x - 0.08, 1.25, front - 0.12), skip="-x +x -y -z +z", tint=0.6)
    m.box("iron", (0.6, 0.36, 1.1), (0, 1.43, 2.3), bevel=0.07, tint="#d08070", solid=True)
    m.lathe("iron", [(0.25, 1.25), (0.25, 1.6), (0, 1.64)], (-0.62, 0, 2.1))
    m.tube("rubber", [(0, 1.5, 2.8), (-0.5, 1.55, 3), (-0.75, 1.4, 3.85)], 0.06, sides=4, smooth=95)
    m.marker(f"{name}BonnetHinge", (0, WAIST - 0.1, 1.6))
    m.marker(f"{name}Engine", (0.25, 1.25, 3.35))
    m.marker(f"{name}BumperMount", (0, 0.72, front + 0.3))


def _tail(m, name):
    x = BOOT[0] / 2
    for _ in m.mirrored("x"):
        m.extrude("enamel", [(-2.3, FLOOR), (-2.3, WAIST), (-4.15, 1), (-4.1, FLOOR - 0.1)], 0.1, (x, 0, 0),
                  turn=SIDE_VIEW, tint=coachwork)
    board(m, "enamel", (-x, FLOOR - 0.1, -4.14), (x, 1, -4.02), tint="#62655a")
    m.span("burlap", (-x, FLOOR, -4.02), (x, FLOOR + 0.1, -2.32), skip="-x +x -y -z +z", tint=0.6)
    with m.at((0, 0.66, -4.25), 180):
        bumper(m)
    m.marker(f"{name}BootHinge", (0, WAIST, -2.3), (23, 180, 0))
    m.marker(f"{name}Boot", (0, FLOOR + 0.1, -3.3))
