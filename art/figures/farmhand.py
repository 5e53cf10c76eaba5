"""The farmhand: a gaunt giant with a grain sack tied over his head, and a sickle."""

import numpy as np

from . import limbs
from .figure import Figure
from .paint import BLACK, BLOOD, cloth, line, mix, plain, spatter, wood
from .rig import SIDES, Clip, added, human, keyed, stride, wave
from .shapes import X, around, ball, graded, loft, ragged, ramp, resample, rigid, tube

SKELETON = human(spine=[(0, -0.04, 1.82), (0, -0.04, 2.15), (0, -0.02, 2.55), (0, 0.06, 2.93), (0, 0.14, 3.08)],
                 arm=[(0.45, 0.02, 2.82), (0.66, -0.08, 2.17), (0.8, 0.06, 1.52), (0.83, 0.1, 1.32)],
                 leg=[(0.19, -0.04, 1.8), (0.21, 0.12, 0.97), (0.21, -0.04, 0.16)])
HOOD = [(3.6, 0.02, 0, 0), (3.57, 0.11, 0.15, 0.15), (3.44, 0.16, 0.215, 0.22), (3.3, 0.17, 0.215, 0.225),
        (3.15, 0.18, 0.19, 0.22), (3.04, 0.16, 0.15, 0.18), (2.97, 0.1, 0.125, 0.135), (2.91, 0.08, 0.24, 0.23),
        (2.77, 0.06, 0.36, 0.32)]
EYES = ((-0.092, 3.325, 0.066), (0.088, 3.35, 0.05))  # x, z and size of the holes torn for them
SACKING, TROUSERS = (0.64, 0.55, 0.41), (0.24, 0.26, 0.28)


def paint_hood(surface, look):
    x, z, ahead = surface.x, surface.z, surface.y > 0.2
    weave = np.sin(surface.u * 700 + 2 * surface.noise(25)) * np.sin(z * 480 + 2 * surface.noise(25, seed=1))
    colour = SACKING * (1 + 0.16 * weave)[..., None]
    hole = np.min([np.hypot(x - at, (z - height - 0.3 * (np.abs(x) - 0.09)) * 1.1) / size for at, height, size in EYES],
                  0)
    hole = hole + 0.22 * surface.noise(45)
    grin = z - (3.125 + 3.2 * x * x + 0.12 * x)
    slit = np.abs(grin) - 0.028 * (1 - (x / 0.165) ** 2) + 0.006 * surface.noise(50)
    runs = ramp(surface.noise((60, 0, 4), 2), -0.3, 0.4)
    weeping = runs * line(np.abs(x) - 0.09, 0.045) * ramp(z, 3.1, 3.3) * (z < 3.33)
    colour = mix(colour, BLOOD, ahead * (spatter(surface, line(grin + 0.04, 0.07) * line(x, 0.15)) + weeping))
    openings = 0.6 * ramp(hole, 1.9, 0.9) + ramp(hole, 1.05, 0.9) + ramp(slit, 0.004, -0.002)
    colour = mix(colour, BLACK, ahead * openings)
    threads = line(np.sin(x * 105 + 22 * grin * np.sin(x * 60)), 0.3)
    stitches = threads * ramp(np.abs(grin), 0.045, 0.035) * (np.abs(x) < 0.16)
    seam = line(x - 0.02 - 0.3 * (z - 3.45), 0.004 + 0.016 * (np.sin(z * 190) > 0.6)) * (z > 3.41)
    colour = mix(mix(colour, (0.75, 0.68, 0.52), stitches * ahead), BLACK, 0.8 * seam)
    return cloth(surface, colour, drape=(17, 17, 4), dirt=0.4)


