"""Makes assets/textures/ from the functions that the scripts in this folder register with @texture."""

import io

import numpy as np
from PIL import Image, ImageDraw

from kit.files import ASSETS, load_scripts, write_if_changed

from .paint import TEXTURES, Brush

FOLDER = ASSETS / "textures"


def names():
    load_scripts("textures")
    return sorted(TEXTURES)


def make(chosen):
    for name in chosen:
        pixels = (np.clip(TEXTURES[name](Brush(name)), 0, 1) * 255).round().astype(np.uint8)
        data = io.BytesIO()
        Image.fromarray(pixels).save(data, "JPEG", quality=88, optimize=True)
        write_if_changed(FOLDER / f"{name}.jpg", data.getvalue())


def preview(chosen, path, size=256, columns=8):
    sheet = Image.new("RGB", (min(len(chosen), columns) * size, -(-len(chosen) // columns) * size))
    for i, name in enumerate(chosen):
        cell = Image.open(FOLDER / f"{name}.jpg").resize((size, size), Image.LANCZOS)
        ImageDraw.Draw(cell).text((4, 2), name)
        sheet.paste(cell, (i % columns * size, i // columns * size))
    sheet.save(path)
