"""Stains and writing, laid over a wall or a floor. art/pictures/marks.py paints the two sheets in this order."""

import zlib

import numpy as np

from kit.materials import MATERIALS, Material

from . import piece
from .joinery import LYING

SHAPES = {"torn": 16, "mould": 10, "leak": 10, "hands": 4, "claws": 4, "pool": 4, "drag": 3, "puddle": 3, "ruts": 2}
MARKS = [kind for kind, count in SHAPES.items() for _ in range(count)]
COLUMNS = 8
SCRAWLS = {
    "hears": "SHE HEARS\nEVERYTHING", "two": "THERE ARE\nTWO OF HER", "bed": "UNDER\nTHE BED", "out": "LET ME\nOUT",
    "crawl": "SHE CAN'T\nCRAWL", "floor": "THE FLOOR\nIS ROTTEN", "stay": "STAY FOR\nSUPPER", "hush": "HUSH NOW\nHUSH",
}
INKS = {"blood": "#560f0c", "whitewash": "#d8d2c0"}

MATERIALS["marks"] = Material("pictures/stains/marks.png", alpha=0.99)
MATERIALS["scrawls"] = Material("pictures/stains/scrawls.png", alpha=0.99)


def cell(number, columns, rows):
    row, column = divmod(number, columns)
    return column / columns, 1 - (row + 1) / rows, (column + 1) / columns, 1 - row / rows


@piece
def mark(m, of, size=2, lying=False):
    """On a wall, or `lying` on the floor. A room goes through the shapes of a kind in turn, and flips what it can."""
    laid = sum(face.material == "marks" for face in m.root.faces)
    shape = (zlib.crc32(m.root.name.encode()) + laid) % SHAPES[of]
    left, bottom, right, top = cell(MARKS.index(of) + shape, COLUMNS, len(MARKS) // COLUMNS)
    if m.random.integers(2) and of in ("mould", "pool", "drag", "puddle"):
        bottom, top = top, bottom
    if m.random.random() < 0.5 and of != "drag":
        left, right = right, left
    m.picture("marks", np.broadcast_to(size, 2), (0, 0.04, 0) if lying else (0, 0, 0.015), turn=LYING if lying else 0,
              region=(left, bottom, right, top))


@piece
def scrawl(m, says, width=3, ink="blood"):
    m.picture("scrawls", (width, width / 2), (0, 0, 0.03), region=cell(list(SCRAWLS).index(says), 2, 4), tint=INKS[ink])
