"""Ossmira: the ghost of a girl in a wet nightgown, hanging a little above the floor."""

import numpy as np

from . import limbs
from .figure import Figure
from .head import Head, Mouth, carve, egg, melt, rod
from .paint import BLACK, cloth, hair_picture, line, mix, noise
from .rig import SIDES, Clip, added, human, keyed, wave
from .shapes import around, blended, graded, loft, ragged, ramp, resample, rigid, tube

FORMS = [
    (melt, 0.1, egg, (0, -0.05, 0.28), (0.7, 0.8, 0.75)),  # skull
    (melt, 0.2, egg, (0, 0.2, -0.32), (0.52, 0.52, 0.62)),
    (melt, 0.2, egg, (0, 0.48, -0.85), (0.15, 0.14, 0.13)),  # chin
    (melt, 0.15, egg, (0.33, 0.44, -0.27), (0.2, 0.2, 0.18)),  # cheek
    (carve, 0.12, egg, (0.29, 0.76, 0.03), (0.18, 0.2, 0.15)),  # socket
    (melt, 0.1, rod, (0, 0.66, 0), (0, 0.8, -0.27), 0.05),  # nose
    (melt, 0.05, egg, (0.06, 0.72, -0.3), (0.06, 0.06, 0.045)),
]
HEAD = Head((0, 0.05, 2.12), 0.2, FORMS, Mouth(height=-0.58, half_width=0.18, gape=0.05, smile=-1.6),
            (0.29, 0.03, 0.18, 0.15))
SKELETON = human(spine=[(0, 0, 1.25), (0, 0, 1.45), (0, 0, 1.66), (0, 0, 1.87), (0, 0.02, 2.02)],
                 arm=[(0.2, 0, 1.8), (0.32, -0.06, 1.44), (0.42, 0.02, 1.08), (0.44, 0.04, 0.97)],
                 leg=[(0.09, 0, 1.22), (0.09, 0.08, 0.76), (0.08, 0, 0.32)], jaw=HEAD.world((0, -0.15, -0.15)))
PALLOR = (0.68, 0.76, 0.8)


def paint_face(surface, look):
    points = HEAD.local(surface.points)
    x, y, z = np.moveaxis(points, -1, 0)
    eye_x, eye_z, width, height = HEAD.eye
    socket = np.hypot((np.abs(x) - eye_x) / width,
                      (z - eye_z + 0.2 * (np.abs(x) - eye_x)) / height) + 0.1 * noise(points, 12)
    lips = HEAD.mouth.distance(x, z)
    veins = line(noise(points, 5, 3), 0.06) * ramp(socket, 3.2, 1)
    tears = ramp(noise(points, (22, 0, 1), 2) + ramp(z, -1, 0), 0.5, 0.9) * line(np.abs(x) - eye_x, 0.1) * (z < eye_z)
    colour = mix(PALLOR, (0.16, 0.2, 0.3), 0.8 * ramp(socket, 2, 0.8) + 0.6 * veins + 0.7 * ramp(lips, 0.08, 0.02))
    colour = surface.lit(colour * (0.6 + 0.5 * HEAD.hollows(surface))[..., None], gloss=0.1)
    nostrils = line(np.hypot(np.abs(x) - 0.055, z + 0.335), 0.025)
    colour = mix(colour, BLACK, ramp(socket, 1.1, 0.85) + tears + nostrils + ramp(lips, 0.02, 0))
    colour = mix(colour, (0.9, 1, 1), line(np.hypot(np.abs(x) - eye_x, z - eye_z), 0.02))
    return mix(colour, (0.03, 0.035, 0.045), ramp(z + 0.6 * np.abs(x), 0.68, 0.8) + ramp(y, 0.3, 0.15))


def paint_gown(surface, look):
    lace = (line(surface.z - 1.66, 0.02) + line(surface.z - 0.68, 0.03)) * (np.sin(surface.u * 300) > 0)
    soaked = 0.8 * ramp(surface.z + 0.3 * surface.noise((12, 12, 1.5)), 1.2, 0.5)
    return cloth(surface, mix((0.74, 0.8, 0.84), (0.14, 0.2, 0.23), 0.5 * lace + soaked), drape=(22, 22, 1.5),
                 dirt=0.15)


def paint_limb(surface, look):
    return surface.lit(mix(PALLOR, (0.15, 0.2, 0.28), 0.7 * ramp(surface.z, 1.05, 0.8) + 0.15 * surface.noise(25)))


