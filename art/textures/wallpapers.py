"""Hand-printed wallpapers, one for each kind of room."""

import numpy as np

from .paint import X, Y, mix, ramp, shaded, stencil, texture, to_line


def hung(brush, paper):
    """The paper after sixty years on the wall: seams, fading and damp."""
    seams = 1 - 0.22 * (1 - ramp(to_line(X, 2), 0, 1.4)) * ramp(brush.noise(30, 120), -1.5, 1)
    return brush.age(shaded(mix(paper, "#a89c80", 0.16 * ramp(brush.noise(90, 160), -1, 2)), seams))


def printed(brush, paper, ink, pattern, strength=0.8):
    return mix(paper, ink, pattern * strength * np.clip(0.9 + 0.12 * brush.noise(14), 0, 1))


def stripes(count, offset, width):
    return 1 - ramp(np.abs(to_line(X, count) - offset), width - 0.7, width + 0.7)


def medallion(pen):
    for side in (-1, 1):
        for root, angle, length in [(0.1, 24, 0.27), (0.04, 56, 0.25), (-0.03, 100, 0.21), (-0.1, 148, 0.22)]:
            pen.leaf(np.array((side * 0.03, root)), side * angle, length, 0.075, bend=side * 0.3)
    pen.leaf(np.array((0, 0.1)), 0, 0.42, 0.11)
    pen.leaf(np.array((0, -0.1)), 180, 0.34, 0.09)
    pen.dot((0, 0), 0.1, ink=0)
    pen.flower((0, 0), 0.09)
    pen.dot((0, 0.58), 0.025)


def rose_leaves(pen):
    pen.line([(0, 0), (0.03, -0.15), (-0.04, -0.33)], 0.016)
    for root, angle in [((0.03, -0.15), 110), ((0.01, -0.2), -115), ((0.05, 0.05), 50), ((-0.05, 0.04), -65),
                        ((0, 0.08), -10)]:
        pen.leaf(np.array(root), angle, 0.21, 0.085, bend=0.15)


def rose_heads(pen):
    for at, radius in [((0, 0), 0.13), ((0.13, 0.2), 0.06)]:
        pen.flower(at, radius, 5, ink=190)
        pen.dot(at, radius * 0.5)
        pen.dot(at, radius * 0.2, ink=110)


@texture
def wallpaper_green(brush):
    paper = printed(brush, "#77836a", "#939b7c", stripes(4, 0, 9))
    return hung(brush, printed(brush, paper, "#46563f", np.maximum(stencil(medallion, 4, 3), stripes(4, 12, 1.2))))


@texture
def wallpaper_rose(brush):
    paper = printed(brush, "#b3a189", "#a38674", stripes(6, 3, 1))
    paper = printed(brush, paper, "#66704f", stencil(rose_leaves, 6, 5))
    return hung(brush, printed(brush, paper, "#8e4546", stencil(rose_heads, 6, 5), 0.95))


@texture
def wallpaper_blue(brush):
    def sprig(pen):
        pen.line([(0, -0.3), (0, 0.2)], 0.02)
        for side in (-1, 1):
            for height in (-0.22, -0.08, 0.06):
                pen.leaf(np.array((0, height)), side * 45, 0.2, 0.06)
        pen.flower((0, 0.28), 0.11, 5)

    paper = printed(brush, "#657886", "#4d5f70", stripes(6, 0, 10))
    return hung(brush, printed(brush, paper, "#b5b6a6", np.maximum(stencil(sprig, 6, 5), stripes(6, 12, 0.7)), 0.65))


@texture
def wallpaper_ochre(brush):
    trellis = 1 - ramp(np.abs(np.minimum(to_line(X * 6 + Y * 4, 1), to_line(X * 6 - Y * 4, 1)) / 7 - 3), 0.4, 1.6)
    flowers = stencil(lambda pen: pen.flower((0, 0), 0.17, 8), 6, 4, False)
    flowers = np.roll(flowers, 64, axis=0) + np.roll(flowers, 43, axis=1)
    return hung(brush, printed(brush, printed(brush, "#a8905c", "#7d6238", trellis), "#70452c", flowers, 0.7))


@texture
def wallpaper_red(brush):
    def damask(pen):
        pen.unit *= 1.3
        medallion(pen)

    return hung(brush, printed(brush, printed(brush, "#6c3530", "#5b2a27", stripes(64, 0, 1.5)), "#9c6f48",
                               stencil(damask, 4, 2), 0.7))


@texture
def wallpaper_nursery(brush):
    def horse(pen):
        pen.shape([(-0.22, -0.2), (-0.12, -0.2), (-0.09, -0.06), (0.06, -0.06), (0.09, -0.2), (0.19, -0.2),
                   (0.19, 0.12),
                   (0.28, 0.09), (0.3, 0.15), (0.17, 0.26), (0.15, 0.31), (0.08, 0.22), (0.03, 0.09), (-0.16, 0.09),
                   (-0.22, 0.03)])
        pen.leaf(np.array((-0.03, 0.09)), 180, 0.13, 0.09, ink=40)

    stars = np.roll(stencil(lambda pen: pen.flower((0, 0), 0.1, 5), 4, 4), 64, axis=0)
    paper = printed(brush, printed(brush, "#b9b196", "#9aa6a0", stripes(4, 0, 6)), "#6f8794", stars)
    return hung(brush, printed(brush, paper, "#a3573f", stencil(horse, 4, 4)))
