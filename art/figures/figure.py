"""A figure: patches that share one painted atlas, gathered into named meshes on a skeleton."""

import copy
from dataclasses import dataclass, field, replace
from typing import Callable

import bmesh
import bpy
import numpy as np
from mathutils.bvhtree import BVHTree
from PIL import Image
from scipy import ndimage

from .paint import Surface
from .shapes import normals, unit

GUTTER = 3 / 1024


@dataclass
class Patch:
    grid: np.ndarray
    weights: Callable
    painter: Callable  # (Surface, look) -> colours; None for a card that shows a whole picture of its own
    detail: float  # how finely it is painted, against the other patches
    triangles: int  # if not 0, the grid is a sculpture to be reduced to this many
    frame: tuple = (0, 0, 1, 1)  # its left, top, width and height in the atlas
    thins: bool = True  # whether the far figure may have half its rows; not if another patch lies close over it

    def extent(self):
        lengths = [np.linalg.norm(np.diff(self.grid, axis=axis), axis=-1).sum(axis).mean() for axis in (1, 0)]
        return np.array([np.mean(lengths)] * 2 if self.triangles else lengths) * self.detail


@dataclass
class Mesh:
    points: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    faces: np.ndarray
    weights: np.ndarray  # a column for each bone


@dataclass
class Node:
    """One mesh object of the model. Without a picture of its own it shows the figure's atlas."""

    patches: list = field(default_factory=list)
    picture: object = None
    glows: bool = False
    clear: bool = False
    pivot: tuple = (0, 0, 0)
    mesh: Mesh = None


def stretch(grid, height, width):
    at = np.meshgrid(np.linspace(0, grid.shape[0] - 1, height), np.linspace(0, grid.shape[1] - 1, width), indexing="ij")
    return np.stack([ndimage.map_coordinates(grid[..., axis], at, order=1, mode="nearest")
                     for axis in range(grid.shape[-1])], -1)


def triangulate(grid, along=None):
    """`along` is where each row lies in the patch, from 0 to 1, if not evenly spread."""
    rows, columns = grid.shape[:2]
    facing, turned = normals(grid)
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    faces = np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)[:, :: -1 if turned else 1]
    points = grid.reshape(-1, 3)
    edges = points[faces[:, 1:]] - points[faces[:, :1]]
    faces = faces[np.linalg.norm(np.cross(edges[:, 0], edges[:, 1]), axis=-1) > 1e-12]
    along = np.linspace(0, 1, rows) if along is None else along
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), along), -1).reshape(-1, 2)
    return points, facing.reshape(-1, 3), uvs, faces


