"""A model under construction."""

import zlib
from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np

from .materials import colour, material_named
from .mesh import Face, Node, corner_normals, projected
from .shapes import Shapes
from .space import AXES, area_vector, moved, rigid, transform, vector


@dataclass
class Light:
    """A lamp for the light bake, in the model's space."""
    at: np.ndarray
    colour: np.ndarray
    power: float
    radius: float


class Model(Shapes):
    """Collects shapes, parts, markers, colliders and lights, each in the frame that is current when it is added."""

    def __init__(self, name):
        self.root = self.node = Node(name)
        self.lights = []
        self.random = np.random.default_rng(zlib.crc32(name.encode()))
        self._frame = np.eye(4)  # from the current frame to the current node
        self._node_frame = np.eye(4)  # from the current node to the model

    @contextmanager
    def at(self, at=0, turn=0, scale=1):
        """Builds in a frame that is moved, turned and scaled from the current one."""
        outer = self._frame
        self._frame = outer @ transform(at, turn, scale)
        yield
        self._frame = outer

    def mirrored(self, axes="x"):
        """`for _ in m.mirrored("xz"):` builds the loop's body four times, once in each quarter."""
        if not axes:
            yield
            return
        for scale in (1, 1 - 2 * AXES[axes[0]]):
            with self.at(scale=scale):
                yield from self.mirrored(axes[1:])

    def around(self, count, axis="y"):
        """`for i in m.around(6):` builds the loop's body six times, evenly turned about an axis."""
        for i in range(count):
            with self.at(turn=AXES[axis] * 360 * i / count):
                yield i

    @contextmanager
    def part(self, name, at=0, turn=0, **extras):
        """Builds a separate object, whose pivot is the origin of the frame inside."""
        outer = self.node, self._frame, self._node_frame
        placed = self._frame @ transform(at, turn)
        node = Node(name, rigid(placed), extras)
        self.node.children.append(node)
        self.node, self._frame = node, np.linalg.inv(node.matrix) @ placed
        self._node_frame = self._node_frame @ node.matrix
        yield node
        self.node, self._frame, self._node_frame = outer

    def marker(self, name, at=0, turn=0, **extras):
        """An empty object: a place that the scene can refer to, or hang something on."""
        with self.part(name, at, turn, **extras) as node:
            return node

    def describe(self, **extras):
        """Says more about the current object, as a scene file would: `tag="golv"`, `Rigidbody={"mass": 2}`."""
        self.node.extras.update(extras)

    def collider(self, size, at=0, turn=0, **fields):
        """A BoxCollider on the current object or, if it sits at a slant, on a child."""
        placed = self._frame @ transform(at, turn, size)
        if (np.count_nonzero(placed[:3, :3].round(5), axis=0) > 1).any():
            with self.part("Collider", at, turn):
                self.collider(size, **fields)
            return
        box = {"center": placed[:3, 3], "size": np.abs(placed[:3, :3]).sum(axis=1), **fields}
        self.node.extras.setdefault("BoxCollider", []).append(box)

    def light(self, at=0, tint="#ffc587", power=100, radius=0.2):
        """A lamp that shines in a room's bake. Its power is in Blender's watts."""
        self.lights.append(Light(self.position(at), colour(tint), power, radius))

    def position(self, at=0):
        """Where a point of the current frame is in the model."""
        return moved(self._node_frame @ self._frame, vector(at))

    def shade(self, towards):
        """Darkens what faces away from a direction, so that a small thing keeps its form in an even light."""
        for node, _ in self.root.walk():
            for face in node.faces:
                facing = face.normals @ towards / np.linalg.norm(towards)
                face.tints = face.tints * np.clip(0.7 + 0.38 * facing, 0.5, 1)[:, None] ** 2.2

    def bounds(self):
        """The lowest and highest corner of everything built so far."""
        points = np.concatenate([moved(matrix, face.points) for node, matrix in self.root.walk()
                                 for face in node.faces])
        return points.min(axis=0), points.max(axis=0)

    def triangle_count(self):
        return sum(len(face.points) - 2 for node, _ in self.root.walk() for face in node.faces)

    def add(self, material, polygons, uvs=None, *, at=0, turn=0, scale=1, tint=1, smooth=0, grain=None, fit=False):
        """Adds convex polygons, each seen from the side on which its corners run clockwise.

        Every shape ends here and takes these options:
          at, turn, scale  place the shape in the current frame
          tint    multiplies the material: a grey, "#rrggbb", or a function from a point of the shape to either
          smooth  edges flatter than this many degrees are shaded round
          grain   "x", "y" or "z": the way the texture runs; wood follows the longest side by itself
        `uvs` are in units, or with `fit` in whole pictures. Without them the texture is laid flat on each polygon.
        """
        look = material_named(material)
        placed = self._frame @ transform(at, turn, scale)
        polygons = [np.asarray(points, dtype=float) for points in polygons]
        if uvs is None:
            uvs = self._flat_uvs(look, polygons, placed, grain)
        shift = self.random.random(2) if look.grained and not fit else 0
        order = -1 if np.linalg.det(placed) < 0 else 1
        kept = []
        for points, corners in zip(polygons, uvs):
            distinct = np.abs(points - np.roll(points, 1, axis=0)).max(axis=1) > 1e-7
            if distinct.sum() > 2 and np.abs(area_vector(points)).max() > 1e-10:
                kept.append((points[distinct][::order], np.asarray(corners, dtype=float)[distinct][::order]))
        placed_polygons = [moved(placed, points) for points, _ in kept]
        all_normals = corner_normals(placed_polygons, smooth)
        for (own, corners), points, normals in zip(kept, placed_polygons, all_normals):
            tints = np.array([colour(tint(p)) for p in own]) if callable(tint) else np.tile(colour(tint), (len(own), 1))
            self.node.faces.append(Face(material, points, normals, corners if fit else corners / look.size + shift,
                                        tints))

    @staticmethod
    def _flat_uvs(look, polygons, placed, grain):
        """Grain belongs to the piece. Other patterns belong to the object, and carry on from wall to wall."""
        if look.grained:
            longest = np.argmax(np.ptp(np.concatenate(polygons), axis=0))
            return [projected(points, AXES[grain or "xyz"[longest]]) for points in polygons]
        return [projected(moved(placed, points), AXES.get(grain)) for points in polygons]
