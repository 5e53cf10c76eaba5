"""The night, as seen through a window and overhead."""

import numpy as np

from .paint import X, Y, blur, mix, ramp, shaded, texture


def spruces(brush, count, tallest, shortest):
    """The outline of a row of trees."""
    covered = Y > 0.93
    for i in range(count):
        middle, top = (i + brush.random.random()) / count, brush.random.uniform(tallest, shortest)
        reach = (Y - top) * (0.13 + 0.07 * (Y * 26 + i * 0.37) % 0.07)
        covered |= np.abs((X - middle + 0.5) % 1 - 0.5) < reach
    return blur(covered, 1.3)


@texture
def night_view(brush):
    sky = mix(mix("#22304c", "#3f5578", Y * 1.3), "#566a8c", 0.4 * ramp(brush.noise(150, 45), 0.2, 2.2))
    view = mix(mix(sky, "#22304a", spruces(brush, 16, 0.45, 0.68)), "#111927", spruces(brush, 6, 0.2, 0.6))
    return shaded(view, 1 + 0.035 * brush.noise(7, 130))


@texture
def night_sky(brush):
    cloud = brush.noise(130, 80, roughness=1.1)
    return mix(mix("#18233a", "#35455f", ramp(cloud, -0.2, 1.3)), "#232e44", ramp(cloud, 1.1, 2.4))
