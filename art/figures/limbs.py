"""The parts that the people have in common, fitted to a skeleton's joints."""

import numpy as np

from .shapes import X, Y, blended, graded, mirrored, ramp, rigid, tube


def between(start, end, share, radius):
    return (*(start + (end - start) * share), radius)


def joints(skeleton, side, *bones):
    return [skeleton.rest[bone + side] for bone in bones]


def trunk_weights(skeleton):
    return graded({skeleton.rest[bone][2] + 0.08: bone for bone in ("Hips", "Spine", "Chest")})


def arm_weights(skeleton, side):
    shoulder, elbow, wrist = (joint[2] for joint in joints(skeleton, side, "UpperArm", "Forearm", "Hand"))
    return graded({shoulder + 0.12: "Chest", shoulder - 0.08: "UpperArm" + side, elbow + 0.08: "UpperArm" + side,
                   elbow - 0.08: "Forearm" + side, wrist + 0.04: "Forearm" + side, wrist - 0.04: "Hand" + side})


def leg_weights(skeleton, side):
    hip, knee, ankle = (joint[2] for joint in joints(skeleton, side, "Thigh", "Shin", "Foot"))
    return graded({hip + 0.12: "Hips", hip - 0.3: "Thigh" + side, knee + 0.12: "Thigh" + side,
                   knee - 0.15: "Shin" + side, ankle + 0.1: "Shin" + side, ankle: "Foot" + side})


def skirt_weights(skeleton):
    return blended(leg_weights(skeleton, "L"), leg_weights(skeleton, "R"), lambda x, y, z: ramp(x, -0.27, 0.27))


def sleeve(skeleton, side, girth, length):
    """Reaches `length` of the way down the forearm."""
    shoulder, elbow, wrist = joints(skeleton, side, "UpperArm", "Forearm", "Hand")
    return tube([(*(shoulder * (0.4, 1, 1)), girth * 0.7), (*(shoulder * (0.85, 1, 1) - (0, 0, 0.02)), girth),
                 between(shoulder, elbow, 0.2, girth * 1.05),
                 between(shoulder, elbow, 0.5, girth), between(shoulder, elbow, 0.85, girth * 0.9),
                 between(elbow, wrist, 0.1, girth * 0.92), between(elbow, wrist, length, girth * 0.85)], 8, across=Y)


def forearm(skeleton, side, girth):
    """From the elbow to the knuckles, the palm facing the thigh."""
    elbow, wrist, knuckles = joints(skeleton, side, "Forearm", "Hand", "Fingers")
    grid = tube([between(elbow, wrist, 0.1, girth * 1.6), between(elbow, wrist, 0.75, girth),
                 between(elbow, wrist, 0.97, girth * 1.1), between(wrist, knuckles, 0.4, girth * 1.7),
                 between(wrist, knuckles, 1, girth * 2), between(wrist, knuckles, 1.15, 0)], 6, across=Y)
    middle = grid[3:, :-1, :1].mean(1, keepdims=True)
    grid[3:, :, :1] = middle + (grid[3:, :, :1] - middle) * 0.42
    return grid


def fingers(skeleton, side, girth, length, curl):
    """Yields (grid, weights) for four knuckly fingers, each joint bent by `curl` degrees, and a thumb."""
    wrist, knuckles = joints(skeleton, "R", "Hand", "Fingers")
    digits = [(knuckles + (0, girth * 1.05 * place, 0.01), 0.16 * place * (curl < 40), share, "Fingers")
              for place, share in ((-1.5, 0.8), (-0.5, 0.98), (0.5, 1.05), (1.5, 0.95))]
    digits.append(((wrist * 0.65 + knuckles * 0.35) + (-0.01, girth, 0), 1.0, 0.7, "Hand"))
    for point, splay, share, bone in digits:
        path = []
        for step, radius, bend in ((0.2, 0.6, 0.3), (0.2, 0.38, 0.5), (0.3, 0.52, 1.5), (0.3, 0.4, 2.5), (0, 0.03, 0)):
            path.append((*point, girth * radius))
            angle = np.radians(curl * bend)
            heading = np.array((-np.sin(angle), splay + 0.15, -np.cos(angle)))
            point = point + heading * step * length * share / np.hypot(1, splay)
        yield mirrored(tube(path, 4, across=Y), 1 if side == "R" else -1), rigid(bone + side)


def shoe(skeleton, side, size=1.0):
    x, y, _ = skeleton.rest["Foot" + side]
    sections = ((-0.13, 0.08, 0), (-0.11, 0.09, 0.08), (0.02, 0.1, 0.1), (0.17, 0.07, 0.085), (0.28, 0.06, 0.055),
                (0.35, 0.085, 0))
    grid = tube([(x, y + along * size, z * size, radius * size) for along, z, radius in sections], 7, across=X)
    grid[..., 2] = np.maximum(grid[..., 2], 0.005)
    return grid
