"""What textures are painted with. Every picture is SIZE pixels square, from 0 to 1, and tiles in both directions."""

import zlib

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage, spatial

SIZE = 512
Y, X = np.mgrid[0:SIZE, 0:SIZE] / SIZE
TEXTURES = {}


def texture(function):
    """Registers a function of a Brush as the maker of assets/textures/<its name>.jpg."""
    TEXTURES[function.__name__] = function
    return function


def rgb(code):
    return np.frombuffer(bytes.fromhex(code[1:]), np.uint8) / 255


def mix(under, over, amount):
    """`over` laid on `under`; either may be a picture or "#rrggbb"."""
    under, over = (rgb(layer) if isinstance(layer, str) else layer for layer in (under, over))
    return under + (over - under) * np.clip(np.broadcast_to(amount, X.shape), 0, 1)[..., None]


def shaded(picture, light):
    return (rgb(picture) if isinstance(picture, str) else picture) * light[..., None]


def ramp(values, low, high):
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def blur(values, radius):
    return ndimage.gaussian_filter(values.astype(float), radius, mode="wrap")


def relief(height, strength=1):
    """The light on a bumpy surface, lit from above and a little to the left."""
    return 1 + strength * (height - np.roll(height, (2, 1), axis=(0, 1)))


def to_line(values, count):
    """The distance in pixels to the nearest of `count` evenly spaced lines."""
    return np.abs((values * count + 0.5) % 1 - 0.5) * SIZE / count


def stencil(draw_motif, columns, rows, staggered=True):
    """A motif repeated over the picture. `draw_motif` is given a Pen whose unit is the width of one column."""
    scale = 3
    sheet = Image.new("L", (SIZE * scale, SIZE * scale))
    for column in range(-1, columns + 1):
        for row in range(-1, rows + 1):
            centre = np.array([(column + 0.5) / columns, (row + 0.5 + 0.5 * (staggered and column % 2)) / rows])
            draw_motif(Pen(ImageDraw.Draw(sheet), centre * SIZE * scale, SIZE * scale / columns))
    return np.asarray(sheet.resize((SIZE, SIZE), Image.LANCZOS)) / 255


class Pen:
    """Draws about a centre, with y up and angles in degrees clockwise from straight up."""

    def __init__(self, draw, centre, unit):
        self.draw, self.centre, self.unit = draw, centre, unit

    def _pixels(self, points):
        return [tuple(self.centre + np.array((x, -y)) * self.unit) for x, y in points]

    def shape(self, points, ink=255):
        self.draw.polygon(self._pixels(points), fill=ink)

    def line(self, points, width, ink=255):
        self.draw.line(self._pixels(points), fill=ink, width=max(1, round(width * self.unit)), joint="curve")

    def dot(self, at, radius, ink=255):
        angles = np.linspace(0, 2 * np.pi, 20)
        self.shape(np.column_stack([np.cos(angles), np.sin(angles)]) * radius + at, ink)

    def leaf(self, root, angle, length, width, bend=0, ink=255):
        along = np.array([np.sin(np.radians(angle)), np.cos(np.radians(angle))])
        across = np.array([along[1], -along[0]])
        steps = np.linspace(0, 1, 9)
        self.shape([root + along * length * t + across
                    * (side * width / 2 * np.sin(np.pi * t ** 1.3) + bend * length * t * t)
                    for side in (1, -1) for t in steps[::side]], ink)

    def flower(self, at, radius, petals=6, ink=255):
        for i in range(petals):
            self.leaf(np.array(at), 360 * i / petals, radius, radius * 3.6 / petals, ink=ink)


class Brush:
    """The random part of one texture, seeded by its name."""

    def __init__(self, name):
        self.random = np.random.default_rng(zlib.crc32(name.encode()))

    def noise(self, width, height=None, roughness=1.5):
        """Cloudy noise with a deviation of 1, whose largest features are about this many pixels across."""
        waves = np.fft.fftfreq(SIZE)
        frequency = np.hypot(waves[None, :] * width, waves[:, None] * (height or width)) * 2
        spectrum = np.fft.fft2(self.random.normal(size=X.shape)) / (1 + frequency ** 2) ** (1.75 - roughness / 2)
        values = np.fft.ifft2(spectrum).real
        return (values - values.mean()) / values.std()

    def per_cell(self, cells):
        """One random number from -1 to 1 for each numbered cell."""
        return self.random.uniform(-1, 1, 4096)[cells.astype(int) % 4096]

    def pebbles(self, columns, rows, jitter=0.45, wobble=0):
        """Irregular cells: the number of each pixel's cell, and its distance in pixels from the cell's edge."""
        grid = np.array([(column + 0.5 * (row % 2), row) for row in range(rows) for column in range(columns)], float)
        box = np.array([columns, rows])
        seeds = (grid + self.random.uniform(-jitter, jitter, grid.shape)) % box
        places = np.stack([X + wobble * self.noise(40) / SIZE, Y + wobble * self.noise(40) / SIZE], axis=2)
        distances, cells = spatial.cKDTree(seeds, boxsize=box).query(places * box % box, k=2)
        return cells[..., 0], (distances[..., 1] - distances[..., 0]) * SIZE / (columns + rows)

    def age(self, picture, amount=1):
        """Years of grime: soft, even, and with no blot that the eye would see repeat."""
        damp = ramp(self.noise(70, 140, roughness=1.8), -1, 3)
        picture = mix(picture, picture * rgb("#b49c78"), 0.3 * amount * damp)
        return shaded(picture,
                      1 + amount * (0.025 * self.noise(10, 170) + 0.025 * self.noise(14) + 0.015 * self.noise(1.5)))
