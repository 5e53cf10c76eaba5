"""A bat, with its origin in its body."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from .figure import Figure
from .paint import BLACK, line, mix, noise
from .rig import SIDES, Clip, Skeleton, wave
from .shapes import Y, ball, graded, mirrored, ramp, rigid, tube

SKELETON = Skeleton({"Trunk": (None, (0, 0, 0)), "WingL": ("Trunk", (-0.04, 0, 0)), "TipL": ("WingL", (-0.24, 0, 0)),
                     "WingR": ("Trunk", (0.04, 0, 0)), "TipR": ("WingR", (0.24, 0, 0))})
# The right wing, in x and y. The arm runs along the leading edge from the shoulder to the wrist, and the hand's
# fingers fan out from there to the points of the trailing edge, which sags between them.
SHOULDER, WRIST = (0.03, 0.07), (0.24, 0.16)
LEADING = {0: SHOULDER, 2: (0.13, 0.08), 3: WRIST, 4.5: (0.33, 0.15), 6: (0.43, 0.11), 7.5: (0.5, 0.07),
           9: (0.58, -0.02)}
POINTS = [(0.02, -0.16), (0.23, -0.16), (0.42, -0.12), (0.58, -0.02)]  # the ankle, then the three fingers' ends
SAGS = (0.09, 0.085, 0.065)
FINGERS = [(WRIST, end) for end in POINTS[1:]]
FUR, SKIN = np.array((0.27, 0.21, 0.17)), np.array((0.21, 0.14, 0.13))


def tilted(x, y, chord=0.0, across=0.0):
    """The height of a point of the wing: its front is raised, and the skin billows between its edges."""
    return 0.45 * y - 0.02 + 0.12 * chord * np.sin(np.pi * across)


def wing_grid():
    stations = np.arange(10)
    lead = np.stack([resample_at(LEADING, stations, axis) for axis in (0, 1)], -1)
    trail = []
    for start, end, sag in zip(POINTS, POINTS[1:], SAGS):
        start, end = np.array(start), np.array(end)
        inward = np.array((-(end - start)[1], (end - start)[0])) / np.linalg.norm(end - start)
        trail += [start + (end - start) * share + inward * sag * np.sin(np.pi * share) for share in (0, 1 / 3, 2 / 3)]
    trail = np.array([*trail, POINTS[-1]])
    across = np.array((0, 0.3, 0.65, 1))[None, :, None]
    flat = lead[:, None] + (trail - lead)[:, None] * across
    chord = np.linalg.norm(trail - lead, axis=-1)[:, None]
    return np.concatenate([flat, tilted(*np.moveaxis(flat, -1, 0), chord, across[..., 0])[..., None]], -1)


def resample_at(keys, stations, axis):
    places = sorted(keys)
    return PchipInterpolator(places, [keys[place][axis] for place in places])(stations)


def on_wing(x, y, radius):
    return (x, y, tilted(x, y) + 0.004, radius)


def to_segment(x, y, start, end):
    start, end = np.asarray(start), np.asarray(end)
    along = end - start
    share = np.clip(((x - start[0]) * along[0] + (y - start[1]) * along[1]) / (along @ along), 0, 1)
    return np.hypot(x - start[0] - share * along[0], y - start[1] - share * along[1])


def paint_head_and_body(surface, look):
    x, y, z = surface.x, surface.y, surface.z
    hairs = surface.noise((220, 35, 220), 2)
    colour = FUR * (1 + 0.35 * hairs + 0.2 * surface.noise(20))[..., None]
    colour = mix(colour, FUR * 0.55, ramp(z, 0.01, -0.04) * ramp(y, 0.16, 0.1))  # the belly's thin fur
    face = ramp(y, 0.165, 0.195)
    colour = mix(colour, SKIN, 0.85 * face)
    lip = 0.003 + 8 * x * x
    gape = ramp(np.abs(z - lip + 0.004) - 0.0055, 0.002, 0) * ramp(np.abs(x), 0.019, 0.014) * face
    fang = ramp(np.abs(np.abs(x) - 0.0085) - 0.0028 * ramp(lip - z, 0.012, 0), 0.001, 0) * (z < lip) * (z > lip - 0.012)
    nostrils = line(np.hypot(np.abs(x) - 0.0055, z - 0.013), 0.0025) * ramp(y, 0.2, 0.21)
    colour = mix(mix(colour, mix((0.3, 0.03, 0.03), BLACK, ramp(np.abs(z - lip + 0.004), 0.004, 0)), gape), BLACK,
                 nostrils)
    colour = mix(colour, (0.86, 0.82, 0.68), fang * face)
    return surface.lit(colour, 0.0025 * hairs * (1 - face), gloss=0.15 * face)


def paint_ear(surface, look):
    inside = ramp(surface.normals[..., 1], -0.1, 0.4) * ramp(surface.v, 0.95, 0.7)
    ridges = line(np.sin(surface.z * 260), 0.5) * inside
    colour = mix(FUR * (1 + 0.3 * surface.noise((200, 200, 40), 2))[..., None], (0.42, 0.24, 0.22), inside)
    return surface.lit(mix(colour, (0.2, 0.1, 0.1), 0.5 * ridges), 0.002 * ridges)


def paint_wing(surface, look):
    x, y = np.abs(surface.x), surface.y
    bones = np.min([to_segment(x, y, *finger) for finger in FINGERS], 0)
    ridge = line(bones, 0.006)
    veins = line(noise(surface.points, 28, 2), 0.05) * ramp(bones, 0.004, 0.02)
    creases = 0.5 + 0.5 * np.sin(bones * 420 + 3 * surface.noise(12))
    thin = ramp(bones, 0.01, 0.06)
    colour = SKIN * (0.85 + 0.2 * surface.noise(18) + 0.12 * creases * thin)[..., None]
    colour = mix(mix(colour, (0.33, 0.17, 0.15), 0.35 * thin), (0.1, 0.06, 0.05), 0.5 * veins)
    colour = mix(colour, (0.36, 0.27, 0.23), 0.7 * ridge)
    return surface.lit(colour, 0.004 * ridge + 0.0008 * creases * thin, gloss=0.08)


def paint_bone(surface, look):
    return surface.lit((0.26, 0.19, 0.17) * (1 + 0.15 * surface.noise((60, 60, 10)))[..., None], gloss=0.1)


def paint_claw(surface, look):
    return surface.lit(mix((0.3, 0.26, 0.2), (0.06, 0.05, 0.04), surface.v), gloss=0.3)


def paint_eye(surface, look):
    out = ramp(surface.normals[..., 1], 0.95, 0.35)
    return mix(mix((1, 0.55, 0.2), (0.8, 0.1, 0.05), out), (0.15, 0.02, 0.02), ramp(surface.normals[..., 1], 0.2, -0.3))


def build():
    figure = Figure("Bat", SKELETON)
    body = [(0, y, z, radius) for y, z, radius in
            ((-0.16, 0, 0), (-0.13, 0, 0.034), (-0.07, 0, 0.054), (0, 0.004, 0.06), (0.055, 0.006, 0.055),
             (0.09, 0.012, 0.04), (0.115, 0.016, 0.043), (0.15, 0.016, 0.04), (0.18, 0.011, 0.028),
             (0.203, 0.008, 0.019), (0.214, 0.008, 0))]
    figure.add("Body", tube(body, 8, flat=1.15), rigid("Trunk"), paint_head_and_body, detail=2.5)
    figure.node("Eyes", glows=True)
    for side, sign in SIDES.items():
        weights = graded({0.03 * sign: "Trunk", 0.1 * sign: "Wing" + side, 0.22 * sign: "Wing" + side,
                          0.3 * sign: "Tip" + side}, axis=0)
        figure.add("Body", mirrored(wing_grid(), sign), weights, paint_wing)
        arm = [on_wing(*SHOULDER, 0.013), on_wing(0.13, 0.085, 0.01), on_wing(*WRIST, 0.009),
               on_wing(0.43, 0.112, 0.005), on_wing(0.58, -0.02, 0)]
        figure.add("Body", mirrored(tube(arm, 4, across=Y, flat=0.7), sign), weights, paint_bone)
        thumb = [on_wing(0.235, 0.16, 0.007), on_wing(0.24, 0.19, 0.005), (0.232, 0.205, tilted(0.23, 0.2) - 0.01, 0)]
        figure.add("Body", mirrored(tube(thumb, 3), sign), weights, paint_claw, detail=2)
        leg = [(0.025, -0.09, -0.02, 0.012), (0.03, -0.15, -0.06, 0.008), (0.022, -0.175, -0.075, 0.007),
               (0.016, -0.19, -0.085, 0)]
        figure.add("Body", mirrored(tube(leg, 3), sign), rigid("Trunk"), paint_claw, detail=2)
        ear = [(0.02, 0.13, 0.045, 0.021), (0.034, 0.126, 0.08, 0.02), (0.048, 0.122, 0.11, 0.012),
               (0.056, 0.12, 0.132, 0)]
        figure.add("Body", mirrored(tube(ear, 4, across=Y, flat=0.3), sign), rigid("Trunk"), paint_ear, detail=2.5)
        figure.add("Eyes", ball((0.021 * sign, 0.172, 0.033), 0.009, 5, 4), rigid("Trunk"), paint_eye, detail=2)
    return figure.finish()


def flying(time, beat=0.25):
    pose = {"shift": (0, 0, -0.03 * wave(time, beat)), "Trunk": (-15, 0, 0)}
    for side, sign in SIDES.items():
        pose["Wing" + side] = (0, 0, -48 * sign * wave(time, beat))
        pose["Tip" + side] = (0, 0, sign * (10 - 35 * wave(time, beat, -0.18)))
    return pose


CLIPS = {"Fly": Clip(0.25, flying, SKELETON.names, rate=60)}
