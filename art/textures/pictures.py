"""The pictures on the walls, four to a sheet, and other things that are painted rather than repeated."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .paint import SIZE, X, Y, blur, mix, ramp, rgb, shaded, stencil, texture, to_line
from .wallpapers import medallion


def sheet(*quarters):
    """Four pictures on one, in reading order."""
    small = [picture.reshape(SIZE // 2, 2, SIZE // 2, 2, 3).mean(axis=(1, 3)) for picture in quarters]
    return np.vstack([np.hstack(small[:2]), np.hstack(small[2:])])


def drawn(draw):
    return stencil(draw, 1, 1, False)


def lettering(text, size, at=(0.5, 0.5)):
    page = Image.new("L", (SIZE, SIZE))
    ImageDraw.Draw(page).multiline_text(np.multiply(at, SIZE), text, 255,
                                        ImageFont.truetype("EBGaramond08-Regular.otf", size),
                                        anchor="mm", align="center")
    return np.asarray(page) / 255


def oval(x, y, width, height, soft=0.08):
    return 1 - ramp(np.hypot((X - x) / width, (Y - y) / height), 1 - soft, 1 + soft)


def varnished(brush, picture):
    return brush.age(shaded(picture * rgb("#fff0d0"),
                            (1 + 0.05 * brush.noise(12, 4)) * (0.6 + 0.4 * oval(0.5, 0.5, 0.6, 0.6, 0.6))))


def spruces(brush, ground, height, count):
    def draw(pen):
        for x, tall in trees:
            for tier in np.linspace(0, 0.8, 6):
                reach, y = tall * 0.2 * (1 - tier), 0.5 - ground + tall * tier
                pen.shape([(x - reach, y), (x + reach, y), (x, y + tall * 0.28)])

    trees = np.column_stack([brush.random.uniform(-0.5, 0.5, count), height * brush.random.uniform(0.5, 1, count)])
    return drawn(draw)


def sky(brush, high, low, clouds):
    return mix(mix(high, low, Y * 1.8), clouds, 0.6 * ramp(brush.noise(130, 35), 0, 1.8))


@texture
def landscapes(brush):
    lake = mix(mix(sky(brush, "#35465a", "#d0a56a", "#77655c"), "#f0e2b0", oval(0.62, 0.36, 0.05, 0.05)), "#1d2620",
               spruces(brush, 0.56, 0.2, 40))
    lake = np.where((Y > 0.55)[..., None], shaded(np.roll(lake[::-1], 51, axis=0), 0.7 + 0.08 * brush.noise(60, 3)),
                    lake)

    farm = mix(mix(sky(brush, "#6a8298", "#cfc7a5", "#e0d8c0"), "#2c3a2a", spruces(brush, 0.6, 0.25, 30)), "#7c7a40",
               Y > 0.59 + 0.01 * brush.noise(200))
    for code, outline in [("#8a3226", [(-0.2, -0.2), (0.16, -0.2), (0.16, -0.03), (-0.2, -0.03)]),
                          ("#3a302a", [(-0.23, -0.03), (0.19, -0.03), (0.12, 0.08), (0.02, 0.08), (0.02, 0.12),
                                       (-0.02, 0.12), (-0.02, 0.08), (-0.16, 0.08)])]:
        farm = mix(farm, code, drawn(lambda pen: pen.shape(outline)))
    farm = mix(farm, "#e5dcc0", (to_line(X + 0.03, 10) < 9) * (np.abs(X - 0.48) < 0.15) * (np.abs(Y - 0.6) < 0.025))

    forest = sky(brush, "#4a5a58", "#a5ad98", "#8a9488")
    for code, ground, height in [("#6a786c", 0.62, 0.4), ("#42503f", 0.75, 0.55), ("#1a221a", 0.98, 0.8)]:
        forest = mix(forest, code, np.maximum(spruces(brush, ground, height, 6), Y > ground - 0.01))

    storm = mix(sky(brush, "#22282e", "#8d8a70", "#454a4c"),
                mix("#24393a", "#a8b5a5", ramp(brush.noise(45, 8), 0.5, 2.2)), Y > 0.6 + 0.012 * brush.noise(50))
    storm = mix(storm, "#c9bc98", drawn(lambda pen: pen.shape([(-0.1, -0.08), (0.13, -0.03), (-0.04, 0.24)])))
    storm = mix(storm, "#241a12",
                drawn(lambda pen: pen.shape([(-0.17, -0.1), (0.2, -0.03), (0.12, -0.13), (-0.12, -0.16)])))
    return sheet(*(varnished(brush, picture) for picture in (lake, farm, forest, storm)))


def sitter(picture, x, y, size, clothes, hair, beard=False):
    """A face from an old photograph, in which the eyes have sunk into shadow."""
    def spot(dx, dy, width, height, soft=0.1):
        return oval(x + dx * size, y + dy * size, width * size, height * size, soft)

    picture = mix(mix(picture, clothes, spot(0, 3.7, 2.1, 2.6, 0.03)), "#c4b698", spot(0, 1.15, 0.5, 0.35))
    picture = mix(mix(picture, hair, spot(0, -0.22, 0.95, 1.02)), shaded("#cdb996", 1 - 0.35 * (X - x) / size),
                  spot(0, 0.12, 0.72, 0.95))
    if beard:
        picture = mix(picture, hair, spot(0, 0.92, 0.6, 0.55, 0.2))
    for side in (-1, 1):
        picture = mix(picture, hair, spot(side * 0.48, -0.68, 0.52, 0.3))
        picture = mix(picture, "#4a3a2a",
                      0.75 * spot(side * 0.3, -0.03, 0.22, 0.15, 0.7) + 0.3 * spot(side * 0.5, 0.45, 0.14, 0.25, 0.9))
        picture = mix(picture, "#120d08", spot(side * 0.3, -0.02, 0.08, 0.06, 0.3))
    return mix(picture, "#3a2a1e", 0.45 * spot(0.09, 0.25, 0.08, 0.2, 0.7) + 0.8 * spot(0, 0.63, 0.24, 0.035, 0.5))


@texture
def portraits(brush):
    def studio():
        return shaded("#7d6c52", 1 + 0.12 * brush.noise(120))

    wedding = sitter(sitter(studio(), 0.38, 0.4, 0.085, "#1e1913", "#2a2118", True), 0.62, 0.47, 0.08, "#c9bfa5",
                     "#ddd4bc")
    wedding = mix(wedding, "#17110c", oval(0.38, 0.41, 0.08, 0.1, 0.3) * (brush.noise(2, 40) > -0.4))
    photographs = [sitter(studio(), 0.5, 0.42, 0.15, "#1e1913", "#4d463c"),
                   sitter(studio(), 0.5, 0.4, 0.15, "#262019", "#2a2118", True),
                   sitter(studio(), 0.5, 0.48, 0.14, "#b3a78c", "#8d7650"), wedding]
    return sheet(*(varnished(brush, mix("#a89878", picture, oval(0.5, 0.5, 0.34, 0.45, 0.02)))
                   for picture in photographs))


@texture
def ornaments(brush):
    def hands(pen):
        pen.leaf(np.zeros(2), 95, 0.24, 0.05)
        pen.leaf(np.zeros(2), 48, 0.36, 0.035)

    dial = mix("#d8cfb4", "#2a241c",
               drawn(hands) + oval(0.5, 0.5, 0.47, 0.47, 0.005) - oval(0.5, 0.5, 0.46, 0.46, 0.005))
    for hour in range(1, 13):
        dial = mix(dial, "#2a241c", lettering(str(hour), 64, (0.5 + 0.37 * np.sin(hour * np.pi / 6),
                                                              0.5 - 0.37 * np.cos(hour * np.pi / 6))))

    def blooms(pen):
        for at, radius in [((0, 0.02), 0.15), ((-0.27, 0.22), 0.1), ((0.27, 0.22), 0.1), ((-0.24, -0.26), 0.08),
                           ((0.24, -0.26), 0.08)]:
            pen.flower(at, radius, 7)
            pen.dot(at, radius * 0.25, ink=0)

    def foliage(pen):
        pen.unit *= 0.9
        medallion(pen)

    border = np.maximum(np.abs(X - 0.5), np.abs(Y - 0.5))
    flowers = mix(mix(mix("#b9a87c", "#3f5a48", drawn(foliage)), "#9a3d2c", drawn(blooms)), "#4a3626", border > 0.47)

    sampler = mix("#cfc4a6", "#8a302a", lettering("Borta bra\nmen hemma\nbäst", 84))
    sampler = mix(sampler, "#46607a",
                  stencil(lambda pen: pen.flower((0, 0), 0.45, 4), 12, 12, False) * (border > 0.415))
    sampler = shaded(sampler, 0.85 + 0.15 * ramp(np.minimum(to_line(X, 64), to_line(Y, 64)), 0, 2))

    calendar = mix("#cfc4a6", "#8a302a", lettering("NOVEMBER", 62, (0.5, 0.16)))
    for day in range(30):
        at = (0.215 + day % 7 * 0.095, 0.34 + day // 7 * 0.125)
        calendar = mix(calendar, "#2a241c", lettering(str(day + 1), 36, at) + (day < 17) * lettering("X", 60, at) * 0.7)
    return sheet(*(brush.age(picture) for picture in (dial, flowers, sampler, calendar)))


@texture
def book_spines(brush):
    book, height = (X * 32).astype(int) + 32 * (Y * 2).astype(int), Y * 2 % 1
    leathers = np.array([rgb(code) for code in ["#63302a", "#36463a", "#5c452e", "#2f3648", "#84704c", "#2b2420"]])
    spines = leathers[brush.random.integers(len(leathers), size=64)[book]]
    label = np.abs(height - 0.3 - 0.06 * brush.per_cell(book)) < 0.06
    bands = np.abs(np.abs(height - 0.5) - 0.38 - 0.04 * brush.per_cell(book)) < 0.008
    gilded = mix(spines, "#b89850", 0.8 * bands + 0.6 * label * (brush.noise(2, 3) > 0.2))
    return brush.age(shaded(gilded, 0.4 + 0.6 * ramp(to_line(X, 32), -1, 5)))


@texture
def carpet(brush):
    def centrepiece(pen):
        pen.flower((0, 0), 0.25, 12)
        pen.flower((0, 0), 0.17, 8, ink=0)
        pen.flower((0, 0), 0.11, 8)

    edge = np.maximum(np.abs(X - 0.5), np.abs(Y - 0.5))
    field = mix("#6e2f2a", "#9a7c52", 0.6 * stencil(lambda pen: pen.flower((0, 0), 0.4, 4), 14, 14))
    field = mix(mix(field, "#28303f", oval(0.5, 0.5, 0.22, 0.22, 0.01)), "#a8946a", 0.85 * drawn(centrepiece))
    border = mix("#28303f", "#a8875a", stencil(lambda pen: pen.flower((0, 0), 0.4, 8), 12, 12, False))
    pile = mix(mix(field, "#5a2824", edge > 0.39), border, edge > 0.416)
    pile = mix(pile, "#a8946a", (np.abs(edge - 0.39) < 0.004) | (np.abs(edge - 0.416) < 0.003))
    return brush.age(shaded(mix(pile, "#7a6a55", 0.3 * ramp(blur(brush.noise(90), 1), 0, 2)),
                            1 + 0.07 * brush.noise(1.5)))


@texture
def mirror(brush):
    """Cracked, and spotted where the silver has gone. Each shard catches the light in its own way."""
    angle, reach = np.arctan2(Y - 0.36, X - 0.62) + 0.015 * brush.noise(60), np.hypot(X - 0.62, Y - 0.36)
    shard = np.searchsorted(np.sort(brush.random.uniform(-np.pi, np.pi, 11)), angle) % 11
    shard += 11 * (reach * np.cos(0.3 * np.sin(5 * angle)) < 0.16 + 0.08 * brush.per_cell(shard))
    cracks = blur((shard != np.roll(shard, 2, axis=0)) | (shard != np.roll(shard, 2, axis=1)), 0.8)
    glass = mix("#2c3438", "#8a9aa0", 0.45 + 0.3 * np.sin(7 * (X + 0.6 * Y) + 1.2 * brush.per_cell(shard)))
    edge = np.maximum(np.abs(X - 0.5), np.abs(Y - 0.5))
    return mix(mix(glass, "#d0d8d8", cracks), "#241e16",
               0.8 * ramp(brush.noise(12, roughness=2) + 14 * (edge - 0.42), 0, 1.6))


@texture
def carton(brush):
    """Its printed front fills the left half, and its taped side the right."""
    def arrows(pen):
        for x in (-0.31, -0.19):
            pen.shape([(x - 0.04, 0.32), (x + 0.04, 0.32), (x, 0.39)])
            pen.line([(x, 0.33), (x, 0.25)], 0.025)

    ink = (lettering("MYRVAKTS", 38, (0.25, 0.38)) + lettering("KAFFE", 66, (0.25, 0.5)) + drawn(arrows)
           + lettering("24 burkar", 36,
                       (0.25, 0.62)) + (np.abs(np.abs(Y - 0.5) - 0.19) < 0.006) * (np.abs(X - 0.25) < 0.2))
    card = mix("#9c7c52", "#4a1c14", 1.6 * blur(ink, 1) * ramp(brush.noise(5), -2.4, -0.4))
    card = mix(mix(card, "#b8a57c", np.abs(X - 0.75) < 0.05 + 0.002 * brush.noise(6)), "#3a2c1c",
               0.7 * (np.abs(X - 0.75) < 0.003))
    worn = ramp(np.minimum(to_line(X, 2), to_line(Y, 1)) + 4 * brush.noise(14), 16, -4)
    soaked = ramp(Y + 0.04 * brush.noise(60), 0.78, 0.84)
    return brush.age(shaded(card, (1 - 0.35 * worn) * (1 - 0.35 * soaked) * (1 + 0.03 * np.sin(400 * X))), 2)
