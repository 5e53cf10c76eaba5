"""What is written and painted on the things he finds."""

import numpy as np
from kit.files import ASSETS
from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps
from scipy.ndimage import gaussian_filter

from . import picture

INK, RED_INK = (44, 30, 26), (128, 22, 18)


def handwriting(size):
    return ImageFont.truetype("EBGaramond12-Italic.otf", size)


def aged(image, seed):
    """Stained, and darker towards the edges."""
    width, height = image.size
    stains = gaussian_filter(np.random.default_rng(seed).normal(size=(height, width)), 14)
    y, x = np.mgrid[-1:1:height * 1j, -1:1:width * 1j]
    shade = 1 + 0.04 * stains / stains.std() - 0.3 * np.maximum(np.abs(x), np.abs(y)) ** 6
    return Image.fromarray(np.clip(np.asarray(image) * shade[:, :, None], 0, 255).astype(np.uint8))


@picture("items/code_note")
def code_note():
    note = Image.new("RGB", (256, 192), (236, 216, 140))
    pen = ImageDraw.Draw(note)
    pen.text((128, 42), "front door", INK, handwriting(40), "mm", stroke_width=1)
    pen.text((128, 116), "4 7 1 9", RED_INK, handwriting(80), "mm", stroke_width=2)
    pen.line([(30, 164), (140, 160), (228, 166)], RED_INK, 4)
    return aged(note, 1)


@picture("items/message")
def message():
    letter = Image.new("RGB", (320, 400), (232, 224, 204))
    words = "She hears all\nthat falls.\n\nThe child only\nwants her bear\nback in the cradle.\n\nI had one day left."
    ImageDraw.Draw(letter).multiline_text((26, 24), words, INK, handwriting(38), spacing=6, stroke_width=1)
    return aged(letter, 2)


@picture("items/painting")
def painting():
    """Her portrait, in oils."""
    sitter = ImageOps.fit(Image.open(ASSETS / "pictures/skins/portrait_0.jpg").convert("RGB"), (384, 384))
    grey = ImageOps.autocontrast(sitter.convert("L"))
    varnished = Image.blend(sitter, ImageOps.colorize(grey, (30, 72, 96), (255, 240, 190), (170, 170, 130)), 0.8)
    return aged(varnished.filter(ImageFilter.MedianFilter(3)), 3)
