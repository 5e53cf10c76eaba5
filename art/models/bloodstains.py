"""What he finds on waking, once she has struck him a few times."""

from kit import model
from kit.materials import MATERIALS, Material

MATERIALS["blood"] = Material("pictures/stains/blood.png", alpha=0.94)


@model("props/bloodied_bedding")
def bloodied_bedding(m):
    """Lies on a bed whose head is towards +z, with a trail on the floor along which he was dragged from +x."""
    def stain(size, at, heading):
        m.picture("blood", size, at, turn=(-90, heading, 0))

    m.drape("linen", (2.2, 1.5), 0, (0.1, 1.62, -0.45), steps=(4, 3), turn=(0, 8, 0), folds=0.03, tint="#d8d0bc")
    stain((1.5, 1.9), (0.15, 1.7, -0.45), 98)
    stain((1.1, 0.7), (-0.1, 1.95, 1.65), 0)
    stain((2.2, 2.2), (3.6, 0.07, -0.6), 30)
    for step, size in enumerate([1.1, 0.8, 0.9, 0.6, 0.5]):
        stain((1.6 * size, size), (5.3 + 1.3 * step, 0.05, -0.9 + 0.25 * (-1) ** step), 170 * step)
