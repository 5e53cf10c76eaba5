"""Vectors and transforms: x right, y up, z forward, angles in degrees."""

import numpy as np

AXES = dict(zip("xyz", np.eye(3)))


def vector(value):
    """Three numbers, or one that stands for all three."""
    return np.array(np.broadcast_to(value, 3), dtype=float)


def unit(value):
    return value / max(np.linalg.norm(value), 1e-12)


def rotation(turn):
    """Euler angles, applied z, then x, then y. A single number is a turn about y."""
    angles = np.radians((0, turn, 0) if np.isscalar(turn) else turn)
    (cx, cy, cz), (sx, sy, sz) = np.cos(angles), np.sin(angles)
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
            @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def transform(at=0, turn=0, scale=1):
    matrix = np.eye(4)
    matrix[:3, :3] = rotation(turn) * vector(scale)
    matrix[:3, 3] = vector(at)
    return matrix


def moved(matrix, points):
    return np.asarray(points, dtype=float) @ matrix[:3, :3].T + matrix[:3, 3]


def rigid(matrix):
    """The position and rotation of a transform, without its scale. A mirror is folded into the local x axis."""
    result = matrix.copy()
    result[:3, :3] /= np.linalg.norm(matrix[:3, :3], axis=0)
    if np.linalg.det(result) < 0:
        result[:3, 0] *= -1
    return result


def quaternion(matrix):
    """The (x, y, z, w) of a rotation matrix."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = matrix[:3, :3]
    rows = np.array([[1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
                     [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
                     [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
                     [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz]])
    return unit(rows[np.argmax(rows.diagonal())])


def area_vector(points):
    """A polygon's normal, as long as the polygon is large. It points to where the corners are seen clockwise."""
    x, y, z = points.T
    next_x, next_y, next_z = np.concatenate([points[1:], points[:1]]).T
    return np.array([y @ next_z - z @ next_y, z @ next_x - x @ next_z, x @ next_y - y @ next_x]) / 2
