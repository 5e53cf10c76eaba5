"""A bat, with its origin in its body."""

import numpy as np

from .figure import Figure
from .paint import line, mix
from .rig import SIDES, Clip, Skeleton, wave
from .shapes import ball, graded, mirrored, rigid, tube

SKELETON = Skeleton({"Trunk": (None, (0, 0, 0)), "WingL": ("Trunk", (-0.04, 0, 0)), "TipL": ("WingL", (-0.24, 0, 0)),
                     "WingR": ("Trunk", (0.04, 0, 0)), "TipR": ("WingR", (0.24, 0, 0))})
# The wing's ribs, from the body outwards: x and y of the leading end, then of the trailing end.
RIBS = [(0.03, 0.07, 0.02, -0.16), (0.13, 0.08, 0.12, -0.07), (0.24, 0.16, 0.23, -0.16), (0.3, 0.155, 0.3, -0.05),
        (0.36, 0.14, 0.42, -0.12), (0.43, 0.11, 0.45, 0), (0.5, 0.07, 0.58, -0.02)]


def paint_fur(surface, look):
    return surface.lit((0.27, 0.21, 0.17) * (1 + 0.35 * surface.noise((150, 30, 150)))[..., None])


def paint_wing(surface, look):
    bones = line(np.sin(surface.v * 3 * np.pi), 0.15) + line(surface.u, 0.07)
    return mix((0.25, 0.17, 0.16) * (1 + 0.25 * surface.noise(30))[..., None], (0.08, 0.06, 0.05), bones)


def build():
    figure = Figure("Bat", SKELETON)
    trunk = [(0, y, 0, radius) for y, radius in ((-0.15, 0), (-0.06, 0.05), (0.05, 0.06), (0.1, 0.035), (0.14, 0.045),
                                                 (0.21, 0))]
    figure.add("Body", tube(trunk, 6), rigid("Trunk"), paint_fur)
    figure.node("Eyes", glows=True)
    for side, sign in SIDES.items():
        wing = np.pad(np.reshape(RIBS, (-1, 2, 2)), ((0, 0), (0, 0), (0, 1)))
        wing[..., 2] = 0.45 * wing[..., 1] - 0.02
        weights = graded({0.03 * sign: "Trunk", 0.1 * sign: "Wing" + side, 0.22 * sign: "Wing" + side,
                          0.3 * sign: "Tip" + side}, axis=0)
        figure.add("Body", mirrored(wing, sign), weights, paint_wing)
        figure.add("Body", tube([(0.022 * sign, 0.13, 0.025, 0.024), (0.05 * sign, 0.135, 0.11, 0)], 3), rigid("Trunk"),
                   paint_fur)
        figure.add("Eyes", ball((0.02 * sign, 0.172, 0.014), 0.008, 4, 3), rigid("Trunk"), lambda surface,
                   look: (0.9, 0.2, 0.1))
    return figure.finish()


def flying(time, beat=0.25):
    pose = {"shift": (0, 0, -0.03 * wave(time, beat)), "Trunk": (-15, 0, 0)}
    for side, sign in SIDES.items():
        pose["Wing" + side] = (0, 0, -48 * sign * wave(time, beat))
        pose["Tip" + side] = (0, 0, sign * (10 - 35 * wave(time, beat, -0.18)))
    return pose


CLIPS = {"Fly": Clip(0.25, flying, SKELETON.names, rate=60)}
