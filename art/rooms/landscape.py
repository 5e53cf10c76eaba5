"""What closes the view out of doors: the fence, the forest and the night sky."""

import numpy as np

from kit import MATERIALS, Material, circle
from kit.space import unit

from .wall import Wall

MATERIALS["night_sky"] = Material("textures/night_sky.jpg", 150, glows=True)
MATERIALS["moon"] = Material("textures/plaster.jpg", 30, "#e8f0ff", glows=True)
MATERIALS["needles"] = Material("textures/grass.jpg", 5, "#9fc0a8", two_sided=True)

FENCE_HEIGHT = 5
SKY_RADIUS = 160


def fence(m, room):
    """Tall boards, and a collider far taller."""
    for side in room.get("fence"):
        face = Wall(side, room.line(side), room.span(side), room.floor, None, [])
        start, end = face.local(face.span)
        with face.frame(m):
            face.solid(m, room.height)
            edges = np.linspace(start, end, round((end - start) / 0.72) + 1)
            for left, right in zip(edges, edges[1:]):
                top, z = FENCE_HEIGHT + m.random.uniform(-0.3, 0.3), m.random.uniform(-0.05, 0)
                m.add("old_wood", [[(left + 0.02, 0, z), (right - 0.02, 0, z), (right - 0.02, top, z),
                                    (left + 0.02, top + m.random.uniform(-0.35, 0.35), z)]], tint=m.random.uniform(0.65, 1))
            m.picture("black", (end - start, FENCE_HEIGHT - 0.7), ((start + end) / 2, FENCE_HEIGHT / 2 - 0.4, -0.15))
            for y in (1, FENCE_HEIGHT - 1.1):
                m.span("old_wood", (start, y, 0), (end, y + 0.28, 0.12), skip="-z -x +x", tint=0.8)
            for x in np.linspace(start, end, round((end - start) / 5.5) + 1):
                m.span("old_wood", (x - 0.2, 0, 0), (x + 0.2, FENCE_HEIGHT - 0.3, 0.3), skip="-z -y", tint=0.7)


def spruce(m, height):
    m.lathe("bark", [(height / 45, 0), (height / 60, 0.3 * height)], sides=4, tint=0.6, smooth=100)
    tiers, shade = 5, m.random.uniform(0.5, 0.75)
    for tier in range(tiers):
        bottom, radius = height * (0.17 + 0.16 * tier), height * 0.21 * (1 - tier / (tiers + 0.6))
        angles = (np.arange(10) + m.random.random()) * 2 * np.pi / 10
        reach = radius * np.tile((1, 0.55), 5) * m.random.uniform(0.85, 1.15, 10)
        rim = np.column_stack([reach * np.cos(angles), bottom + 0.6 * (radius - reach), reach * np.sin(angles)])
        tip = (0, min(height, bottom + 0.34 * height), 0)
        m.add("needles", [[rim[i - 1], tip, rim[i]] for i in range(10)], tint=shade, smooth=120)


def forest(m, x, z, trees, height=(17, 27)):
    """Spruces, one to each strip across the patch's longer side."""
    spread = (np.arange(trees) + m.random.uniform(0.15, 0.85, trees)) / trees
    shares = np.column_stack([spread, m.random.random(trees)])[:, ::1 if np.ptp(x) > np.ptp(z) else -1]
    for u, v in shares:
        with m.at((x[0] + u * np.ptp(x), 0, z[0] + v * np.ptp(z))):
            spruce(m, m.random.uniform(*height))


def sky(m, room):
    with m.part("Sky", (sum(room.x) / 2, room.floor, sum(room.z) / 2), Renderer={"sky": True}):
        clouds(m)
        treetops(m)
        for _ in range(90):
            with facing_us(m, m.random.normal(size=3) * (1, 0.5, 1) + (0, 1, 0), 0.93):
                m.plate("glow", circle(m.random.uniform(0.13, 0.24), 3), tint=np.array([0.8, 0.87, 1]) * m.random.uniform(0.4, 0.9))
        with facing_us(m, room.get("moon"), 0.9):
            m.plate("moon", circle(5, 20))


def facing_us(m, direction, share):
    """A frame in the sky whose +z looks back at the ground."""
    x, y, z = direction = unit(np.array(direction, float))
    return m.at(direction * SKY_RADIUS * share, np.degrees([np.arcsin(y), np.arctan2(-x, -z), 0]))


def clouds(m):
    rings = [[(SKY_RADIUS * np.cos(up) * np.cos(round_), SKY_RADIUS * np.sin(up), SKY_RADIUS * np.cos(up) * np.sin(round_))
              for round_ in np.linspace(0, 2 * np.pi, 17)] for up in np.radians([-8, 8, 20, 35, 55, 90])]
    quads = np.array([[low[i], low[i + 1], high[i + 1], high[i]] for low, high in zip(rings, rings[1:]) for i in range(16)])
    overhead = quads[:, :, ::2] * SKY_RADIUS / (quads[:, :, 1:2] + 0.6 * SKY_RADIUS)
    m.add("night_sky", quads, overhead, tint=lambda point: 1 - 0.4 * max(0, point[1]) / SKY_RADIUS)


def treetops(m):
    """The far forest, a ragged black band."""
    radius, count = 0.8 * SKY_RADIUS, 130
    for i in m.around(count):
        top = 25 + 5 * np.sin(i * 0.29) + m.random.uniform(-4, 4)
        m.add("glow", [[(9, -20, radius), (-9, -20, radius), (0, top, radius)]], tint="#070b10")
