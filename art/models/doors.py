"""The doors of the rooms. A leaf is hinged at the origin, reaches along +x and opens towards +z."""

import numpy as np

from furniture.joinery import FACING_FRONT, moulding, panel
from furniture.storage import bookcase
from kit import arc, circle, model, symmetric

INNER, SMALL, GARAGE = (3.0, 4.4), (2.4, 3.8), (8.0, 4.7)
THICKNESS = 0.14
HEART = symmetric([(0, -0.3), *arc((0.13, 0.06), 0.15, -35, 150, 5)])


def passable_in_motion(m, size, at):
    """The solid collider, and the trigger by which a watcher lets him through it."""
    m.collider(size, at)
    m.collider(np.add(size, 0.3), at, isTrigger=True)


def obstacle(m):
    """What the enemies walk round: the same box as the first collider."""
    m.describe(NavObstacle=m.node.extras["BoxCollider"][0])


def both_faces(m, size):
    """Builds the loop's body on each face of a leaf, in a frame that lies on that face."""
    width, height = size
    passable_in_motion(m, (width, height, THICKNESS), (width / 2, height / 2, -THICKNESS / 2))
    obstacle(m)
    with m.at((0, 0, -THICKNESS / 2)):
        for _ in m.mirrored("z"):
            with m.at((0, 0, THICKNESS / 2)):
                yield


def handle_plate(m, at, metal="brass"):
    with m.at(at):
        m.extrude(metal, symmetric([(0, -0.42), (0.09, -0.34), (0.09, 0.14), (0, 0.22)]), 0.03, tint=0.8)
        m.plate("black", symmetric([(0.03, -0.3), (0.012, -0.22), (0.03, -0.18), (0, -0.15)]), (0, 0, 0.02))


def on_both_faces(m, name, at, build):
    """A part through the leaf, such as a handle and its spindle, that a clip can move: `build` makes each face's."""
    with m.part(name, at=(*at, -THICKNESS / 2)):
        for _ in m.mirrored("z"):
            with m.at((0, 0, THICKNESS / 2)):
                build()


def lever(m, metal="brass"):
    m.tube(metal, [(0, 0, 0), (-0.02, 0, 0.17), (-0.38, -0.02, 0.17)], [0.035, 0.04, 0.05], sides=5, smooth=80)


@model("doors/oak", wood="oak")
@model("doors/white", wood="paint_white")
@model("doors/green", wood="paint_green")
@model("doors/small", wood="paint_white", size=SMALL)
def panelled(m, wood, size=INNER):
    width, height = size
    m.box(wood, (width, height, THICKNESS), (width / 2, height / 2, -THICKNESS / 2), skip="-z +z")
    for _ in both_faces(m, size):
        for x in (0.09, width - 0.09):
            m.plate(wood, [(-0.09, 0), (0.09, 0), (0.09, height), (-0.09, height)], (x, 0, 0))
        for y in (0, height - 0.18):
            m.plate(wood, [(0.18, 0), (width - 0.18, 0), (width - 0.18, 0.18), (0.18, 0.18)], (0, y, 0))
        rows = 0.18 + np.array((0, 0.32, 0.48, 1)) * (height - 0.36)
        for low, high in zip(rows, rows[1:]):
            columns = 1 if high - low < 0.8 else 2
            across = (width - 0.36) / columns
            for column in range(columns):
                panel(m, wood, (across, high - low), (0.18 + (column + 0.5) * across, (low + high) / 2, 0), frame=0.16,
                      raised=True)
        handle_plate(m, (width - 0.19, 1.95, 0))
    on_both_faces(m, "Handle", (width - 0.19, 1.95), lambda: lever(m))


def studded_bands(m, size):
    width, height = size
    for y in (0.25, height / 2, height - 0.25):
        m.box("rust", (width, 0.22, 0.04), (width / 2, y, 0.02), skip="-z")
        for x in np.linspace(0.3, width - 0.3, 5):
            m.lathe("iron", [(0.06, 0.04), (0, 0.11)], (x, y, 0), turn=FACING_FRONT, sides=4)


