"""Tables. One with a name marks its `Top`."""

from kit import circle, curve

from . import piece
from .clutter import bowl, jug
from .joinery import FACING_FRONT, spindle, tapered_leg, top, turned_leg

TABLE = 1.4


@piece
def table(m, name="", size=(3.6, 2.2), wood="oak", cloth=None, height=TABLE):
    width, depth = size
    top(m, wood, (width - 0.16, depth - 0.16), (0, height, 0), against_wall=False)
    m.box(wood, (width - 0.5, 0.22, depth - 0.5), (0, height - 0.21, 0), skip="+y", tint=0.85)
    for _ in m.mirrored("xz"):
        turned_leg(m, wood, height - 0.1, 0.13, (width / 2 - 0.28, 0, depth / 2 - 0.28))
    if cloth:
        m.drape(cloth, (width * 0.7, depth - 0.06), (0, 0, 0.45, 0.45), (0, height + 0.01, 0), steps=(7, 1), folds=0.02)
    m.collider((width, height, depth), (0, height / 2, 0))
    if name:
        m.marker(f"{name}Top", (0, height, 0))


@piece
def round_table(m, name="", radius=0.9, wood="walnut", height=TABLE, solid=True):
    m.extrude(wood, circle(radius, 18), 0.08, (0, height - 0.04, 0), turn=FACING_FRONT)
    m.lathe(wood, [(0, 0.3), (0.13, 0.36), (0.16, 0.62), (0.06, 0.85), (0.1, height - 0.08)], sides=6)
    foot = [(0, y, z * radius) for z, y in curve([(0.08, 0.48), (0.4, 0.34), (0.78, 0.04)], 2)]
    for _ in m.around(3):
        m.tube(wood, foot, [0.08, 0.08, 0.07, 0.06, 0.05], sides=4)
    if solid:
        m.collider((radius * 1.6, height, radius * 1.6), (0, height / 2, 0))
    if name:
        m.marker(f"{name}Top", (0, height, 0))


@piece
def washstand(m, wood="paint_white"):
    top(m, "plaster", (1.9, 1.1), (0, TABLE, 0.6))
    m.span(wood, (-0.95, TABLE, 0.05), (0.95, TABLE + 0.35, 0.12), skip="-y -z")
    m.span(wood, (-0.88, TABLE - 0.32, 0.15), (0.88, TABLE - 0.1, 1.08), skip="+y -z")
    m.span(wood, (-0.84, 0.35, 0.2), (0.84, 0.41, 1.02))
    with m.at((0, 0, 0.62)):
        for _ in m.mirrored("xz"):
            tapered_leg(m, wood, TABLE - 0.32, 0.14, (0.8, 0, 0.38))
    with m.at((0.25, TABLE, 0.65)):
        bowl(m, radius=0.48)
    with m.at((-0.58, TABLE, 0.5), 140):
        jug(m)
    spindle(m, "brass", (1.08, 1.2, 0.2), (1.08, 1.2, 1.05), 0.03)
    m.curtain("linen", (0.6, 0.8), (1.11, 1.24, 0.62), turn=90, folds=2, depth=0.03)
    m.collider((2, TABLE, 1.2), (0, TABLE / 2, 0.6))


@piece
def sewing_machine(m):
    """On its treadle stand."""
    top(m, "oak", (1.9, 0.95), (0, TABLE, 0.6), against_wall=False)
    for _ in m.mirrored("x"):
        for near, far in [(0.15, 0.95), (1.05, 0.25)]:
            m.tube("iron", [(0.8, 0, near), (0.8, 0.5, 0.6), (0.8, 0.9, far), (0.8, 1.3, far)], 0.045, sides=4,
                   caps=False)
    spindle(m, "iron", (-0.8, 0.2, 0.6), (0.8, 0.2, 0.6))
    m.box("iron", (0.7, 0.04, 0.5), (0, 0.25, 0.65), turn=(12, 0, 0))
    m.ring("iron", 0.36, 0.03, (-0.68, 0.75, 0.6), turn=90, sides=3, smooth=130)
    arm = [(-0.4, 0), (-0.14, 0), (-0.17, 0.3), (0.25, 0.33), (0.27, 0.12), (0.42, 0.12), (0.42, 0.52), (0, 0.48),
           (-0.4, 0.52)]
    m.extrude("iron", arm, 0.18, (0, TABLE, 0.6), tint=0.5)
    m.cylinder("steel", (-0.5, TABLE + 0.38, 0.6), (-0.42, TABLE + 0.38, 0.6), 0.18)
    m.drape("floral", (0.7, 0.75), (0, 0, 0, 0.6), (0.4, TABLE + 0.01, 0.75), steps=(3, 1))
    m.collider((2, TABLE, 1.1), (0, TABLE / 2, 0.6))
