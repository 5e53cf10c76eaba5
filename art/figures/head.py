"""Heads, sculpted as distance fields in a space of their own: the crown at z = 1 and the nose along +y."""

from dataclasses import dataclass

import numpy as np

from .paint import BLACK, line, mix, noise
from .shapes import X, around, blended, ramp, resample, ribbon, rigid, tube, unit


def egg(points, centre, radii):
    scaled = (points - np.float32(centre)) / np.float32(radii)
    reach = np.linalg.norm(scaled, axis=-1)
    return reach * (reach - 1) / (np.linalg.norm(scaled / np.float32(radii), axis=-1) + 1e-6)


def rod(points, start, end, radius):
    along, offset = np.float32(end) - np.float32(start), points - np.float32(start)
    return np.linalg.norm(offset - along * np.clip(offset @ along / (along @ along), 0, 1)[..., None], axis=-1) - radius


def melt(first, second, softness):
    return np.minimum(first, second) - np.maximum(softness - np.abs(first - second), 0) ** 2 / (4 * softness)


def carve(solid, hollow, softness):
    return -melt(-solid, hollow, softness)


@dataclass
class Mouth:
    height: float
    half_width: float
    gape: float
    smile: float

    def middle(self, x):
        return self.height + self.smile * np.minimum(np.abs(x), self.half_width * 1.2) ** 2 + 0.05 * x

    def opening(self, x):
        return self.gape * np.clip(1 - (x / self.half_width) ** 2, 0, 1) ** 0.6

    def distance(self, x, z):
        """From the edge of the lips, as seen from the front; negative between them."""
        return np.abs(z - self.middle(x)) - self.opening(x) + np.maximum(np.abs(x) - self.half_width * 0.95, 0)


