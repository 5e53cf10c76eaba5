"""A dead man's head that flies screaming through the house. Its origin is its middle."""

from dataclasses import replace

import numpy as np

from . import old_face
from .figure import Figure
from .head import Head, Mouth, paint_tooth
from .paint import hair_picture
from .rig import SIDES, Clip, Skeleton, wave
from .shapes import rigid
from .vetla_skins import WIDOW

HEAD = Head((0, 0, 0), 0.36, old_face.FORMS, Mouth(height=-0.64, half_width=0.27, gape=0.13, smile=-1.2),
            (0.285, 0.1, 0.075, 0.07))
SKELETON = Skeleton({"Head": (None, (0, 0, 0)), "Jaw": ("Head", HEAD.world((0, -0.15, -0.2)))})
LOOK = replace(WIDOW, skin=(0.66, 0.7, 0.6), bruise=(0.17, 0.2, 0.16), seep=(0.2, 0.02, 0.02))


def build():
    figure = Figure("ScareHead", SKELETON)
    face = old_face.face_painter(HEAD)
    for name in ("Body", "Eyes", "Tand"):
        figure.node(name, glows=True)
    figure.add("Body", HEAD.grid(), HEAD.weights(), lambda surface, look: face(surface, LOOK), triangles=1100)
    for sign in SIDES.values():
        figure.add("Eyes", HEAD.eye_grid(sign), rigid("Head"),
                   HEAD.eye_painter((0.8, 0.8, 0.7), (0.9, 0.9, 0.85), 0.006), detail=2)
    for tooth, bone in HEAD.teeth(seed=9, count=7, missing=(4, 8)):
        figure.add("Tand", tooth, rigid(bone), paint_tooth)
    figure.node("Hair", picture=hair_picture((0.3, 0.3, 0.27), seed=8), clear=True, glows=True)
    for angle in np.radians(np.linspace(70, 290, 8)):
        out = np.array((np.sin(angle), np.cos(angle) * 1.2, 0))
        streaming = ((0.45, -0.1, 0.85), (0.75, -0.25, 0.4), (0.85, -0.7, -0.4), (0.95, -1.5, -1.2))
        path = [(*(out * reach + (0, y, z)), 0.25) for reach, y, z in streaming]
        figure.add("Hair", HEAD.lock(path, (np.cos(angle), -np.sin(angle), 0)), rigid("Head"))
    return figure.finish()


def screaming(time):
    return {"shift": (0, 0, 0.04 * wave(time, 1)),
            "Head": (-8, 4 * wave(time, 1 / 7), 9 * wave(time, 1) + 3 * wave(time, 1 / 9)),
            "Jaw": (24 + 5 * wave(time, 1 / 3), 0, 0)}


CLIPS = {"Scream": Clip(1, screaming, SKELETON.names, rate=60)}