def thinned(grid):
    """Every other row, the first and the last kept, and where each lies in the patch."""
    rows = np.unique(np.round(np.linspace(0, len(grid) - 1, (len(grid) + 2) // 2)).astype(int))
    return grid[rows], rows / (len(grid) - 1)


def blender_object(name, points, uvs, faces):
    data = bpy.data.meshes.new(name)
    data.from_pydata(points.tolist(), [], faces.tolist())
    data.uv_layers.new().data.foreach_set("uv", uvs[faces].ravel())
    data.polygons.foreach_set("use_smooth", [True] * len(faces))
    made = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(made)
    return made


def reduce(grid, triangles):
    points, _, uvs, faces = triangulate(grid[::2, ::2])
    sculpture = blender_object("Sculpture", points, uvs, faces)
    welded = bmesh.new()
    welded.from_mesh(sculpture.data)
    bmesh.ops.remove_doubles(welded, verts=welded.verts, dist=1e-5)
    welded.to_mesh(sculpture.data)
    sculpture.modifiers.new("Reduce", "DECIMATE").ratio = triangles / len(faces)
    data = sculpture.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    corners = [(*data.vertices[loop.vertex_index].co, *data.vertices[loop.vertex_index].normal, *uv.uv)
               for loop, uv in zip(data.loops, data.uv_layers[0].data)]
    bpy.data.objects.remove(sculpture)
    shared, faces = np.unique(np.round(corners, 4), axis=0, return_inverse=True)
    return shared[:, :3], unit(shared[:, 3:6]), shared[:, 6:], faces.reshape(-1, 3)


def shelve(patches, scale):
    """Lays the patches out on shelves, tallest first, and tells whether they fit."""
    shelves = []  # [top, height, width used]
    for patch in patches:
        width, height = np.maximum(patch.extent() * scale, 0.008) + 2 * GUTTER
        shelf = next((shelf for shelf in shelves if shelf[2] + width <= 1), None)
        if shelf is None:
            shelf = [sum(shelf[1] for shelf in shelves), height, 0]
            shelves.append(shelf)
        patch.frame = (shelf[2] + GUTTER, shelf[0] + GUTTER, width - 2 * GUTTER, height - 2 * GUTTER)
        shelf[2] += width
    return sum(shelf[1] for shelf in shelves) <= 1 and all(shelf[2] <= 1 for shelf in shelves)


def openness(tree, points, facing, reach=0.3):
    """How much of its surroundings each point sees."""
    spread = unit(np.random.default_rng(1).normal(size=(28, 3))) * 0.95
    seen = [np.mean([tree.ray_cast(point + normal * 0.012, ray, reach)[0] is None
                     for ray in unit(normal + spread).tolist()])
            for point, normal in zip(points.reshape(-1, 3), facing.reshape(-1, 3))]
    return ndimage.gaussian_filter(np.reshape(seen, points.shape[:2]), 0.8)[..., None]


class Figure:
    def __init__(self, name, skeleton=None):
        self.name, self.skeleton = name, skeleton
        self.nodes = {}
        self.shadows = []

    def node(self, name, **properties):
        return self.nodes.setdefault(name, Node(**properties))

    def add(self, node, grid, weights, painter=None, detail=1.0, triangles=0, thins=True):
        self.node(node).patches.append(Patch(np.asarray(grid, float), weights, painter, detail, triangles,
                                             thins=thins))

    def painted(self):
        return [patch for node in self.nodes.values() for patch in node.patches if patch.painter]

    def finish(self):
        """Lays out the atlas, joins the patches of each node, and finds what shadows what."""
        tallest_first = sorted(self.painted(), key=lambda patch: -patch.extent()[1])
        scale = 2.0
        while not shelve(tallest_first, scale):
            scale *= 0.97
        for node in self.nodes.values():
            node.mesh = self.join(node.patches)
        solid = self.nodes["Body"].mesh
        tree = BVHTree.FromPolygons(solid.points.tolist(), solid.faces.tolist())
        for patch in self.painted():
            size = [max(3, int(side * 110)) for side in patch.frame[:1:-1]]
            self.shadows.append(openness(tree, stretch(patch.grid, *size),
                                         unit(stretch(normals(patch.grid)[0], *size))))
        return self

    def far(self, leave_out=()):
        """The figure for where it is seen small: half the rows of most patches, and a third of each sculpture. The
        nodes in `leave_out` are drawn as they are there, or not at all."""
        seen = copy.copy(self)
        seen.nodes = {name: replace(node, mesh=self.join(node.patches, coarse=True))
                      for name, node in self.nodes.items() if name not in leave_out}
        return seen

    def join(self, patches, coarse=False):
        bones = self.skeleton.names if self.skeleton else []
        pieces, count = [], 0
        for patch in patches:
            if patch.triangles:
                shape = reduce(patch.grid, patch.triangles // 3 if coarse else patch.triangles)
            else:
                shape = triangulate(*thinned(patch.grid)) if coarse and patch.thins else triangulate(patch.grid)
            points, facing, uvs, faces = shape
            weights = np.zeros((len(points), len(bones)))
            for bone, weight in patch.weights(points).items() if bones else ():
                weights[:, bones.index(bone)] = weight
            pieces.append((points, facing, uvs * patch.frame[2:] + patch.frame[:2], faces + count, weights))
            count += len(points)
        return Mesh(*(np.concatenate(column) for column in zip(*pieces)))

    def atlas(self, look=None, size=1024):
        colours, bare = np.zeros((size, size, 3)), np.ones((size, size), bool)
        for patch, shadow in zip(self.painted(), self.shadows):
            left, top, width, height = (round(side * size) for side in patch.frame)
            surface = Surface(stretch(patch.grid, height, width), unit(stretch(normals(patch.grid)[0], height, width)),
                              stretch(shadow, height, width)[..., 0])
            colours[top : top + height, left : left + width] = patch.painter(surface, look)
            bare[top : top + height, left : left + width] = False
        nearest = ndimage.distance_transform_edt(bare, return_distances=False, return_indices=True)
        return Image.fromarray((np.clip(colours[tuple(nearest)], 0, 1) * 255).astype(np.uint8))
