"""Her bear trap, set. The jaws turn about x."""

import numpy as np

from kit import arc, model

RADIUS = 0.55


def jaw(m):
    hoop = arc((0, 0), RADIUS, 0, 180, 8)
    m.tube("steel", [(x, 0, z) for x, z in hoop], 0.045, sides=4, tint=0.85)
    for x, z in arc((0, 0), RADIUS, 18, 162, 7):
        m.lathe("steel", [(0.08, 0), (0, 0.24)], (x, 0.01, z), sides=3)


@model("traps/bear_trap")
def bear_trap(m):
    m.box("iron", (1.3, 0.07, 0.13), (0, 0.035, 0))
    m.box("iron", (0.1, 0.06, 1.1), (0, 0.03, 0))
    m.cylinder("rust", (0, 0.06, 0), (0, 0.1, 0), 0.22, sides=10)
    for _ in m.mirrored("x"):
        m.box("iron", (0.09, 0.18, 0.2), (RADIUS, 0.09, 0))
        m.beam("iron", (RADIUS, 0.03, 0), (1.05, 0.04, 0), (0.13, 0.03))
        m.beam("iron", (RADIUS, 0.15, 0), (1.05, 0.07, 0), (0.13, 0.03))
        m.cylinder("iron", (1.05, 0.055, -0.07), (1.05, 0.055, 0.07), 0.055, sides=6)
    for link, angle in enumerate(np.radians([10, 35, 60, 85])):
        place = (0.75 + 0.45 * np.cos(angle), 0.06, 0.55 * np.sin(angle))
        m.ring("rust", 0.08, 0.018, place, steps=6, sides=3, turn=(90 - 50 * (link % 2), -np.degrees(angle) + 90, 0))
    with m.part("FrontJaw", (0, 0.1, 0.03)):
        jaw(m)
    with m.part("BackJaw", (0, 0.1, -0.03)), m.at(turn=180):
        jaw(m)
