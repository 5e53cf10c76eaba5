"""The sculpture and the skin of a starved old face."""

import numpy as np

from .head import carve, egg, melt, rod
from .paint import BLACK, line, mix, noise, strokes
from .shapes import ramp

EYE = (0.285, 0.1, 0.128, 0.088)
FORMS = [
    (melt, 0.1, egg, (0, -0.1, 0.35), (0.65, 0.82, 0.68)),  # skull
    (melt, 0.15, egg, (0, 0.18, -0.25), (0.5, 0.52, 0.74)),
    (melt, 0.15, rod, (0.44, -0.1, -0.5), (0.1, 0.5, -1.04), 0.11),  # jaw
    (melt, 0.16, egg, (0, 0.58, -1.06), (0.15, 0.16, 0.14)),  # chin
    (melt, 0.08, egg, (0, 0.44, -0.62), (0.42, 0.33, 0.33)),  # muzzle
    (carve, 0.16, egg, (0.66, 0.42, -0.5), (0.2, 0.3, 0.28)),  # sunken cheek
    (carve, 0.14, egg, (0.76, 0.35, 0.35), (0.17, 0.25, 0.25)),  # temple
    (melt, 0.1, egg, (0.41, 0.49, -0.15), (0.18, 0.18, 0.125)),  # cheekbone
    (melt, 0.1, rod, (0.47, 0.42, -0.11), (0.57, 0.05, -0.02), 0.07),
    (carve, 0.09, egg, (0.29, 0.72, 0.11), (0.2, 0.22, 0.17)),  # socket
    (melt, 0.1, rod, (0.09, 0.68, 0.24), (0.4, 0.53, 0.35), 0.06),  # brow
    (melt, 0.04, egg, (0.285, 0.43, 0.1), (0.18, 0.15, 0.15)),  # lids
    (melt, 0.07, rod, (0, 0.66, 0.18), (0, 0.88, -0.07), 0.048),  # nose
    (melt, 0.05, rod, (0, 0.87, -0.07), (0, 0.96, -0.28), 0.058),
    (melt, 0.08, rod, (0, 0.7, -0.1), (0, 0.84, -0.28), 0.07),
    (melt, 0.04, egg, (0.095, 0.76, -0.29), (0.07, 0.095, 0.06)),
    (melt, 0.06, rod, (0.2, 0.63, -0.24), (0.42, 0.49, -0.41), 0.05),  # the fold of the grin
]


def creases(mouth, random):
    """The deep lines and the fine ones of half a face."""
    corner = mouth.half_width
    deep = [[(0.13, -0.2), (0.24, -0.33), (corner + 0.03, -0.44), (corner + 0.06, -0.6), (corner - 0.07, -0.85)],
            [(0.03, 0.18), (0.045, 0.35), (0.08, 0.56)], [(0.12, 0.04), (0.22, -0.06), (0.36, -0.07), (0.49, 0.04)],
            [(0.13, 0.12), (0.22, 0.21), (0.36, 0.235), (0.47, 0.13)], [(0.11, -0.03), (0.25, -0.15), (0.44, -0.14)],
            [(-0.05, -0.9), (0.12, -0.92), (0.22, -1.05)], [(0.52, -0.22), (0.5, -0.5), (0.38, -0.85)]]
    for z in (0.46, 0.55, 0.63, 0.72):
        deep.append([(x, z + lift + random.normal(0, 0.008))
                     for x, lift in ((-0.08, -0.03), (0.1, -0.02), (0.3, 0.045), (0.52, 0))])
    fine = [[(0.42, 0.1 + 0.04 * fan), (0.52, 0.1 + 0.12 * fan), (0.62, 0.07 + 0.25 * fan)]
            for fan in np.linspace(-1.2, 1, 7)]
    for x in np.linspace(0.02, corner, 9):
        for up in (1, -1):
            lip = mouth.middle(x) + up * (mouth.opening(x) - 0.02)
            fine.append([(x, lip), (x * (1.05 - 0.15 * up) + random.normal(0, 0.012),
                                    lip + up * random.uniform(0.1, 0.2))])
    for _ in range(26):
        x, z = random.uniform(0.18, 0.55), random.uniform(-0.9, -0.05)
        lean = ramp(z, -0.6, -0.1) * 0.16 - 0.04
        fine.append([(x, z), (x + lean * 0.7 + 0.02, z - 0.08), (x + lean, z - random.uniform(0.16, 0.3))])
    for _ in range(16):
        x, z = random.uniform(-0.05, 0.35), random.uniform(0.38, 0.85)
        fine.append([(x, z), (x + 0.12, z + 0.025), (x + 0.26, z + random.normal(0, 0.02))])
    fine += [[(-0.03, z), (0.05, z + 0.005), (0.12, z - 0.05)] for z in (0.04, 0.1, 0.15)]
    fine += [[(x, -0.94), (x + 0.025, -1.05), (x * 0.8, -1.2)] for x in (0.005, 0.06, 0.11, 0.16)]
    return deep, fine


