"""What closes the view out of doors: the fence, the forest and the night sky."""

import numpy as np

from kit import MATERIALS, Material, circle
from kit.materials import colour
from kit.space import area_vector, unit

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
                                    (left + 0.02, top + m.random.uniform(-0.35, 0.35), z)]],
                      tint=m.random.uniform(0.65, 1))
            m.picture("black", (end - start, FENCE_HEIGHT - 0.7), ((start + end) / 2, FENCE_HEIGHT / 2 - 0.4, -0.15))
            for y in (1, FENCE_HEIGHT - 1.1):
                m.span("old_wood", (start, y, 0), (end, y + 0.28, 0.12), skip="-z -x +x", tint=0.8)
            for x in np.linspace(start, end, round((end - start) / 5.5) + 1):
                m.span("old_wood", (x - 0.14, 0, 0), (x + 0.14, FENCE_HEIGHT - 0.3, 0.3), skip="-z -y", tint=0.7)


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


def backdrop(m, name, layer, at=0, **extras):
    """An object that is drawn behind the world, whatever the far plane. Layers are painted over each other in order."""
    return m.part(name, at, Renderer={"sky": True, "renderQueue": layer}, **extras)


def sky(m, room):
    middle = (sum(room.x) / 2, room.floor, sum(room.z) / 2)
    with backdrop(m, "Clouds", 1, middle):
        clouds(m)
    with backdrop(m, "MoonAndStars", 2, middle):
        for _ in range(70):
            with facing_us(m, m.random.normal(size=3) * (1, 0.5, 1) + (0, 1, 0), 0.93):
                m.plate("glow", circle(m.random.uniform(0.15, 0.26), 3),
                        tint=np.array([0.8, 0.87, 1]) * m.random.uniform(0.4, 0.9))
        with facing_us(m, room.get("moon"), 0.9):
            m.plate("moon", circle(5, 20))
    with backdrop(m, "FarForest", 3, middle):
        for i in m.around(90):
            with m.at((0, 0, 0.8 * SKY_RADIUS), 180):
                flat_spruce(m, 31 + 5 * np.sin(i * 0.35) + m.random.uniform(-4, 4), 3, "#111a29")


def flat_spruce(m, height, tiers, tint):
    """Seen from +z. It darkens towards the ground, and goes on below it."""
    def shade(point):
        return colour(tint) ** (1 / 2.2) * np.clip(2 * point[1] / height, 0, 1)

    for tier in range(tiers):
        low = (0.75 - 0.85 * tier / (tiers - 1)) * height
        reach = (height - low) * m.random.uniform(0.2, 0.3, 2)
        tip = min(height, low + 2.2 * height / tiers)
        m.add("glow", [[(-reach[0], low - 0.3 * reach[0], 0), (reach[1], low - 0.3 * reach[1], 0), (0, tip, 0)]],
              tint=shade)


def skyline(m, room):
    """The far plane fades things to black and then cuts them off. A black copy behind them keeps their outline."""
    outlines = [face.points for face in m.root.faces if face.material != "paint_white"
                and face.points[:, 1].max() > room.floor + 4 and np.linalg.norm(area_vector(face.points)) > 0.2]
    mist(m, room)
    with backdrop(m, "Skyline", 5):
        for side in room.get("fence"):
            face = Wall(side, room.line(side), room.span(side), room.floor, None, [])
            start, end = face.local(face.span)
            with face.frame(m):
                for x in np.arange(start - 6, end + 6, 4.2):
                    with m.at((x + m.random.uniform(-1.5, 1.5), 0, -m.random.uniform(9, 16))):
                        flat_spruce(m, m.random.uniform(14, 27), 9, "#070c10")
        m.add("glow", outlines, tint=0)


def mist(m, room):
    """In fog, a grey dome hides the clouds, the stars and the far forest. The moon is a paler patch in it."""
    middle, moon = (sum(room.x) / 2, room.floor, sum(room.z) / 2), unit(np.array(room.get("moon")))

    def grey(point):
        way = unit(point)
        return np.array([0.74, 0.82, 1]) * (0.06 + 0.11 * max(0, way[1]) ** 0.5 + 0.16 * max(0, way @ moon) ** 24)

    with backdrop(m, "Mist", 4, middle, ShownInFog={}):
        m.add("glow", dome(range(-10, 91, 10), 32), tint=grey)


def dome(degrees_up, sides):
    """Quads seen from inside."""
    rings = SKY_RADIUS * np.array([[(np.cos(up) * np.cos(round_), np.sin(up), np.cos(up) * np.sin(round_))
                                    for round_ in np.linspace(0, 2 * np.pi, sides + 1)] for up in np.radians(degrees_up)])
    return np.array([[low[i], low[i + 1], high[i + 1], high[i]] for low, high in zip(rings, rings[1:])
                     for i in range(sides)])


def facing_us(m, direction, share):
    """A frame in the sky whose +z looks back at the ground."""
    x, y, z = direction = unit(np.array(direction, float))
    return m.at(direction * SKY_RADIUS * share, np.degrees([np.arcsin(y), np.arctan2(-x, -z), 0]))


def clouds(m):
    quads = dome([0, 8, 20, 35, 55, 90], 16)
    overhead = quads[:, :, ::2] * SKY_RADIUS / (quads[:, :, 1:2] + 0.6 * SKY_RADIUS)
    m.add("night_sky", quads, overhead, tint=lambda point: 1 - 0.4 * max(0, point[1]) / SKY_RADIUS)
