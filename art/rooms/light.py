"""Lights a room: gathers its lamps, has Cycles measure them, and smooths the answer."""

import os
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import sparse, spatial

from kit import MATERIALS, run_blender
from kit.materials import colour
from kit.space import moved, rotation, unit

from .plan import SIDES

MOON = colour("#8fb0f5")
WATTS = 4 * np.pi ** 2
AMBIENT = "#3a4050"
EXPOSURE = 4.2
BURIED = 0.25  # A point is inside something if this share of its rays meet the back of a face.
SIDES_OF_A_PROBE = np.array([(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)], float)


@dataclass(frozen=True)
class Quality:
    texels_per_unit: float
    samples: int


DRAFT, FINAL = Quality(3, 24), Quality(9, 96)


@dataclass
class Lamp:
    at: np.ndarray
    colour: np.ndarray
    power: float
    radius: float
    aim: tuple = (0, -1, 0)
    cone: float = 0


def moonbeam(target, towards_moon, distance, brightness, cone):
    towards_moon = unit(np.array(towards_moon, float))
    return Lamp(target + distance * towards_moon, MOON, brightness * WATTS * distance ** 2, distance / 160,
                -towards_moon, cone)


def lamps_of(room, model):
    lamps = [Lamp(light.at, light.colour, light.power, light.radius) for light in model.lights]
    if room.outdoors:
        return lamps + [moonbeam(np.mean(room.volume(), axis=0), room.get("moon"), 400, 0.16, 60)]
    for window in room.windows + [opening for opening in room.openings if opening.kind == "sash"]:
        middle = np.array(window.point(window.middle, sum(window.heights) / 2))
        facing, area = rotation(SIDES[window.side][2]), np.ptp(window.span) * np.ptp(window.heights)
        lamps.append(moonbeam(middle, facing @ (0.35, 0.62, -1), 24, 0.75, 13))
        lamps.append(Lamp(middle + facing @ (0, 0, 1.9), MOON, 0.5 * area, 0.6))
    return lamps


def scenery(models, shut_gaps):
    """What light meets, as the bake wants it. A paint's fourth number says whether the face has an inside."""
    triangles, paints, shades = [], [], []
    for model in models:
        for node, matrix in model.root.walk():
            for face in node.faces:
                look, pieces = MATERIALS[face.material], list(moved(matrix, face.points)[np.array(face.triangles())])
                if face.material == "lampshade":
                    shades += pieces
                elif not (look.glows or look.cutout or look.alpha < 1):
                    triangles += pieces
                    paints += [(*look.mean_colour() * face.tints.mean(axis=0), not look.two_sided)] * len(pieces)
    for gap in shut_gaps:
        a, b, c, d = (gap.point(gap.span[i], gap.heights[j]) for i, j in [(0, 0), (1, 0), (1, 1), (0, 1)])
        triangles += [(a, b, c), (a, c, d)]
        paints += [(0.15, 0.1, 0.07, False)] * 2
    return {"triangles": np.array(triangles), "paints": np.array(paints, float),
            "shades": np.reshape(shades, (-1, 3, 3))}


def measure(surroundings, lamps, points, normals, samples):
    job = {f"lamp_{key}": np.array([getattr(lamp, key) for lamp in lamps], float) for key in Lamp.__annotations__}
    with tempfile.TemporaryDirectory() as folder:
        question, answer = Path(folder, "job.npz"), Path(folder, "answer.npz")
        np.savez(question, points=points, normals=normals, samples=samples, **surroundings, **job)
        run_blender(Path(__file__).with_name("cycles.py"), question, answer, threads=os.environ.get("BAKE_THREADS", 0))
        return dict(np.load(answer))


def blended(room, direct, bounced, occlusion):
    """Adds a glimmer that no lamp gives, so that no corner is black, and rounds off the glare beside a lamp."""
    openness = np.clip(1 - occlusion, 0, 1)[:, None]
    glimmer = colour(room.get("ambient", AMBIENT)) * (0.15 + 1.1 * openness ** 2)
    light = EXPOSURE * (direct * (0.5 + 0.5 * openness) + bounced) + glimmer
    return light / (1 + light.max(axis=1, keepdims=True) / 3.2)


