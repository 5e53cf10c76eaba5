"""Furniture that has been put away under sheets."""

import numpy as np

from . import piece

# What holds the cloth up: level tops, each (left, right, back, front, height) as shares of the whole.
SHAPES = {
    "chair": [(0.1, 0.9, 0, 0.15, 0.93), (0.3, 0.7, 0, 0.15, 1), (0, 0.1, 0, 1, 0.7), (0.9, 1, 0, 1, 0.7),
              (0, 1, 0, 1, 0.44)],
    "piano": [(0, 1, 0, 0.45, 1), (0, 1, 0, 1, 0.56)],
    "dresser": [(0.4, 0.6, 0.1, 0.3, 1), (0.2, 0.8, 0.1, 0.3, 0.92), (0, 1, 0, 1, 0.45)],
    "table": [(0.1, 0.6, 0.14, 0.72, 1), (0.1, 0.9, 0.14, 0.72, 0.8), (0, 1, 0, 1, 0.6)],
}
STEPS = 10, 7
STEEPNESS = 7  # of cloth that falls from one top to the next
HEM = 0.34  # clear of the floor, so that the feet show
CLOTH = np.array([0.78, 0.76, 0.7])


def laid_over(m, tops, size):
    """The upper side of the sheet, as rows of points from the back to the front."""
    width, height, depth = size
    u, v = np.meshgrid(*(np.linspace(0, 1, steps + 1) for steps in STEPS))
    y = np.max([top * height - STEEPNESS * np.hypot(width * (u - u.clip(left, right)), depth * (v - v.clip(back, front)))
                for left, right, back, front, top in tops], axis=0)
    return np.dstack([(u - 0.5) * width, y + m.random.normal(0, 0.015, y.shape), (v - 0.5) * depth])


def skirt(m, edge):
    """Folds that open from the edge of the top down to an uneven hem."""
    edge = np.stack([edge, (edge + np.roll(edge, -1, axis=0)) / 2], axis=1).reshape(-1, 3)
    outward = (edge / np.abs(edge).max(axis=0)) ** 5 * (1, 0, 1)
    folds = 0.5 + 0.5 * np.sin(np.cumsum(m.random.uniform(0.9, 2.3, len(edge))))[:, None]
    hem = edge + outward * (0.03 + 0.2 * folds)
    hem[:, 1] = HEM + 0.14 * np.sin(np.linspace(0, 4 * np.pi, len(edge)) + m.random.uniform(0, 6)) - 0.1 * folds[:, 0]

    def shade(point):
        fold = folds[np.linalg.norm((hem - point)[:, ::2], axis=1).argmin(), 0]
        return CLOTH * (1 if point[1] > HEM + 0.15 else 0.55 + 0.45 * fold)

    m.loft("linen", [hem, edge], caps=False, smooth=100, tint=shade)


@piece
def dust_sheet(m, over="chair", size=(2.6, 2, 1.6)):
    width, height, depth = size
    top = laid_over(m, SHAPES[over], (width - 0.1, height, depth - 0.1))
    m.surface("linen", lambda u, v: top[round(v * STEPS[1]), round(u * STEPS[0])], STEPS, smooth=50, tint=CLOTH)
    skirt(m, np.concatenate([top[0, :-1], top[:-1, -1], top[-1, :0:-1], top[:0:-1, 0]]))
    for _ in m.mirrored("xz"):
        m.lathe("walnut", [(0.06, 0), (0.1, 0.1), (0.06, 0.2), (0.11, HEM + 0.2)],
                (width / 2 - 0.2, 0, depth / 2 - 0.2), sides=5)
    m.collider((width + 0.2, height, depth + 0.2), (0, height / 2, 0))


@piece
def shrouded_figure(m, height=3.6):
    """Only a tailor's dummy, surely."""
    around = np.linspace(0, 2 * np.pi, 16, endpoint=False)
    outline = [(1.25, 0.68, 0.46), (0.92, 0.62, 0.36), (0.78, 0.4, 0.3), (0.62, 0.25, 0.27), (0.28, 0.27, 0.3),
               (0.08, 0.18, 0.2), (0, 0, 0)]  # how far below the crown, half the width, half the depth
    rings = [np.column_stack([x * np.cos(around), np.full(16, height - down), z * np.sin(around) + 0.16 * (1.25 - down)])
             for down, x, z in outline]
    m.loft("linen", rings, caps=False, smooth=100, tint=CLOTH)
    skirt(m, rings[0])
    m.lathe("walnut", [(0.6, 0), (0.55, 0.1), (0.1, 0.16), (0.08, HEM + 0.2)], sides=8)
    m.collider((1.6, height, 1.6), (0, height / 2, 0))
