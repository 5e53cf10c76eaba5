"""What lies on floors and hangs on walls."""

import numpy as np

from kit import circle

from . import piece
from .clutter import garment
from .joinery import LYING, knob, spindle

# Each picture's sheet, and the column and row of its quarter.
PICTURES = {
    "lake": ("landscapes", 0, 1), "farm": ("landscapes", 1, 1), "forest": ("landscapes", 0, 0),
    "storm": ("landscapes", 1, 0),
    "mother": ("portraits", 0, 1), "father": ("portraits", 1, 1), "child": ("portraits", 0, 0),
    "wedding": ("portraits", 1, 0),
    "flowers": ("ornaments", 1, 1), "sampler": ("ornaments", 0, 0), "calendar": ("ornaments", 1, 0),
}


@piece
def rug(m, size=(6, 2.2)):
    """A rag runner that lies along x."""
    x, z = np.array(size) / 2
    steps = max(2, round(x))
    edge = [(across, m.random.normal(0, 0.03)) for across in np.linspace(-x, x, steps + 1)]
    polygons = [np.array([(a, 0.025, off_a - z), (a, 0.025, off_a + z), (b, 0.025, off_b + z), (b, 0.025, off_b - z)])
                for (a, off_a), (b, off_b) in zip(edge, edge[1:])]
    start = m.random.uniform(0, 4)
    m.add("rag_rug", polygons, [points[:, ::2] + start for points in polygons])


@piece
def braided_rug(m, size=(5, 3.6)):
    """Rags again, wound into an oval."""
    rim, start = np.array(circle(np.array(size) / 2, 24)), m.random.uniform(0, 4)
    m.add("rag_rug",
          [[(0, 0.025, 0), (a[0], 0.025, a[1]), (b[0], 0.025, b[1])] for a, b in zip(rim, np.roll(rim, 1, axis=0))],
          [[(start, 0.3), (start + size[0] / 2, 0), (start + size[0] / 2, 0.6)]] * len(rim))


@piece
def carpet(m, size=(7, 5), tint=1):
    m.picture("carpet", size, (0, 0.025, 0), turn=LYING, tint=tint)


def frame(m, size, material, width=0.13):
    """A moulded frame about the origin, with its back at z = 0."""
    loops = [[(x * (size[0] / 2 + out), y * (size[1] / 2 + out), z) for x, y in [(1, -1), (1, 1), (-1, 1), (-1, -1)]]
             for out, z in [(width, 0), (width * 0.8, 0.11), (0, 0.04)]]
    for i, grain in enumerate("xyxy"):
        m.add(material, [[outer[i - 1], outer[i], inner[i], inner[i - 1]] for outer, inner in zip(loops, loops[1:])],
              grain=grain)


@piece
def picture(m, of="lake", size=(1.6, 1.2), wood="walnut", askew=0):
    sheet, column, row = PICTURES[of]
    half = 0.245 * np.array(size) / max(size)
    middle = np.array((column, row)) / 2 + 0.25
    with m.at(turn=(0, 0, askew)):
        frame(m, size, wood)
        m.picture(sheet, size, (0, 0, 0.04), region=(*middle - half, *middle + half))


@piece
def mirror(m, size=(1.1, 1.8), wood="brass"):
    """Gone blind with age."""
    frame(m, size, wood)
    m.picture("mirror", size, (0, 0, 0.04), region=(0, 0, 1, 1) if m.random.random() < 0.5 else (1, 1, 0, 0))


@piece
def coat_rail(m, coats=("#4b4238", "#39434d")):
    m.box("oak", (2.8, 0.26, 0.08), (0, 0, 0.04), skip="-z")
    for x in (-1.1, -0.37, 0.37, 1.1):
        knob(m, (x, 0, 0.08), "oak", 0.08)
    for x, tint in zip((-1.1, 0.37, 1.1), coats):
        with m.at((x, 0.05, 0.22)):
            garment(m, tint=tint, width=0.8)


@piece
def plant(m):
    """A geranium that nobody has watered."""
    m.lathe("porcelain", [(0.17, 0), (0.27, 0.42), (0.22, 0.42), (0, 0.36)], tint="#b06a48", sides=7)
    for _ in m.around(6):
        tip = np.array((0, m.random.uniform(0.7, 1.2), m.random.uniform(0.15, 0.45)))
        m.tube("bark", [(0, 0.36, 0.03), tip * (1, 1, 0.6), tip - (0, 0.1, 0)], 0.015, sides=3, caps=False)
        m.plate("linen", circle(0.12, 5), tip - (0, 0.15, 0), turn=(-35, 0, 0), tint="#6b6535")


@piece
def herbs(m, count=4):
    """Bunches hung up to dry along a string on the wall."""
    spindle(m, "rope", (-count * 0.3, 0, 0.15), (count * 0.3, 0, 0.15), 0.015)
    for i in range(count):
        length = m.random.uniform(0.7, 1.1)
        m.lathe("straw", [(0, -length), (0.17, -length * 0.75), (0.03, -0.15), (0.05, 0)],
                ((i + 0.5 - count / 2) * 0.55, 0, 0.17),
                sides=5, smooth=80, tint=m.random.choice(["#8a9a6a", "#a89878", "#8f7a88"]))
