"""Vetla's body: a stooped farm wife in headscarf, shawl, apron and clogs, with a laundry beater."""

import numpy as np

from . import limbs, old_face
from . import vetla_skins as skins
from .figure import Figure
from .head import Head, Mouth, paint_tooth
from .paint import hair_picture, plain, wood
from .rig import SIDES, human
from .shapes import X, around, ball, blended, graded, loft, mirrored, ragged, ramp, resample, rigid, tube, unit

HEAD = Head((0, 0.44, 2.62), 0.25, old_face.FORMS, Mouth(height=-0.66, half_width=0.37, gape=0.095, smile=1.15),
            old_face.EYE)
SKELETON = human(spine=[(0, -0.08, 1.42), (0, -0.08, 1.72), (0, 0, 2.06), (0, 0.15, 2.38), (0, 0.36, 2.54)],
                 arm=[(0.33, 0.08, 2.3), (0.52, -0.02, 1.8), (0.66, 0.1, 1.28), (0.69, 0.14, 1.12)],
                 leg=[(0.16, -0.08, 1.4), (0.17, 0.08, 0.77), (0.17, -0.05, 0.14)],
                 jaw=HEAD.world((0, -0.15, -0.2)))
# Too small to thin for where she is seen from afar; her teeth are not seen there at all.
SMALL_FAR = ("Eyes", "Hair", "Tand")
SKIRT = [(1.66, -0.06, 0.25, 0.2), (1.42, -0.09, 0.37, 0.31), (1.0, -0.04, 0.43, 0.38), (0.68, -0.02, 0.47, 0.42),
         (0.36, -0.04, 0.5, 0.45)]


def add_head(figure):
    figure.add("Body", HEAD.grid(), HEAD.weights(), old_face.face_painter(HEAD), detail=3.6, triangles=1500)
    neck = tube([(0, 0.08, 2.3, 0.12), (0, 0.24, 2.43, 0.085), (0, 0.4, 2.53, 0.09)], 7)
    figure.add("Body", neck, graded({0.1: "Chest", 0.22: "Neck", 0.38: "Head"}, axis=1), skins.paint_neck)
    figure.node("Eyes", glows=True)
    for sign in SIDES.values():
        figure.add("Eyes", HEAD.eye_grid(sign), rigid("Head"),
                   HEAD.eye_painter((1, 0.95, 0.78), (0.9, 0.94, 0.82), 0.014), detail=14)
    for tooth, bone in HEAD.teeth(seed=4, missing=(2, 13, 17)):
        figure.add("Tand", tooth, rigid(bone), paint_tooth, detail=4)


def add_scarf(figure):
    angle = around(16)
    up, down = np.maximum(np.cos(angle), 0), np.maximum(-np.cos(angle), 0)
    rings = []
    for y, peak, width, top, bottom in ((0.05, 0.3, 0.5, 0.8, -0.95), (0.3, 0.42, 0.73, 1.02, -1.22),
                                        (0.08, 0.3, 0.79, 1.12, -1.2),
                                        (-0.35, 0.1, 0.78, 1.12, -1.0), (-0.8, 0, 0.6, 0.88, -0.9),
                                        (-1.08, 0, 0, -0.1, -0.1)):
        z = (top + bottom) / 2 + (top - bottom) / 2 * np.cos(angle)
        rings.append(np.stack([width * np.sin(angle) * (1 - 0.3 * down**2 + 0.14 * up), y + peak * up**2, z], -1))
    # It lies close over her head, which would show through a thinner scarf.
    figure.add("Body", HEAD.world(rings), HEAD.weights(), skins.paint_scarf, detail=1.7, thins=False)
    figure.add("Body", HEAD.world(ball((0, 0.3, -1.3), (0.16, 0.14, 0.12), 6, 4)), rigid("Jaw"), skins.paint_knot,
               detail=1.5)
    for sign, length in ((-1, 0.8), (1, 0.6)):
        tail = tube([(0, 0.32, -1.3, 0.05), (0.16 * sign, 0.42, -1.3 - length / 2, 0.15),
                     (0.2 * sign, 0.5, -1.3 - length, 0)],
                    4, across=(0, 1, 0), flat=0.3)
        figure.add("Body", HEAD.world(tail), rigid("Jaw"), skins.paint_knot, detail=1.5)


def add_hair(figure):
    figure.node("Hair", picture=hair_picture((0.72, 0.71, 0.67), seed=2), clear=True)
    hanging = blended(rigid("Head"), rigid("Chest"), lambda x, y, z: 0.6 * ramp(z, 2.55, 2.1))
    for sign in SIDES.values():
        locks = [[(-0.02, 0.56, 0.92, 0.14), (0.33, 0.6, 0.7, 0.15), (0.58, 0.47, 0.2, 0.12), (0.62, 0.46, -0.6, 0.13),
                  (0.55, 0.55, -1.7, 0.15)],
                 [(0.05, 0.45, 0.98, 0.14), (0.45, 0.45, 0.7, 0.14), (0.65, 0.38, 0.1, 0.1), (0.7, 0.42, -0.8, 0.14),
                  (0.74, 0.5, -2.1 + 0.3 * sign, 0.18)]]
        if sign < 0:
            locks.append([(0, 0.6, 0.88, 0.05), (0.2, 0.73, 0.55, 0.06), (0.42, 0.72, 0.1, 0.05),
                          (0.48, 0.72, -0.4, 0.06), (0.46, 0.72, -1.1, 0.07)])
        for lock in locks:
            across = resample([(0.2, 0.5, -0.9), (0.8, -0.1, 0.4), (0.9, -0.5, 0), (0.9, -0.4, 0), (1, -0.3, 0)],
                              7) * (1, -1, 1)
            across[0] = (0.2, -0.6, 0.8)
            figure.add("Hair", mirrored(HEAD.lock(lock, across), sign), hanging)


