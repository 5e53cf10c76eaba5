"""Bare and painted wood. The grain runs along x."""

import numpy as np

from .paint import SIZE, X, Y, blur, mix, ramp, relief, shaded, texture, to_line


def grain(brush, rings=26):
    """The light and dark of sawn wood, about 1."""
    growth = (Y * rings + 0.9 * blur(brush.noise(500, 40, roughness=0), (2, 22))) % 1
    late_wood = blur(growth ** 3, 0.7)
    fibres, streaks, pores = brush.noise(90, 1.6), brush.noise(220, 24), brush.noise(7, 1)
    return 1.05 - 0.2 * late_wood + 0.05 * fibres + 0.045 * streaks + 0.025 * pores


def boards(brush, count, joints=True, gap=1.6, variety=0.13):
    """The light and dark of boards laid side by side, nailed at their ends."""
    row = (Y * count).astype(int)
    along = (X + brush.per_cell(row)) % 1
    wood = grain(brush, 40)[(np.arange(SIZE)[:, None] + row * 97) % SIZE, (along * SIZE).astype(int) % SIZE]
    edge = to_line(Y, count)
    if joints:
        end = to_line(along, 1)
        wood *= 0.35 + 0.65 * ramp(np.hypot(end - 7, edge - SIZE / count / 4), 0.8, 2.2)
        wood *= 1 + 0.07 * (along - 0.5)
        edge = np.minimum(edge, end + 0.4)
    height = ramp(edge, 0, gap)
    wood *= 1 + variety * brush.per_cell(row)
    return wood * (0.25 + 0.75 * height) * (0.88 + 0.12 * ramp(edge, 0, 9)) * relief(height, 0.15)


def upright(picture):
    return picture.swapaxes(0, 1)


@texture
def wood(brush):
    light = grain(brush)
    return shaded(mix("#a48f7c", "#c4b8a8", (light - 0.7) * 2), light)


@texture
def old_wood(brush):
    cracks = ramp(brush.noise(200, 2.5), 1.7, 2.6)
    return shaded(mix("#75634e", "#878074", 0.5 + 0.3 * brush.noise(160, 40)), grain(brush) ** 1.4 * (1 - 0.6 * cracks))


@texture
def bark(brush):
    furrows = ramp(np.abs(brush.noise(110, 14)), 0, 0.9)
    return shaded(mix("#463727", "#8c7a60", furrows), relief(furrows, 0.25) + 0.07 * brush.noise(5))


@texture
def paint(brush):
    coat = shaded("#dedad2", grain(brush) ** 0.3)
    worn = ramp(brush.noise(34, 6, roughness=1.8) + 0.5 * brush.noise(120), 2.25, 2.6)
    return brush.age(mix(coat, "#86705a", worn * 0.85), 0.8)


@texture
def floorboards(brush):
    worn = ramp(brush.noise(160, 50), -0.5, 2)
    return brush.age(shaded(mix("#7a583a", "#94795a", worn), boards(brush, 10)), 0.7)


@texture
def floorboards_grey(brush):
    return brush.age(shaded(mix("#7d705e", "#91897b", ramp(brush.noise(160, 50), -1, 2)), boards(brush, 8, gap=2.4)))


@texture
def painted_boards(brush):
    return brush.age(shaded("#d6d3cb", boards(brush, 10, joints=False) ** 0.4))


@texture
def panelling(brush):
    bead = 0.75 + 0.25 * ramp(to_line(Y + 0.012, 12), 0, 1.6)
    return brush.age(upright(shaded("#d2cec2", boards(brush, 12, joints=False) ** 0.4 * bead)))


@texture
def rough_boards(brush):
    return brush.age(upright(shaded("#7f6b52", boards(brush, 8, joints=False, gap=3, variety=0.2) ** 1.2)))


@texture
def falu_red(brush):
    batten = 1 - ramp(to_line(Y, 8), 7, 9)
    light = grain(brush, 40) * (1 + 0.12 * batten) * (1 - 0.8 * blur(batten, 2.5) * (1 - batten)) * relief(batten, 0.15)
    weathered = ramp(brush.noise(90, 5), 0.8, 2.8)
    return brush.age(upright(shaded(mix("#863426", "#6a5648", weathered), light)))
