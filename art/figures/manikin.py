"""A dressmaker's manikin on a turned stand, with a cracked plaster head that can turn on its neck."""

import numpy as np

from .figure import Figure
from .head import Head, Mouth
from .ossmira import FORMS
from .paint import BLACK, cloth, line, mix, noise, wood
from .shapes import around, loft, ramp, resample, tube

HEAD = Head((0, 0.02, 2.68), 0.21, FORMS, Mouth(height=-0.57, half_width=0.2, gape=0.004, smile=1.5),
            (0.29, 0.03, 0.15, 0.085))


def paint_head(surface, look):
    points = HEAD.local(surface.points)
    x, y, z = np.moveaxis(points, -1, 0)
    side, ahead = np.abs(x), y > 0.2
    eye_x, eye_z, width, height = HEAD.eye
    lids, iris = np.hypot((side - eye_x) / width, (z - eye_z) / height), np.hypot(side - eye_x, z - eye_z)
    colour = mix((0.88, 0.81, 0.7), (0.45, 0.36, 0.25), 0.5 * ramp(noise(points, 3, 4), -0.2, 1))
    for paint, where in (((0.75, 0.35, 0.3), 0.5 * line(np.hypot(side - 0.38, z + 0.3), 0.15)),
                         ((0.5, 0.07, 0.07), ramp(np.hypot(x / 0.17, (z - HEAD.mouth.middle(x)) / 0.06), 1.05, 0.9)),
                         (BLACK, line(HEAD.mouth.distance(x, z), 0.012) + ramp(lids, 1.3, 1.1)),
                         (BLACK, line(z - 0.3 + 2.5 * (side - 0.3) ** 2, 0.012) * (np.abs(side - 0.3) < 0.18)),
                         ((1, 1, 0.92), ramp(lids, 1, 0.9)), ((0.25, 0.4, 0.5), ramp(iris, 0.065, 0.055)),
                         (BLACK, ramp(iris, 0.032, 0.025))):
        colour = mix(colour, paint, where * ahead)
    broken = np.hypot(x + 0.33, (z - 0.1) * 0.8) + 0.12 * noise(points, 5, 2)
    cracks = line(noise(points, 2.6, 3, seed=2), 0.03) * ramp(broken, 1.1, 0.3)
    bob = ramp(z + 0.7 * side + 0.03 * np.sin(x * 22), 0.72, 0.74) + ramp(y, 0.12, 0.1) * (z > -0.45)
    colour = mix(colour, (0.2, 0.13, 0.08) * (1 + 0.3 * np.sin(z * 26 + 2 * np.sin(y * 9)))[..., None], bob)
    colour = surface.lit(colour, gloss=0.2)
    # Round the hole the paint has flaked off the plaster, whose broken edge shows its thickness; inside, the shell's
    # lower wall catches what light comes in over the rim.
    flaked = ramp(broken + 0.09 * noise(points, 14, 2, seed=3), 0.42, 0.34) * ahead
    plaster = (0.74, 0.74, 0.72) * (1 + 0.14 * noise(points, 45, 2, seed=4))[..., None]
    colour = mix(colour, surface.lit(plaster), flaked)
    rim = ramp(broken, 0.3, 0.26) * ahead
    colour = mix(colour, surface.lit(mix(plaster, (1, 1, 0.97), 0.6)), rim)
    inside = mix((0.3, 0.24, 0.19), BLACK, ramp(z, -0.2, 0.2))
    colour = mix(colour, mix(inside, BLACK, line(broken - 0.235, 0.025)), ramp(broken, 0.25, 0.235) * ahead)
    return mix(colour, BLACK, cracks * (1 - rim))


def paint_form(surface, look):
    seams = line(np.sin(surface.u * 8 * np.pi), 0.05) + line(surface.z - 1.72, 0.008)
    along = surface.z - 1.95
    gash = np.abs(surface.x - 0.5 * along) + 0.012 * surface.noise(40) - 0.03 * (1 - (along / 0.2) ** 2)
    colour = mix((0.8, 0.72, 0.57), (0.25, 0.18, 0.12), 0.8 * seams)
    straw = mix(BLACK, (0.55, 0.42, 0.17), surface.noise((150, 20, 40)))
    return cloth(surface, mix(colour, straw, ramp(gash, 0.004, 0) * (surface.y > 0)), drape=(3, 3, 2))


def paint_stand(surface, look):
    return wood(surface, (0.3, 0.19, 0.11))


def build():
    figure = Figure("Manikin")
    form = resample([(2.42, 0, 0.06, 0.06), (2.3, 0, 0.33, 0.14), (2.05, 0.04, 0.29, 0.24), (1.72, 0, 0.18, 0.14),
                     (1.42, -0.02, 0.32, 0.23), (1.15, -0.02, 0.35, 0.25)], 11)
    figure.add("Body", loft([*form, (1.15, 0, 0, 0)], around(14)), None, paint_form)
    post = ((1.16, 0.04), (0.85, 0.035), (0.72, 0.075), (0.62, 0.035), (0.42, 0.08), (0.28, 0))
    figure.add("Body", tube([(0, 0, *ring) for ring in post], 6), None, paint_stand)
    figure.add("Body", tube([(0, 0, 2.38, 0.06), (0, 0, 2.58, 0.05)], 6), None, paint_stand)
    for angle in around(3)[:3]:
        out = np.array((np.sin(angle), np.cos(angle), 0))
        leg = [(*(out * reach + (0, 0, z)), 0.035)
               for reach, z in ((0.03, 0.42), (0.22, 0.33), (0.34, 0.08), (0.48, 0.03))]
        figure.add("Body", tube(leg, 4, across=(out[1], -out[0], 0)), None, paint_stand)
    figure.node("Head", pivot=(0, 0, 2.52))
    figure.add("Head", HEAD.grid(), None, paint_head, detail=3, triangles=500)
    return figure.finish()


CLIPS = {}
