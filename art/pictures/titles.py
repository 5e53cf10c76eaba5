"""The tally under a day's title, smeared on with a finger. The upper half is left clear for the words."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from . import picture

WIDTH, HEIGHT = 640, 320
Y, X = np.mgrid[0:HEIGHT, 0:WIDTH]
TOP, BOTTOM, SPACING = 222, 296, 27


def smear(start, end, width):
    """Thick where the finger lands, and thinning as it runs dry."""
    way = np.subtract(end, start)
    along = np.clip(((X - start[0]) * way[0] + (Y - start[1]) * way[1]) / (way @ way), 0, 1)
    aside = np.hypot(X - start[0] - along * way[0], Y - start[1] - along * way[1])
    return np.exp(-((aside / (width * (1 - 0.55 * along))) ** 2))


def tally(count):
    random = np.random.default_rng(7)
    grain = gaussian_filter(random.normal(size=X.shape), (5, 1))
    places = [0, 1, 2, 3, None, 5][:count]
    left = (WIDTH - SPACING * max(place or 0 for place in places)) / 2
    depth = np.zeros(X.shape)
    for place in places:
        if place is None:
            ends = [(left - 18, BOTTOM - 20), (left + 3 * SPACING + 22, TOP + 16)]
        else:
            ends = [(left + place * SPACING, TOP), (left + place * SPACING, BOTTOM)]
        depth = np.maximum(depth, smear(*(ends + random.normal(0, 2.5, (2, 2))), 7))
    depth *= 1 + 0.2 * grain / grain.std()
    red = 0.45 + 0.25 * np.clip(depth, 0, 1)
    channels = np.dstack([red, red * 0.09, red * 0.09, np.clip((depth - 0.3) * 4, 0, 1)])
    return Image.fromarray((channels * 255).round().astype(np.uint8))


for day in range(1, 7):
    picture(f"titles/tally_{day}")(lambda day=day: tally(day))
