"""How she moves: a lame, lurching body under a head that holds dead still and then snaps round."""

from .rig import Clip, added, keyed, stride, wave
from .vetla import SKELETON

BODY = [bone for bone in SKELETON.names if bone != "Jaw"]
GAIT_SECONDS = 1.2

STAND = {"shift": (0, 0, -0.04), "Chest": (4, 0, 0), "gaze": (3, 0, 7), "footL": (-0.02, 0.1, 0),
         "footR": (0.02, -0.08, 0),
         "soleL": (0, 8, 0), "soleR": (0, -10, 0), "handL": (0.2, 0.36, 0.22), "HandL": (25, -50, 0),
         "handR": (-0.02, 0.08, 0),
         "HandR": (20, -22, 0)}


def gait(speed, haste):
    """`haste` goes from 0, a hobble with the beater trailing, to 1, a rush with it raised and a claw held out."""

    def pose(time):
        step = wave(time, GAIT_SECONDS)  # 1 as the left foot lands
        lean = wave(time, GAIT_SECONDS, -0.25)  # 1 over the left foot
        bob = wave(time, GAIT_SECONDS / 2, 0.17)
        limp = max(wave(time, GAIT_SECONDS, 0.36), 0) ** 2  # she sinks on her bad right leg
        body = {"shift": (-0.05 * lean, 0.04, -0.11 - 0.13 * haste + (0.025 + 0.02 * haste) * bob - 0.05 * limp),
                "Hips": (3 + 6 * haste, -7 * step, 3 * lean), "Spine": (3 + 2 * haste + 4 * limp, 4 * step, -2 * lean),
                "Chest": (2 - 2 * bob, 6 * step - 8 * haste, -4 * lean + 5 * limp), "Neck": (-8 * haste, 0, 0),
                "gaze": (4 + 2 * limp, 0, 9 + 3 * lean - 20 * haste),
                "FingersL": (0, 0, -12 * wave(time, GAIT_SECONDS / 2))}
        hobble = {"handL": (0.2, 0.5 - 0.1 * step, 0.18 + 0.03 * bob), "HandL": (25 + 8 * bob, -50, 0),
                  "handR": (0.02, 0.15 + 0.22 * step, -0.05), "HandR": (28 - 9 * lean, -25, 0)}
        rush = {"handL": (0.3, 1.15 - 0.1 * step, 0.62 + 0.06 * bob), "HandL": (-10, 0, 70),
                "elbowL": (-0.5, 0.6, -0.6),
                "handR": (0.1, 0.62 + 0.08 * step, 0.95 + 0.07 * bob), "HandR": (15 + 9 * bob, -20, 0),
                "elbowR": (0.4, 0.7, -0.8)}
        feet = stride(time, GAIT_SECONDS, speed, lift={"L": 0.11 + 0.08 * haste, "R": 0.04 + 0.08 * haste})
        return added(body, rush if haste else hobble, feet)

    return Clip(GAIT_SECONDS, pose, BODY, rate=60)


def acted(keys):
    """A clip through the keys, from her standing pose, with her breath and the tremor of her hand laid over."""
    length, poses = max(keys), keyed(keys, STAND)
    breaths = length / max(round(length / 2), 1)
    return Clip(length, lambda time: added(poses(time), {
        "Chest": (1.6 * wave(time, breaths), 0, 0), "handL": (0, 0, 0.015 * wave(time, breaths, 0.1)),
        "FingersL": (0, 0, 9 * wave(time, breaths / 2) + 3 * wave(time, breaths / 12))}), BODY)


def muttered(length, degrees):
    """The jaw through evenly spaced openings."""
    return Clip(length, keyed({length * index / (len(degrees) - 1): {"Jaw": (angle, 0, 0)}
                               for index, angle in enumerate(degrees)}), ["Jaw"])


IDLE = {0: {}, 1.3: {"gaze": (2, 3, 3), "shift": (0.02, 0, 0)}, 1.42: {"gaze": (-2, 6, 27)}, 2.7: {"gaze": (0, 4, 31)},
        2.8: {"gaze": (5, -5, -10)}, 2.9: {"gaze": (3, -2, -5), "shift": (-0.02, 0, -0.01)},
        4: {"gaze": (0, 0, 0), "shift": (0, 0, 0)}}

