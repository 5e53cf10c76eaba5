"""Things that he knocks over. Each has a trigger, `Impact`, which meets the floor only once the thing has fallen."""

import numpy as np

from furniture import clutter, decor, lamps, seats, stores, tables
from furniture.joinery import moulding, spindle
from kit import curve, model

FOOT = (0.26, 0.15, 0.26)
BRUSH_REACH = np.array((0, 0.6, 0.3))  # how far below and before a thing on a wall he is felt


def topples(m, width, height, depth=None):
    """Colliders that are widest at the top, where he meets them, on a small foot: a push tips them away."""
    depth, waist = depth or width, min(0.75 * height, 1.9)
    m.collider((width, height - waist, depth), (0, (height + waist) / 2, 0))
    m.collider((width * 0.8, waist - FOOT[1], depth * 0.8), (0, (waist + FOOT[1]) / 2, 0))
    m.collider(np.minimum(FOOT, (width, height, depth)), (0, FOOT[1] / 2, 0))
    with m.part("Impact", (0, height / 2 + 0.4, 0)):
        m.collider((width + 0.14, height - 0.7, depth + 0.14), isTrigger=True)


def drops(m, size, at, lands_flat=False):
    """For what starts above the floor: the solid collider, the trigger that he brushes, and the one that lands."""
    m.collider(size, at)
    m.collider(np.add(size, BRUSH_REACH), np.add(at, BRUSH_REACH * (0, -0.5, 0.5)), isTrigger=True)
    with m.part("Impact", at):
        m.collider(np.add(size, 0.08) * (0.4, 0.4, 1) if lands_flat else np.add(size, 0.08), isTrigger=True)


@model("props/small_table")
def small_table(m):
    tables.round_table(m, radius=0.6, height=1.6, solid=False)
    topples(m, 1, 1.6)


@model("props/table_lamp")
def table_lamp(m):
    lamps.table_lamp(m, power=0, foot="porcelain")
    topples(m, 0.5, 1.3)


@model("props/floor_lamp")
def floor_lamp(m):
    with m.at(scale=(0.8, 0.9, 0.8)):
        lamps.floor_lamp(m, power=0, solid=False)
    topples(m, 0.6, 3.1)


@model("props/chair")
def chair(m):
    seats.chair(m, solid=False)
    topples(m, 0.85, 1.85)


@model("props/candlestick")
def candlestick(m):
    """A church's, as tall as his chest."""
    m.lathe("brass", [(0, 0), (0.3, 0), (0.26, 0.08), (0.06, 0.22), (0.12, 0.4), (0.04, 0.55), (0.04, 1.1), (0.1, 1.2),
                      (0.04, 1.3), (0.05, 1.62), (0.22, 1.74), (0, 1.72)])
    m.lathe("porcelain", [(0.07, 1.72), (0.07, 2.2), (0, 2.17)], sides=6, tint="#f0e4c0")
    spindle(m, "black", (0, 2.17, 0), (0.01, 2.27, 0), 0.01)
    topples(m, 0.4, 2.2)


@model("props/coat_stand")
def coat_stand(m):
    m.lathe("walnut", [(0, 0.25), (0.09, 0.3), (0.06, 3.2), (0.11, 3.3), (0, 3.42)], sides=6)
    for _ in m.around(4):
        m.tube("walnut", [(0, y, z) for z, y in curve([(0.05, 0.65), (0.25, 0.25), (0.45, 0.03)], 2)], 0.045, sides=4,
               smooth=95)
        m.tube("walnut", [(0, y, z) for z, y in curve([(0.05, 2.75), (0.3, 2.85), (0.38, 3.15)], 2)], 0.03, sides=4,
               smooth=95)
    with m.at((0, 2.85, 0.22)):
        clutter.garment(m, "#55463c", width=0.7, length=1.9)
    m.lathe("linen", [(0.4, 0), (0.22, 0.04), (0.2, 0.26), (0, 0.28)], (0, 3, -0.38), turn=(-25, 0, 0), tint="#3a3632")
    topples(m, 0.65, 3.3)


