"""Blood on the screen: thick at the edges, and clear in the middle so that he can still see."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from . import picture

WIDTH, HEIGHT = 768, 432
Y, X = np.mgrid[1:-1:HEIGHT * 1j, -1:1:WIDTH * 1j]
TO_EDGE = (np.abs(X) ** 3 + np.abs(Y) ** 3) ** (1 / 3)


def clouds(random, *sizes):
    layers = [gaussian_filter(random.normal(size=X.shape), size) for size in sizes]
    return sum(layer / layer.std() / (i + 1) for i, layer in enumerate(layers))


def drop(x, y, radius, stretch=1):
    return np.exp(-(((X - x) * WIDTH / HEIGHT) ** 2 + ((Y - y) / stretch) ** 2) / radius**2)


def splashes(random, count, nearest):
    """Blots, each with its spray and perhaps a run."""
    depth = np.zeros(X.shape)
    for angle in random.uniform(0, 2 * np.pi, count):
        reach, size = random.uniform(nearest, 1.15), random.uniform(0.03, 0.13)
        x, y = reach * np.cos(angle), reach * np.sin(angle)
        depth += drop(x, y, size)
        for dx, dy in random.normal(0, size * 1.3, (14, 2)):
            depth += drop(x + dx * 0.7, y + dy, random.uniform(0.004, 0.02))
        if random.random() < 0.6:
            run = random.uniform(0.1, 0.3)
            depth += 0.8 * drop(x, y - run, 0.016, run / 0.018) + 0.7 * drop(x, y - 1.8 * run, 0.018)
    return depth


def overlay(seed, count, nearest, haze):
    random = np.random.default_rng(seed)
    depth = splashes(random, count, nearest) * (1 + 0.22 * clouds(random, 9, 3))
    wet = np.clip((depth - 0.36) * 9, 0, 1) * np.clip(0.6 + depth * 0.3, 0, 0.92)
    mist = haze * np.clip((TO_EDGE + 0.05 * clouds(random, 40, 12) - 0.5) / 0.65, 0, 1) ** 1.6
    red = 0.5 - 0.2 * np.clip(depth, 0, 1.3) - 0.22 * mist
    channels = np.dstack([red, red * 0.04, red * 0.05, 1 - (1 - wet) * (1 - mist)])
    return Image.fromarray((np.clip(channels, 0, 1) * 255).round().astype(np.uint8))


@picture("overlays/blood_hit")
def hit():
    return overlay(1, count=22, nearest=0.5, haze=0.85)


@picture("overlays/blood_trap")
def trap():
    return overlay(2, count=12, nearest=0.85, haze=0.8)


@picture("overlays/blood_wounded")
def wounded():
    return overlay(3, count=5, nearest=1.0, haze=0.3)


@picture("stains/blood")
def stain():
    """A pool with its spray, to lie on floors and cloth."""
    random = np.random.default_rng(4)
    depth = sum(drop(x, y, size) for x, y, size in random.uniform((-0.4, -0.3, 0.2), (0.4, 0.3, 0.32), (6, 3)))
    for x, y in np.clip(random.normal(0, 0.42, (70, 2)), -0.9, 0.9):
        depth += drop(x, y, random.uniform(0.012, 0.05))
    depth *= 1 + 0.2 * clouds(random, 14, 4)
    red = 0.5 - 0.2 * np.clip(depth, 0, 1.2)
    channels = np.dstack([red, red * 0.08, red * 0.08, np.clip((depth - 0.3) * 5, 0, 1)])
    return Image.fromarray((np.clip(channels, 0, 1) * 255).round().astype(np.uint8)).resize((256, 256), Image.LANCZOS)
