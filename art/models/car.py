"""The parts of the car that move. Each hangs on a marker of furniture/car.py."""

import numpy as np

from furniture import car
from furniture.joinery import knob
from kit import model

from .doors import passable_in_motion


@model("car/bonnet", size=car.BONNET)
@model("car/boot", size=car.BOOT)
def lid(m, size):
    """Hinged at the origin, and lying along +z."""
    width, length = size

    def point(u, v):
        across = 2 * u - 1
        return across * width / 2, 0.26 * (1 - across ** 4) * (1 - v ** 6), (v ** 0.6 if v else 0) * length

    m.surface("enamel", point, (6, 5), tint=car.PAINT)
    m.surface("rust", lambda u, v: np.subtract(point(1 - u, v), (0, 0.02, 0)), (6, 5), tint=0.7)
    m.tube("steel", [point(0.5, v) for v in (0.2, 0.4, 0.6, 0.8, 1)], 0.03, sides=4)
    m.box("steel", (0.45, 0.07, 0.08), (0, 0.12, length - 0.06))
    passable_in_motion(m, (width, 0.24, length), (0, 0.12, length / 2))


@model("car/door")
def loose_door(m):
    car.door(m)


@model("car/bumper")
def front_bumper(m):
    car.bumper(m)
    m.collider((3.3, 0.24, 0.24))
    m.collider((3.7, 0.5, 0.7), isTrigger=True)


@model("car/glove_box")
def glove_box_lid(m):
    width, height = car.GLOVE_BOX
    m.box("enamel", (width, height, 0.04), (0, height / 2, 0.02), tint=car.PAINT, solid=True)
    knob(m, (0, height - 0.1, 0.04), "steel", 0.045)
