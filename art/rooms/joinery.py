"""Door frames, windows and banisters. Frames are built at the middle of their sill, with z out of the wall."""

import numpy as np

from kit import MATERIALS, Material

from .plan import SKIN
from .wall import level

MATERIALS["night_view"] = Material("textures/night_view.jpg", glows=True)

RAIL_HEIGHT = 1.6
BALUSTER = [(0.05, 0), (0.09, 0.42), (0.04, 0.62), (0.045, RAIL_HEIGHT)]
NEWEL_CAP = [(0.2, 0), (0.2, 0.07), (0.08, 0.14), (0.17, 0.3), (0.12, 0.44), (0, 0.5)]


def lining(m, material, width, height):
    """This side's half of the gap's inner faces."""
    x = width / 2
    for _ in m.mirrored("x"):
        m.add(material, [[(x, 0, -SKIN), (x, 0, 0), (x, height, 0), (x, height, -SKIN)]])
    m.add(material, [level((-x, x), (-SKIN, 0), height)[::-1]])
    m.add(material, [level((-x, x), (-SKIN, 0), 0)])


def casing(m, material, width, height):
    x = width / 2
    for _ in m.mirrored("x"):
        m.span(material, (x, 0, 0), (x + 0.26, height, 0.09), skip="-z -y +y")
        m.span(material, (x + 0.26, 0, 0), (x + 0.35, height, 0.14), skip="-z -y +y", tint=0.85)
    m.span(material, (-x - 0.38, height, 0), (x + 0.38, height + 0.36, 0.15), skip="-z +y")
    m.span(material, (-x - 0.48, height + 0.36, 0), (x + 0.48, height + 0.46, 0.25), skip="-z")


def timber_frame(m, material, width, height):
    x, size = width / 2, min(0.4, height / 10)
    for _ in m.mirrored("x"):
        m.span(material, (x, 0, 0), (x + size, height, 0.12), skip="-z -y +y")
    m.span(material, (-x - size - 0.15, height, 0), (x + size + 0.15, height + size, 0.14), skip="-z")


def sill(m, material, width):
    m.span(material, (-width / 2 - 0.45, -0.12, 0), (width / 2 + 0.45, 0, 0.3), skip="-z")
    m.span(material, (-width / 2 - 0.33, -0.4, 0), (width / 2 + 0.33, -0.12, 0.09), skip="-z +y")


def sashes(m, material, width, height, z):
    """Two casements, each of a few panes."""
    x, rows = width / 2, max(1, round(height / 0.95))
    for left, right in [(-x, 0.12 - x), (-0.09, 0.09), (x - 0.12, x)]:
        m.span(material, (left, 0, z), (right, height, z + 0.1), skip="-z -y +y")
    for row in range(rows + 1):
        y, half = 0.06 + (height - 0.12) * row / rows, 0.06 if row in (0, rows) else 0.03
        m.span(material, (-x, y - half, z), (x, y + half, z + 0.07), skip="-z -x +x")


def night_view(m, width, height, z):
    left = m.random.random()
    m.picture("night_view", (width, height), (0, height / 2, z), region=(left, 0.01, left + 0.22 * width, 0.99))


def curtains(m, cloth, tint, width, height):
    top = height + 0.3
    m.cylinder("brass", (-width / 2 - 0.8, top, 0.42), (width / 2 + 0.8, top, 0.42), 0.04, sides=5, tint=0.6)
    for _ in m.mirrored("x"):
        breadth = m.random.uniform(0.9, 1.25)
        m.curtain(cloth, (breadth, top + 0.75), (width / 2 + 0.65 - breadth / 2, top, 0.45), gather=0.75, tint=tint)


def boarding(m, width, height):
    """Planks nailed across a window."""
    for y in np.linspace(0.2, 0.8, max(2, round(height))) * height:
        m.box("old_wood", (width + 1, m.random.uniform(0.34, 0.48), 0.07), (m.random.uniform(-0.1, 0.1), y, 0.19),
              turn=(0, 0, m.random.uniform(-9, 9)), tint=m.random.uniform(0.8, 1))


def newel(m, material, at):
    with m.at(at):
        m.span(material, (-0.16, 0, -0.16), (0.16, RAIL_HEIGHT + 0.25, 0.16), skip="-y +y")
        m.lathe(material, [(0, 0), *NEWEL_CAP], (0, RAIL_HEIGHT + 0.25, 0), sides=6)


def banister(m, material, start, end, turned):
    """A handrail on balusters, or on a few plain posts. The ends are on the floor."""
    start, end, up = np.array(start, float), np.array(end, float), np.array([0, RAIL_HEIGHT, 0])
    m.beam(material, start + up, end + up, (0.22, 0.15), skip="-z +z")
    count = max(2, round(np.hypot(*(end - start)[::2]) / (0.68 if turned else 2.6)))
    for foot in np.linspace(start, end, count + 1)[1:-1]:
        if turned:
            m.lathe(material, BALUSTER, foot, sides=4, smooth=100)
        else:
            m.box(material, (0.16, RAIL_HEIGHT, 0.16), foot + up / 2, skip="-y +y")
    if not turned:
        m.beam(material, start + up / 2, end + up / 2, (0.07, 0.24), skip="-z +z")