def paint_trunk(surface, look):
    shirt = mix((0.66, 0.62, 0.52), (0.3, 0.28, 0.26), 0.6 * ramp(np.sin(surface.u * 260), 0.4, 0.8))
    shirt = mix(shirt, BLOOD, spatter(surface, 0.8 * line(surface.x, 0.2) * ramp(surface.z, 2, 2.7)))
    braces = ramp(np.abs(np.abs(surface.x) - 0.16 - 0.07 * (surface.z - 2)), 0.036, 0.03)
    return cloth(surface, mix(mix(shirt, (0.2, 0.12, 0.08), braces), TROUSERS, ramp(surface.z, 2.08, 2.07)))


def paint_trousers(surface, look):
    patch = (np.abs(surface.z - 1.02) < 0.13) * (np.abs(surface.x - 0.21) < 0.08) * (surface.y > 0.1)
    return cloth(surface, mix(TROUSERS, (0.42, 0.33, 0.22), patch), drape=(12, 12, 3))


def paint_arm(surface, look):
    sinews = surface.noise((40, 40, 4))
    colour = mix((0.66, 0.58, 0.5) * (1 + 0.15 * sinews)[..., None], BLOOD,
                 spatter(surface, 0.8 * ramp(surface.z, 1.9, 1.2)))
    return surface.lit(colour, 0.008 * sinews)


def paint_rope(surface, look):
    return surface.lit((0.55, 0.45, 0.28) * (0.75 + 0.35 * np.sin(surface.v * 130 + surface.u * 4 * np.pi))[..., None])


def paint_blade(surface, look):
    rust = mix((0.42, 0.43, 0.45), (0.33, 0.16, 0.08), ramp(surface.noise(16, 4), -0.4, 0.4))
    return mix(mix(rust, (0.9, 0.9, 0.92), line(np.sin(2 * np.pi * surface.u) ** 2 - 1, 0.25)), BLOOD,
               spatter(surface, 0.75 * surface.v))


def add_hood(figure):
    hood = loft(resample(HOOD, 17), around(20), lambda angle,
                down: 0.1 * down**2 * np.sin(angle * 7) + 0.03 * np.sin(angle * 5 + 9 * down))
    corner = [(0, 0.1, 3.46, 0.16), (-0.08, 0.06, 3.59, 0.11), (-0.22, 0.04, 3.61, 0.07), (-0.32, 0.05, 3.5, 0.04),
              (-0.34, 0.06, 3.34, 0)]
    figure.add("Body", tube(corner, 7, across=(0, 1, 0)), rigid("Head"), plain(SACKING), detail=1.5)
    figure.add("Body", ragged(hood, 0.04, seed=1), graded({3.06: "Head", 2.98: "Neck", 2.88: "Chest"}), paint_hood,
               detail=2.4)
    noose = [(0.14 * np.sin(angle), 0.1 + 0.155 * np.cos(angle), 2.98, 0.025) for angle in around(10)]
    figure.add("Body", tube(noose, 4, across=(0, 0, 1)), rigid("Neck"), paint_rope, detail=1.5)
    loose_end = [(0.03, 0.25, 2.98, 0.035), (0.06, 0.38, 2.8, 0.022), (0.08, 0.34, 2.5, 0.022), (0.06, 0.3, 2.2, 0.026)]
    figure.add("Body", tube(loose_end, 4), rigid("Chest"), paint_rope, detail=1.5)
    figure.node("Eyes", glows=True)
    for x, z, _ in EYES:
        figure.add("Eyes", ball((x, 0.378, z), (0.01, 0.01, 0.01), 8, 5), rigid("Head"), lambda surface,
                   look: (0.9, 0.85, 0.65))


