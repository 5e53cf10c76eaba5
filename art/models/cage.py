"""What makes a trap of the cage in the loft."""

import numpy as np

from furniture.joinery import FACING_FRONT
from kit import circle, model

DOOR = (2.42, 3.75)
BRIGHT = "#c4dce8"  # stands out from the rust, even in red light


@model("traps/cage_door")
def door(m):
    """Hinged at the origin, it reaches along +x and opens towards +z."""
    width, height = DOOR
    sill = 0.14
    with m.part("Bars"):
        for x in np.linspace(0.3, width, 6)[1:-1]:
            m.cylinder("iron", (x, sill, 0), (x, height, 0), 0.045, sides=4, caps=False)
        for x in (0.3, width - 0.07):
            m.span("rust", (x - 0.06, sill, -0.06), (x + 0.06, height, 0.06))
        for y in (sill + 0.07, 1.95, height - 0.07):
            m.box("rust", (width - 0.4, 0.14, 0.1), (width / 2 + 0.1, y, 0))
        m.box("iron", (0.5, 0.6, 0.18), (width - 0.27, 1.95, 0), bevel=0.02)
        for y in (1.1, 2.7):
            m.box("iron", (0.8, 0.14, 0.14), (0.22, y, 0))
            m.cylinder("iron", (0, y - 0.13, 0), (0, y + 0.13, 0), 0.13, sides=6)
    m.collider((width - 0.2, height - sill, 0.12), (width / 2, (height + sill) / 2, 0))
    m.collider((width + 0.4, 1, 2.4), (width / 2, 1.8, 0), isTrigger=True)
    # A heel on the inside, so that it topples away from him when it comes off its hinges.
    m.collider((width - 0.4, sill, 0.1), (width / 2, sill / 2 + 0.01, -0.2))


@model("traps/hinge_pin")
def hinge_pin(m):
    """The origin is in the middle of its hinge."""
    m.cylinder("plain", (0, -0.3, 0), (0, 0.2, 0), (0.04, 0.06), sides=6, tint=BRIGHT)
    m.lathe("plain", [(0, 0.14), (0.13, 0.14), (0.13, 0.2), (0, 0.22)], tint=BRIGHT)
    m.ring("plain", 0.1, 0.028, (0, 0.31, 0), tint=BRIGHT)
    m.collider((0.5, 0.7, 0.5), (0, 0.06, 0))
    m.collider((0.6, 0.8, 0.6), (0, 0.06, 0), isTrigger=True)


def housing(m):
    m.box("enamel", (0.36, 0.32, 0.7), bevel=0.03, tint="#c8c4b0")
    m.box("enamel", (0.42, 0.03, 0.5), (0, 0.18, 0.25), tint="#c8c4b0")
    m.lathe("rubber", [(0.13, 0.35), (0.13, 0.48), (0.1, 0.48), (0.1, 0.44)], turn=FACING_FRONT)


@model("traps/camera")
def camera(m):
    """It hangs from a stalk and looks along +z, whole or smashed."""
    m.cylinder("iron", (0, 0.1, 0), (0, 0.52, -0.3), 0.04, sides=5)
    with m.part("Kamera", turn=(24, 0, 0), tag="camera"):
        housing(m)
        m.plate("night", circle(0.1), (0, 0, 0.45))
        m.collider((0.7, 0.7, 1.1))
        with m.part("Kameralampa", (0.1, -0.2, 0.28)):
            m.sphere("glow", 0.065, sides=6)
    with m.part("KameraBroken", (0, -0.22, 0), (72, 10, 24), active=False):
        housing(m)
        m.box("black", (0.2, 0.2, 0.3), (0.09, 0.07, 0.1), turn=(10, 20, 30))
        for tint, tip in [("#c03020", (0.2, -0.3, 0.9)), ("#3050c0", (-0.1, -0.15, 0.8))]:
            m.tube("plain", [(0, 0, 0.44), (tip[0] / 2, 0.05, 0.65), tip], 0.012, sides=3, tint=tint)


@model("traps/bait_crate")
def bait_crate(m):
    """What lies in it shows between the slats, but can only be lifted out from above."""
    x, height, z = 0.8, 0.85, 0.5
    m.box("pine", (2 * x, 0.06, 2 * z), (0, 0.05, 0), tint=0.8)
    for turn, along, out in [(0, x, z), (90, z, x), (180, x, z), (270, z, x)]:
        with m.at(turn=turn):
            m.box("old_wood", (0.1, height, 0.1), (along - 0.05, height / 2, out - 0.05), skip="-y")
            for y in (0.45, 0.79):
                m.box("old_wood", (2 * along, 0.1, 0.04), (0, y, out))
            m.collider((2 * along, height, 0.06), (0, height / 2, out))
