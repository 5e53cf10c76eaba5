"""What is built or left underground."""

import numpy as np

from kit import MATERIALS, Material, arc, circle, symmetric

from . import piece
from .joinery import FACING_FRONT, LYING, board, spindle
from .lamps import flame

MATERIALS["wet"] = Material(tint="#0c0e10", alpha=0.3)

COFFIN = symmetric([(0.42, 0), (0.75, 2.8), (0.45, 3.9)])


def embers(m, size, at, power):
    """Fire seen through the slots of a stove's door."""
    width, height = size
    with m.at(at):
        m.box("iron", (width + 0.25, height + 0.25, 0.1), skip="-z", tint=0.7)
        for x in np.linspace(-0.4, 0.4, 5) * width:
            m.picture("glow", (width / 9, height), (x, 0, 0.06), tint=lambda p: "#ff9a36" if p[1] < 0 else "#a02808")
        m.light((0, 0, 1.3), "#ff7a3c", power, 0.3)


@piece
def boiler(m, ceiling=5.3):
    m.span("brick", (-1.3, 0, 0), (1.3, 0.5, 2.2), skip="-y -z")
    m.lathe("rust", [(1, 0.5), (1, 3.1), (0.8, 3.55), (0.3, 3.75), (0.3, ceiling)], (0, 0, 1.05), sides=10, smooth=50)
    for y in (0.6, 2, 3):
        m.lathe("iron", [(1, y - 0.05), (1.05, y), (1.05, y + 0.12), (1, y + 0.17)], (0, 0, 1.05), sides=10)
    embers(m, (0.7, 0.5), (0, 1.3, 2.05), 18)
    m.lathe("brass", [(0.2, 0), (0.2, 0.2), (0.16, 0.2)], (0, 2.6, 1.95), turn=FACING_FRONT)
    m.plate("porcelain", circle(0.17, 8), (0, 2.6, 2.14))
    for _ in m.mirrored("x"):
        m.tube("copper", [(0.9, 2.5, 1), (1.3, 2.5, 1), (1.45, 2.7, 0.9), (1.45, ceiling, 0.3)], 0.08, sides=4,
               caps=False, tint=0.6)
    m.collider((2.6, 3.7, 2.2), (0, 1.85, 1.1))


@piece
def pipes(m, length=10):
    """A pair that runs along the wall."""
    for y, radius, material in [(0, 0.13, "rust"), (-0.4, 0.07, "iron")]:
        m.cylinder(material, (-length / 2, y, 0.3), (length / 2, y, 0.3), radius, sides=5, caps=False, smooth=80)
    for x in np.arange(1.2 - length / 2, length / 2, 4):
        m.box("iron", (0.1, 0.75, 0.46), (x, -0.16, 0.23), skip="-z")


@piece
def fuse_box(m, name, ceiling=2.3):
    """Marks the wall under it, where a `Cable` can hang."""
    m.box("enamel", (1.5, 1, 0.25), (0, 0, 0.125), skip="-z", tint=0.5)
    for x in (-0.45, -0.15, 0.15, 0.45):
        m.lathe("porcelain", [(0.1, 0), (0.08, 0.14), (0, 0.14)], (x, 0.1, 0.25), turn=FACING_FRONT, sides=6)
    spindle(m, "rubber", (0.4, 0.5, 0.05), (0.4, ceiling, 0.05))
    m.marker(f"{name}Cable", (0, -0.5, 0.1))


@piece
def post(m, height=5.3, material="old_wood", width=0.55):
    m.box(material, (width, height, width), (0, height / 2, 0), skip="-y +y", solid=True)
    for _ in m.mirrored("x"):
        m.beam("old_wood", (0, height - 1.5, 0), (1.3, height, 0), 0.25, skip="-z +z")


