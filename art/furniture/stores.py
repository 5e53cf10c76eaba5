"""What fills cellars, lofts and sheds."""

import numpy as np

from . import piece
from .clutter import jars
from .joinery import FACING_FRONT, board, panel, spindle


@piece
def barrel(m, height=1.8):
    with m.at(scale=height / 1.8):
        m.lathe("old_wood", [(0.58, 0), (0.72, 0.6), (0.72, 1.2), (0.58, 1.8), (0.52, 1.8), (0.52, 1.72), (0, 1.72)],
                sides=10, tint="#e0c8a8")
        for low, high in [((0.65, 0.25), (0.68, 0.38)), ((0.68, 1.42), (0.65, 1.55))]:
            m.lathe("rust", [low, high], sides=10, tint=0.7)
        m.collider((1.25, 1.8, 1.25), (0, 0.9, 0))


@piece
def crate(m, name="", size=(1.5, 1.3, 1.5), wood="old_wood", solid=True):
    width, height, depth = size
    for turn, across, out in [(0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)]:
        with m.at((0, height / 2, 0), turn):
            panel(m, wood, (across, height), (0, 0, out / 2), frame=0.16)
    panel(m, wood, (width, depth), (0, height, 0), turn=(-90, 0, 0), frame=0.16, depth=0.02)
    if solid:
        m.collider(size, (0, height / 2, 0))
    if name:
        m.marker(f"{name}Top", (0, height, 0))


@piece
def sack(m):
    m.lathe("burlap", [(0.45, 0), (0.6, 0.3), (0.5, 0.9), (0.12, 1.25), (0.24, 1.48), (0, 1.35)], sides=7,
            scale=(1, 1, 0.8),
            turn=(m.random.uniform(-6, 6), m.random.uniform(0, 360), 0))
    m.collider((0.9, 1.1, 0.9), (0, 0.55, 0))


@piece
def milk_churn(m):
    m.lathe("steel", [(0.38, 0), (0.38, 0.85), (0.2, 1.1), (0.2, 1.25), (0.27, 1.3), (0, 1.4)], sides=9, tint=0.8,
            smooth=45)
    m.collider((0.7, 1.3, 0.7), (0, 0.65, 0))


@piece
def workbench(m, name="", width=4.5):
    """1.55 high, with tools on the wall above. Marks its `Top`."""
    x = width / 2
    m.span("old_wood", (-x, 1.37, 0), (x, 1.55, 1.6), skip="-z", tint="#ffe6c0")
    m.span("old_wood", (0.2 - x, 0.35, 0.2), (x - 0.2, 0.43, 1.4))
    for _ in m.mirrored("x"):
        for z in (0.25, 1.35):
            m.box("old_wood", (0.22, 1.37, 0.22), (x - 0.3, 0.685, z), skip="-y +y")
    m.box("iron", (0.5, 0.3, 0.45), (x - 0.6, 1.7, 1.45), taper=(0.8, 0.5), skip="-y")
    m.box("rough_boards", (width - 0.6, 1.5, 0.06), (0, 2.8, 0.03), skip="-z")
    m.extrude("rust", [(0, 0), (1.4, 0.12), (1.4, 0.28), (0, 0.36)], 0.02, (-1.3, 2.9, 0.08))
    m.box("oak", (0.3, 0.36, 0.06), (-1.42, 3.08, 0.1), skip="-z")
    for i in range(4):
        m.box("steel", (0.05, 0.35 + 0.08 * i, 0.02), (0.5 + 0.25 * i, 2.7 - 0.04 * i, 0.08), skip="-z")
        m.box("oak", (0.09, 0.3, 0.07), (0.5 + 0.25 * i, 3, 0.1), skip="-z")
    m.collider((width, 1.55, 1.6), (0, 0.775, 0.8))
    if name:
        m.marker(f"{name}Top", (0, 1.55, 0.9))


@piece
def rack(m, name="", width=3.6):
    """Rough shelves of preserves. The middle `Shelf` is clear."""
    x = width / 2
    for _ in m.mirrored("x"):
        for z in (0.1, 1):
            m.box("old_wood", (0.14, 3.9, 0.14), (x, 1.95, z), skip="-y")
        m.collider((0.14, 3.9, 1.1), (x, 1.95, 0.55))
    for y in (0.6, 1.6, 2.7, 3.6):
        board(m, "old_wood", (-x, y - 0.08, 0), (x, y, 1.1))
    for y in (0.6, 2.7):
        length = width * m.random.uniform(0.5, 0.8)
        with m.at((m.random.uniform(-0.3, 0.3), y, 0.4)):
            jars(m, length=length)
    if name:
        m.marker(f"{name}Shelf", (0, 1.6, 0.6))


@piece
def firewood(m, width=3, rows=3):
    """Birch logs, stacked with their ends out."""
    for row in range(rows):
        for x in np.arange(0.22 * (1 + row) - width / 2, width / 2 - 0.22 * row - 0.1, 0.44):
            radius, length = m.random.uniform(0.2, 0.26), m.random.uniform(1, 1.2)
            with m.at((x, 0.21 + 0.37 * row, 0), (0, 0, m.random.uniform(0, 72))):
                m.lathe("bark", [(radius, 0), (radius, length)], turn=FACING_FRONT, sides=5, smooth=80)
                m.lathe("pine", [(radius, length), (0, length)], turn=FACING_FRONT, sides=5,
                        tint=m.random.uniform(0.75, 1))
    m.collider((width, 0.38 * rows, 1.1), (0, 0.19 * rows, 0.55))


@piece
def tyres(m, count=3):
    for i in range(count):
        m.lathe("rubber", [(0.4, 0.2), (0.45, 0.02), (0.72, 0), (0.8, 0.2), (0.72, 0.4), (0.45, 0.38), (0.4, 0.2)],
                (m.random.normal(0, 0.06), 0.4 * i, m.random.normal(0, 0.06)), sides=10)
    m.collider((1.4, 0.4 * count, 1.4), (0, 0.2 * count, 0))


@piece
def ladder(m, height=4.6):
    """Leans on the wall."""
    for _ in m.mirrored("x"):
        m.beam("old_wood", (0.45, 0, 0.9), (0.45, height, 0.08), (0.09, 0.15))
    for y in np.arange(0.5, height - 0.2, 0.6):
        z = 0.9 - 0.82 * y / height
        spindle(m, "old_wood", (-0.45, y, z), (0.45, y, z), 0.05)
    m.collider((1, 2.5, 0.9), (0, 1.25, 0.45))
