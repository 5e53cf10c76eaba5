"""Her five skins, and the painters that dress her in one."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from .old_face import old_skin
from .paint import BLACK, BLOOD, cloth, line, mix, noise, spatter, wood
from .shapes import ramp

EMBER = (1.5, 0.45, 0.08)


def unmarked(colour, points):
    return colour


def crazed(colour, points):
    return mix(colour, BLACK, 0.7 * line(noise(points, 3.2, 3, seed=12), 0.03))


def slimed(colour, points):
    return mix(colour, (0.1, 0.2, 0.09), 0.85 * ramp(noise(points, (5, 5, 1.2), 4, seed=13), 0.2, 0.6))


def rouged(colour, points):
    x, _, z = np.moveaxis(points, -1, 0)
    return mix(colour, (0.75, 0.1, 0.1), 0.8 * ramp(np.hypot(np.abs(x) - 0.41, z + 0.22) + 0.02 * noise(points, 20),
                                                    0.15, 0.11))


def charred(colour, points):
    burn = ramp(noise(points, 1.6, 4, seed=14), -0.35, 0.25)
    return mix(mix(colour, (0.09, 0.075, 0.07), 0.9 * burn), EMBER, burn * line(noise(points, 4.5, 3, seed=15), 0.05))


@dataclass
class Look:
    skin: tuple
    bruise: tuple
    seep: tuple  # what runs from her eyes and mouth
    scarf: tuple
    flowers: tuple
    shawl: tuple
    check: tuple
    dress: tuple
    apron: tuple
    stripes: tuple
    blood: float
    blush: tuple = (0.55, 0.27, 0.25)
    mark: Callable = unmarked  # what has happened to her skin
    ruin: Callable = unmarked  # and to her clothes


FARM_WIFE = Look(skin=(0.83, 0.78, 0.68), bruise=(0.33, 0.23, 0.24), seep=(0.17, 0.05, 0.04), scarf=(0.4, 0.09, 0.08),
                 flowers=(0.7, 0.58, 0.4), shawl=(0.36, 0.37, 0.38), check=(0.17, 0.17, 0.2), dress=(0.28, 0.22, 0.18),
                 apron=(0.8, 0.75, 0.62), stripes=(0.3, 0.35, 0.44), blood=0.62)
WIDOW = Look(skin=(0.93, 0.93, 0.95), bruise=(0.27, 0.27, 0.34), seep=BLACK, scarf=(0.11, 0.11, 0.13),
             flowers=(0.3, 0.3, 0.34), shawl=(0.13, 0.12, 0.15), check=(0.27, 0.22, 0.33), dress=(0.11, 0.11, 0.12),
             apron=(0.17, 0.16, 0.19), stripes=(0.7, 0.7, 0.72), blood=0, blush=(0.6, 0.6, 0.68), mark=crazed)
DROWNED = Look(skin=(0.56, 0.73, 0.72), bruise=(0.13, 0.24, 0.33), seep=(0.03, 0.1, 0.07), scarf=(0.18, 0.34, 0.33),
               flowers=(0.45, 0.58, 0.48), shawl=(0.26, 0.38, 0.37), check=(0.13, 0.22, 0.2), dress=(0.17, 0.26, 0.3),
               apron=(0.52, 0.64, 0.56), stripes=(0.27, 0.38, 0.3), blood=0, blush=(0.3, 0.36, 0.55), mark=slimed,
               ruin=slimed)
MIDSUMMER = Look(skin=(0.95, 0.85, 0.74), bruise=(0.45, 0.26, 0.3), seep=(0.5, 0.03, 0.04), scarf=(0.92, 0.89, 0.8),
                 flowers=(0.75, 0.13, 0.15), shawl=(0.7, 0.13, 0.12), check=(0.15, 0.36, 0.2), dress=(0.15, 0.28, 0.58),
                 apron=(0.92, 0.74, 0.2), stripes=(0.7, 0.15, 0.12), blood=0.45, mark=rouged)
BURNT = Look(skin=(0.72, 0.5, 0.4), bruise=(0.3, 0.09, 0.06), seep=(0.08, 0.03, 0.02), scarf=(0.3, 0.24, 0.2),
             flowers=(0.5, 0.25, 0.1), shawl=(0.36, 0.27, 0.2), check=(0.15, 0.12, 0.1), dress=(0.2, 0.16, 0.14),
             apron=(0.56, 0.47, 0.36), stripes=(0.3, 0.2, 0.14), blood=0, mark=charred, ruin=charred)
SKINS = [FARM_WIFE, WIDOW, DROWNED, MIDSUMMER, BURNT]


def worn(surface, look, colour, **fabric):
    return cloth(surface, look.ruin(colour * np.ones_like(surface.points), surface.points * 2), **fabric)


def paint_scarf(surface, look):
    row = np.floor(surface.v * 6)
    across, down = (surface.u * 20 + row / 2) % 1 - 0.5, surface.v * 6 % 1 - 0.5
    petals = 0.2 + 0.06 * np.cos(5 * np.arctan2(across, down) + row) - np.hypot(across, down)
    print_left = ramp(surface.noise(30), -0.9, 0.5) * (surface.v > 0.33)
    colour = mix(look.scarf, look.flowers, 0.7 * ramp(petals, 0, 0.04) * (petals < 0.16) * print_left)
    colour = mix(colour, look.flowers, 0.55 * (line(surface.v - 0.23, 0.008) + line(surface.v - 0.27, 0.005)))
    return worn(surface, look, colour, drape=(6, 24, 5)) * (0.15 + 0.85 * ramp(surface.v, 0.1, 0.19))[..., None]


def paint_knot(surface, look):
    return worn(surface, look, look.scarf, drape=(40, 20, 9))


def paint_shawl(surface, look):
    colour = look.shawl
    for diagonal in (surface.x + surface.z, surface.x - surface.z):
        colour = mix(colour, look.check, 0.45 * ramp(np.sin(diagonal * 30 + surface.noise(5, 1)), 0.1, 0.4))
    fringe = ramp(surface.v, 0.86, 0.89) * ramp(np.sin(surface.u * 620 + 3 * surface.noise(20)), -0.4, 0.4)
    overlap = surface.x - 0.45 * (surface.z - 2.2)
    fold = (surface.y > 0.1) * ramp(overlap, 0.07, 0) * (overlap > 0)
    return worn(surface, look, mix(colour, BLACK, 0.8 * np.maximum(fringe, fold)), drape=(9, 9, 2.5))


def paint_dress(surface, look):
    hem = line(surface.z - 0.52, 0.018) + line(surface.z - 0.59, 0.008)
    return worn(surface, look, mix(look.dress, look.scarf, hem))


def paint_apron(surface, look):
    bands = np.sin(surface.u * 2 * np.pi * 9)
    colour = mix(look.apron, look.stripes, 0.7 * ramp(bands, 0.55, 0.75) + 0.4 * line(bands + 1, 0.05))
    colour = mix(colour, look.scarf, ramp(surface.v, 0.06, 0.05))
    wiped = look.blood * line(np.hypot(surface.x - 0.05, (surface.z - 1.1) * 0.55), 0.33)
    return worn(surface, look, mix(colour, BLOOD, spatter(surface, wiped * 1.2)), dirt=0.4)


def paint_limb(surface, look):
    sinews = surface.noise((55, 55, 5), 2)
    colour = look.ruin(old_skin(surface.points * 4, look), surface.points * 4) * (0.85 + 0.15 * sinews)[..., None]
    return surface.lit(colour * 1.15, 0.006 * sinews)


def paint_neck(surface, look):
    return paint_limb(surface, look) * 0.55


def paint_finger(surface, look):
    colour = mix(paint_limb(surface, look), look.bruise, 0.6 * line(surface.v - 0.5, 0.05))
    return mix(colour, look.seep, ramp(surface.v + 0.1 * surface.noise(60), 0.6, 0.9))


def paint_beater(surface, look):
    """A laundry beater, chip-carved as a courting gift once."""
    across, along = (surface.u * 2 % 1 - 0.5) * 0.26, (surface.v - 0.62) * 1.1
    out = np.hypot(across, along)
    carving = line(out - 0.075, 0.006) + (out < 0.068) * ramp(np.cos(6 * np.arctan2(across, along)), 0.3, 0.7)
    colour = wood(surface, (0.62, 0.5, 0.35), grain=(70, 8, 8)) * (1 - 0.55 * carving)[..., None]
    return mix(colour, BLOOD, spatter(surface, ramp(surface.v, 0.5, 1) * 0.85))