@piece
def potato_bin(m):
    for y in (0.25, 0.75):
        m.box("old_wood", (2.8, 0.42, 0.08), (0, y, 1.5))
        for _ in m.mirrored("x"):
            m.box("old_wood", (0.08, 0.42, 1.5), (1.4, y, 0.75), skip="-z")
    m.span("earth", (-1.4, 0, 0), (1.4, 0.75, 1.45), skip="-y -z -x +x")
    for x, z in m.random.uniform((-1.2, 0.2), (1.2, 1.3), (12, 2)):
        m.sphere("burlap", (0.2, 0.13, 0.15), (x, 0.8, z), sides=4, turn=m.random.uniform(0, 180), smooth=120)
    m.collider((2.9, 0.9, 1.55), (0, 0.45, 0.78))


@piece
def oil_drum(m, name="", tint="#7a3a30"):
    m.lathe("enamel", [(0.62, 0), (0.62, 1.6), (0.57, 1.6), (0.57, 1.55), (0, 1.55)], sides=10, tint=tint)
    for y in (0.55, 1.05):
        m.lathe("rust", [(0.62, y - 0.05), (0.66, y), (0.62, y + 0.05)], sides=10)
    m.collider((1.15, 1.55, 1.15), (0, 0.775, 0))
    if name:
        m.marker(f"{name}Top", (0, 1.55, 0))


@piece
def puddle(m, size=(2.4, 1.5)):
    angles = np.linspace(0, 2 * np.pi, 18, endpoint=False)
    reach = 1 + sum(0.3 / n * np.sin(n * angles + m.random.uniform(0, 7)) for n in (2, 3, 5))
    m.plate("wet", np.column_stack([np.cos(angles), np.sin(angles)]) * reach[:, None] * size / 2, (0, 0.02, 0),
            turn=LYING)


@piece
def sauna_benches(m, name, width=9.6):
    """Two tiers. Marks the lower `Seat`."""
    x = width / 2
    for top, back in [(2, 0), (1, 1.3)]:
        for z in np.arange(3) * 0.44 + back:
            m.span("pine", (-x, top - 0.1, z + 0.03), (x, top, z + 0.4), skip="-x +x -z",
                   tint=m.random.uniform(0.75, 0.95))
        m.span("pine", (-x, top - 0.38, back + 1.2), (x, top - 0.12, back + 1.28), skip="-x +x -z +y", tint=0.7)
        for leg in np.linspace(0.4 - x, x - 0.4, 4):
            m.box("pine", (0.16, top - 0.1, 0.16), (leg, top / 2 - 0.05, back + 1.1), skip="-y +y", tint=0.7)
        m.collider((width, top, 1.3), (0, top / 2, back + 0.65))
    m.span("pine", (-x, 2.8, 0), (x, 3.15, 0.12), skip="-x +x -z", tint=0.8)
    m.marker(f"{name}Seat", (1.5, 1, 2))


@piece
def sauna_stove(m, name, ceiling=5.3):
    """Marks its `Stones`."""
    m.span("brick", (-1.2, 0, 0), (1.2, 3.2, 0.2), skip="-y -z")
    m.span("iron", (-0.75, 0, 0.3), (0.75, 1.6, 1.7), skip="-y", solid=True)
    m.cylinder("iron", (0, 1.6, 0.55), (0, ceiling, 0.55), 0.2, sides=6, caps=False)
    for x, z in m.random.uniform((-0.55, 0.6), (0.55, 1.5), (11, 2)):
        m.sphere("concrete", m.random.uniform(0.17, 0.28, 3), (x, m.random.uniform(1.65, 1.85), z), sides=5, tint=0.7)
    embers(m, (0.7, 0.4), (0, 0.7, 1.72), 15)
    m.marker(f"{name}Stones", (0, 2, 1))


@piece
def coffin_lid(m, wood="pine"):
    """Leans on the wall."""
    m.extrude(wood, COFFIN, 0.16, (0, 0, 0.75), turn=(-10, 0, 0), bevel=0.05, tint=0.8)
    m.collider((1.4, 3, 0.7), (0, 1.5, 0.35))


