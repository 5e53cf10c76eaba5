"""Lays a model's faces out on its light map, and says where in the world each texel is.

Every face has a rectangle of its own, with its corners on the centres of the corner texels. Nothing is read from
outside that rectangle, so the rectangles need no gaps between them.
"""

from dataclasses import dataclass

import numpy as np

from kit.space import moved, unit

LIFT = 0.012  # A texel is measured this far off its face,
MARGIN = 0.03  # and this far in from its edges, clear of whatever the face meets.
LONGEST_SIDE = 400


@dataclass
class Chart:
    face: object
    corners: np.ndarray  # the face's, from 0 to 1 across the rectangle
    points: np.ndarray  # rows x columns x 3
    normals: np.ndarray
    origin: tuple = None


def chart(face, matrix, density):
    points, normals = moved(matrix, face.points), face.normals @ matrix[:3, :3].T
    if len(points) == 4:
        corners = np.array([(0, 0), (1, 0), (1, 1), (0, 1)], float)
    else:
        corners, points, normals = _boxed(points, normals)
    lengths = np.linalg.norm(points[[1, 2, 3, 2]] - points[[0, 3, 0, 1]], axis=1).reshape(2, 2).max(axis=1)
    u, v = (np.linspace(inset, 1 - inset, min(LONGEST_SIDE, 2 + int(length * density)))
            for length, inset in zip(lengths, np.minimum(0.25, MARGIN / np.maximum(lengths, 1e-6))))
    u, v = np.meshgrid(u, v)
    weights = np.stack([(1 - u) * (1 - v), u * (1 - v), u * v, (1 - u) * v], axis=2)
    normals = weights @ normals
    normals /= np.maximum(np.linalg.norm(normals, axis=2, keepdims=True), 1e-9)
    return Chart(face, corners, weights @ points + LIFT * normals, normals)


def _boxed(points, normals):
    """The rectangle round a polygon: where its corners fall in that, and the rectangle's own corners and normals."""
    edges = np.roll(points, -1, axis=0) - points
    along = unit(edges[np.argmax(np.linalg.norm(edges, axis=1))])
    offsets = points - points[0]
    sideways = offsets - np.outer(offsets @ along, along)
    axes = np.array([along, unit(sideways[np.argmax(np.linalg.norm(sideways, axis=1))])])
    flat = offsets @ axes.T
    low, size = flat.min(axis=0), np.maximum(np.ptp(flat, axis=0), 1e-6)
    box = low + size * np.array([(0, 0), (1, 0), (1, 1), (0, 1)])
    nearest = np.linalg.norm(box[:, None] - flat, axis=2).argmin(axis=1)
    return (flat - low) / size, points[0] + box @ axes, normals[nearest]


def packed(sizes, width):
    """Where each (columns, rows) goes, in the order given, and the height of it all. Each sits as low as it can on
    those before it, leftmost among the lowest, so that a short one fills in beside a tall one."""
    skyline, origins = np.zeros(width, int), []
    for columns, rows in sizes:
        tops = np.lib.stride_tricks.sliding_window_view(skyline, columns).max(axis=1)
        x = int(np.argmin(tops))
        origins.append((x, int(tops[x])))
        skyline[x:x + columns] = tops[x] + rows
    return origins, int(skyline.max())


class Atlas:
    """Packs charts tallest first, and gives their faces `light_uvs`."""

    def __init__(self, charts):
        for entry in charts:
            if entry.points.shape[0] > entry.points.shape[1]:
                entry.corners = entry.corners[:, ::-1]
                entry.points, entry.normals = entry.points.swapaxes(0, 1), entry.normals.swapaxes(0, 1)
        self.charts = sorted(charts, key=lambda entry: entry.points.shape, reverse=True)
        self.width = 512
        origins, self.height = packed([entry.points.shape[1::-1] for entry in self.charts], self.width)
        for entry, origin in zip(self.charts, origins):
            entry.origin = origin
        for entry in self.charts:
            texels = entry.origin + entry.corners * (np.array(entry.points.shape[1::-1]) - 1) + 0.5
            entry.face.light_uvs = texels / (self.width, self.height)
        self.points = np.concatenate([entry.points.reshape(-1, 3) for entry in self.charts])
        self.normals = np.concatenate([entry.normals.reshape(-1, 3) for entry in self.charts])

    def picture(self, light):
        """The light at `points`, as rows of pixels from the top."""
        pixels, start = np.zeros((self.height, self.width, 3)), 0
        for entry in self.charts:
            (rows, columns, _), (x, y) = entry.points.shape, entry.origin
            pixels[y:y + rows, x:x + columns] = light[start:start + rows * columns].reshape(rows, columns, 3)
            start += rows * columns
        return pixels[::-1]
