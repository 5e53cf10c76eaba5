"""Woven, sewn and printed things."""

import numpy as np

from .paint import X, Y, blur, mix, ramp, relief, rgb, shaded, stencil, texture, to_line
from .wallpapers import rose_heads, rose_leaves


def woven(brush, picture):
    return brush.age(shaded(picture, 1 + 0.035 * brush.noise(30, 1.5) + 0.035 * brush.noise(1.5, 30)), 0.8)


def band(values, count, width):
    return 1 - ramp(to_line(values, count), width - 1, width + 1)


def from_palette(brush, palette, cells):
    return np.array([rgb(code) for code in palette])[brush.random.integers(len(palette), size=cells.max() + 1)[cells]]


@texture
def linen(brush):
    return woven(brush, "#dad5c8")


@texture
def plaid(brush):
    cloth = "#82302b"
    for values in (X, Y):
        cloth = mix(mix(cloth, "#242433", 0.5 * band(values, 3, 36)), "#c9a670", 0.5 * band(values + 1 / 6, 3, 2.5))
    return woven(brush, cloth)


@texture
def quilt(brush):
    patches = 2 * ((X * 6).astype(int) + 6 * (Y * 6).astype(int)) + (X * 6 % 1 > Y * 6 % 1)
    cloth = from_palette(brush, ["#b5a88c", "#5d7183", "#8a4a40", "#a9976c", "#66735a", "#c2bba6"], patches)
    cloth = mix(cloth, "#ddd5c0",
                0.4 * stencil(lambda pen: pen.flower((0, 0), 0.25, 5), 30, 30) * (brush.per_cell(patches) > 0))
    puff = ramp(np.minimum(to_line(X, 6), to_line(Y, 6)), -4, 14)
    return woven(brush, shaded(cloth, (0.65 + 0.35 * puff) * relief(puff, 0.4)))


@texture
def ticking(brush):
    return woven(brush, mix("#c4bca6", "#55647a", 0.8 * (band(X, 8, 11) - band(X, 8, 7.5) + band(X, 8, 4))))


@texture
def gingham(brush):
    return woven(brush, mix("#d2cab6", "#96382f", 0.45 * (band(X, 6, 21) + band(Y, 6, 21))))


@texture
def floral(brush):
    return woven(brush, mix(mix("#bfb394", "#6a7552", 0.8 * stencil(rose_leaves, 4, 4)), "#96504a",
                            stencil(rose_heads, 4, 4)))


@texture
def rag_rug(brush):
    """The stripes cross a rug that runs along x."""
    rags = (X * 128 + 0.25 * brush.noise(40, 30)).astype(int) % 128
    stripes = np.cumsum(brush.random.random(128) < 0.4)[rags]
    cloth = from_palette(brush, ["#9c9580", "#4f6070", "#7c443a", "#8d8468", "#3f403f", "#a8a28f", "#5f6b58"], stripes)
    return brush.age(shaded(cloth, (1 + 0.12 * brush.noise(3, 9)) * (0.88 + 0.12 * ramp(to_line(Y, 100), 0, 2))))


@texture
def rope(brush):
    return shaded("#b09868",
                  (0.45 + 0.55 * np.abs(np.sin((X * 4 + Y * 4) * np.pi)) ** 0.6) * (1 + 0.08 * brush.noise(24, 5)))


@texture
def newspaper(brush):
    words = band(Y, 56, 2.2) * (brush.noise(3, 6) > -0.5) * (1 - band(X, 4, 7))
    headlines = band(Y - 0.08, 2, 11) * (brush.noise(5, 60) > -0.3) * (1 - band(X, 2, 16))
    return brush.age(mix("#c9bd9c", "#3b3630",
                         blur(np.where(band(Y - 0.08, 2, 22) > 0.5, headlines, 0.7 * words), 0.6)))
