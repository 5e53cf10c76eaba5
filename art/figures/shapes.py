"""Grids of points, from which every figure is sewn, and the ways they follow bones.

Space is Blender's: a figure faces +y, +z is up and +x is its right.
"""

import numpy as np
from scipy.interpolate import PchipInterpolator

X, Y, Z = np.eye(3)


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def ramp(value, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`, which may lie below it."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def resample(rows, count):
    """`count` rows on a smooth curve through the given ones."""
    rows = np.asarray(rows, float)
    return PchipInterpolator(np.linspace(0, 1, len(rows)), rows)(np.linspace(0, 1, count))


def around(sides, arc=180):
    """Angles about the upright axis, 0 at the front; a full turn has its seam at the back."""
    return np.radians(np.linspace(-arc, arc, sides + 1))


def loft(rings, angles, swell=None):
    """Level rings of (z, centre y, half width, half depth), widened by `swell(angle, way down)`."""
    z, y, width, depth = np.asarray(rings, float).T[..., None]
    grow = 1 + (swell(angles, np.linspace(0, 1, len(z))[:, None]) if swell else 0)
    return np.stack(np.broadcast_arrays(width * grow * np.sin(angles), y + depth * grow * np.cos(angles), z), -1)


def tube(path, sides, across=X, flat=1.0):
    """A limb through (x, y, z, radius) points, `flat` times as thick in the direction `across`."""
    path = np.asarray(path, float)
    ahead = unit(np.gradient(path[:, :3], axis=0))
    second = unit(np.cross(ahead, across))
    first = np.cross(second, ahead)
    angles = around(sides)[:, None]
    ring = first[:, None] * np.cos(angles) * flat + second[:, None] * np.sin(angles)
    return path[:, None, :3] + ring * path[:, None, 3:]


def ball(centre, radii, sides=8, rows=5):
    down = np.linspace(0, np.pi, rows)
    rings = np.stack([np.cos(down), 0 * down, np.sin(down), np.sin(down)], -1)
    return loft(rings, around(sides)) * radii + centre


def ribbon(path, across):
    """A flat strip through (x, y, z, half width) points."""
    path = np.asarray(path, float)
    reach = unit(across) * path[:, 3:]
    return np.stack([path[:, :3] - reach, path[:, :3] + reach], 1)


def ragged(grid, depth, seed):
    """Tears the last row of a garment."""
    tears = np.random.default_rng(seed).uniform(0.2, 1, grid.shape[1]) * (-1) ** np.arange(grid.shape[1])
    tears[-1] = tears[0]
    grid[-1, :, 2] += depth * tears
    return grid


def mirrored(grid, sign):
    return np.asarray(grid, float) * (sign, 1, 1)


def normals(grid):
    """Smooth normals that point out of the shape, and whether the grid had to be turned over for that."""
    down, across = np.gradient(grid, axis=(0, 1))
    if np.allclose(grid[:, 0], grid[:, -1], atol=1e-4):
        across[:, 0] = across[:, -1] = across[:, 0] + across[:, -1]
    found = np.cross(down, across)
    for pole, neighbour in ((0, 1), (-1, -2)):
        if np.abs(found[pole]).max() < 1e-9:
            found[pole] = found[neighbour]
    turned = np.sum(found * (grid - grid.mean((0, 1)))) < 0
    return unit(-found if turned else found), turned


def rigid(bone):
    return lambda points: {bone: np.ones(len(points))}


def graded(stops, axis=2):
    """Weights that pass from bone to bone along an axis; `stops` maps a coordinate to its bone."""
    places = sorted(stops)

    def weights(points):
        return {bone: np.interp(points[:, axis], places, [float(stops[place] == bone) for place in places])
                for bone in stops.values()}

    return weights


def blended(first, second, share):
    """Weights that are `second` where `share(x, y, z)` is 1 and `first` where it is 0."""

    def weights(points):
        amount = share(*points.T)
        found = {bone: weight * (1 - amount) for bone, weight in first(points).items()}
        for bone, weight in second(points).items():
            found[bone] = found.get(bone, 0) + weight * amount
        return found

    return weights
