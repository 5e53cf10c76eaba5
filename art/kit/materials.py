"""The named materials. Their textures are shared files under assets/, most of them made by art/textures/."""

import difflib
import functools
from dataclasses import dataclass

import numpy as np
from PIL import Image

from .files import ASSETS


@dataclass(frozen=True)
class Material:
    texture: str = None  # a path under assets/
    size: float = 2  # the units that one repeat of the texture covers
    tint: str = "#ffffff"
    grained: bool = False  # runs along the piece, as wood does
    glows: bool = False  # drawn unlit
    alpha: float = 1
    cutout: bool = False  # the texture's alpha cuts holes
    two_sided: bool = False

    @functools.cache
    def mean_colour(self):
        """Linear red, green and blue, as seen from afar."""
        if not self.texture:
            return colour(self.tint)
        pixels = np.asarray(Image.open(ASSETS / self.texture).convert("RGB")) / 255
        return colour(self.tint) * (pixels ** 2.2).mean(axis=(0, 1))


def colour(value):
    """Linear red, green and blue from what the eye would call it: a grey, three numbers from 0 to 1, or "#rrggbb"."""
    if isinstance(value, str):
        value = np.frombuffer(bytes.fromhex(value[1:]), np.uint8) / 255
    return np.clip(np.broadcast_to(value, 3), 0, 1) ** 2.2


def material_named(name):
    if name not in MATERIALS:
        nearest = difflib.get_close_matches(name, MATERIALS, n=4, cutoff=0)
        raise KeyError(f"no material is called {name}; the nearest are {', '.join(nearest)}")
    return MATERIALS[name]


def _tiled(texture, size, tint="#ffffff", **options):
    return Material(f"textures/{texture}.jpg", size, tint, **options)


def _wood(texture, tint="#ffffff"):
    return _tiled(texture, 3, tint, grained=True)


def _cloth(texture, size, tint="#ffffff"):
    return _tiled(texture, size, tint, two_sided=True)


# A script with a picture of its own adds to this: MATERIALS["code_note"] = Material("pictures/code_note.png").
MATERIALS = {
    # Floors and walls. Boards run along x unless `grain` says otherwise; those of walls stand upright.
    "floorboards": _tiled("floorboards", 6),
    "floorboards_grey": _tiled("floorboards_grey", 6),
    "ceiling_boards": _tiled("painted_boards", 4, "#d8d0bc"),
    "panelling": _tiled("panelling", 4),
    "rough_boards": _tiled("rough_boards", 5),
    "falu_red": _tiled("falu_red", 5),
    "wallpaper_green": _tiled("wallpaper_green", 4),
    "wallpaper_rose": _tiled("wallpaper_rose", 4),
    "wallpaper_blue": _tiled("wallpaper_blue", 4),
    "wallpaper_ochre": _tiled("wallpaper_ochre", 4),
    "wallpaper_red": _tiled("wallpaper_red", 4),
    "wallpaper_nursery": _tiled("wallpaper_nursery", 4),
    "plaster": _tiled("plaster", 7),
    "concrete": _tiled("concrete", 7),
    "stone": _tiled("stone", 6),
    "flagstones": _tiled("flagstones", 7),
    "brick": _tiled("brick", 4),
    "tile": _tiled("tile", 2.4),
    "tile_blue": _tiled("tile_blue", 1.8),
    "tile_floor": _tiled("tile_floor", 4),
    "roof": _tiled("roof", 4),
    "gravel": _tiled("gravel", 4),
    "earth": _tiled("earth", 6),
    "grass": _tiled("grass", 6),
    # Wood. `paint` is white, to be tinted.
    "pine": _wood("wood", "#f0c890"),
    "oak": _wood("wood", "#b98552"),
    "walnut": _wood("wood", "#85573a"),
    "old_wood": _wood("old_wood"),
    "bark": _tiled("bark", 2, grained=True),
    "paint": _wood("paint"),
    "paint_white": _wood("paint", "#e6dfcb"),
    "paint_blue": _wood("paint", "#6f8ea0"),
    "paint_green": _wood("paint", "#7d9673"),
    "paint_red": _wood("paint", "#a8483a"),
    # Metal and the like. `enamel`, `porcelain` and `plain` are white, to be tinted.
    "iron": _tiled("metal", 1.5, "#58585c"),
    "steel": _tiled("metal", 1.5, "#d5d9de"),
    "brass": _tiled("metal", 1, "#e6b95c"),
    "copper": _tiled("metal", 1, "#dd8a5a"),
    "rust": _tiled("rust", 2),
    "enamel": _tiled("enamel", 3),
    "porcelain": _tiled("plaster", 3),
    "rubber": _tiled("metal", 1, "#333333"),
    "leather": _tiled("concrete", 1, "#b0744c"),
    "plain": Material(),
    "black": Material(tint="#0b0a09"),
    "glass": Material(tint="#9fb8b8", alpha=0.25),
    "glow": Material(glows=True),
    "lampshade": Material(tint="#ffc47a", glows=True, two_sided=True),
    "night": Material(tint="#26344c", glows=True),
    # Cloth, seen from both sides. `linen` is white, to be tinted.
    "linen": _cloth("linen", 1.5),
    "burlap": _cloth("linen", 3, "#b39566"),
    "plaid": _cloth("plaid", 1.6),
    "quilt": _cloth("quilt", 2.4),
    "ticking": _cloth("ticking", 1.5),
    "gingham": _cloth("gingham", 1.2),
    "floral": _cloth("floral", 1.5),
    "rag_rug": _tiled("rag_rug", 4),
    "rope": _tiled("rope", 0.4, grained=True),
    "straw": _tiled("bark", 1, "#ffe9a0", grained=True),
    "paper": _cloth("plaster", 2, "#f0e2bd"),
    "newspaper": _cloth("newspaper", 2.6),
    # Pictures, to be shown whole or by the quarter.
    **{name: _tiled(name, 1)
       for name in ["landscapes", "portraits", "ornaments", "book_spines", "carpet", "mirror", "carton", "front_pages"]},
}
