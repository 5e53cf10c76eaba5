"""The moving parts of the guillotine in the yard, and what it leaves of a melon."""

import numpy as np

from kit import arc, circle, model

DROP = 4.4  # from the raised blade down to the block


@model("traps/guillotine_works")
def works(m):
    """The origin is the middle of the block."""
    with m.part("Blade", (0, DROP, 0), tag="giljotinklinga"):
        edge = [(-0.74, -0.2), (0.74, 0.2)]
        m.extrude("steel", [*edge, (0.74, 0.34), (-0.74, -0.06)], 0.025, tint="#d8a8a0")
        m.extrude("steel", [(-0.74, -0.06), (0.74, 0.34), (0.74, 0.7), (-0.74, 0.7)], 0.05, tint=0.8)
        m.box("iron", (1.5, 0.45, 0.2), (0, 0.85, 0), bevel=0.03)
        for x in (-0.5, 0, 0.5):
            m.cylinder("rust", (x, 0.85, -0.13), (x, 0.85, 0.13), 0.06, sides=5)
        m.collider((1.4, 1, 0.1), (0, 0.5, 0))
    with m.at((1.1, 0.9, 0), 90):
        m.box("iron", (0.36, 0.6, 0.12), (0, 0, 0.06), bevel=0.02)
        with m.part("GiljotinSpak", (0, 0, 0.1), (-50, 0, 0), tag="giljotinspak"):
            m.cylinder("steel", (0, 0, 0), (0, 0, 0.6), 0.04, sides=5, tint=0.7)
            m.cylinder("pine", (0, 0, 0.55), (0, 0, 0.95), (0.06, 0.08), sides=6)
            m.collider((0.7, 0.9, 1.15), (0, 0, 0.5))


@model("traps/split_melon")
def split_melon(m):
    """A half lies face up on each side of the blade."""
    def stripes(p):
        return "#1f5a24" if int(np.floor(np.arctan2(p[2], p[0]) * 16 / (2 * np.pi))) % 2 else "#8cc058"

    for at, turn in [((0.05, 0.4, 0.38), (0, 0, 0)), ((-0.2, 0.36, -0.42), (-14, 0, 18))]:
        with m.at(at, turn):
            m.lathe("porcelain", arc((0, 0), (0.33, 0.43), -90, 0, 4), sides=16, tint=stripes)
            m.lathe("porcelain", [(0.33, 0), (0.28, 0)], sides=16, tint="#e4f0c0")
            m.lathe("porcelain", [(0.28, 0), (0, 0)], sides=16, tint="#e83038")
            for _ in m.around(9):
                m.plate("black", circle(0.016, 4), (m.random.uniform(0.12, 0.21), 0.004, 0), turn=(-90, 0, 0),
                        scale=(1.8, 1, 1))