def old_skin(points, look):
    """Blotched, veined skin, at the scale of a head's own space."""
    colour = look.skin * (1 + 0.07 * noise(points, 9, 4) + 0.035 * noise(points, 70, 1))[..., None]
    colour = mix(colour, look.bruise, 0.35 * ramp(noise(points, 2.6, 4, seed=3), 0, 1))
    colour = mix(colour, (0.3, 0.2, 0.12), 0.55 * ramp(noise(points, 11, 3, seed=4), 0.68, 0.9))
    veins = 0.4 * line(noise(points, 4, 3, seed=8), 0.035) * ramp(noise(points, 2, 1), 0, 0.5)
    return mix(colour, (0.2, 0.25, 0.33), veins)


def face_painter(head):
    def painter(surface, look):
        points = head.local(surface.points)
        x, y, z = np.moveaxis(points, -1, 0)
        ahead, side = ramp(y, -0.1, 0.2), np.abs(x)
        wobble = (side + 0.014 * noise(points, 7, 3, seed=1), z + 0.018 * noise(points, 5, 3, seed=2))
        deep, fine = creases(head.mouth, np.random.default_rng(3))
        furrows, folds = strokes(*wobble, deep, 0.011) * ahead, strokes(*wobble, deep, 0.04) * ahead
        lines = strokes(*wobble, fine, 0.008) * ahead
        crepe = line(noise(points, (20, 14, 26), 2), 0.16)
        socket = np.hypot((side - EYE[0] + 0.01) / 0.25, (z - EYE[1] + 0.005) / 0.21) + 0.1 * noise(points, 10)
        lips = head.mouth.distance(x, z)
        hollows = head.hollows(surface)

        colour = mix(old_skin(points, look), look.bruise, 0.9 * ramp(socket, 1.45, 0.6) * ahead + 0.9 * (1 - hollows))
        colour = mix(colour, look.bruise, 0.75 * line(np.hypot(side - 0.52, (z + 0.5) * 0.6), 0.15))
        colour = mix(colour, look.blush, 0.35 * line(np.hypot(x, z + 0.27), 0.13) * ahead)
        colour = look.mark(colour, points)
        tears = ramp(noise(points, (26, 0, 1.6), 2, seed=9) + ramp(z, -0.55, 0.05), 0.55, 1.2) * line(side - 0.3, 0.11)
        colour = mix(colour, look.seep, 0.8 * tears * (z < EYE[1]) * ahead)
        colour = mix(colour, BLACK, 0.93 * ramp(socket, 1.1, 0.5) * ahead)
        dribble = ramp(noise(points, (18, 0, 1.5), 2, seed=11) + ramp(lips, 0.7, 0), 0.7, 1.2) * ramp(side, 0.36, 0.2)
        stained = 0.8 * dribble * (z < head.mouth.middle(x)) + 0.9 * ramp(lips, 0.075, 0.015)
        colour = mix(colour, look.seep, stained * ahead)
        colour = colour * (1 - 0.55 * furrows - 0.15 * folds - 0.38 * lines - 0.07 * crepe)[..., None]
        relief = -(0.02 * folds + 0.006 * furrows + 0.005 * lines + 0.0012 * crepe) * head.scale
        colour = surface.lit(colour * ((0.55 + 0.55 * hollows) * (1 - 0.25 * ramp(z, -0.7, -1.1)))[..., None], relief,
                             gloss=0.13)
        nostrils = ramp(np.hypot(side - 0.08, (z + 0.345) * 1.6), 0.06, 0.03)
        return mix(colour, BLACK, np.maximum(ramp(lips, 0.018, 0.004), nostrils) * ramp(y, 0, 0.1))

    return painter