@piece
def trestles(m, name):
    """With a coffin's bottom board across them, along z. Marks its `Top`."""
    for _ in m.mirrored("z"):
        m.box("old_wood", (1.9, 0.2, 0.22), (0, 1.15, 1.2))
        for _ in m.mirrored("x"):
            for spread in (-0.4, 0.4):
                m.beam("old_wood", (0.75, 1.1, 1.2), (0.85, 0, 1.2 + spread), 0.13, skip="-z +z")
    m.extrude("pine", COFFIN, 0.1, (0, 1.3, 1.95), turn=LYING, tint=0.85)
    m.beam("pine", (0.42, 1.65, 1.95), (0.75, 1.65, -0.85), (0.08, 0.6), tint=0.85)
    m.collider((1.6, 1.35, 3.9), (0, 0.675, 0))
    for x, z in m.random.normal(0, (1, 1.5), (16, 2)):
        m.picture("pine", (0.32, 0.07), (x, 0.04, z), turn=(-80, m.random.uniform(0, 180), 0))
    m.marker(f"{name}Top", (0, 1.35, -0.6))


@piece
def stone_table(m, name):
    """3.2 square. Marks its `Top`."""
    m.box("stone", (2.4, 1, 2.4), (0, 0.5, 0), skip="-y +y")
    m.box("concrete", (3.2, 0.3, 3.2), (0, 1.15, 0), bevel=0.06)
    m.collider((3.2, 1.3, 3.2), (0, 0.65, 0))
    m.marker(f"{name}Top", (0, 1.3, 0))


@piece
def brick_rib(m, width=5.6, height=5.3, rise=1.5, material="brick"):
    """An arch across a passage that runs along z."""
    x = width / 2
    haunch = arc((0, height - 0.25 - rise), (x - 0.4, rise), 0, 90, 5)
    for _ in m.mirrored("x"):
        m.extrude(material, [(x, 0), (x, height), (0, height), *haunch[::-1], (x - 0.4, 0)], 0.9, tint="#a8bcc0")
        m.span("concrete", (x - 0.5, haunch[0][1] - 0.25, -0.52), (x, haunch[0][1], 0.52), skip="+x", tint=0.8)
        m.collider((0.4, height, 0.9), (x - 0.2, height / 2, 0))


@piece
def pit_prop(m, width=5.6, height=5.3):
    """Logs that hold up a tunnel, which runs along z."""
    x, y = width / 2 - 0.5, height - 0.65
    m.cylinder("bark", (-width / 2, y + m.random.normal(0, 0.1), 0), (width / 2, y, 0), 0.28, sides=6, caps=False)
    for _ in m.mirrored("x"):
        m.cylinder("bark", (x, 0, m.random.normal(0, 0.15)), (x - 0.3, y, 0), (0.27, 0.22), sides=6, caps=False)
        m.collider((0.6, height, 0.5), (x, height / 2, 0))
    for root in m.random.uniform((-x, height - 0.1, 0.5), (x, height, 2.8), (5, 3)):
        path = root + np.cumsum(m.random.normal((0, -0.42, 0), 0.12, (4, 3)), axis=0) + (0, 0.45, 0)
        m.tube("bark", path, [0.07, 0.05, 0.03, 0.005], sides=3, caps=False, smooth=130)


@piece
def clay_bank(m, length=10, height=5.3):
    """A lumpy face of earth that hides a flat wall."""
    def point(u, v):
        bulge = 0.12 + 0.4 * m.random.random() + 0.35 * (1 - v) ** 4 + 1.3 * v ** 6
        return (0.5 - u) * length, v * height, bulge if 0 < u < 1 else 0

    m.surface("earth", point, (round(length / 1.1), 6), smooth=20)
    for x, y in m.random.uniform((0.6 - length / 2, 0), (length / 2 - 0.6, 0.8 * height), (round(2 * length), 2)):
        m.sphere("concrete", m.random.uniform(0.15, 0.45, 3), (x, y, 0.36), sides=5, turn=m.random.uniform(0, 90, 3),
                 tint="#b8a890", smooth=0)
    m.collider((length - 1, height, 0.5), (0, height / 2, 0.25))


