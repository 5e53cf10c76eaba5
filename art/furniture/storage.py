"""Cases with doors and drawers. What moves is a model of its own, which the room file hangs on a marker.

A door's marker is at its hinge; a drawer's is at the middle of its front's lower edge.
"""

from kit import symmetric

from . import piece
from .clutter import books, bowl, garment, jars, jug, plate
from .joinery import board, carcass, cornice, hinges, moulding, panel, spindle, tapered_leg, top

# Width, height and, for drawers, depth.
WIDE_DRAWER = (2.3, 0.58, 1.15)
SMALL_DRAWER = (1.3, 0.42, 1.1)
WARDROBE_DOOR = (2.0, 3.8)
GLASS_DOOR = (1.22, 2.5)


@piece
def wardrobe(m, name, wood="walnut"):
    """Deep enough to stand in. Marks its `Door` and the floor `Inside`."""
    width, height, depth, sill = 3.2, 4.15, 2.2, 0.08
    carcass(m, wood, width, 0, height, depth, clad=True)
    post = (width - WARDROBE_DOOR[0]) / 2
    for _ in m.mirrored("x"):
        board(m, wood, (width / 2 - post, 0, depth), (width / 2, height, depth + 0.1), skip="-y +y +z")
        for low, high in [(0, 1.4), (1.4, height)]:
            panel(m, wood, (post, high - low), (width / 2 - post / 2, (low + high) / 2, depth + 0.1), frame=0.16)
            panel(m, wood, (depth + 0.1, high - low), (width / 2 + 0.045, (low + high) / 2, depth / 2 + 0.05), turn=90,
                  frame=0.28)
        m.span(wood, (width / 2, 0, depth), (width / 2 + 0.045, height, depth + 0.1), skip="-x +x -y +y -z")
    m.span(wood, (post - width / 2, sill + WARDROBE_DOOR[1], depth), (width / 2 - post, height, depth + 0.1),
           skip="-x +x +y")
    cornice(m, wood, (width + 0.09, depth + 0.1), (0, height, depth / 2 + 0.05))
    m.extrude(wood, symmetric([(1.3, 0), (0.8, 0.12), (0.4, 0.36), (0, 0.44)]), 0.1, (0, height + 0.34, depth + 0.1))
    spindle(m, "brass", (-width / 2, 3.7, 1.1), (width / 2, 3.7, 1.1))
    for x, tint in [(-1.32, "#4b4238"), (-1.08, "#6f7a80"), (1.28, "#6b3b36")]:
        with m.at((x, 3.7, 1.1), 90):
            garment(m, tint=tint)
    m.marker(f"{name}Door", (-WARDROBE_DOOR[0] / 2, sill, depth + 0.1))
    m.marker(f"{name}Inside", (0, sill, depth / 2))


def drawer_case(m, name, wood, drawer, columns, rows, height):
    """Drawers in a case under a top at `height`, marked `Drawer1` onwards. Returns its width and underside."""
    width, rise, depth = drawer
    gap = 0.08
    across, low, front = columns * (width + gap) + gap, height - 0.1 - rows * (rise + gap), depth + 0.2
    for column in range(columns + 1):
        x = column * (width + gap) - across / 2
        board(m, wood, (x, low, 0), (x + gap, height - 0.1, front), skip="+y -z")
    for row in range(rows):
        y = height - 0.1 - (row + 1) * (rise + gap)
        for column in range(columns):
            x = across / 2 - gap - width / 2 - column * (width + gap)
            m.box(wood, (width, gap, front), (x, y + gap / 2, front / 2), skip="-x +x -z")
            m.marker(f"{name}Drawer{row * columns + column + 1}", (x, y + gap, front))
    m.span(wood, (-across / 2, low, 0), (across / 2, height - 0.1, 0.1), skip="-x +x -y +y", tint=0.6)
    m.collider((across, 0.1, front), (0, height - 0.05, front / 2))
    m.collider((across, low, front), (0, low / 2, front / 2))
    return across, low


