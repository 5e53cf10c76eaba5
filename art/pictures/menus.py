"""The lettering of the title, and what the menus and panels are made of."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy.ndimage import gaussian_filter, map_coordinates

from . import picture
from .pen import BONE, SOOT, Pen, arc, button

BLOOD, RUST, IRON = (150, 20, 16), (92, 54, 34), (84, 80, 78)


def noise(seed, shape, size):
    field = gaussian_filter(np.random.default_rng(seed).normal(size=shape), size)
    return field / field.std()


def with_alpha(colours, alpha):
    colours = np.broadcast_to(colours, (*alpha.shape, 3))
    return Image.fromarray(np.dstack([colours, alpha * 255]).clip(0, 255).round().astype(np.uint8))


def frayed(mask, seed, reach):
    y, x = np.indices(mask.shape)
    shifts = [reach * (noise(seed + i, mask.shape, 1.2) * 0.6 + noise(seed + i, mask.shape, 7)) for i in (0, 1)]
    return map_coordinates(mask, [y + shifts[0], x + shifts[1]], order=1)


def lettering(word, size, height, baseline, spacing):
    font = ImageFont.truetype("EBGaramond12-Regular.otf", height)
    sheet = Image.new("L", size)
    advances = [font.getlength(letter) + spacing for letter in word]
    left = (size[0] - sum(advances) + spacing) / 2
    for letter, advance in zip(word, advances):
        ImageDraw.Draw(sheet).text((left, baseline), letter, 255, font, "ls", stroke_width=height // 70)
        left += advance
    return np.asarray(sheet) / 255


def runs_from(mask, seed, count):
    """Paint that has run down from the feet of the letters."""
    random = np.random.default_rng(seed)
    sheet = Image.new("L", mask.shape[::-1])
    pen = ImageDraw.Draw(sheet)
    foot = np.flatnonzero(mask.max(axis=1) > 0.5)[-1] - 12
    for x in random.choice(np.flatnonzero(mask[foot] > 0.9), count, replace=False):
        end, half = foot + random.uniform(25, 105), random.uniform(1.2, 2.4)
        pen.polygon([(x - 2.2 * half, foot), (x + 2.2 * half, foot), (x + 0.6 * half, end), (x - 0.6 * half, end)], 255)
        pen.ellipse([x - 1.7 * half, end - 3 * half, x + 1.7 * half, end + 2 * half], 255)
    return gaussian_filter(np.asarray(sheet) / 255, 0.8)


def glowing(colours, mask, glow, radius, strength):
    halo = with_alpha(glow, (gaussian_filter(mask, radius) * strength).clip(0, 1))
    return Image.alpha_composite(halo, with_alpha(colours, mask))


@picture("menu/title")
def title():
    """Bone-white and scratched, and soaked red from below."""
    letters = lettering("VETLA", (1024, 420), 290, 260, 2)
    mask = frayed(np.maximum(letters, runs_from(letters, 4, 15)), 1, 1.1)
    scratches = (noise(2, mask.shape, (9, 0.7)) + 0.5 * noise(3, mask.shape, 14) - 1.6).clip(0, 1)
    depth = np.indices(mask.shape)[0] + 16 * noise(5, mask.shape, (22, 4))
    soaked = ((depth - 185) / 60).clip(0, 1)[..., None]
    colours = (np.array(BONE) * (1 - soaked) + np.array(BLOOD) * soaked) * (0.9 + 0.07 * noise(6, mask.shape,
                                                                                               2.5))[..., None]
    return glowing(colours, mask * (1 - 0.9 * scratches), (40, 0, 0), 14, 1.6)


def play(colour, glow):
    return glowing(colour, frayed(lettering("PLAY", (512, 192), 124, 136, 16), 7, 0.5), glow, 13, 2.2)


picture("menu/play")(lambda: play(BONE, (120, 10, 8)))
picture("menu/play_lit")(lambda: play((255, 255, 255), (230, 50, 30)))


def board(size, colour, seed, grain):
    """Worn at the edges, with a thin line just inside them."""
    y, x = np.indices(size[::-1])
    inside = np.minimum(np.minimum(x, size[0] - 1 - x), np.minimum(y, size[1] - 1 - y))
    light = 1 + 0.07 * noise(seed, inside.shape, grain) + 0.08 * noise(seed + 1, inside.shape, 30)
    line = ((inside >= 13) & (inside < 15)) * (0.38 + 0.12 * noise(seed + 2, inside.shape, 3)).clip(0, 1)
    colours = np.array(colour) * (light * (0.65 + 0.35 * (inside / 40).clip(0, 1)))[..., None]
    return with_alpha(colours + (np.array(BONE) - colours) * line[..., None], frayed(1.0 * (inside > 4), seed, 1))


picture("menu/sheet")(lambda: board((768, 576), (30, 23, 21), 10, (30, 1)))
picture("menu/plate")(lambda: board((384, 112), (62, 50, 44), 20, (1, 20)))
picture("menu/plate_red")(lambda: board((384, 112), (128, 24, 19), 30, (1, 20)))


@picture("menu/shade")
def shade():
    """Darkens the rim of the menu, and its left side, where the words are."""
    y, x = np.mgrid[1:-1:216j, -1:1:384j]
    rim = ((np.hypot(x * 0.85, y) - 0.55) / 0.75).clip(0, 1) ** 1.5
    side = 0.72 * np.exp(-((x + 0.5) / 0.42) ** 2)
    return with_alpha((0, 0, 2), 1 - (1 - rim * 0.9) * (1 - side))


def switch(on):
    pen = Pen(192)
    pen.line([(-0.5, 0), (0.5, 0)], 0.92, (*BONE, 200))
    pen.line([(-0.5, 0), (0.5, 0)], 0.85, (*(BLOOD if on else SOOT), 255))
    pen.dot((0.5 if on else -0.5, 0), 0.33, (*(BONE if on else IRON), 255))
    return pen.finish().crop((0, 48, 192, 144))


picture("menu/switch_on")(lambda: switch(True))
picture("menu/switch_off")(lambda: switch(False))


@picture("menu/slider_track")
def slider_track():
    """A wedge, since more is to the right."""
    pen = Pen(512)
    pen.shape([(-0.96, 0.006), (0.96, 0.045), (0.96, -0.045), (-0.96, -0.006)], (*BONE, 150))
    return pen.finish().crop((0, 232, 512, 280))


@picture("menu/slider_thumb")
def slider_thumb():
    pen = Pen(64)
    pen.dot((0, 0), 0.96)
    pen.dot((0, 0), 0.8, (*BLOOD, 255))
    return pen.finish()


@picture("menu/arrow")
def arrow():
    pen = Pen(48)
    pen.line([(-0.7, 0.35), (0, -0.35), (0.7, 0.35)], 0.22)
    return pen.finish()


@picture("menu/stars")
def stars():
    pen = Pen(512)
    for x in np.linspace(-0.8, 0.8, 5):
        outer, inner = arc((x, 0), 0.17, 90, 450, 5), arc((x, 0), 0.07, 126, 486, 5)
        pen.shape([point for pair in zip(outer[:5], inner) for point in pair], (200, 160, 84, 255))
    return pen.finish().crop((0, 204, 512, 300))


def trap(jaw):
    """From above and in front. `jaw` gives the points of each jaw, and the direction of its teeth."""
    pen = Pen(256)
    pen.line([(-0.92, -0.42), (0.92, -0.42)], 0.09, (*RUST, 255))
    for x in (-0.84, 0.84):
        pen.line(arc((x, -0.42), 0.09, 0, 360), 0.05, (*IRON, 255))
    pen.line([(-0.1, -0.4), (0.1, -0.4)], 0.17, (110, 84, 56, 255))
    for side, ink in ((1, (62, 58, 56, 255)), (-1, (*IRON, 255))):
        rim, (dx, dy) = jaw(side)
        for (x0, y0), (x1, y1) in zip(rim[1:-1], rim[2:-1]):
            pen.shape([(x0, y0), ((x0 + x1) / 2 + dx, (y0 + y1) / 2 + dy), (x1, y1)], (150, 144, 134, 255))
        pen.line(rim, 0.06, ink)
    pixels = np.asarray(pen.finish().crop((0, 64, 256, 240))).astype(float)
    rust = (0.3 + 0.25 * noise(8, pixels.shape[:2], 3)).clip(0, 1)[..., None]
    return with_alpha(pixels[..., :3] * (1 - rust) + np.array(RUST) * rust, pixels[..., 3] / 255)


@picture("menu/trap_open")
def trap_open():
    return trap(lambda side: ([(0.68 * x, -0.42 + 0.28 * side * y) for x, y in arc((0, 0), 1, 0, 180, 11)], (0, 0.2)))


@picture("menu/trap_shut")
def trap_shut():
    return trap(lambda side: ([(0.68 * x, -0.42 + (0.7 + 0.11 * side) * y) for x, y in arc((0, 0), 1, 0, 180, 11)],
                              (0.02 * side, -0.15 * side)))


@button("close")
def close(pen):
    for side in (-1, 1):
        pen.line([(-0.34, 0.34 * side), (0.34, -0.34 * side)], 0.11)


@button("hint")
def candle(pen):
    pen.shape([(-0.13, 0.05), (0.13, 0.05), (0.13, -0.42), (-0.13, -0.42)])
    pen.line([(-0.38, -0.48), (0.38, -0.48)], 0.09)
    pen.shape([(0.02, 0.64), *arc((0, 0.26), 0.13, 150, 390)])
    for inner, outer in zip(arc((0, 0.3), 0.29, 0, 180, 1), arc((0, 0.3), 0.46, 0, 180, 1)):
        pen.line([inner, outer], 0.06)


@button("watch")
def camera(pen):
    pen.line([(-0.5, 0.28), (0.16, 0.28), (0.16, -0.28), (-0.5, -0.28), (-0.5, 0.28)], 0.09)
    pen.shape([(0.22, 0), (0.58, 0.28), (0.58, -0.28)])
    pen.dot((-0.17, 0), 0.11)