@piece
def rubble(m, spread=(1.2, 0.6), count=7, material="brick"):
    for x, z in m.random.normal(0, 0.5, (count, 2)) * spread:
        m.box(material, m.random.uniform((0.3, 0.16, 0.2), (0.55, 0.26, 0.3)), (x, 0.07, z), skip="-y",
              turn=m.random.uniform((-15, 0, -15), (15, 180, 15)), tint=m.random.uniform(0.7, 1))


@piece
def bones(m, count=5):
    """A skull, and what lies round it."""
    m.sphere("porcelain", (0.19, 0.19, 0.23), (0, 0.24, 0), sides=7, tint="#d8c8a0")
    m.box("porcelain", (0.2, 0.16, 0.16), (0, 0.08, 0.13), skip="-y", tint="#d8c8a0")
    for _ in m.mirrored("x"):
        m.plate("black", circle(0.052, 6), (0.08, 0.23, 0.222), turn=18)
    for x, z in m.random.normal(0, 0.55, (count, 2)):
        with m.at((x, 0.05, z), m.random.uniform(0, 180)):
            m.tube("porcelain", [(-0.36, 0, 0), (-0.24, 0, 0), (0.24, 0, 0), (0.36, 0, 0)], [0.07, 0.03, 0.03, 0.07],
                   sides=3,
                   smooth=130, tint="#d8c8a0")


@piece
def candle_stubs(m, power=22):
    for x, z, height in [(0, 0, 0.42), (0.17, 0.08, 0.24), (-0.12, 0.13, 0.15)]:
        m.lathe("porcelain", [(0.1, 0), (0.055, 0.04), (0.055, height), (0, height)], (x, 0, z), sides=5, smooth=80,
                tint="#f0e0b8")
        m.lathe("glow", [(0, 0), (0.03, 0.05), (0, 0.15)], (x, height, z), sides=4, tint="#ffd98c")
    flame(m, (0, 0.42, 0), power)


@piece
def ledge(m, name="", width=1.2):
    """A slab that juts from the wall, with its `Top` at the origin."""
    board(m, "concrete", (-width / 2, -0.18, 0), (width / 2, 0, 0.75), skip="-z", tint=0.8)
    if name:
        m.marker(f"{name}Top", (0, 0, 0.4))


@piece
def straw_bed(m):
    m.cushion("ticking", (2, 0.4, 3.6), (0, 0.18, 0), plump=0.3, tint="#b8a480")
    m.cushion("burlap", (1.7, 0.3, 1.6), (0.15, 0.38, 0.7), turn=14, tint=0.7)
    for x, z in m.random.normal(0, (1, 1.4), (24, 2)):
        m.picture("straw", (0.7, 0.04), (x, 0.04, z), turn=(-85, m.random.uniform(0, 180), 0))


@piece
def shackles(m):
    for x, length in [(-0.6, 1.1), (0.6, 0.8)]:
        for i, y in enumerate(np.arange(0, length, 0.19)):
            m.ring("rust", 0.12, 0.025, (x, -y, 0.1), steps=4, sides=3, turn=70 * (i % 2), scale=(0.6, 1, 1))
        m.ring("iron", 0.17, 0.04, (x, -length - 0.14, 0.1), steps=6, sides=3)


@piece
def tally(m, count=23):
    """Days, scratched into the wall."""
    for i in range(count):
        group, stroke = divmod(i, 5)
        x, y = 0.8 - 0.62 * (group % 3), -0.6 * (group // 3)
        at, size, lean = ((x - 0.1 * stroke, y, 0.02), 0.4, 0) if stroke < 4 else ((x - 0.15, y, 0.03), 0.52, 62)
        m.picture("plain", (0.022, size), at, turn=(0, 0, lean + m.random.normal(0, 6)), tint=0.75)


@piece
def duct_seam(m, width=2.6, height=2.3):
    """Across a duct that runs along z."""
    for y in (0, height):
        m.box("rust", (width, 0.06, 0.2), (0, y, 0), skip="-x +x")
    for _ in m.mirrored("x"):
        m.box("rust", (0.12, height, 0.2), (width / 2, height / 2, 0), skip="-y +y +x")