def _case_on_legs(m, name, wood, drawer, columns, rows, height):
    across, low = drawer_case(m, name, wood, drawer, columns, rows, height)
    depth = drawer[2] + 0.2
    with m.at((0, 0, depth / 2)):
        top(m, wood, (across, depth), (0, height, 0))
        for _ in m.mirrored("xz"):
            tapered_leg(m, wood, low, 0.18, (across / 2 - 0.09, 0, depth / 2 - 0.09))
        m.marker(f"{name}Top", (0, height, 0))
    return across, low, depth


@piece
def chest_of_drawers(m, name, wood="oak"):
    """Two wide drawers; 1.9 high."""
    across, low, depth = _case_on_legs(m, name, wood, WIDE_DRAWER, 1, 2, 1.9)
    apron = symmetric([(0, -0.2), (0.25, -0.08), (across / 2 - 0.4, -0.06), (across / 2 - 0.15, -0.2),
                       (across / 2 - 0.15, 0)])
    m.extrude(wood, apron, 0.06, (0, low, depth - 0.05))


@piece
def nightstand(m, name, wood="oak"):
    """One small drawer; 1.5 high."""
    across, _, depth = _case_on_legs(m, name, wood, SMALL_DRAWER, 1, 1, 1.5)
    m.box(wood, (across - 0.16, 0.05, depth - 0.16), (0, 0.35, depth / 2))


@piece
def desk(m, name, wood="oak"):
    """Two small drawers, and pigeonholes at the back; 1.5 high."""
    across, _, _ = _case_on_legs(m, name, wood, SMALL_DRAWER, 2, 1, 1.5)
    m.box("linen", (1.5, 0.01, 0.7), (0, 1.505, 0.88), tint="#3f5a44", skip="-y")
    m.box(wood, (across, 0.06, 0.46), (0, 2.1, 0.23))
    m.box(wood, (across, 0.6, 0.05), (0, 1.8, 0.06), skip="-y +y", tint=0.7)
    for i in range(-2, 3):
        m.box(wood, (0.05, 0.58, 0.4), (i * (across - 0.05) / 4, 1.79, 0.22), skip="-y +y -z")
    for x in (-1, 0.3, 0.45):
        m.box("paper", (0.07, 0.36, 0.3), (x, 1.68, 0.27), turn=(0, 0, 12), skip="-y -z")


@piece
def sideboard(m, name, wood="oak"):
    """Two small drawers over an open shelf, under a plate rack; 1.7 high."""
    across, _, depth = _case_on_legs(m, name, wood, SMALL_DRAWER, 2, 1, 1.7)
    m.box(wood, (across - 0.1, 0.06, depth - 0.1), (0, 0.3, depth / 2))
    m.span(wood, (-across / 2, 1.7, 0), (across / 2, 3.9, 0.12), skip="-y -z", tint=0.75)
    cornice(m, wood, (across, 0.45), (0, 3.9, 0.225))
    for _ in m.mirrored("x"):
        m.extrude(wood, [(0, 1.7), (0.25, 1.7), (0.2, 2.1), (0.45, 2.45), (0.45, 3.9), (0, 3.9)], 0.07,
                  (across / 2, 0, 0), turn=-90)
    for y in (2.5, 3.2, 3.87):
        m.span(wood, (-across / 2, y - 0.03, 0.1), (across / 2, y + 0.03, 0.45), skip="-x +x -z")
    for x, y in [(-0.9, 2.5), (-0.2, 2.5), (0.9, 2.5), (-0.8, 3.2), (0.1, 3.2), (0.85, 3.2)]:
        with m.at((x, y + 0.32, 0.2), (78, 0, 0)):
            plate(m, radius=0.3)
    with m.at((0.6, 0.33, 0.7)):
        bowl(m, material="copper", radius=0.45)


