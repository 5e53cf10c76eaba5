"""Makes assets/models/ from the functions that the scripts in this folder register with @model."""

import importlib
import pkgutil
from pathlib import Path

from kit import ASSETS, catalogue, write_glb
from kit.preview import contact_sheet


def names():
    for script in pkgutil.iter_modules([str(Path(__file__).parent)]):
        importlib.import_module(f"models.{script.name}")
    return sorted(catalogue.MODELS)


def make(chosen):
    for name in chosen:
        write_glb(catalogue.build(name), ASSETS / "models" / f"{name}.glb")


def preview(chosen, path):
    contact_sheet([catalogue.build(name) for name in chosen], path, size=320 if len(chosen) > 3 else 480)