LOOK = {0: {}, 0.35: {"gaze": (0, 62, -15), "Chest": (3, 14, 0), "Neck": (6, 18, 0), "handL": (-0.1, 0, 0.12)},
        1.3: {"gaze": (5, 74, -28), "Chest": (8, 24, -4), "handL": (-0.15, -0.05, 0.2)},
        1.6: {"gaze": (0, -58, 10), "Chest": (5, -8, 0), "Neck": (6, -18, 0), "handL": (0.05, 0.1, 0.15)},
        2.6: {"gaze": (7, -76, 22), "Chest": (9, -24, 4), "handR": (0, -0.1, 0.08)},
        2.85: {"gaze": (-22, -6, 0), "Chest": (-3, -6, 0), "Neck": (-8, 0, 0)}, 3.05: {"gaze": (-15, 0, 0)},
        3.2: {"gaze": (-25, 5, 0)}, 3.45: {"gaze": (-18, 6, -4)},
        4: {control: (0, 0, 0) for control in ("gaze", "Chest", "Neck", "handL", "handR")}}

LOOK_BED = {0: {},
            0.4: {"shift": (0, 0, -0.36), "Hips": (26, 0, 0), "Spine": (8, 0, 0), "gaze": (25, 0, 0),
                  "handL": (-0.05, 0.55, -0.65),
                  "handR": (0.05, 0.7, -0.45), "footR": (0, -0.25, 0.14), "soleR": (35, 0, 0), "HandR": (-15, 0, 0)},
            0.75: {"shift": (0, 0.18, -0.58), "Hips": (55, 0, 0), "Spine": (12, 0, 0), "gaze": (25, 0, 25),
                   "handL": (-0.15, 0.7, -1.38), "handR": (0.15, 0.8, -1.05), "HandL": (-75, 50, 60),
                   "HandR": (-65, 0, 0),
                   "elbowL": (-1, 0.3, 1), "elbowR": (1, 0.3, 1), "footL": (0, -0.6, 0.13), "footR": (0, -0.45, 0.13),
                   "soleL": (65, 0, 0), "soleR": (65, 0, 0), "kneeL": (0, 0, -0.6), "kneeR": (0, 0, -0.6)},
            1.1: {"shift": (0, 0.24, -0.62), "Hips": (67, 0, 0), "Spine": (15, 0, 0), "Chest": (2, 0, -4),
                  "Neck": (-8, 0, 0),
                  "gaze": (-3, 0, 68)},
            1.2: {"gaze": (-3, 0, 80)}}

ARROW_HIT = {0: {},
             0.15: {"shift": (0, -0.14, 0), "Spine": (-12, 0, 0), "Chest": (-12, 12, 0), "gaze": (-38, 10, 0),
                    "handL": (-0.3, -0.1, 0.6), "handR": (0.25, -0.1, 0.4)},
             0.35: {"footR": (0, -0.2, 0.1), "shift": (0.03, -0.22, -0.02)},
             0.55: {"shift": (0.06, -0.28, -0.1), "footR": (0.05, -0.4, 0), "Spine": (2, 0, 0), "Chest": (4, -8, 4),
                    "gaze": (15, -12, 12), "handL": (0.38, -0.25, 0.6), "handR": (0.1, -0.25, 0)},
             1.1: {"shift": (-0.12, -0.14, -0.14), "Chest": (6, 8, -12), "gaze": (-14, 15, -35),
                   "handL": (0.2, -0.1, 0.55)},
             1.7: {"shift": (0.1, -0.1, -0.24), "Spine": (10, 0, 0), "Chest": (8, -5, 9), "gaze": (25, -8, 22),
                   "handL": (0.05, 0, -0.2), "handR": (0.1, 0.1, -0.2), "HandR": (-10, 0, 0)},
             2.4: {"shift": (0, -0.08, -0.4), "Spine": (17, 0, 0), "Chest": (12, 0, 3), "gaze": (50, 0, 12),
                   "handL": (-0.1, 0.05, -0.7), "handR": (0, 0.3, -0.45), "HandR": (-25, 0, 0)}}

