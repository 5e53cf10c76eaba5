"""The modelling kit: shapes in the game's own coordinates, shared materials, and the way out to glTF."""

from .catalogue import model
from .files import ART, ASSETS, CONTENT, run_blender
from .gltf import write_glb
from .materials import MATERIALS, Material
from .model import Model
from .outlines import arc, circle, curve, rounded_rectangle, symmetric

__all__ = [
    "ART", "ASSETS", "CONTENT", "MATERIALS", "Material", "Model",
    "arc", "circle", "curve", "model", "rounded_rectangle", "run_blender", "symmetric", "write_glb",
]