def add_body(figure):
    trunk = loft([(2.97, 0.05, 0.1, 0.1), (2.84, 0, 0.38, 0.19), (2.62, -0.01, 0.41, 0.28), (2.35, -0.02, 0.34, 0.25),
                  (2.1, -0.03, 0.3, 0.22), (1.82, -0.04, 0.36, 0.24), (1.62, -0.04, 0.2, 0.12)], around(16))
    figure.add("Body", trunk, limbs.trunk_weights(SKELETON), paint_trunk)
    for side in SIDES:
        arm = limbs.arm_weights(SKELETON, side)
        figure.add("Body", ragged(limbs.sleeve(SKELETON, side, 0.125, 0.25), 0.04, seed=2), arm,
                   plain((0.56, 0.53, 0.45)))
        figure.add("Body", limbs.forearm(SKELETON, side, 0.052), arm, paint_arm)
        for finger in limbs.fingers(SKELETON, side, 0.05, 0.3, 28 if side == "L" else 68):
            figure.add("Body", *finger, paint_arm)
        hip, knee, ankle = limbs.joints(SKELETON, side, "Thigh", "Shin", "Foot")
        thigh = [limbs.between(hip, knee, *ring) for ring in ((-0.1, 0.14), (0.15, 0.19), (0.55, 0.16), (0.88, 0.135))]
        shin = [limbs.between(knee, ankle, *ring) for ring in ((0.12, 0.13), (0.4, 0.135), (0.52, 0.09))]
        leg = limbs.leg_weights(SKELETON, side)
        figure.add("Body", tube(thigh + shin, 10), leg, paint_trousers)
        boot = tube([limbs.between(knee, ankle, *ring) for ring in ((0.44, 0.125), (0.8, 0.095), (1.08, 0.1))], 8)
        figure.add("Body", boot, leg, plain((0.17, 0.14, 0.12)))
        figure.add("Body", limbs.shoe(SKELETON, side, 1.25), rigid("Foot" + side), plain((0.17, 0.14, 0.12)))


def add_sickle(figure):
    grip = SKELETON.rest["FingersR"] + (-0.055, 0, -0.02)
    handle = [(*(grip + (0, along, 0)), radius)
              for along, radius in ((-0.2, 0), (-0.19, 0.045), (0, 0.036), (0.24, 0.04), (0.25, 0))]
    figure.add("Sickle", tube(handle, 6), rigid("HandR"), lambda surface,
               look: wood(surface, (0.4, 0.28, 0.17), (70, 4, 70)))
    edge = resample([(0.22, 0, 0.02), (0.38, 0.08, 0.04), (0.64, 0.11, 0.055), (0.86, -0.06, 0.055),
                     (0.88, -0.34, 0.04),
                     (0.7, -0.58, 0)], 14)
    blade = tube([(*(grip + (0, y, z)), width) for y, z, width in edge], 4, across=X, flat=0.15)
    figure.add("Sickle", blade, rigid("HandR"), paint_blade, detail=1.4)


def build():
    figure = Figure("Farmhand", SKELETON)
    for add in (add_hood, add_body, add_sickle):
        add(figure)
    return figure.finish()


BODY = [bone for bone in SKELETON.names if bone != "Head"]
STAND = {"shift": (0, 0, -0.03), "Chest": (7, 0, 4), "footL": (-0.06, 0.1, 0), "footR": (0.06, -0.1, 0),
         "soleL": (0, 10, 0),
         "soleR": (0, -12, 0), "handL": (0.17, 0.12, -0.02), "handR": (-0.12, 0.15, -0.03), "HandR": (25, -25, 0)}


def gait(speed, haste):
    def pose(time):
        step, bob = wave(time, 1), wave(time, 0.5, 0.2)
        return added(stride(time, 1, speed, dict.fromkeys(SIDES, 0.2 + 0.2 * haste), stance=0.46, toe=0.3), {
            "shift": (0.05 * wave(time, 1, 0.25), 0.05, -0.16 - 0.14 * haste + 0.05 * bob),
            "Hips": (6 + 10 * haste, -9 * step, 0),
            "Spine": (4, 7 * step, 0), "Chest": (6 - 2 * bob, 10 * step, 5), "Neck": (-10 - 10 * haste, -8 * step, 0),
            "handL": (0.17, 0.25 + 0.25 * haste - 0.5 * step, 0.1 * haste - 0.03),
            "handR": (0.25 * haste - 0.05, 0.3 + 0.5 * haste + (0.4 - 0.25 * haste) * step, 1.35 * haste - 0.03),
            "elbowR": (0.5 * haste, 0.7 * haste, -0.8 * haste), "HandR": (25 + 8 * bob, -25, 0)})

    return Clip(1, pose, BODY, rate=60)