HIT = {0: {},
       0.2: {"handR": (0.15, 0.6, 0.9), "elbowR": (0.5, 0.8, -0.6), "handL": (0, 0.3, 0.4)},
       0.44: {"shift": (0.04, -0.08, 0.03), "Spine": (-9, -10, 0), "Chest": (-10, -18, -6), "gaze": (5, 0, -16),
              "handR": (-0.05, -0.15, 1.8), "elbowR": (1, 1.8, 0), "HandR": (-20, 0, 0), "handL": (0.15, 0.55, 0.75),
              "HandL": (-35, 50, 70)},
       0.53: {"handR": (-0.2, 0.8, 1.55), "footL": (0, 0.25, 0.1), "elbowR": (0.8, 1, -0.6)},
       0.6: {"shift": (0, 0.3, -0.12), "Spine": (9, 8, 0), "Chest": (6, 16, 4), "gaze": (-6, 0, 8),
             "footL": (0, 0.5, 0),
             "handR": (-0.42, 1.45, 0.85), "HandR": (30, 0, 0), "handL": (-0.2, 0, 0.3)},
       0.75: {"shift": (0, 0.34, -0.18), "Spine": (14, 12, 0), "Chest": (8, 22, 6), "handR": (-0.85, 1.05, 0.05),
              "elbowR": (0.5, 0, 0)},
       1.4: {"shift": (0, 0.24, -0.08), "Spine": (6, 0, 0), "Chest": (2, 0, 0), "gaze": (12, 0, 18),
             "handR": (0, 0.4, 0.05),
             "HandR": (0, 0, 0), "handL": (0, 0.3, 0), "HandL": (0, 0, 0)}}

BENT_OVER = {"shift": (0, -0.1, -0.1), "Hips": (16, 0, 0), "Spine": (8, 0, 0), "gaze": (48, 0, 0),
             "handL": (0, 0.25, -0.1),
             "handR": (0, 0.3, -0.05)}

END = {0: BENT_OVER, 0.9: {"gaze": (52, 0, 28), "Hips": (24, 0, 0), "handL": (0, 0.45, -0.1)},
       1.7: {"Hips": (10, 0, 0), "gaze": (50, 0, -18), "handL": (-0.3, 0.45, 0.8), "handR": (0.2, 0.6, 1.2),
             "HandL": (-35, 50, 70),
             "elbowR": (0.8, 0.8, -0.4), "elbowL": (-0.8, 0.5, -0.4)},
       2.1: {"footL": (0, 0.3, 0.12), "shift": (0, 0.1, -0.15)},
       2.7: {"shift": (0, 0.42, -0.42), "Hips": (42, 0, 0), "Spine": (12, 0, 0), "gaze": (46, 0, 6),
             "footL": (0, 0.7, 0),
             "handL": (0.05, 1.55, -0.6), "handR": (0, 1.6, -0.1)}}

LOOKING = {0: {}, 0.6: BENT_OVER, 1.1: {"gaze": (46, 0, 6)}, 1.25: {"gaze": (44, 0, 32)},
           2.1: {"gaze": (46, 0, 38), "Hips": (20, 0, 0)}}

PULL = {0: {**BENT_OVER, "gaze": (46, 0, 38), "Hips": (20, 0, 0)},
        0.15: {"handL": (-0.25, 0.5, 0.95), "elbowL": (-0.5, 0.6, -0.6), "Hips": (10, 0, 0), "Chest": (-4, 0, 8)},
        0.3: {"handL": (-0.25, 0.3, -0.05), "Chest": (6, 8, -10), "shift": (-0.05, -0.1, -0.2), "gaze": (44, 0, 0)},
        1: {"Hips": (22, 0, 0), "Chest": (3, 4, -4), "gaze": (48, 0, -22)}}

CLIPS = {
    "Walk": gait(1.33, haste=0), "WalkLong": gait(2.15, haste=1), "idle": acted(IDLE), "Look": acted(LOOK),
    "lookBed": acted(LOOK_BED), "arrowHit": acted(ARROW_HIT), "Hit": acted(HIT), "VetlaEnd": acted(END),
    "VetlaLooking": acted(LOOKING), "VetlaPullGiljotin": acted(PULL),
    "FaceWalk": muttered(2.4, (0, 6, -2, 4, -3, 8, 1, 5, -3, -3, 3, -2, 9, 4, -2, 5, 0)),
    "FaceIdle": muttered(4, (0, 2, 7, 9, 8, -3, -1, -3, 0)),
    "FaceLook": muttered(2, (0, -3, 3, -3, 3, -3, 3, -3, 2, 7, 10, 11, 10, 7, 3, 1, 0)),
    "FaceHit": muttered(1.4, (0, 16, 27, 30, 28, 30, 27, 28)),
}
