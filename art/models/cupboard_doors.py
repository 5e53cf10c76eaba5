"""The doors and drawers of the furniture. A door is hinged at the origin, reaches along +x and opens towards +z."""

import numpy as np

from furniture import kitchen, storage
from furniture.joinery import knob, panel
from kit import arc, model, rounded_rectangle

from .doors import obstacle

THICKNESS = 0.08
PLAY = 0.03  # the gap that shows where one door ends and the next begins


def solid(m, size, at):
    m.collider(size, at)
    obstacle(m)


def stiles_and_rails(m, wood, low, high, width, frame):
    """An open frame between two heights."""
    for x in (frame / 2, width - frame / 2):
        m.box(wood, (frame, high - low, THICKNESS), (x, (low + high) / 2, THICKNESS / 2))
    for y in (low + frame / 2, high - frame / 2):
        m.box(wood, (width - 2 * frame, frame, THICKNESS), (width / 2, y, THICKNESS / 2), skip="-x +x")


@model("cupboards/wardrobe_walnut", wood="walnut")
@model("cupboards/wardrobe_white", wood="paint_white")
@model("cupboards/wardrobe_blue", wood="paint_blue")
def wardrobe_door(m, wood):
    """Slatted above, so that he can watch the room from inside."""
    (width, height), waist = storage.WARDROBE_DOOR, 1.4
    with m.at((0, 0, -THICKNESS)):
        m.box(wood, (width, waist, THICKNESS), (width / 2, waist / 2, THICKNESS / 2), skip="+z")
        panel(m, wood, (width, waist), (width / 2, waist / 2, THICKNESS), frame=0.26, raised=True)
        stiles_and_rails(m, wood, waist, height, width, 0.26)
        for y in np.arange(waist + 0.35, height - 0.3, 0.19):
            m.box(wood, (width - 0.52, 0.02, 0.11), (width / 2, y, THICKNESS / 2), turn=(25, 0, 0), skip="-x +x",
                  tint=0.85)
        knob(m, (width - 0.13, 1.9, THICKNESS), radius=0.08)
        solid(m, (width, height, THICKNESS), (width / 2, height / 2, THICKNESS / 2))


@model("cupboards/kitchen")
def cupboard_door(m):
    width, height = np.subtract(kitchen.CUPBOARD_DOOR, PLAY / 2)
    m.box("paint_green", (width, height, THICKNESS), (width / 2, 0, THICKNESS / 2), skip="+z")
    panel(m, "paint_green", (width, height), (width / 2, 0, THICKNESS), frame=0.2, raised=True)
    knob(m, (width - 0.1, 0, THICKNESS), "porcelain")
    solid(m, (width, height, THICKNESS), (width / 2, 0, THICKNESS / 2))


@model("cupboards/glass_walnut", wood="walnut")
@model("cupboards/glass_white", wood="paint_white")
def glass_door(m, wood):
    width, height = np.subtract(storage.GLASS_DOOR, PLAY / 2)
    stiles_and_rails(m, wood, -height / 2, height / 2, width, 0.14)
    for _ in m.mirrored("y"):
        m.box(wood, (width - 0.28, 0.04, 0.05), (width / 2, 0.55, THICKNESS / 2), skip="-x +x")
    for turn in (0, 180):
        m.picture("glass", (width - 0.28, height - 0.28), (width / 2, 0, THICKNESS / 2), turn=turn)
    knob(m, (width - 0.07, 0, THICKNESS), radius=0.05)
    solid(m, (width, height, THICKNESS), (width / 2, 0, THICKNESS / 2))


@model("cupboards/fridge")
def fridge_door(m):
    width, height = kitchen.FRIDGE[0], kitchen.FRIDGE[1] - 0.3
    with m.at((width / 2, height / 2, 0.11)):
        m.extrude("enamel", rounded_rectangle(width, height, 0.16), 0.22, bevel=0.07, smooth=50)
        m.tube("steel", [(0.72, 0.7, 0.1), (0.72, 0.65, 0.26), (0.72, 0, 0.22)], 0.05, sides=4, smooth=95)
        m.box("steel", (0.55, 0.1, 0.02), (0, 1, 0.12), skip="-z")
        solid(m, (width, height, 0.22), (0, 0, 0))


@model("cupboards/microwave")
def microwave_door(m):
    width, height = kitchen.MICROWAVE_DOOR, kitchen.MICROWAVE[1] - 0.05
    stiles_and_rails(m, "iron", -height / 2, height / 2, width, 0.14)
    for turn in (0, 180):
        m.picture("glass", (width - 0.28, height - 0.28), (width / 2, 0, THICKNESS / 2), turn=turn, tint=0.3)
    m.box("steel", (0.05, 0.6, 0.08), (width - 0.07, 0, THICKNESS + 0.04), skip="-z")
    m.collider((width, height, THICKNESS), (width / 2, 0, THICKNESS / 2))


@model("drawers/wide", size=storage.WIDE_DRAWER, wood="oak")
@model("drawers/oak", size=storage.SMALL_DRAWER, wood="oak")
@model("drawers/walnut", size=storage.SMALL_DRAWER, wood="walnut")
@model("drawers/green", size=storage.SMALL_DRAWER, wood="paint_green")
def drawer(m, size, wood):
    """A tray with a collider on every side, so that what lies in it comes along."""
    width, height, depth = np.subtract(size, (PLAY, PLAY, 0))
    x, side = width / 2, height * 0.7
    m.box(wood, (width, height, THICKNESS), (0, height / 2, 0), skip="+z")
    # The colliders also close the gaps round it, through which he could otherwise reach in.
    m.collider((size[0] + 0.08, size[1] + 0.08, THICKNESS), (0, size[1] / 2, 0))
    panel(m, wood, (width, height), (0, height / 2, THICKNESS / 2), frame=0.06, depth=0.02)
    m.span("pine", (-x, 0, -depth), (x, 0.05, 0), skip="-x +x -z +z", tint=0.8, solid=True)
    m.span("pine", (0.05 - x, 0, -depth), (x - 0.05, side, 0.05 - depth), skip="-x +x -y", solid=True)
    for _ in m.mirrored("x"):
        m.span("pine", (x - 0.05, 0, -depth), (x, side, 0), skip="-y +z")
        m.collider((0.05, size[1] + 0.08, depth), (x - 0.025, size[1] / 2, -depth / 2))
    if width < 2:
        knob(m, (0, height / 2, 0.02))
        return
    for _ in m.mirrored("x"):
        m.tube("brass", [(0.6 + across, height * 0.62 + y, 0.07)
                         for across, y in arc((0, 0), (0.18, 0.15), 180, 360, 4)], 0.025, sides=4)
        m.box("brass", (0.46, 0.09, 0.03), (0.6, height * 0.62, 0.035), skip="-z", tint=0.8)
