"""Makes assets/models/ from the functions that the scripts in this folder register with @model."""

from kit import ASSETS, catalogue, write_glb
from kit.files import load_scripts
from kit.preview import contact_sheet


def names():
    load_scripts("models")
    return sorted(catalogue.MODELS)


def make(chosen):
    for name in chosen:
        write_glb(catalogue.build(name), ASSETS / "models" / f"{name}.glb")


def preview(chosen, path):
    contact_sheet([catalogue.build(name) for name in chosen], path, size=320 if len(chosen) > 3 else 480)
