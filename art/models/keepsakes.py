"""Household things that he can carry: vases, notes, the melon, the teddy and the pieces of her portrait."""

import numpy as np
from kit import MATERIALS, Material, arc, curve

from .item import item

MATERIALS["code_note"] = Material("pictures/items/code_note.jpg")
MATERIALS["message"] = Material("pictures/items/message.jpg")
MATERIALS["painting"] = Material("pictures/items/painting.jpg")

FACE_UP = (-90, 180, 0)  # lays a picture on the table, to be read from -z
PIECE = 0.9


@item("vase", "vas")
def vase(m):
    profile = [(0, 0), (0.13, 0), (0.12, 0.05), (0.2, 0.22), (0.225, 0.28), (0.235, 0.42), (0.21, 0.48), (0.09, 0.62),
               (0.085, 0.72), (0.14, 0.82), (0.11, 0.82), (0, 0.66)]
    m.lathe("porcelain", profile, sides=10, tint=lambda p: "#3858b0" if 0.25 < p[1] < 0.45 or p[1] > 0.8 else "#ffffff")


@item("jug", "vas2")
def jug(m):
    profile = [(0, 0), (0.17, 0), (0.25, 0.16), (0.25, 0.32), (0.13, 0.5), (0.16, 0.64), (0.13, 0.64), (0, 0.45)]
    m.lathe("porcelain", profile, sides=10, tint=lambda p: "#58965c" if p[1] > 0.2 else "#d8cfb4")
    m.tube("porcelain", [(0, y, -z) for z, y in arc((0.2, 0.42), (0.15, 0.16), -75, 115, 5)], 0.028, sides=5,
           tint="#58965c")


@item("code_note", "dpadlockCode", writing="code_note", size=(0.56, 0.42))
@item("message", "message", writing="message", size=(0.52, 0.65))
def note(m, writing, size):
    """Folded once, so that it does not lie quite flat."""
    width, height = size
    with m.at((0, 0.012, 0), FACE_UP):
        for side, region in [(1, (0, 0, 0.5, 1)), (-1, (0.5, 0, 1, 1))]:
            with m.at(turn=(0, -9 * side, 0)):
                m.picture(writing, (width / 2, height), (side * width / 4, 0, 0), region=region)
                m.picture("paper", (width / 2, height), (side * width / 4, 0, -0.006), turn=180)


def portrait_piece(m, number):
    """A quarter of the portrait on its board, about the origin and seen from +z. They count in reading order."""
    left, bottom = (number - 1) % 2 / 2, (number < 3) / 2
    m.box("pine", (PIECE, PIECE, 0.04), (0, 0, -0.02), skip="+z")
    m.picture("painting", (PIECE, PIECE), region=(left, bottom, left + 0.5, bottom + 0.5))


@item("painting_piece_1", "tb1", number=1)
@item("painting_piece_2", "tb2", number=2)
@item("painting_piece_3", "tb3", number=3)
@item("painting_piece_4", "tb4", number=4)
def loose_piece(m, number):
    with m.at((0, 0.04, 0), FACE_UP, 0.8):
        portrait_piece(m, number)
        m.box("paper", (PIECE + 0.1, PIECE + 0.1, 0.02), (0, 0, -0.02))  # the bare edge of the canvas


@item("melon", "melon")
def melon(m):
    def stripes(p):
        return "#1f5a24" if int(np.floor(np.arctan2(p[2], p[0]) * 16 / (2 * np.pi))) % 2 else "#8cc058"

    m.lathe("porcelain", arc((0, 0), (0.33, 0.43), -90, 90, 8), (0, 0.33, 0), sides=16, turn=(90, 0, 0), tint=stripes)
    m.tube("bark", [(0, 0.33, 0.42), (0, 0.35, 0.48), (0.04, 0.39, 0.5)], 0.018, sides=4)


@item("teddy", "teddy")
def teddy(m):
    """It sits, and has lost an eye."""
    fur, pale = "#b87c44", "#e8cc9c"
    m.sphere("linen", (0.21, 0.26, 0.18), (0, 0.26, 0), tint=fur)
    m.sphere("linen", (0.19, 0.17, 0.17), (0, 0.63, 0.02), tint=fur)
    m.sphere("linen", (0.085, 0.065, 0.08), (0, 0.59, 0.16), sides=6, tint=pale)
    m.sphere("black", 0.028, (0, 0.61, 0.235), sides=4)
    m.sphere("black", 0.028, (0.075, 0.68, 0.165), sides=5)
    for slant in (45, -45):
        m.box("black", (0.075, 0.012, 0.03), (-0.075, 0.68, 0.16), turn=(0, -22, slant))
    for _ in m.mirrored("x"):
        m.sphere("linen", (0.075, 0.075, 0.035), (0.145, 0.78, 0.01), sides=6, tint=fur)
        m.tube("linen", curve([(0.15, 0.43, 0), (0.26, 0.35, 0.06), (0.27, 0.24, 0.16)], 1), (0.06, 0.07, 0.05),
               tint=fur)
        m.cylinder("linen", (0.1, 0.09, 0.05), (0.2, 0.09, 0.32), (0.085, 0.095), sides=6, tint=fur)
        m.cylinder("linen", (0.2, 0.09, 0.32), (0.203, 0.09, 0.33), 0.06, sides=6, tint=pale)
        m.extrude("linen", [(0, 0), (0.12, 0.055), (0.12, -0.055)], 0.03, (0, 0.47, 0.155), tint="#c02828")