@dataclass
class Head:
    """`forms` are the steps of the right half: (melt or carve, softness, egg or rod, its measures...)."""

    centre: tuple
    scale: float
    forms: list
    mouth: Mouth
    eye: tuple  # x, z, half width, half height

    def world(self, points):
        return np.asarray(points) * self.scale + self.centre

    def local(self, points):
        return (points - self.centre) / self.scale

    def flesh(self, points):
        half = np.float32(np.concatenate([np.abs(points[..., :1]), points[..., 1:]], -1))
        distance = np.float32(9)
        for join, softness, shape, *measures in self.forms:
            distance = join(distance, shape(half, *measures), softness)
        return distance

    def distance(self, points):
        x, y, z = np.moveaxis(points, -1, 0)
        return carve(self.flesh(points), np.maximum(self.mouth.distance(x, z), 0.42 - 1.2 * x * x - y), 0.03)

    @staticmethod
    def cast(field, origins, directions):
        """The outermost point of the field on each ray."""
        reach = np.full(origins.shape[:-1], 1.3)
        for _ in range(30):
            reach = reach - 0.85 * field(origins + directions * reach[..., None])
        return origins + directions * reach[..., None]

    def front(self, x, z):
        """The point of the face that is seen at (x, z) from ahead, were the mouth shut."""
        return self.cast(self.flesh, np.stack([x, 0 * x, z], -1), np.array((0, 1, 0)))

    def grid(self, count=281):
        """The whole head, with most of its points on the face."""
        even = np.linspace(-1, 1, count)
        turn, rise = np.meshgrid(np.pi * (0.36 * even + 0.64 * even**5), -np.pi / 2 * (0.62 * even + 0.38 * even**5))
        rays = np.stack([np.sin(turn) * np.cos(rise), np.cos(turn) * np.cos(rise), np.sin(rise)], -1)
        return self.world(self.cast(self.distance, rays * (0.15, 0, 0.55) + (0, 0.05, -0.2), rays))

    def hollows(self, surface):
        """1 on open skin, falling towards 0 in sockets and creases."""
        points = self.local(surface.points)
        room = [self.distance(points + surface.normals * step) / step for step in (0.05, 0.12, 0.25)]
        return np.clip(np.mean(room, 0), 0, 1)

    def weights(self):
        def jaw(*point):
            x, y, z = self.local(np.stack(point, -1)).T
            slack = 0.03 + 1.3 * np.maximum(np.abs(x) - self.mouth.half_width * 0.6, 0)
            return ramp((self.mouth.middle(x) - z) / slack, -1, 1) * ramp(y, -0.45, 0.1)

        return blended(rigid("Head"), rigid("Jaw"), jaw)

    def eye_grid(self, sign):
        """The part of an eyeball that shows between the lids."""
        x, z, width, height = self.eye
        out, angle = np.meshgrid((0, 0.55, 1), around(12), indexing="ij")
        across, up = out * np.sin(angle), out * np.cos(angle)
        points = self.front(sign * (x + width * across), z + height * (up * (1 - 0.25 * across**2) + 0.16 * across))
        points[..., 1] += 0.012 + 0.02 * (1 - out**2)
        return self.world(points)

    def eye_painter(self, white, iris, pupil):
        def painter(surface, look):
            points = self.local(surface.points)
            x, _, z = np.moveaxis(points, -1, 0)
            across, up = x - np.sign(x) * (self.eye[0] - 0.004), z - self.eye[1] - 0.014
            out = np.hypot(across, up)
            veins = line(noise(points, 22, 2), 0.14) * ramp(out, 0.05, 0.11)
            colour = mix(white, (0.55, 0.1, 0.07), 0.6 * veins + 0.75 * ramp(surface.v, 0.5, 1))
            colour = mix(colour, (0.2, 0.2, 0.15), 0.65 * ramp(out, 0.058, 0.048))
            colour = mix(colour, iris * (1 + 0.15 * noise(points, 70, 1))[..., None], ramp(out, 0.048, 0.036))
            colour = mix(colour, BLACK, ramp(out, pupil + 0.004, pupil - 0.002))
            colour = mix(colour, BLACK, ramp(surface.v + 3.5 * np.maximum(up, 0), 0.7, 1.1))
            return mix(colour, (1, 1, 1), line(np.hypot(across - 0.02, up - 0.022), 0.008))

        return painter

    def teeth(self, seed, count=10, missing=()):
        """Yields (grid, bone) for the crooked teeth of both jaws; `missing` counts on from the upper to the lower."""
        random = np.random.default_rng(seed)
        mouth = self.mouth
        for index in range(2 * count):
            bone, up = ("Head", 1) if index < count else ("Jaw", -1)
            x = mouth.half_width * 0.84 * (2 * (index % count) / (count - 1) - 1) + random.normal(0, 0.005)
            length = (0.035 + 0.75 * min(mouth.opening(x), 0.1)) * random.uniform(0.75, 1.25) * (1.05 + 0.1 * up)
            root = self.front(np.array(x), np.array(mouth.middle(x) + up * (mouth.opening(x) + 0.02))) - (0, 0.055, 0)
            tip = root + (random.normal(0, 0.012), 0.045 - 0.015 * up + random.normal(0, 0.008), -up * (length + 0.02))
            girth = mouth.half_width / count * random.uniform(0.85, 1.1)
            path = [(*root, girth * 0.8), (*(root * 0.4 + tip * 0.6), girth), (*tip, girth * random.uniform(0.2, 0.7))]
            if index not in missing:
                yield self.world(tube(path, 4, across=unit((2 * x, 1, 0)), flat=0.55)), bone

    def lock(self, path, across=X, rows=7):
        """A card of hair through (x, y, z, half width) points."""
        return self.world(ribbon(resample(path, rows), across))


def paint_tooth(surface, look):
    colour = mix((0.2, 0.09, 0.04), (0.76, 0.68, 0.47), ramp(surface.v + 0.25 * surface.noise(90), 0.1, 0.7))
    roundness = 0.45 + 0.55 * np.cos(np.pi * (surface.u - 0.5)) ** 6 + 0.25 * surface.noise(22, 1)
    return colour * roundness[..., None] * ramp(np.abs(surface.x), 0.15, 0.01)[..., None]
