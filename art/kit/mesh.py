"""What a model is made of: nodes that hold faces."""

from collections import defaultdict
from dataclasses import dataclass, field

import numpy as np

from .space import AXES, area_vector, unit


@dataclass
class Face:
    """A convex polygon, with a normal and texture coordinates (origin bottom left) for each corner."""
    material: str
    points: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    tints: np.ndarray  # linear red, green and blue
    light_uvs: np.ndarray = None

    def triangles(self):
        return [(0, i, i + 1) for i in range(1, len(self.points) - 1)]


@dataclass
class Node:
    """An object in the game. `extras` describe it as a scene file would."""
    name: str
    matrix: np.ndarray = field(default_factory=lambda: np.eye(4))
    extras: dict = field(default_factory=dict)
    faces: list = field(default_factory=list)
    children: list = field(default_factory=list)

    def walk(self, parent=np.eye(4)):
        """This node and all below it, each with its transform to the model's space."""
        matrix = parent @ self.matrix
        yield self, matrix
        for child in self.children:
            yield from child.walk(matrix)


def corner_normals(polygons, crease):
    """Normals for each polygon's corners, blended where polygons meet at less than `crease` degrees."""
    flat = [unit(area_vector(points)) for points in polygons]
    if not crease:
        return [np.tile(normal, (len(points), 1)) for normal, points in zip(flat, polygons)]
    corners = [[tuple(point) for point in points.round(5)] for points in polygons]
    meeting = defaultdict(list)
    for normal, keys in zip(flat, corners):
        for key in keys:
            meeting[key].append(normal)
    least = np.cos(np.radians(crease))
    return [np.array([unit(sum(other for other in meeting[key] if other @ normal >= least)) for key in keys])
            for normal, keys in zip(flat, corners)]


def projected(points, along=None):
    """A flat polygon's corners in its own plane: u runs `along` a direction if it can, or else level."""
    normal = unit(area_vector(points))
    if along is not None and abs(along @ normal) < 0.95:
        right = unit(along - normal * (along @ normal))
    elif abs(normal[1]) > 0.95:
        right = AXES["x"]
    else:
        right = unit(np.cross(normal, AXES["y"]))
    return np.column_stack([points @ right, points @ np.cross(right, normal)])
