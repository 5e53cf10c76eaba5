"""Things to sit on."""

import numpy as np

from kit import arc, circle, symmetric

from . import piece
from .joinery import FACING_FRONT, spindle, tapered_leg, turned_leg

SEAT = 0.85


@piece
def chair(m, wood="paint_white", solid=True):
    """A stick-back kitchen chair."""
    m.extrude(wood, symmetric([(0.36, -0.42), (0.45, 0.28), (0.32, 0.44)]), 0.08, (0, SEAT - 0.04, 0),
              turn=FACING_FRONT)
    for _ in m.mirrored("xz"):
        spindle(m, wood, (0.41, 0, 0.41), (0.28, SEAT - 0.05, 0.28), (0.04, 0.06))
    for _ in m.mirrored("x"):
        spindle(m, wood, (0.35, 0.38, -0.35), (0.35, 0.38, 0.35), 0.03)
    for x in np.linspace(-1, 1, 5):
        spindle(m, wood, (x * 0.3, SEAT, -0.35), (x * 0.38, 1.68, -0.5), 0.03)
    m.extrude(wood, symmetric([(0.46, 0), (0.48, 0.16), (0.2, 0.24)]), 0.07, (0, 1.64, -0.5), turn=(-10, 0, 0))
    if solid:
        m.collider((0.85, 1.2, 0.85), (0, 0.6, 0))


@piece
def dining_chair(m, wood="walnut", cloth="ticking"):
    m.box(wood, (0.9, 0.14, 0.86), (0, SEAT - 0.12, 0), skip="+y")
    m.box(cloth, (0.9, 0.1, 0.86), (0, SEAT, 0), taper=0.82, skip="-y", smooth=60)
    for _ in m.mirrored("x"):
        tapered_leg(m, wood, SEAT - 0.18, 0.12, (0.38, 0, 0.36))
        m.tube(wood, [(0.38, 0, -0.48), (0.38, SEAT, -0.38), (0.4, 1.9, -0.54)], 0.065, sides=4, caps=False)
    m.extrude(wood, symmetric([(0.48, 0), (0.48, 0.13), (0, 0.22)]), 0.11, (0, 1.84, -0.54))
    m.extrude(wood, symmetric([(0.07, 0), (0.2, 0.65), (0.08, 1.03)]), 0.04, (0, SEAT, -0.39), turn=(-8.5, 0, 0))
    m.collider((0.9, 1.2, 0.9), (0, 0.6, 0))


@piece
def stool(m, wood="pine"):
    m.extrude(wood, circle(0.42, 8), 0.1, (0, 0.75, 0), turn=FACING_FRONT)
    for _ in m.around(3):
        spindle(m, wood, (0, 0, 0.42), (0, 0.72, 0.22), 0.06)
    m.collider((0.7, 0.8, 0.7), (0, 0.4, 0))


@piece
def rocking_chair(m, wood="walnut"):
    for _ in m.mirrored("x"):
        m.tube(wood, [(0.52, y, z) for z, y in arc((0, 2.66), 2.6, 244, 290, 5)], 0.07, sides=4)
        for z in (-0.45, 0.42):
            spindle(m, wood, (0.52, 0.1, z * 1.2), (0.44, 0.75, z), 0.06)
        m.beam(wood, (0.52, 1.3, -0.6), (0.58, 1.28, 0.5), (0.14, 0.06))
        spindle(m, wood, (0.48, 0.8, 0.35), (0.57, 1.27, 0.4))
    m.box(wood, (1.1, 0.1, 1.05), (0, 0.78, 0), turn=(-5, 0, 0))
    m.cushion("floral", (0.95, 0.16, 0.9), (0, 0.88, 0.03), turn=(-5, 0, 0), sides=8)
    for x in np.linspace(-0.48, 0.48, 7):
        spindle(m, wood, (x * 0.9, 0.75, -0.45), (x, 2.25, -0.9), 0.035)
    m.extrude(wood, symmetric([(0.56, 0), (0.62, 0.22), (0.3, 0.36), (0, 0.38)]), 0.08, (0, 2.2, -0.89),
              turn=(-16, 0, 0))
    m.collider((1.2, 1.4, 1.6), (0, 0.7, -0.15))


@piece
def sofa(m, width=4.2, tint="#7d3f38", cloth="linen", wood="walnut"):
    """Upholstered, with a carved frame. At a width of 1.8 it is an armchair."""
    x = width / 2
    back = symmetric([(x - 0.1, 0.5), (x - 0.05, 1.65), (x * 0.72, 1.9), (x * 0.4, 2.02), (0, 2.15)])
    with m.at((0, 0, 0.42), (-7, 0, 0)):
        m.extrude(wood, back, 0.12)
        m.extrude(cloth, np.multiply(back, (1 - 0.12 / x, 0.94)), 0.3, (0, 0, 0.14), bevel=0.11, tint=tint, smooth=60)
    m.span(wood, (0.08 - x, 0.32, 0.3), (x - 0.08, 0.55, 1.72))
    seats = max(1, round(width / 2))
    for i in range(seats):
        across = (width - 0.6) / seats
        m.box(cloth, (across, 0.4, 1.3), ((i + 0.5) * across + 0.3 - x, 0.73, 1.12), bevel=0.12, tint=tint, smooth=60,
              skip="-y")
    for _ in m.mirrored("x"):
        m.extrude(cloth, [(-0.14, 0.5), (0.12, 0.5), *arc((0.08, 1.2), 0.22, -50, 190, 4)], 1.36, (x - 0.2, 0, 1),
                  tint=tint, smooth=70)
        for z in (0.42, 1.6):
            tapered_leg(m, wood, 0.32, 0.2, (x - 0.22, 0, z))
    if seats > 1:
        m.cushion("floral", (0.85, 0.28, 0.85), (x - 0.85, 1.25, 0.85), turn=(60, -25, 0), sides=8)
    m.collider((width, 0.95, 1.75), (0, 0.475, 0.875))
    m.collider((width, 2, 0.6), (0, 1, 0.3))


@piece
def settle(m, width=4, wood="paint_blue"):
    """The wooden kitchen sofa."""
    x = width / 2
    m.span(wood, (0.05 - x, 0.25, 0.15), (x - 0.05, SEAT - 0.05, 1.2), skip="-z")
    m.box("rag_rug", (width - 0.3, 0.12, 1), (0, SEAT, 0.7), taper=(0.97, 0.88), skip="-y")
    m.extrude(wood, symmetric([(x, 1.55), (x, 1.75), (x * 0.5, 1.8), (x * 0.2, 1.95), (0, 2)]), 0.08, (0, 0, 0.2))
    for across in np.arange(0.4 - x, x - 0.3, 0.4):
        m.box(wood, (0.14, 0.8, 0.04), (across, 1.18, 0.2), skip="-y +y -z")
    for _ in m.mirrored("x"):
        m.box(wood, (0.15, 1.85, 0.15), (x - 0.05, 0.925, 0.2), skip="-y")
        turned_leg(m, wood, 1.35, 0.1, (x - 0.05, 0, 1.17))
        m.span(wood, (x - 0.15, 1.35, 0.2), (x + 0.05, 1.43, 1.32))
    m.collider((width, 0.92, 1.25), (0, 0.46, 0.625))