def add_hair(figure):
    figure.node("Hair", picture=hair_picture((0.13, 0.15, 0.18), seed=5), clear=True, glows=True)
    hanging = blended(rigid("Head"), rigid("Chest"), lambda x, y, z: 0.8 * ramp(z, 2.05, 1.75))
    for index, angle in enumerate(np.radians(np.linspace(42, 318, 18))):
        out, across = np.array((np.sin(angle), np.cos(angle) * 1.1, 0)), (np.cos(angle), -np.sin(angle), 0)
        fall = ((0.05, 1.07, 0.12), (0.58, 0.82, 0.28), (0.8, 0.1, 0.28), (0.85, -1, 0.3), (1.05, -2.2, 0.34),
                (1.05, -3.4 - index % 3 * 0.4, 0.3))
        figure.add("Hair", HEAD.lock([(*(out * reach + (0, 0, z)), width) for reach, z, width in fall], across, rows=8),
                   hanging)


def build():
    figure = Figure("Ossmira", SKELETON)
    figure.node("Body", glows=True)
    figure.add("Body", HEAD.grid(), HEAD.weights(), paint_face, detail=3.5, triangles=700)
    figure.add("Body", tube([(0, 0, 1.82, 0.06), (0, 0.02, 2.02, 0.045)], 6), graded({1.84: "Chest", 2.02: "Head"}),
               paint_limb)
    gown = loft(resample([(1.88, 0, 0.055, 0.055), (1.81, 0, 0.2, 0.11), (1.6, 0, 0.18, 0.14), (1.25, 0, 0.23, 0.19),
                          (0.9, 0.01, 0.28, 0.25), (0.55, 0, 0.32, 0.29)], 11), around(20),
                lambda angle, down: 0.1 * down * np.sin(angle * 7))
    figure.add("Body", ragged(gown, 0.08, seed=3), limbs.trunk_weights(SKELETON), paint_gown)
    for side in SIDES:
        arm = limbs.arm_weights(SKELETON, side)
        figure.add("Body", ragged(limbs.sleeve(SKELETON, side, 0.06, 0.55), 0.025, seed=1), arm, paint_gown)
        figure.add("Body", limbs.forearm(SKELETON, side, 0.023), arm, paint_limb)
        for finger in limbs.fingers(SKELETON, side, 0.021, 0.17, 14):
            figure.add("Body", *finger, paint_limb)
        x = SKELETON.rest["Foot" + side][0]
        dangling = [(x, 0.05, 0.72, 0.055), (x, 0, 0.36, 0.03), (x, 0, 0.28, 0.045), (x * 0.8, 0.08, 0.14, 0.04),
                    (x * 0.7, 0.1, 0.08, 0)]
        figure.add("Body", tube(dangling, 6), limbs.leg_weights(SKELETON, side), paint_limb)
    add_hair(figure)
    return figure.finish()


def hovering(time, period):
    rise = (0, 0, 0.04 * wave(time, period))
    return added({control: rise for control in ("shift", "footL", "footR", "handL", "handR")},
                 {"gaze": (14, 0, 20 + 3 * wave(time, period, 0.2)), "Hips": (0, 0, 1.5 * wave(time, period, 0.3)),
                  "handL": (0.1, 0.04, -0.02), "handR": (-0.1, 0.04, -0.02)})


ATTACK = keyed({0: {"gaze": (22, 0, 0)}, 0.5: {"gaze": (-8, 0, -16), "handL": (0.05, 0.4, 0.25),
                                               "handR": (-0.05, 0.3, 0.15)},
                1.2: {"gaze": (-18, 0, -30), "Jaw": (30, 0, 0), "Spine": (8, 0, 0), "handL": (0.1, 0.72, 0.78),
                      "handR": (-0.1, 0.72, 0.7),
                      "HandL": (0, -70, 0), "HandR": (0, 70, 0)},
                2: {"gaze": (-24, 0, -48), "Jaw": (42, 0, 0), "Spine": (16, 0, 0), "handL": (0, 0.85, 0.85),
                    "handR": (0, 0.85, 0.8)}})
CLIPS = {"idle": Clip(4, lambda time: hovering(time, 4), SKELETON.names),
         "Attack": Clip(2, lambda time: added(hovering(time, 0.5), ATTACK(time)), SKELETON.names)}
