"""Lists of points to extrude, turn on the lathe or run a tube along."""

import numpy as np


def arc(centre, radius, start, end, steps=6):
    """Angles are in degrees from +x towards +y. The radius may be a pair, for an ellipse."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return [tuple(point) for point in np.column_stack([np.cos(angles), np.sin(angles)]) * radius + centre]


def circle(radius, sides=12, centre=(0, 0)):
    return arc(centre, radius, 0, 360, sides)[:-1]


def rounded_rectangle(width, height, radius, steps=2):
    x, y = width / 2 - radius, height / 2 - radius
    corners = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return [point for i, corner in enumerate(corners) for point in arc(corner, radius, 90 * i, 90 * i + 90, steps)]


def symmetric(half):
    """A whole outline from its right half."""
    return list(half) + [(-x, y) for x, y in reversed(half) if abs(x) > 1e-9]


def curve(points, steps=3):
    """A smooth line through points of two or three dimensions, with `steps` segments between each pair."""
    padded = np.array([points[0], *points, points[-1]], dtype=float)
    result = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in np.arange(steps) / steps:
            result.append(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2)
    return [tuple(point) for point in (*result, padded[-1])]


def triangulate(outline):
    """Index triples that fill a flat outline, convex or not, wound as the outline is."""
    points = np.asarray(outline, dtype=float)

    def turn(a, b, c):
        (ux, uy), (vx, vy) = points[b] - points[a], points[c] - points[a]
        return ux * vy - uy * vx

    left = list(range(len(points)))
    sign = np.sign(sum(turn(0, i, i + 1) for i in left[1:-1]))

    def is_ear(a, b, c):
        others = (p for p in left if not any((points[p] == points[corner]).all() for corner in (a, b, c)))
        return sign * turn(a, b, c) > 1e-12 and not any(
            min(sign * turn(a, b, p), sign * turn(b, c, p), sign * turn(c, a, p)) >= -1e-12 for p in others)

    triangles = []
    while len(left) > 2:
        corners = [(left[i - 2], left[i - 1], left[i]) for i in range(len(left))]
        triangles.append(next((corner for corner in corners if is_ear(*corner)), corners[0]))
        left.remove(triangles[-1][1])
    return triangles
