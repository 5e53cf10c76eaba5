"""What damp, time and earlier guests have left on walls and floors: two sheets, cut up by art/furniture/marks.py."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from furniture.marks import COLUMNS, MARKS, SCRAWLS
from textures.paint import SIZE, X, Y, Brush, blur, mix, ramp, relief, shaded, stencil

from . import picture

FROM_MIDDLE = 2 * np.hypot(X - 0.5, Y - 0.5)
INSIDE = ramp(np.minimum(np.minimum(X, 1 - X), np.minimum(Y, 1 - Y)), 0.01, 0.07)


def drawn(draw):
    return stencil(draw, 1, 1, False)


def warped(brush, values, pixels, scale):
    places = [axis * SIZE + pixels * brush.noise(scale) for axis in (Y, X)]
    return ndimage.map_coordinates(values, places, order=1)


def with_runs(brush, wet, count, longest):
    """Lets what is wet run down the wall."""
    wet, spots = wet.copy(), np.argwhere(wet > 0.8)
    for row, column in spots[brush.random.integers(len(spots), size=count)]:
        down = (Y * SIZE - row) / brush.random.uniform(0.2 * longest, longest)
        width = brush.random.uniform(1, 2.2) * (1 - 0.4 * down + 0.8 * (down > 0.92))
        wet = np.maximum(wet, 0.9 * (down > 0) * (down < 1) * ramp(width - np.abs(X * SIZE - column), -0.7, 0.7))
    return wet


def from_spine(brush):
    """Like FROM_MIDDLE, but from a crooked line, so that one blot is a streak and the next has lobes."""
    angle, reach = brush.random.uniform(0, np.pi), brush.random.uniform(0.08, 0.25)
    end = reach * np.array([np.cos(angle), np.sin(angle)])
    knee = brush.random.uniform(-0.14, 0.14, 2)
    spine = 0.5 + np.concatenate([np.linspace(-end, knee, 5), np.linspace(knee, end, 5)])
    thinness = np.linspace(*brush.random.uniform(0, 0.36, 2), len(spine))
    return np.min([2 * np.hypot(X - x, Y - y) + thin for (x, y), thin in zip(spine, thinness)], axis=0)


def bloody(brush, wet):
    return mix("#74201a", "#3c0b09", blur(wet, 5) + 0.25 * brush.noise(14)), 0.92 * wet


def torn(brush):
    """Paper gone from the plaster, and plaster from the laths."""
    depth = 0.5 - from_spine(brush) + 0.11 * brush.noise(90, 170, roughness=1.9) - 0.5 * ramp(FROM_MIDDLE, 0.7, 1.1)
    hole = ramp(depth + 0.07 * brush.noise(45, roughness=1.9) - brush.random.uniform(0.12, 0.42), 0, 0.015)
    lath = (Y * 15 + 0.04 * brush.noise(200)) % 1
    laths = shaded("#6f5a42", (0.2 + 0.8 * ramp(lath, 0.2, 0.3)) * (1 + 0.14 * brush.noise(70, 2)))
    wall = mix(shaded("#8a8170", 1 + 0.07 * brush.noise(25, roughness=2)),
               shaded(laths, 0.3 + 0.7 * np.roll(blur(hole, 6), 9, axis=0)), hole)
    backing = ramp(depth + 0.025 * brush.noise(22), 0.035, 0.02)
    colours = mix(shaded(wall, relief(blur(-hole - (depth > 0), 2), 1.2)), "#b0a58c", backing)
    bare = ramp(depth, -0.005, 0.005)
    return mix("#33261a", colours, bare), np.maximum(bare, 0.5 * ramp(depth, -0.3, 0.05))


def mould(brush):
    growth = 0.68 - from_spine(brush) + 0.15 * brush.noise(70) - 0.4 * ramp(FROM_MIDDLE, 0.7, 1.1)
    specks = ramp(brush.noise(5, roughness=2) + 3.2 * growth, 1, 2.4)
    return mix("#3c3a24", "#14160f", specks), np.maximum(0.8 * specks, 0.5 * ramp(growth, -0.1, 0.6)) * ramp(growth,
                                                                                                             -0.2, 0.1)


def leak(brush):
    """It comes from the top."""
    across = 2.2 * X ** brush.random.uniform(0.6, 1.6) - 1.1
    length = brush.random.uniform(0.35, 0.62) + 0.15 * brush.noise(brush.random.uniform(12, 50), 900)
    depth = (1 - across ** 2) * np.maximum(length, 0.1) - Y + 0.03 * brush.noise(40)
    tide = np.exp(-(depth / 0.018) ** 2)
    return mix("#4a3418", "#20180e", ramp(depth, 0, 0.6)), 0.3 * tide + ramp(depth, -0.01, 0.02) * (0.3 + 0.6 * depth)


def hands(brush):
    """Two prints, of which the lower slid."""
    def hand(x, y, lean, thumb):
        def draw(pen):
            pen.dot((x, y), 0.072)
            pen.dot((x, y - 0.03), 0.06)
            for angle, length in [(-25, 0.17), (-8, 0.2), (8, 0.205), (24, 0.19), (68, 0.145)]:
                along = np.array([np.sin(np.radians(lean + thumb * angle)), np.cos(np.radians(lean + thumb * angle))])
                pen.line([(x, y) + 0.06 * along, (x, y) + length * along], 0.027)
                pen.dot((x, y) + length * along, 0.015)
        return warped(brush, drawn(draw), 1.5, 12)

    pressed, slid = (hand(0.18 * side, brush.random.uniform(0, 0.22), side * brush.random.uniform(-8, 28), -side)
                     for side in (-1, 1))
    smear = np.mean([np.roll(slid, step, axis=0) * (1 - step / 240) for step in range(0, 240, 4)], axis=0)
    wet = np.maximum(pressed, slid) * ramp(brush.noise(6), -2.2, -0.3)
    return bloody(brush,
                  with_runs(brush, np.maximum(wet, np.clip(smear * (3 + 1.3 * brush.noise(3, 300)), 0, 0.8)), 7, 150))


def claws(brush):
    def draw(pen):
        for x, y, angle in swipes:
            for finger in range(4):
                pen.leaf(np.array((x + 0.05 * finger, y - 0.02 * (finger - 1.5) ** 2)), angle, 0.58, 0.016, bend=0.1)

    swipes = [(x, brush.random.uniform(0.16, 0.4), brush.random.uniform(166, 194)) for x in (-0.3, -0.07, 0.14)]
    gouges = warped(brush, drawn(draw), 1.2, 10) * ramp(brush.noise(4, 14), -2, -0.5)
    return mix("#1c140c", "#cbbd9e", gouges), np.maximum(gouges, 0.8 * np.roll(gouges, 3, axis=1))


def pool(brush):
    depth = 0.5 - FROM_MIDDLE + 0.12 * brush.noise(100)
    return bloody(brush, np.maximum(ramp(depth, 0, 0.03), ramp(brush.noise(9, roughness=1) + 3 * depth, 1.1, 1.3)))


def drag(brush):
    """Something was pulled from left to right."""
    band = 1 - ((Y - 0.5 - 0.07 * np.sin(7 * X)) / 0.3) ** 2
    return bloody(brush, ramp(band + 0.45 * brush.noise(260, 7) + 0.2 * brush.noise(20) - 0.9 * X, 0, 0.9)
                  * ramp(band, -0.4, 0.2) * ramp(X + 0.04 * brush.noise(30), 0.04, 0.2))


def puddle(brush):
    """The sky lies in it, and the ground round it is dark with wet."""
    depth = 0.5 - from_spine(brush) + 0.06 * brush.noise(70) + 0.012 * brush.noise(8) - 0.5 * ramp(FROM_MIDDLE, 0.7, 1.1)
    water = mix("#3c3e40", "#969a9c", ramp(depth, 0, 0.2) * (0.7 + 0.2 * brush.noise(200, 90)))
    return mix("#17130f", water, ramp(depth, 0, 0.02)), np.maximum(ramp(depth, -0.01, 0.01), 0.75 * ramp(depth, -0.25, 0))


def ruts(brush):
    """A cart has gone from left to right, many times."""
    off_track = np.abs(np.abs(Y - 0.5 - 0.05 * np.sin(2 * np.pi * X)) - 0.24) + 0.012 * brush.noise(20, 30)
    worn = ramp(off_track, 0.11, 0.03) * (0.8 + 0.12 * brush.noise(200, 6))
    water = ramp(0.02 * brush.noise(50, 200) - off_track, -0.012, 0)
    return mix("#1e1812", "#727678", water), worn * ramp(np.minimum(X, 1 - X), 0, 0.14)


def daubed(brush, words):
    """Written with a finger, in the upper half. It is white, to be tinted."""
    page, lines = Image.new("L", (SIZE, SIZE)), words.split("\n")
    for row, line in enumerate(lines):
        step = min(56, 430 / len(line))
        for column, letter in enumerate(line):
            font = ImageFont.truetype("OpenSans-CondLight.ttf", int(brush.random.uniform(80, 104)))
            tile = Image.new("L", (128, 128))
            ImageDraw.Draw(tile).text((64, 64), letter, 255, font, anchor="mm", stroke_width=1)
            squeeze = 1.4 if letter in "MW" else 1
            tile = tile.transform(tile.size, Image.AFFINE, (squeeze, 0, 64 - 64 * squeeze, 0, 1, 0), Image.BICUBIC)
            tile = tile.rotate(brush.random.normal(0, 6), Image.BICUBIC)
            x = SIZE / 2 + step * (column + 0.5 - len(line) / 2)
            y = 104 + 92 * (row + 0.5 - len(lines) / 2) + brush.random.normal(0, 3) + 0.04 * (x - SIZE / 2)
            page.paste(255, (int(x) - 64, int(y) - 64), tile)
    strokes = ramp(blur(warped(brush, np.asarray(page) / 255, 1.6, 26), 2) + 0.07 * brush.noise(18), 0.28, 0.46)
    wet = with_runs(brush, strokes, 16, 60) * np.clip(0.88 + 0.12 * brush.noise(3, 12), 0, 1) * ramp(Y, 0.49, 0.45)
    return np.ones((SIZE, SIZE, 3)), wet


def sheet(cells, columns, white=False):
    """In 64 steps a channel. A `white` sheet, which its ink tints, keeps its colour at full white, so that the game
    holds it as its cover alone, in half the room."""
    rows = [np.hstack(cells[start:start + columns]) for start in range(0, len(cells), columns)]
    steps = (np.clip(np.vstack(rows), 0, 1) * 63).round().astype(np.uint8) * 4
    if white:
        steps[..., :3] = 255
    return Image.fromarray(steps)


@picture("stains/marks")
def marks():
    painters = {paint.__name__: paint for paint in (torn, mould, leak, hands, claws, pool, drag, puddle, ruts)}
    cells = []
    for number, kind in enumerate(MARKS):
        colours, cover = painters[kind](Brush(f"{kind} {number}"))
        cells.append(np.dstack([colours, cover * INSIDE]).reshape(SIZE // 2, 2, SIZE // 2, 2, 4).mean(axis=(1, 3)))
    return sheet(cells, COLUMNS)


@picture("stains/scrawls")
def scrawls():
    return sheet([np.dstack(daubed(Brush(words), words))[:SIZE // 2] for words in SCRAWLS.values()], 2, white=True)
