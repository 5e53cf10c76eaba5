"""The joints and mouldings that the pieces share."""

import numpy as np

FACING_FRONT = (90, 0, 0)  # points a lathe's axis along +z
LYING = (-90, 0, 0)  # lays a plate or a picture flat, face up


def panel(m, material, size, at=0, *, frame=0.18, depth=0.04, raised=False, tint=1, **options):
    """A framed, sunken panel, seen from +z."""
    steps = [(0, 0, 1), (frame, 0, 0.72), (frame + depth, -depth, 0.9)]
    if raised:
        steps += [(frame + depth + 0.1, -depth / 4, 1)]
    loops = [[(x * (size[0] / 2 - inset), y * (size[1] / 2 - inset), z)
              for x, y in [(1, -1), (1, 1), (-1, 1), (-1, -1)]]
             for inset, z, _ in steps]
    with m.at(at, **options):
        for outer, inner, (_, _, shade) in zip(loops, loops[1:], steps):
            for i, grain in enumerate("xyxy"):
                m.add(material, [[outer[i - 1], outer[i], inner[i], inner[i - 1]]], grain=grain, tint=shade * tint)
        m.add(material, [loops[-1]], tint=steps[-1][2] * tint)


def moulding(m, material, size, profile, at=0, *, against_wall=True, caps="top", **options):
    """A cornice, plinth or table top: (overhang, y) points run round an (x, z) rectangle."""
    x, z = np.array(size) / 2
    loops = [[(x + out, y, z + out), (-x - out, y, z + out), (-x - out, y, -z - out * (not against_wall)),
              (x + out, y, -z - out * (not against_wall))] for out, y in profile]
    for i, grain in enumerate("zxzx"):
        if not (against_wall and i == 3):
            m.add(material, [[low[i - 1], high[i - 1], high[i], low[i]] for low, high in zip(loops, loops[1:])],
                  at=at, grain=grain, **options)
    lids = [loop for side, loop in [("bottom", loops[0]), ("top", loops[-1][::-1])] if side in caps]
    if lids:
        m.add(material, lids, at=at, **options)


def top(m, material, size, at, *, overhang=0.08, **options):
    """A board with a softened edge, whose upper face is at `at`."""
    moulding(m, material, size, [(overhang - 0.04, -0.1), (overhang, -0.04), (overhang - 0.03, 0)], at,
             caps="bottom top", **options)


def cornice(m, material, size, at):
    moulding(m, material, size, [(0, 0), (0.05, 0.02), (0.07, 0.14), (0.19, 0.26), (0.19, 0.34)], at)


def turned_leg(m, material, height, radius, at=0):
    profile = [(0.45, 0), (0.95, 0.62), (0.6, 0.7), (1, 0.76), (1, 1)]
    m.lathe(material, [(r * radius, y * height) for r, y in profile], at, sides=6)


def tapered_leg(m, material, height, width, at=0):
    m.box(material, (width * 0.55, height, width * 0.55), np.add(at, (0, height / 2, 0)), taper=1 / 0.55, skip="-y +y")


def spindle(m, material, start, end, radius=0.04):
    m.cylinder(material, start, end, radius, sides=4, caps=False, smooth=95)


def knob(m, at, material="brass", radius=0.06):
    m.lathe(material, [(radius * 0.4, 0), (radius, radius * 1.3), (0, radius * 2)], at, turn=FACING_FRONT, smooth=100)


def board(m, material, low, high, **options):
    """A plain board that things can rest on."""
    m.span(material, low, high, solid=True, **options)


def carcass(m, material, width, low, high, depth, *, wall=0.08, lining="pine", clad=False):
    """A case that is open at the front and hollow, with a collider on each side. If `clad`, others cover its sides."""
    x = width / 2
    for _ in m.mirrored("x"):
        board(m, material, (x - wall, low, 0), (x, high, depth), skip="-y +y -z" + " +x" * clad)
    board(m, material, (wall - x, low, 0), (x - wall, low + wall, depth), skip="-x +x -z")
    board(m, material, (wall - x, high - wall, 0), (x - wall, high, depth), skip="-x +x -z")
    board(m, lining, (wall - x, low + wall, 0), (x - wall, high - wall, 0.16), skip="-x +x -y +y -z", tint=0.7)


def hinges(m, name, width, at):
    """Markers for a pair of doors, at half their height. The left is upside down, so one leaf serves both."""
    with m.at(at):
        m.marker(f"{name}Right", (-width, 0, 0))
        m.marker(f"{name}Left", (width, 0, 0), (0, 0, 180))