def acted(keys):
    """A clip from his standing pose through the keys, and back to it at the last."""
    length = max(keys)
    undone = {control: (0, 0, 0) for pose in keys.values() for control in pose}
    return Clip(length, keyed({0: {}, **keys, length: undone}, STAND), BODY)


IDLE = {0.8: {"Chest": (-5, 0, 0), "shift": (0.03, 0, 0.01), "handL": (0, 0, 0.05), "handR": (0, 0, 0.05),
              "FingersL": (0, 0, -25)},
        1.5: {"Chest": (2, 0, 0), "handL": (0, 0, 0), "handR": (0, 0, 0), "FingersL": (0, 0, 0)},
        2.3: {"Chest": (-5, 3, 0), "shift": (-0.03, 0, 0.01), "HandR": (-12, 0, 0)}, 3: {}}
ATTACK = {0.2: {"handR": (0.25, 0.7, 1.1), "elbowR": (0.5, 0.7, -0.7)},
          0.42: {"Spine": (-8, -14, 0), "Chest": (-10, -20, -8), "Neck": (12, 28, 0), "handR": (0.15, -0.1, 2.2),
                 "elbowR": (1, 1.7, 0),
                 "handL": (0.1, 0.9, 0.8)},
          0.52: {"handR": (-0.1, 1.0, 1.85), "footL": (0, 0.3, 0.12), "elbowR": (0.8, 1, -0.6)},
          0.6: {"shift": (0, 0.35, -0.18), "Spine": (12, 10, 0), "Chest": (6, 16, 0), "Neck": (-14, -20, 0),
                "footL": (0, 0.6, 0),
                "handR": (-0.55, 1.8, 0.9), "HandR": (20, 25, 0), "handL": (-0.1, 0.1, 0.2)},
          0.75: {"Spine": (17, 16, 0), "handR": (-1.1, 1.1, 0), "elbowR": (0.4, 0, 0)},
          1: {"footL": (0, 0.3, 0.1), "handR": (-0.2, 0.6, 0)}, 1.2: {}}
HURT = {0.12: {"shift": (0, -0.2, 0), "Spine": (-14, 0, 0), "Chest": (-14, 12, 0), "Neck": (-20, 0, 0),
               "handL": (-0.3, 0.1, 0.6),
               "handR": (0.35, 0, 0.5)},
        0.5: {"shift": (0, -0.22, -0.2), "Spine": (16, 0, 0), "Chest": (12, -8, 0), "Neck": (12, 0, 0),
              "handL": (0.55, 0.45, 0.95),
              "handR": (0.1, 0.1, -0.1)}, 1.2: {}}
TWITCH = {0: (0, 0, 12), 0.7: (2, 4, 16), 0.77: (-8, 22, -24), 0.85: (4, -8, 10), 0.92: (-4, 14, -28), 1.7: (0, 8, -22),
          1.77: (14, -20, 8), 1.84: (-12, 6, 30), 1.9: (6, -10, 18), 1.97: (-6, 0, 34), 2.6: (-2, -3, 28),
          2.7: (3, 0, 8), 3: (0, 0, 12)}

CLIPS = {"Walk": gait(2.71, haste=0), "WalkLong": gait(3.8, haste=1), "idle": acted(IDLE), "attack": acted(ATTACK),
         "hurt": acted(HURT),
         "ManiacHeadAnim": Clip(3, keyed({time: {"Head": angles} for time, angles in TWITCH.items()}), ["Head"])}
