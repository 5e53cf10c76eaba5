"""A quick look at models, with no need of the game or of Blender."""

from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw

from .files import ASSETS
from .materials import MATERIALS, colour
from .space import area_vector, moved, rotation, unit

SUN = unit(np.array([-0.4, 0.7, -0.6]))  # as the camera sees it
BACKGROUND = 0.04


def contact_sheet(models, path, views=((20, 210), (30, 50)), size=320):
    """Saves a picture of each model from each (pitch, heading) of the camera: by default its front and its back."""
    cells = [(model, view) for model in models for view in views]
    columns = min(len(cells), max(1, 1920 // size))
    sheet = Image.new("RGB", (columns * size, -(-len(cells) // columns) * size))
    for i, (model, view) in enumerate(cells):
        cell = _draw(model, view, size * 2).resize((size, size), Image.LANCZOS)
        low, high = model.bounds()
        extent = " x ".join(f"{side:.2f}" for side in high - low)
        ImageDraw.Draw(cell).text((4, 2), f"{model.root.name}: {model.triangle_count()} triangles\n{extent}")
        sheet.paste(cell, (i % columns * size, i // columns * size))
    sheet.save(path)


def _draw(model, view, size):
    to_camera = np.eye(4)
    to_camera[:3, :3] = rotation((*view, 0)).T
    faces = [(face, to_camera @ matrix) for node, matrix in model.root.walk() for face in node.faces]
    seen = np.concatenate([moved(matrix, face.points) for face, matrix in faces])
    centre, zoom = (seen.min(axis=0) + seen.max(axis=0)) / 2, 0.88 * size / np.ptp(seen[:, :2], axis=0).max()
    pixels, depths = np.full((size, size, 3), BACKGROUND), np.full((size, size), np.inf)
    for face, matrix in sorted(faces, key=lambda entry: MATERIALS[entry[0].material].alpha < 1):
        look = MATERIALS[face.material]
        points, normals = moved(matrix, face.points), face.normals @ matrix[:3, :3].T
        from_behind = area_vector(points)[2] > 0
        if from_behind and not look.two_sided:
            continue
        light = 1 if look.glows else 0.25 + np.clip(normals @ SUN * (-1 if from_behind else 1), 0, 1)[:, None]
        corners = np.hstack([(points - centre) * zoom + size / 2, face.uvs, face.tints * colour(look.tint) * light])
        for triangle in face.triangles():
            _fill(pixels, depths, corners[list(triangle)], look)
    return Image.fromarray((np.clip(pixels[::-1], 0, 1) ** (1 / 2.2) * 255).astype(np.uint8))


def _fill(pixels, depths, corners, look):
    """Draws one triangle. A corner is x, y, depth, u, v, red, green, blue."""
    basis = np.column_stack([corners[:, :2], np.ones(3)])
    if abs(np.linalg.det(basis)) < 1e-6:
        return
    (left, bottom), (right, top) = corners[:, :2].min(axis=0).astype(int), corners[:, :2].max(axis=0).astype(int) + 1
    y, x = np.mgrid[bottom:top, left:right].reshape(2, -1)
    weights = np.column_stack([x + 0.5, y + 0.5, np.ones(len(x))]) @ np.linalg.inv(basis)
    values = weights @ corners
    shown = (weights.min(axis=1) >= -1e-9) & (values[:, 2] < depths[y, x])
    y, x, values = y[shown], x[shown], values[shown]
    shade = values[:, 5:]
    if look.texture:
        texture = _texture(look.texture)
        shade = shade * texture[(-values[:, 4] % 1 * (len(texture) - 1)).astype(int),
                                (values[:, 3] % 1 * (texture.shape[1] - 1)).astype(int)]
    pixels[y, x] += (shade - pixels[y, x]) * look.alpha
    depths[y, x] = values[:, 2]


@lru_cache(maxsize=None)
def _texture(path):
    return (np.asarray(Image.open(ASSETS / path).convert("RGB")) / 255) ** 2.2