@model("props/pedestal")
def pedestal(m):
    """With an urn on it."""
    base = [(0.08, 0), (0.08, 0.14), (-0.08, 0.26), (-0.1, 1.5), (0.07, 1.66), (0.07, 1.74)]
    moulding(m, "plaster", (0.55, 0.55), base, against_wall=False, caps="bottom top")
    m.lathe("tile_blue", [(0.15, 0), (0.07, 0.1), (0.3, 0.42), (0.28, 0.58), (0.1, 0.72), (0.18, 0.85), (0, 0.75)],
            (0, 1.74, 0), sides=10)
    topples(m, 0.66, 2.55)


@model("props/wooden_box")
def wooden_box(m):
    """Stood on its end."""
    stores.crate(m, size=(0.9, 2, 0.75), wood="pine", solid=False)
    m.plate("pine", [(-0.45, -0.375), (0.45, -0.375), (0.45, 0.375), (-0.45, 0.375)], turn=(90, 0, 0))
    topples(m, 0.9, 2, 0.75)


@model("props/grating")
def grating(m):
    for x in np.linspace(-0.95, 0.95, 7):
        m.box("rust", (0.07, 2, 0.07), (x, 1, 0))
    for y in (0.12, 1, 1.88):
        m.box("rust", (2, 0.12, 0.1), (0, y, 0), tint=0.8)
    topples(m, 2, 2, 0.1)


@model("props/plank")
def plank(m):
    m.box("old_wood", (0.55, 3.4, 0.12), (0, 1.7, 0))
    topples(m, 0.55, 3.4, 0.12)
    m.collider((0.8, 3.4, 0.7), (0, 1.7, 0), isTrigger=True)


@model("props/carton")
def carton(m):
    size = (1, 1.9, 0.65)
    width, height, depth = size
    printed, taped = (0, 0, 0.5, 1), (0.5, 0, 1, 1)
    for _ in m.around(2):
        m.picture("carton", (width, height), (0, height / 2, depth / 2), region=printed)
        m.picture("carton", (depth, height), (width / 2, height / 2, 0), turn=90, region=taped)
    for y, pitch in [(0, 90), (height, -90)]:
        m.picture("carton", (width, depth), (0, y, 0), turn=(pitch, 0, 0), region=(0.5, 0.2, 1, 0.6))
    topples(m, *size)


@model("props/picture_storm", of="storm", size=(1.6, 1.2), wood="brass")
@model("props/picture_farm", of="farm", size=(1.5, 1.1), wood="oak")
@model("props/picture_lake", of="lake", size=(1.4, 1.1), wood="walnut")
@model("props/picture_flowers", of="flowers", size=(1, 1), wood="paint_blue")
@model("props/picture_mother", of="mother", size=(0.7, 0.9), wood="walnut")
@model("props/picture_father", of="father", size=(0.7, 0.9), wood="walnut")
@model("props/picture_child", of="child", size=(0.7, 0.9), wood="walnut")
def hanging_picture(m, of, size, wood):
    """Its origin is the middle of its lower edge."""
    outside, middle = np.add(size, 0.26), (0, size[1] / 2 + 0.13, 0)
    with m.at(middle):
        decor.picture(m, of, size, wood)
        m.picture("pine", outside, turn=180, tint=0.7)
    drops(m, (*outside, 0.11), np.add(middle, (0, 0, 0.055)))


@model("props/plate")
def plate(m):
    """Stood on its rim."""
    with m.at((0, 0.36, 0), (90, 0, 0)):
        clutter.plate(m, 0.36)
        m.lathe("porcelain", [(0, 0), (0.22, 0)], sides=10)
    drops(m, (0.66, 0.7, 0.07), (0, 0.36, 0.03), lands_flat=True)


@model("props/can")
def can(m):
    m.lathe("steel", [(0, 0), (0.22, 0), (0.22, 0.6), (0.2, 0.6), (0.2, 0.08), (0, 0.08)], sides=10)
    m.lathe("paint_red", [(0.225, 0.1), (0.225, 0.5)], sides=10)
    drops(m, (0.4, 0.6, 0.4), (0, 0.3, 0))