@piece
def display_cabinet(m, name, wood="walnut"):
    """Marks `Left` and `Right` for its glass doors, and the clear `Shelf` behind them."""
    width, depth, low = 2 * GLASS_DOOR[0] + 0.16, 1.25, 1.3
    high = low + GLASS_DOOR[1] + 0.16
    carcass(m, wood, width, low, high, depth, lining="paint_blue")
    board(m, wood, (-width / 2, 0.25, 0), (width / 2, low, depth), skip="-y +y -z +z")
    panel(m, wood, (width, low - 0.25), (0, low / 2 + 0.125, depth), raised=True)
    moulding(m, wood, (width, depth), [(0.08, 0), (0.08, 0.18), (0, 0.25)], (0, 0, depth / 2), caps="")
    moulding(m, wood, (width, depth), [(0, -0.1), (0.07, -0.03), (0, 0.04)], (0, low, depth / 2), caps="")
    cornice(m, wood, (width, depth), (0, high, depth / 2))
    m.collider((width, 0.25, depth), (0, 0.125, depth / 2))
    for y in (2.05, 3.05):
        board(m, wood, (0.08 - width / 2, y - 0.05, 0.16), (width / 2 - 0.08, y, depth - 0.15), skip="-x +x -z")
    for x in (-0.75, 0, 0.75):
        with m.at((x, 3.38, 0.26), (78, 0, 0)):
            plate(m, radius=0.33)
    with m.at((-0.7, low + 0.08, 0.6), 30, 0.75):
        jug(m)
    with m.at((0.5, low + 0.08, 0.6)):
        bowl(m)
    hinges(m, name, GLASS_DOOR[0], (0, (low + high) / 2, depth))
    m.marker(f"{name}Shelf", (0, 2.05, 0.7))


@piece
def bookcase(m, width=3, height=4.2, wood="walnut", depth=0.8):
    x, shelves = width / 2, round((height - 0.3) / 0.8)
    for _ in m.mirrored("x"):
        m.span(wood, (x - 0.1, 0, 0), (x, height, depth), skip="-y")
    m.span(wood, (0.1 - x, 0, 0), (x - 0.1, height, 0.14), skip="-x +x -y +y", tint=0.6)
    m.span(wood, (0.1 - x, 0, 0), (x - 0.1, 0.3, depth), skip="-x +x -y -z")
    for i in range(shelves):
        y, above = (0.3 + (height - 0.3) * n / shelves for n in (i, i + 1))
        m.span(wood, (0.1 - x, above - 0.07, 0.14), (x - 0.1, above, depth), skip="-x +x -z")
        length = (width - 0.3) * m.random.uniform(0.55, 1)
        with m.at(((width - 0.25 - length) / 2 * m.random.choice((-1, 1)), y, 0.14)):
            books(m, length=length)
    m.collider((width, height, depth), (0, height / 2, depth / 2))


@piece
def shelf(m, name="", width=2.6, depth=0.6, wood="pine", stock=None):
    """Hangs on the wall with its `Top` at the origin. `stock` is books or jars."""
    board(m, wood, (-width / 2, -0.07, 0), (width / 2, 0, depth), skip="-z")
    for _ in m.mirrored("x"):
        m.extrude(wood, [(0, -0.07), (depth * 0.85, -0.07), (depth * 0.3, -0.25), (0, -0.6)], 0.07,
                  (width / 2 - 0.3, 0, 0), turn=-90)
    if stock:
        {"books": books, "jars": jars}[stock](m, length=width - 0.4)
    if name:
        m.marker(f"{name}Top", (0, 0, depth / 2))


@piece
def trunk(m, name="", wood="paint_red"):
    """A dowry chest with iron bands."""
    m.box(wood, (2.4, 0.95, 1.3), (0, 0.475, 0.7), skip="-y +y")
    top(m, wood, (2.4, 1.3), (0, 1.05, 0.7), overhang=0.06, against_wall=False)
    for _ in m.mirrored("x"):
        m.box("iron", (0.13, 1.06, 1.43), (0.85, 0.53, 0.7), skip="-y")
    m.picture("ornaments", (0.7, 0.7), (0, 0.45, 1.36), region=(0.5, 0.5, 1, 1))
    m.collider((2.4, 1.05, 1.4), (0, 0.525, 0.7))
    if name:
        m.marker(f"{name}Top", (0, 1.05, 0.7))