def add_clothes(figure):
    trunk = limbs.trunk_weights(SKELETON)
    bodice = loft([(2.3, 0.04, 0.26, 0.2), (2.05, 0, 0.28, 0.23), (1.8, -0.05, 0.25, 0.2), (1.58, -0.06, 0.24, 0.19)],
                  around(10))
    figure.add("Body", bodice, trunk, skins.paint_dress, detail=0.6)

    def pleats(angle, down):
        return 0.075 * down**0.6 * np.sin(angle * 8 + 1.5 * np.sin(angle * 3)) * ramp(np.abs(angle), 0.6, 1.1)

    skirt = limbs.skirt_weights(SKELETON)
    # The apron follows the pleats of the skirt row by row, so neither may lose rows.
    figure.add("Body", ragged(loft(resample(SKIRT, 7), around(24), pleats), 0.035, seed=1), skirt, skins.paint_dress,
               detail=0.75, thins=False)
    apron = loft(resample(SKIRT, 7)[:6] + (0, 0.035, 0.01, 0), around(6, arc=45))
    figure.add("Body", ragged(apron, 0.03, seed=2), skirt, skins.paint_apron, detail=1.3, thins=False)

    angle = around(24)
    shawl = loft([(2.47, 0.19, 0.1, 0.1), (2.48, 0.1, 0.23, 0.24), (2.39, 0.04, 0.4, 0.33), (2.25, 0.02, 0.49, 0.35),
                  (2.12, 0, 0.53, 0.34), (2.0, -0.02, 0.55, 0.32)], angle, lambda angle,
                 down: 0.04 * down * np.sin(angle * 9))
    shawl[..., 2] -= np.outer((0.1, 0.12, 0.1, 0.05, 0, 0), np.cos(angle))  # the hump
    shawl[..., 2] -= np.outer((0, 0, 0, 0.08, 0.25, 0.45),
                              1 - np.abs(np.sin(angle)) ** 0.8)  # its points, front and back
    arms = blended(rigid("UpperArmL"), rigid("UpperArmR"), lambda x, y, z: ramp(x, -0.1, 0.1))
    draped = blended(trunk, arms, lambda x, y, z: 0.85 * ramp(np.abs(x), 0.25, 0.52) * ramp(z, 2.48, 2.2))
    figure.add("Body", ragged(shawl, 0.035, seed=3), draped, skins.paint_shawl, detail=1.25)


def add_limbs(figure):
    for side, leg in (("L", "Leg1"), ("R", "Leg2")):
        arm = limbs.arm_weights(SKELETON, side)
        figure.add("Body", ragged(limbs.sleeve(SKELETON, side, 0.088, 0.4), 0.03, seed=4), arm, skins.paint_dress,
                   detail=0.8)
        figure.add("Body", limbs.forearm(SKELETON, side, 0.036), arm, skins.paint_limb, detail=1.5)
        for finger in limbs.fingers(SKELETON, side, 0.034, *((0.32, 20) if side == "L" else (0.24, 68))):
            figure.add("Body", *finger, skins.paint_finger, detail=1.5)
        knee, ankle = limbs.joints(SKELETON, side, "Shin", "Foot")
        shin = tube([limbs.between(knee, ankle, *ring)
                     for ring in ((0.2, 0.07), (0.5, 0.075), (0.8, 0.05), (1.05, 0.055))], 6)
        figure.add(leg, shin, limbs.leg_weights(SKELETON, side), plain((0.5, 0.48, 0.44)))
        figure.add(leg, limbs.shoe(SKELETON, side), rigid("Foot" + side),
                   lambda surface, look: wood(surface, (0.3, 0.22, 0.14), grain=(60, 5, 60)))


def add_beater(figure):
    grip, along = SKELETON.rest["FingersR"] + (-0.045, 0.02, -0.02), unit((0, 0.85, -0.5))
    profile = ((-0.18, 0), (-0.16, 0.045), (-0.1, 0.03), (0.2, 0.032), (0.3, 0.1), (0.5, 0.115), (0.7, 0.125),
               (0.9, 0.13), (0.93, 0))
    grid = tube([(*(grip + along * at), radius) for at, radius in profile], 8, across=X)
    grid[..., 0] = grip[0] + np.clip(grid[..., 0] - grip[0], -0.032, 0.032)
    figure.add("Bat", np.concatenate([grid[:, 2:], grid[:, 1:3]], 1), rigid("HandR"), skins.paint_beater, detail=1.6)


def build():
    figure = Figure("Vetla", SKELETON)
    for add in (add_head, add_scarf, add_hair, add_clothes, add_limbs, add_beater):
        add(figure)
    return figure.finish()