@model("doors/plank", wood="old_wood")
@model("doors/old", wood="old_wood", studded=True)
@model("doors/playhouse", wood="paint_blue", heart=True)
@model("doors/small_plank", wood="old_wood", size=SMALL)
@model("doors/outhouse", wood="paint_green", size=SMALL, heart=True)
@model("doors/sauna", wood="pine", window=True)
def ledged(m, wood, size=INNER, heart=False, window=False, studded=False):
    """Upright boards, held by two ledges and a brace."""
    width, height = size
    count = round(width / 0.6)
    board = width / count
    for i in range(count):
        glazed = window and 0 < i < count - 1
        for low, high in [(0, 2.2), (3.1, height)] if glazed else [(0, height)]:
            section = [(0, -0.11), (0.025, -THICKNESS), (board - 0.025, -THICKNESS), (board, -0.11), (board, -0.03),
                       (board - 0.025, 0), (0.025, 0), (0, -0.03)]
            m.loft(wood, [[(x + i * board, y, z) for x, z in section] for y in (low, high)], smooth=0,
                   tint=m.random.uniform(0.8, 1))
    for y in (0.7, height - 0.7):
        m.box(wood, (width - 0.3, 0.36, 0.09), (width / 2, y, -THICKNESS - 0.045), skip="+z", tint=0.8)
        m.extrude("iron", [(0, -0.1), (1.4, -0.05), (1.5, -0.13), (1.75, 0), (1.5, 0.13), (1.4, 0.05), (0, 0.1)], 0.04,
                  (0, y, 0.01))
    if not (window or heart or studded):
        rise, run = height - 1.76, width - 0.7
        m.box(wood, (np.hypot(rise, run), 0.3, 0.07), (width / 2, height / 2, -THICKNESS - 0.035),
              turn=(0, 0, np.degrees(np.arctan2(rise, run))), skip="+z", tint=0.75)
    for _ in both_faces(m, size):
        if studded:
            studded_bands(m, size)
        if heart:
            m.plate("black", HEART, (width / 2, height - 1.35, 0.01))
        if window:
            m.picture("glass", (width - 2 * board, 0.9), (width / 2, 2.65, -0.05))
    if not studded:  # A ring that lifts the latch when it is turned.
        on_both_faces(m, "Handle", (width - 0.3, 1.95), lambda: m.tube(
            "iron", [(0, y, z) for z, y in arc((0, 0), (0.2, 0.28), -90, 90, 4)], 0.04, sides=4, caps=False, smooth=95))


@model("doors/garage")
def garage_door(m):
    """Up and over. Its origin is the middle of its top edge, and +z is indoors."""
    width, height = GARAGE
    m.box("panelling", (width, height, THICKNESS), (0, -height / 2, 0), tint="#7f9478", solid=True)
    obstacle(m)
    for _ in m.mirrored("xz"):
        for y in (-0.2, 0.2 - height):
            m.box("paint_white", (width / 2, 0.36, 0.07), (width / 4, y, 0.1), skip="-z -x +x", tint=0.75)
        for x in (0.09, width / 2 - 0.18):
            m.box("paint_white", (0.18 if x < 1 else 0.36, height - 0.76, 0.07), (x, -height / 2, 0.1), skip="-z -y +y",
                  tint=0.75)
        m.box("paint_white", (5.2, 0.3, 0.05), (width / 4 - 0.08, -height / 2, 0.09), turn=(0, 0, 48), skip="-z",
              tint=0.7)
    with m.part("GarageBolt", (0, 2 - height, 0.14)):
        m.box("rust", (1.3, 0.6, 0.05), skip="-z")
        m.cylinder("steel", (0, -2, 0.08), (0, 0.2, 0.08), 0.05, sides=5)
        m.tube("paint_red", [(0, 0.05, 0.08), (0.05, 0.05, 0.28), (0.6, 0.05, 0.28)], 0.07, sides=5, smooth=80)
        m.collider((1.8, 1.8, 0.3), (0, 0, 0.1))


@model("doors/secret")
def secret_door(m):
    """A bookcase like any other."""
    bookcase(m)
    obstacle(m)


@model("doors/secret_button")
def secret_button(m):
    moulding(m, "walnut", (0.4, 0.4), [(0.05, 0), (0, 0.07)], turn=FACING_FRONT, against_wall=False)
    m.lathe("brass", [(0.16, 0.07), (0.12, 0.11), (0, 0.11)], turn=FACING_FRONT)
    m.extrude("porcelain", circle(0.075, 8), 0.1, (0, 0, 0.13), tint="#d04030")
    m.collider((0.7, 0.7, 0.2), (0, 0, 0.1))
