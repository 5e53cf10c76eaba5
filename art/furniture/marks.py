"""Stains and writing, laid over a wall or a floor. art/pictures/marks.py paints the two sheets in this order."""

import numpy as np

from kit.materials import MATERIALS, Material

from . import piece
from .joinery import LYING

MARKS = ["torn", "torn", "torn", "torn", "mould", "mould", "leak", "leak", "hands", "claws", "pool", "drag"]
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
    """On a wall, or `lying` on the floor. Of several of a kind it takes any, either way round."""
    choices = [number for number, kind in enumerate(MARKS) if kind == of]
    left, bottom, right, top = cell(m.random.choice(choices), 4, 3)
    if len(choices) > 1 and m.random.random() < 0.5:
        left, right = right, left
    m.picture("marks", np.broadcast_to(size, 2), (0, 0.04, 0) if lying else (0, 0, 0.015), turn=LYING if lying else 0,
              region=(left, bottom, right, top))


@piece
def scrawl(m, says, width=3, ink="blood"):
    m.picture("scrawls", (width, width / 2), (0, 0, 0.03), region=cell(list(SCRAWLS).index(says), 2, 4), tint=INKS[ink])
