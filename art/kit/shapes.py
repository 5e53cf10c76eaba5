"""The shapes that a model can add. Each takes a material's name first, and the options of `Model.add` last."""

from itertools import product

import numpy as np

from .materials import material_named
from .outlines import arc, triangulate
from .space import AXES, area_vector, unit, vector

ROUND = 65  # a crease angle that makes six sides look round and leaves right angles sharp


class Shapes:
    def box(self, material, size, at=0, *, bevel=0, taper=1, skip="", solid=False, **options):
        """A box around `at`: 12 triangles, or 44 with a bevel.

        `taper` scales its top, `skip` names sides that are never seen ("-y -z"), and `solid` gives it a collider.
        """
        half = vector(size) / 2
        polygons = [points for points, side in _box_polygons(half, min(bevel, half.min() * 0.9))
                    if side not in skip.split()]
        for points in polygons:
            points[:, ::2] *= 1 + (np.asarray(taper) - 1) * (points[:, 1:2] / half[1] + 1) / 2
        self.add(material, polygons, at=at, **options)
        if solid:
            self.collider(size, at, options.get("turn", 0))

    def span(self, material, low, high, **options):
        """A box between two opposite corners."""
        low, high = vector(low), vector(high)
        self.box(material, np.abs(high - low), (low + high) / 2, **options)

    def beam(self, material, start, end, section, **options):
        """A box from one point to another; `section` is its width and height."""
        start, end = vector(start), vector(end)
        x, y, z = end - start
        turn = np.degrees([-np.arctan2(y, np.hypot(x, z)), np.arctan2(x, z), 0])
        size = (*np.broadcast_to(section, 2), np.linalg.norm(end - start))
        self.box(material, size, (start + end) / 2, turn=turn, **options)

    def lathe(self, material, profile, at=0, *, sides=8, **options):
        """(radius, y) points, listed up the outside, turned about y. A radius of 0 closes an end."""
        angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
        rings = [np.column_stack([radius * np.cos(angles), np.full(sides, y), radius * np.sin(angles)])
                 for radius, y in profile]
        self._skin(material, rings, closed=True, at=at, **options)

    def cylinder(self, material, start, end, radius, *, sides=8, **options):
        """`radius` may be a pair, for a cone."""
        self.tube(material, [start, end], radius, sides=sides, **options)

    def sphere(self, material, radius, at=0, *, sides=8, **options):
        """`radius` may be three numbers, for an egg."""
        radius = vector(radius)
        profile = arc((0, 0), radius.max(), -90, 90, max(3, sides * 2 // 3))
        self.lathe(material, profile, at, sides=sides, scale=radius / radius.max(), **options)

    def tube(self, material, path, radius, *, sides=6, caps=True, loop=False, **options):
        """A pipe through points. `radius` may be one number for each of them; `loop` joins the ends."""
        path = np.array([vector(point) for point in path])
        steps = [unit(step) for step in np.diff(path, axis=0, append=path[:1])]
        if not loop:
            steps[-1] = steps[-2]
        tangents = [unit(steps[i] + steps[i - 1 if i or loop else 0]) for i in range(len(path))]
        angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
        side = np.eye(3)[np.argmin(np.abs(steps).sum(axis=0))]
        rings = []
        for point, tangent, size in zip(path, tangents, np.broadcast_to(radius, len(path))):
            side = unit(side - tangent * (side @ tangent))
            rings.append(point + size
                         * (np.outer(np.cos(angles), side) + np.outer(np.sin(angles), np.cross(side, tangent))))
        self._skin(material, rings + rings[:loop], closed=True, caps=caps and not loop, **options)

    def ring(self, material, radius, thickness, at=0, *, steps=10, sides=4, **options):
        """A hoop in the xy plane."""
        path = [(x, y, 0) for x, y in arc((0, 0), radius, 0, 360, steps)[:-1]]
        self.tube(material, path, thickness, sides=sides, loop=True, at=at, **{"smooth": 95, **options})

    def loft(self, material, rings, *, caps=True, **options):
        """A skin over a row of closed rings, each with the same number of points."""
        rings = np.array(rings, dtype=float)
        if sum(map(area_vector, rings[:2])) @ (rings[1].mean(axis=0) - rings[0].mean(axis=0)) > 0:
            rings = rings[:, ::-1]
        self._skin(material, rings, closed=True, caps=caps, **options)

    def extrude(self, material, outline, depth, at=0, *, bevel=0, **options):
        """An outline in the xy plane, convex or not, made `depth` thick about z = 0."""
        outline = _anticlockwise(outline)
        layers = [(outline, -depth / 2), (outline, depth / 2)]
        if bevel:
            inner = _inset(outline, bevel)
            layers = [(inner, -depth / 2), (outline, bevel - depth / 2), (outline, depth / 2 - bevel),
                      (inner, depth / 2)]
        rings = [np.column_stack([points, np.full(len(points), z)]) for points, z in layers]
        polygons = [[back[i - 1], back[i], front[i], front[i - 1]]
                    for back, front in zip(rings, rings[1:]) for i in range(len(outline))]
        for corners in triangulate(layers[0][0]):
            polygons += [rings[-1][list(corners)], rings[0][list(corners)][::-1]]
        self.add(material, polygons, at=at, **{"smooth": 35, **options})

    def plate(self, material, outline, at=0, **options):
        """A flat outline in the xy plane, seen from +z only."""
        points = np.column_stack([_anticlockwise(outline), np.zeros(len(outline))])
        self.add(material, [points[list(corners)] for corners in triangulate(points[:, :2])], at=at, **options)

    def picture(self, material, size, at=0, *, region=(0, 0, 1, 1), **options):
        """A rectangle seen from +z that shows a texture once, or the (left, bottom, right, top) `region` of it."""
        x, y = np.array(size) / 2
        left, bottom, right, top = region
        self.add(material, [[(x, -y, 0), (x, y, 0), (-x, y, 0), (-x, -y, 0)]],
                 [[(left, bottom), (left, top), (right, top), (right, bottom)]], at=at, fit=True, **options)

    def surface(self, material, point, steps, **options):
        """A sheet of point(u, v), both from 0 to 1, seen from the side where u runs right and v up."""
        rows = [[point(u, v) for u in np.linspace(0, 1, steps[0] + 1)] for v in np.linspace(0, 1, steps[1] + 1)]
        self._skin(material, rows, closed=False, **options)

    def cushion(self, material, size, at=0, *, plump=0.5, sides=12, **options):
        """A soft box. `plump` runs from a brick at 0 to an egg at 1."""
        def squared(values, power):
            return np.sign(values) * np.abs(values) ** power

        x, y, z = vector(size) / 2
        around = (np.arange(sides) + 0.5) * 2 * np.pi / sides
        rim = np.column_stack([x * squared(np.cos(around), plump), np.zeros(sides), z * squared(np.sin(around), plump)])
        rim = np.concatenate([rim, rim[:1]])
        grid = np.array([rim * reach + (0, y * height, 0)
                         for reach, height in [(0, -1), (0.8, -0.9), (1, -0.3), (1, 0.3), (0.8, 0.9), (0, 1)]])
        uvs = grid[:, :, ::2] * (1 + 0.5 * (y - grid[:, :, 1:2]) / max(x, z))
        self.add(material, _quads(grid), _quads(uvs), at=at, **{"smooth": 80, **options})

    def drape(self, material, size, drop, at=0, *, steps=(5, 6), folds=0.05, **options):
        """A cloth on a level top of (x, z) `size`. It hangs down by `drop`: one length, or those at -x, +x, -z, +z."""
        half, drop = np.array(size) / 2, np.broadcast_to(drop, 4)
        phase = self.random.random(3) * 2 * np.pi

        def marks(axis):
            before, after = drop[2 * axis:2 * axis + 2]
            top = np.linspace(-half[axis], half[axis], steps[axis] + 1)
            hem_before = [top[0] - before, top[0] - 0.1] if before else []
            hem_after = [top[-1] + 0.1, top[-1] + after] if after else []
            return [*hem_before, *top, *hem_after]

        def point(flat):
            on_top = np.clip(flat, -half, half)
            hang, outward = np.abs(flat - on_top).max(), unit(flat - on_top)
            wave = np.sin(flat[0] * 6.1 + flat[1] * 5.3 + phase[0]) + np.sin(flat[0] * 2.3 - flat[1] * 3.7 + phase[1])
            x, z = on_top + outward * (0.07 + folds * (1 + wave / 2) * min(hang * 2, 1))
            return x, folds * (0.5 + wave / 4) - hang, z

        flats = np.array([[(x, z) for x in marks(0)] for z in marks(1)])
        points = np.array([[point(flat) for flat in row] for row in flats])
        self.add(material, _quads(points), _quads(flats), at=at, **{"smooth": 80, **options})

    def curtain(self, material, size, at=0, *, folds=4, depth=0.1, gather=1, **options):
        """A pleated cloth that hangs from `at` and faces +z. `gather` narrows its hem."""
        depths = depth * self.random.uniform(0.6, 1, 3 * folds + 1) * np.sin(np.arange(3 * folds + 1) * 2 * np.pi / 3)

        def point(u, v):
            return ((0.5 - u) * size[0] * (gather + (1 - gather) * v), (v - 1) * size[1],
                    depths[round(u * 3 * folds)] * (1 - 0.5 * v))

        self.surface(material, point, (3 * folds, 1), at=at, **{"smooth": 130, **options})

    def _skin(self, material, rows, *, closed, caps=False, **options):
        """Quads between rows of points, with the texture unrolled over them."""
        rows = np.array(rows, dtype=float)
        grid = np.concatenate([rows, rows[:, :1]], axis=1) if closed else rows
        across = np.linalg.norm(np.diff(grid, axis=1), axis=2).max(axis=0)
        along = np.linalg.norm(np.diff(grid, axis=0), axis=2).mean(axis=1)
        uvs = np.stack(np.meshgrid(np.cumsum([0, *across]), np.cumsum([0, *along])), axis=2)
        if options.get("fit"):
            uvs /= uvs[-1, -1]
        elif material_named(material).grained:
            uvs = uvs[:, :, ::-1]
        self.add(material, _quads(grid), _quads(uvs), **{"smooth": ROUND, **options})
        if caps:
            self.add(material, [rows[0], rows[-1][::-1]], **options)


def _quads(grid):
    return [[grid[j, i], grid[j + 1, i], grid[j + 1, i + 1], grid[j, i + 1]]
            for j in range(grid.shape[0] - 1) for i in range(grid.shape[1] - 1)]


def _box_polygons(half, bevel):
    """Each polygon of a box, with the name of the side that it is, if it is one."""
    def corner(signs, axis):
        return np.array(signs) * (half - bevel * (1 - np.eye(3)[axis]))

    def outward(points):
        points = np.array(points)
        return points if area_vector(points) @ points.mean(axis=0) > 0 else points[::-1].copy()

    for axis, name in enumerate(AXES):
        for sign in (-1, 1):
            square = [np.roll((sign, a, b), axis) for a, b in [(-1, -1), (1, -1), (1, 1), (-1, 1)]]
            yield outward([corner(signs, axis) for signs in square]), "-+"[sign > 0] + name
        for a, b in product((-1, 1), repeat=2) if bevel else ():
            ends = [(-1, 1), (1, 1), (1, 2), (-1, 2)]
            yield outward([corner(np.roll((end, a, b), axis), (axis + side) % 3) for end, side in ends]), None
    for signs in product((-1, 1), repeat=3) if bevel else ():
        yield outward([corner(signs, axis) for axis in range(3)]), None


def _anticlockwise(outline):
    points = np.array(outline, dtype=float)
    points = points[np.abs(points - np.roll(points, 1, axis=0)).max(axis=1) > 1e-7]
    return points if area_vector(np.column_stack([points, np.zeros(len(points))]))[2] > 0 else points[::-1]


def _inset(outline, distance):
    edges = np.array([unit(edge) for edge in np.roll(outline, -1, axis=0) - outline])
    after = edges[:, ::-1] * (-1, 1)
    before = np.roll(after, 1, axis=0)
    return outline + distance * (before + after) / np.maximum(1 + (before * after).sum(axis=1, keepdims=True), 0.3)