def smoothed(room, measured, points, normals, texel):
    """Blurs between near points that face the same way, whichever faces they are on. Buried points only receive."""
    places, open_air = np.hstack([points, normals * 4 * texel]), np.flatnonzero(measured["inside"] < BURIED)
    distances, nearest = spatial.cKDTree(places[open_air]).query(places, k=12, workers=2)
    # What lies behind a face counts as far off, or the dark inside a wardrobe would seep through its side.
    behind = np.einsum("ijk,ik->ij", points[open_air[nearest]] - points[:, None], normals)
    distances = np.hypot(distances, 6 * behind)
    distances -= distances.min(axis=1, keepdims=True)

    def blur(values, radius, times):
        weights = np.exp(-(distances / (radius * texel)) ** 2 / 2)
        weights /= weights.sum(axis=1, keepdims=True)
        mix = sparse.csr_matrix((weights.ravel(), open_air[nearest].ravel(), np.arange(0, weights.size + 1, 12)),
                                (len(points), len(points)))
        for _ in range(times):
            values = mix @ values
        return values

    return blended(room, blur(measured["direct"], 1, 2), blur(measured["bounced"], 2, 14),
                   blur(measured["occlusion"], 2, 4))


def stains(room, points, normals):
    """Damp and soot. They are painted into the light, where they never repeat."""
    random = np.random.default_rng(7)

    def noise(scale):
        waves = random.normal(size=(3, 24)) * np.geomspace(1, 7, 24)
        strengths = np.geomspace(1, 0.22, 24)
        return np.sin(points / scale @ waves + random.uniform(0, 7, 24)) @ strengths / 2

    upright = 1 - np.abs(normals[:, 1])
    height = (points[:, 1] - room.floor) / room.height
    damp = 0.75 * noise(np.array([2.2, 3.4,
                                  2.2])) + upright * (0.35 * noise(np.array([0.6, 7, 0.6])) + 3.2 * (height - 0.5) ** 2)
    amount = np.clip((damp - 0.55) * 1.3, 0, 1) * 0.7 + 0.3 * np.exp(-((damp - 0.75) / 0.09) ** 2)
    return 1 - room.get("damp", 0.6) * amount[:, None] * (1 - colour("#76807c" if room.outdoors else "#94805c"))


class Probes:
    """The grid of places at which moving things take their light."""

    REPEATS = 3  # They get no blur, so each is measured several times.

    def __init__(self, room):
        low = np.array([room.x[0] + 0.9, room.floor + 0.6, room.z[0] + 0.9])
        high = np.array([room.x[1] - 0.9, room.floor + min(room.height - 0.7, 4.6), room.z[1] - 0.9])
        self.count = np.maximum(2, np.round((high - low) / (3.2 if room.outdoors else 2)).astype(int) + 1)
        self.low, self.spacing = low, (high - low) / (self.count - 1)
        self.places = low + self.spacing * np.indices(self.count).reshape(3, -1).T
        self.points = np.repeat(self.places, 6 * self.REPEATS, axis=0)
        self.normals = np.tile(np.repeat(SIDES_OF_A_PROBE, self.REPEATS, axis=0), (len(self.places), 1))

    def picture(self, room, measured):
        mean = {key: values.reshape(-1, self.REPEATS, *values.shape[1:]).mean(axis=1)
                for key, values in measured.items()}
        light = blended(room, mean["direct"], mean["bounced"], mean["occlusion"] / 2).reshape(-1, 6, 3)
        light = 0.75 * light + 0.25 * light.mean(axis=1, keepdims=True)
        free = np.flatnonzero(mean["inside"].reshape(-1, 6).mean(axis=1) < BURIED / 2)
        light = light[free[spatial.cKDTree(self.places[free]).query(self.places)[1]]]
        across, up, deep = self.count
        return light.reshape(across, up, deep, 6, 3).transpose(2, 1, 0, 3, 4).reshape(deep * up, across * 6, 3)


def encoded(light):
    return Image.fromarray((np.clip(light / 4, 0, 1) ** (1 / 2.2) * 255).round().astype(np.uint8))
