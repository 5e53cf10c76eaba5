"""The pride of a farmhouse."""

import numpy as np

from kit import arc, circle, curve, symmetric

from . import piece
from .joinery import LYING, knob, moulding, panel, spindle, top, turned_leg


@piece
def tiled_stove(m, ceiling=5.8):
    """The round kind. It stands on its middle and is 2.4 across."""
    m.lathe("tile", [(1.2, 0), (1.2, 0.4), (1.05, 0.55)], sides=16, smooth=35)
    m.lathe("tile_blue", [(1.05, 0.55), (1.05, 2.05)], sides=16)
    m.lathe("enamel", [(1.05, 2.05), (1.2, 2.17), (1.2, 2.25), (0.95, 2.33)], sides=16, smooth=35)
    m.lathe("tile_blue", [(0.95, 2.33), (0.95, 4.7)], sides=16)
    m.lathe("enamel", [(0.95, 4.7), (1.18, 4.95), (1.18, 5.05), (0.9, 5.1), (1, 5.4), (0, 5.3)], sides=16, smooth=35)
    m.cylinder("iron", (0, 5.2, -0.3), (0, ceiling, -0.3), 0.25, caps=False)
    m.box("brass", (0.9, 0.9, 0.25), (0, 1.1, 0.98), skip="-z +z")
    for _ in m.mirrored("x"):
        panel(m, "brass", (0.45, 0.9), (0.225, 1.1, 1.105), frame=0.07, depth=0.02)
        knob(m, (0.07, 1.1, 1.1), "iron", 0.04)
    m.box("iron", (1.5, 0.02, 0.9), (0, 0.01, 1.45), skip="-y")
    for turn in (0, 45):
        m.collider((1.85, 5.2, 1.85), (0, 2.6, 0), turn)


@piece
def mora_clock(m, name="", wood="paint_blue"):
    """Marks its `Face`."""
    belly = curve([(0.36, 0.9), (0.62, 1.6), (0.52, 2.2), (0.26, 2.9), (0.3, 3.55)], 2)
    with m.at((0, 0, 0.42)):
        moulding(m, wood, (0.9, 0.64), [(0.14, 0), (0.14, 0.2), (0.04, 0.28), (0, 0.75), (0.08, 0.82), (-0.05, 0.92)])
        m.extrude(wood, symmetric(belly), 0.56, bevel=0.06)
        m.extrude(wood, circle(0.58, 12, (0, 4)), 0.66, bevel=0.06)
        m.extrude("brass", symmetric([(0.42, 4.38), (0.4, 4.65), (0.2, 4.62), (0, 4.9)]), 0.08, (0, 0, 0.2), tint=0.8)
        m.ring("brass", 0.45, 0.035, (0, 4, 0.34), steps=12, sides=3, smooth=130)
        dial = np.array(circle(0.45, 12))
        m.add("ornaments", [[(x, 4 + y, 0.34) for x, y in dial]], [dial * (-0.54, 0.54) + (0.25, 0.75)], fit=True)
        m.plate("black", circle(0.2, 8), (0, 1.7, 0.29))
        m.plate("brass", circle(0.12, 8), (0.03, 1.68, 0.3))
        if name:
            m.marker(f"{name}Face", (0, 4, 0.34))
    m.collider((1.2, 4.5, 0.85), (0, 2.25, 0.425))


@piece
def harmonium(m, wood="walnut"):
    m.span(wood, (-1.35, 0, 0), (1.35, 2.3, 0.75), skip="-y +y -z +z")
    for x in (-0.9, 0, 0.9):
        panel(m, wood, (0.9, 0.8), (x, 1.9, 0.75), frame=0.1)
    panel(m, wood, (2.7, 1.5), (0, 0.75, 0.75), frame=0.3)
    top(m, wood, (2.7, 0.75), (0, 2.4, 0.375))
    m.span(wood, (-1.35, 1.2, 0.75), (1.35, 1.38, 1.3), skip="-z")
    m.span("porcelain", (-1.15, 1.38, 0.8), (1.15, 1.43, 1.27), skip="-y -z", tint="#f4ead0")
    for key in range(20):
        if key % 7 not in (2, 6):
            m.picture("black", (0.06, 0.28), (1.05 - key * 0.11, 1.44, 0.95), turn=LYING)
    for _ in m.mirrored("x"):
        turned_leg(m, wood, 1.2, 0.1, (1.22, 0, 1.17))
        m.box("rag_rug", (0.42, 0.05, 0.6), (0.28, 0.2, 1), turn=(25, 0, 0))
        m.picture("newspaper", (0.45, 0.62), (0.235, 1.82, 0.84), turn=(-12, -8, 0))
    m.collider((2.7, 1.43, 1.3), (0, 0.715, 0.65))
    m.collider((2.7, 2.4, 0.8), (0, 1.2, 0.4))


