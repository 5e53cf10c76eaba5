"""Brushes for figures. The game lights them only softly, so their relief is painted in."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from .shapes import ramp, resample, unit

LATTICE = np.random.default_rng(7).uniform(-1, 1, (32, 32, 32))
OVERHEAD = unit((0.18, 0.55, 0.8))
BLOOD = (0.23, 0.035, 0.025)
MUD = (0.13, 0.1, 0.07)
BLACK = (0.012, 0.008, 0.008)


def noise(points, scale, octaves=3, seed=0):
    """Cloudy values in about -1 to 1; `scale` is the number of clouds to a unit, or one for each axis."""
    total = 0
    for octave in range(octaves):
        cell, part = np.divmod(points * np.asarray(scale) * 2.03**octave + 5.3 * seed + 1.7 * octave, 1)
        at = np.moveaxis(cell + ramp(part, 0, 1), -1, 0)
        total = total + ndimage.map_coordinates(LATTICE, at, order=1, mode="grid-wrap") * 0.58**octave
    return total


def mix(under, over, amount):
    amount = np.clip(amount, 0, 1)[..., None]
    return np.asarray(under) * (1 - amount) + np.asarray(over) * amount


def line(distance, width):
    return np.exp(-((distance / width) ** 2))


def strokes(x, y, paths, width, reach=1.4, size=1024):
    """Samples tapering brush strokes, each a few (x, y) points within `reach` of the origin."""
    sheet = Image.new("L", (size, size))
    pen = ImageDraw.Draw(sheet)
    pixels = size / (2 * reach)
    for path in paths:
        points = (resample(path, 25) + reach) * pixels
        for step in range(24):
            pressure = np.sin(np.pi * (step + 0.5) / 24) ** 0.6
            pen.line([tuple(points[step]), tuple(points[step + 1])], int(255 * pressure), max(1, round(width * pixels)))
    ink = ndimage.gaussian_filter(np.asarray(sheet) / 255, width * pixels * 0.4)
    return ndimage.map_coordinates(ink, [(y + reach) * pixels, (x + reach) * pixels], order=1)


@dataclass
class Surface:
    """The texels of one patch: u runs along its rows and v down them, both from 0 to 1."""

    points: np.ndarray
    normals: np.ndarray
    openness: np.ndarray

    def __post_init__(self):
        self.x, self.y, self.z = np.moveaxis(self.points, -1, 0)
        self.u, self.v = np.meshgrid(*(np.linspace(0, 1, count) for count in self.x.shape[::-1]))

    def noise(self, scale, octaves=3, seed=0):
        return noise(self.points, scale, octaves, seed)

    def bumped(self, height):
        """The normals of the surface raised by `height`."""
        slope = 0
        for axis in (0, 1):
            step = np.gradient(self.points, axis=axis)
            slope = slope + step * (np.gradient(height, axis=axis) / (np.sum(step**2, -1) + 1e-9))[..., None]
        return unit(self.normals - slope)

    def lit(self, colour, height=None, gloss=0.0):
        facing = self.normals if height is None else self.bumped(height)
        light = OVERHEAD * np.stack([np.ones_like(self.x), np.clip(self.normals[..., 1] * 3, -1, 1),
                                     np.ones_like(self.x)], -1)
        shade = (0.66 + 0.48 * np.sum(facing * light, -1)) * (0.2 + 0.8 * self.openness)
        shine = gloss * np.clip(facing @ unit((0.1, 0.85, 0.5)), 0, 1) ** 28 * self.openness
        return colour * shade[..., None] + shine[..., None]


def cloth(surface, colour, drape=(13, 13, 1.3), dirt=0.5):
    """Worn fabric whose folds run along the axis on which `drape` is least."""
    folds = np.abs(surface.noise(drape, 2, seed=1)) ** 0.8
    threads = surface.noise((170, 170, 25), 1) + surface.noise((25, 25, 170), 1)
    colour = colour * (0.68 + 0.55 * np.minimum(folds, 0.8) + 0.06 * threads + 0.1 * surface.noise(9, 4))[..., None]
    grime = ramp(surface.noise(3.5, 5, seed=2), -0.1, 0.9) + ramp(surface.z + 0.15 * surface.noise(7, 4), 0.85, 0.3)
    return surface.lit(mix(colour, MUD, dirt * grime), 0.028 * folds)


def spatter(surface, amount):
    """Where blood has landed and run; `amount` is 0 for none and 1 for a soaking."""
    runs = ramp(surface.noise((16, 16, 4), 4, seed=5) + 1.8 * amount, 1.2, 1.45)
    drops = ramp(surface.noise(60, 2, seed=6) + 0.8 * amount, 1.15, 1.3)
    return np.maximum(runs, drops) * 0.9 * ramp(amount, 0, 0.15)


def wood(surface, colour, grain=(70, 70, 4)):
    streaks = surface.noise(grain, 3)
    return surface.lit(np.asarray(colour) * (1 + 0.22 * streaks + 0.2 * surface.noise(8))[..., None], 0.002 * streaks)


def plain(colour):
    """A painter of fabric in one colour."""
    return lambda surface, look: cloth(surface, np.asarray(colour))


def hair_picture(colour, seed, size=(128, 512)):
    """A hank of lank hair on a clear ground, roots at the top."""
    random = np.random.default_rng(seed)
    width, height = size[0] * 2, size[1] * 2
    sheet = Image.new("RGBA", (width, height), (*(int(150 * part) for part in colour), 0))
    pen = ImageDraw.Draw(sheet)
    for _ in range(9):
        lock = random.uniform(0.18, 0.82) + np.cumsum(random.normal(0, 0.035, 7))
        for _ in range(11):
            down = np.linspace(0, random.uniform(0.5, 1), 40)
            stray = random.normal(0, 0.06) * (1.2 - down) + resample(random.normal(0, 0.015, 6), 40)
            across = np.clip(resample(lock, 40) + stray, 0.02, 0.98)
            tone = random.uniform(0.4, 1.1)
            for step in range(39):
                shade = 255 * tone * (0.5 + 0.5 * ramp(down[step], 0, 0.2))
                pen.line([(across[at] * width, down[at] * height) for at in (step, step + 1)],
                         (*(int(shade * part) for part in colour), 255), 4 - step // 13)
    return Image.merge("RGBA", [band.resize(size, Image.BOX) for band in sheet.split()])
