"""Stone, clay, metal and the ground."""

import numpy as np

from .paint import X, Y, mix, ramp, relief, shaded, stencil, texture, to_line


def hairlines(brush):
    """A few thin cracks."""
    _, edge = brush.pebbles(3, 3, wobble=7)
    return (1 - ramp(edge, 0, 1.1)) * ramp(brush.noise(120), 0.2, 1.3)


def glazed_tiles(brush, face, count):
    edge = np.minimum(to_line(X, count), to_line(Y, count))
    height = ramp(edge, 1, 6)
    tone = 1 + 0.04 * brush.per_cell((X * count).astype(int) + count * (Y * count).astype(int))
    return brush.age(mix("#575043", shaded(face, tone * relief(height, 0.2) * (1 - 0.3 * hairlines(brush))),
                         ramp(edge, 1, 2.5)))


def laid_stones(brush, cells, edge, colours, mortar, joint):
    height = ramp(edge, joint * 0.5, joint * 4) + 0.09 * brush.noise(26)
    face = mix(*colours, 0.5 + 0.5 * brush.per_cell(cells) + 0.12 * brush.noise(20))
    face = shaded(face, (1 + 0.14 * brush.per_cell(cells)) * (0.75 + 0.25 * height))
    return brush.age(shaded(mix(mortar, face, ramp(edge, joint * 0.5, joint)),
                            relief(height, 0.7) + 0.04 * brush.noise(2)))


@texture
def plaster(brush):
    return brush.age(shaded("#d9d4c8", relief(brush.noise(30), 0.035) * (1 - 0.3 * hairlines(brush))), 0.8)


@texture
def concrete(brush):
    pits = ramp(brush.noise(3), 2.1, 3)
    return brush.age(shaded("#8f8c85",
                            (1 + 0.05 * brush.noise(60, roughness=2)) * (1 - 0.35 * pits - 0.4 * hairlines(brush))))


@texture
def stone(brush):
    return laid_stones(brush, *brush.pebbles(5, 8, 0.36, wobble=2.5), ("#7c7f80", "#938472"), "#4a453c", 3.5)


@texture
def flagstones(brush):
    return laid_stones(brush, *brush.pebbles(4, 4, 0.4, wobble=1.5), ("#6d6f6d", "#7f786b"), "#35312a", 2.2)


@texture
def brick(brush):
    row = (Y * 24).astype(int)
    along = X + row % 2 / 16
    edge = np.minimum(to_line(Y, 24), to_line(along, 8)) + 0.45 * brush.noise(8)
    return laid_stones(brush, row * 8 + (along * 8).astype(int) % 8, edge, ("#7d4130", "#a2664a"), "#6e675a", 1.9)


@texture
def tile(brush):
    return glazed_tiles(brush, "#d9dad0", 6)


@texture
def tile_blue(brush):
    def sprig(pen):
        pen.flower((0, 0), 0.17, 8)
        pen.dot((0, 0), 0.04, ink=0)
        for angle in range(45, 360, 90):
            root = np.array([np.sin(np.radians(angle)), np.cos(np.radians(angle))]) * 0.22
            for spread, length in [(-50, 0.16), (0, 0.27), (50, 0.16)]:
                pen.leaf(root, angle + spread, length, 0.06)

    return glazed_tiles(brush, mix("#dcdcd0", "#3d5c8c", stencil(sprig, 3, 3, False) * (0.8 + 0.1 * brush.noise(9))), 3)


@texture
def tile_floor(brush):
    return glazed_tiles(brush, mix("#b3ab94", "#4a4f4a", ((X * 6).astype(int) + (Y * 6).astype(int)) % 2), 6)


@texture
def roof(brush):
    tone = brush.per_cell((X * 10).astype(int) + 10 * (Y * 8).astype(int))
    roll = np.sin(X * 20 * np.pi)
    lap = ramp((Y * 8 + 0.06 * roll) % 1, 0, 0.3)
    clay = mix(mix("#7a4430", "#93603f", 0.5 + tone / 2), "#4b5235", ramp(brush.noise(30), 0.6, 2.2))
    return brush.age(shaded(clay, (0.85 + 0.2 * roll) * (0.4 + 0.6 * lap)))


@texture
def gravel(brush):
    cells, edge = brush.pebbles(52, 56, wobble=1)
    height = ramp(edge, 0, 2.6)
    stones = shaded(mix("#7f7d7a", "#958572", 0.5 + brush.per_cell(cells) / 2), 1 + 0.28 * brush.per_cell(cells))
    return brush.age(shaded(mix("#4a4238", stones, height * ramp(brush.noise(40), -2.6, -0.4)), relief(height, 0.22)))


@texture
def earth(brush):
    lumps = brush.noise(22, roughness=1.7)
    soil = mix(mix("#4c3d2d", "#66563f", 0.5 + 0.25 * brush.noise(80)), "#7f786c",
               ramp(brush.noise(5, roughness=0), 2.2, 2.7))
    return shaded(soil, relief(lumps, 0.13))


@texture
def grass(brush):
    blades = np.maximum(brush.noise(1.5, 9), brush.noise(7, 2))
    return shaded(mix("#3d4a2a", "#69653a", 0.4 + 0.25 * brush.noise(70)), 0.9 + 0.17 * blades)


@texture
def metal(brush):
    scratches = ramp(brush.noise(70, 1), 2.2, 3)
    return brush.age(shaded("#bdbdbd", 1 + 0.06 * brush.noise(90) + 0.02 * brush.noise(30, 1) + 0.2 * scratches))


@texture
def rust(brush):
    scale = brush.noise(40, roughness=2)
    return shaded(mix(mix("#5a3523", "#8f5429", 0.5 + 0.25 * scale), "#4b4744", ramp(brush.noise(70), 0.3, 1.5)),
                  relief(scale, 0.07))


@texture
def enamel(brush):
    wear = brush.noise(16) + 0.6 * brush.noise(110)
    return brush.age(mix(mix("#e0dfd8", "#9c7648", 0.5 * ramp(wear, 1.8, 3.2)), "#40302a", ramp(wear, 3, 3.2)), 0.55)