@piece
def spinning_wheel(m, wood="paint_red"):
    m.beam(wood, (-0.8, 0.7, 0), (0.8, 0.95, 0), (0.36, 0.12))
    for foot, head in [((-0.9, 0, 0.4), (-0.6, 0.7, 0.1)), ((-0.9, 0, -0.4), (-0.6, 0.7, -0.1)),
                       ((0.95, 0, 0), (0.65, 0.9, 0))]:
        spindle(m, wood, foot, head, 0.06)
    with m.at((-0.35, 1.5, 0)):
        m.ring(wood, 0.62, 0.06, steps=14)
        for _ in m.around(4, "z"):
            spindle(m, "pine", (0, 0, 0), (0.42, 0.42, 0), 0.025)
            spindle(m, "pine", (0, 0, 0), (0, 0.6, 0), 0.025)
    for _ in m.mirrored("z"):
        spindle(m, wood, (-0.2, 0.8, 0.13), (-0.37, 1.58, 0.1), 0.05)
    spindle(m, wood, (0.65, 0.9, 0), (0.75, 2.1, 0), 0.04)
    m.sphere("straw", (0.15, 0.36, 0.15), (0.75, 2.1, 0), sides=6)
    m.collider((1.9, 1.8, 0.8), (0, 0.9, 0))


@piece
def radio(m):
    m.extrude("walnut", [(-0.5, 0), (0.5, 0), *arc((0, 0.5), 0.5, 0, 180, 6)], 0.5)
    m.plate("burlap", arc((0, 0.45), 0.36, 0, 180, 6), (0, 0, 0.26))
    m.picture("glow", (0.36, 0.1), (0, 0.27, 0.26), tint="#b98a3c")
    for _ in m.mirrored("x"):
        knob(m, (0.33, 0.25, 0.25), "rubber")


@piece
def antlers(m):
    """An elk's, on a shield."""
    m.extrude("walnut", symmetric([(0, -0.55), (0.35, -0.2), (0.38, 0.3), (0, 0.4)]), 0.08, (0, 0, 0.04))
    m.sphere("porcelain", (0.17, 0.38, 0.16), (0, -0.08, 0.16), sides=6, tint="#e0d2b0")
    palm = [(0, 0), (0.45, -0.02), (0.95, -0.05), (0.75, 0.14), (1.3, 0.25), (1.05, 0.37), (1.42, 0.62), (1.08, 0.62),
            (1.25, 1), (0.92, 0.78), (0.85, 1.12), (0.62, 0.6), (0.42, 0.18), (0, 0.12)]
    for _ in m.mirrored("x"):
        m.extrude("porcelain", palm, 0.06, (0.08, 0.1, 0.22), turn=(25, -15, 0), tint="#c9b48c")


@piece
def doll_house(m):
    m.extrude("falu_red", symmetric([(0.9, 0), (0.9, 1.3), (0, 1.95)]), 1, (0, 0, 0.6))
    for _ in m.mirrored("x"):
        m.beam("roof", (1.05, 1.24, 0.6), (0, 2, 0.6), (1.2, 0.07))
        m.box("paint_white", (0.08, 1.3, 0.08), (0.88, 0.65, 1.08), skip="-y +y")
    for x, y, lit in [(-0.5, 0.4, False), (0.5, 0.4, False), (-0.5, 1, False), (0.5, 1, True)]:
        m.picture("paint_white", (0.36, 0.42), (x, y, 1.11))
        m.picture("lampshade" if lit else "black", (0.26, 0.32), (x, y, 1.12))
    m.picture("paint_green", (0.3, 0.6), (0, 0.3, 1.11))
    m.collider((1.9, 1.6, 1.15), (0, 0.8, 0.575))


@piece
def rocking_horse(m):
    body = [(-0.75, 0.2), (-0.5, 0.2), (-0.35, 0.7), (0.25, 0.7), (0.42, 0.2), (0.67, 0.2), (0.62, 1.35), (0.92, 1.25),
            (1, 1.42), (0.6, 1.8), (0.52, 1.95), (0.32, 1.65), (0.15, 1.2), (-0.5, 1.2), (-0.7, 1.02)]
    m.extrude("paint_red", body, 0.36, bevel=0.05)
    m.box("paint_blue", (0.5, 0.34, 0.42), (-0.15, 1.07, 0), skip="-y")
    for _ in m.mirrored("z"):
        m.tube("pine", [(x, y, 0.22) for x, y in arc((0, 2.47), 2.4, 242, 298, 5)], 0.08, sides=4)
        m.plate("porcelain", circle(0.06, 6), (0.62, 1.58, 0.185))
    m.collider((2, 1.3, 0.6), (0, 0.65, 0))
