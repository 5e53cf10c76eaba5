"""The vault's door, the plates that open it, and the puzzle inside."""

from furniture.joinery import LYING
from kit import circle, model

CELL, CELLS = 0.5, 4
HOLLOW = (0.25, -0.25)  # the x and z of its cell


@model("traps/sliding_door")
def sliding_door(m):
    """Riveted iron with a barred slit, hung from two wheels."""
    x, height = 1.65, 4.55
    for low, high in [((-x, 0.03), (x, 2.3)), ((-x, 2.85), (x, height)), ((-x, 2.3), (-0.7, 2.85)),
                      ((0.7, 2.3), (x, 2.85))]:
        m.span("rust", (*low, -0.06), (*high, 0.06), tint=0.75)
    for across in (-0.42, -0.14, 0.14, 0.42):
        m.cylinder("iron", (across, 2.3, 0), (across, 2.85, 0), 0.03, sides=4, caps=False)
    for y in (0.25, 2.1, 3.05, 4.35):
        m.box("iron", (2 * x, 0.24, 0.16), (0, y, 0))
        for i in range(-3, 4):
            m.box("steel", (0.07, 0.07, 0.2), (0.48 * i, y, 0), turn=(0, 0, 45), tint=0.6)
    for _ in m.mirrored("x"):
        m.box("iron", (0.2, 0.5, 0.05), (1.1, 4.65, 0.1))
        m.cylinder("steel", (1.1, 4.86, -0.05), (1.1, 4.86, 0.07), 0.17, tint=0.6)
    size, middle = (2 * x, height, 0.16), (0, height / 2, 0)
    m.collider(size, middle)
    m.describe(NavObstacle={"size": list(size), "center": list(middle), "carving": True})


@model("traps/door_rail")
def door_rail(m):
    """Above and below the sliding door, all the way that it goes."""
    for y in (0.02, 4.65):
        m.span("iron", (-6, y - 0.04, -0.14), (1.7, y + 0.04, 0.06))


@model("traps/pressure_plate")
def pressure_plate(m):
    m.box("black", (1.9, 0.02, 1.9), (0, 0.01, 0), skip="-y")
    m.box("steel", (1.7, 0.08, 1.7), (0, 0.04, 0), taper=0.95, skip="-y", tint=0.62)
    for _ in m.around(4):
        m.box("rust", (2.1, 0.05, 0.12), (0, 0.025, 0.99), skip="-y")
        m.plate("iron", circle(0.06, 6), (0.66, 0.084, 0.66), turn=LYING)
    for _ in m.mirrored("x"):  # Two soles, worn bright.
        m.plate("steel", circle(0.13, 8), (0.22, 0.084, -0.12), turn=LYING, scale=(1, 1.9, 1))
        m.plate("steel", circle(0.1, 8), (0.2, 0.084, 0.3), turn=LYING)
    m.collider((1.6, 0.6, 1.6), (0, 0.3, 0), isTrigger=True)


@model("traps/plate_tray")
def plate_tray(m):
    """The plates lie on y = 0. Its rim counts as a plate, so that they stop there."""
    half = CELL * CELLS / 2
    x, z = HOLLOW
    left, right, far, near = x - CELL / 2, x + CELL / 2, z - CELL / 2, z + CELL / 2
    for (x0, z0), (x1, z1) in [((-half, -half), (left, half)), ((right, -half), (half, half)),
                               ((left, -half), (right, far)), ((left, near), (right, half))]:
        m.span("walnut", (x0, -0.14, z0), (x1, 0, z1), tint=0.45, solid=True)
    m.box("linen", (CELL, 0.02, CELL), (x, -0.15, z), tint="#a01820")
    m.box("walnut", (2 * half + 0.2, 0.06, 2 * half + 0.2), (0, -0.19, 0), solid=True)
    with m.part("Rim", tag="platta"):
        for _ in m.around(4):
            m.box("oak", (2 * half + 0.12, 0.3, 0.12), (0.06, -0.05, half + 0.06), bevel=0.02)
            m.collider((2 * half, 0.3, 0.12), (0, -0.05, half + 0.06))


@model("traps/plate_stand")
def plate_stand(m):
    """Holds the tray at a slant, like a lectern."""
    for _ in m.mirrored("x"):
        m.extrude("walnut", [(-1, 0), (0.75, 0), (-1, 1.25)], 0.14, (1, 0, 0), turn=-90)


@model("traps/plate", cells=1, metal="steel")
@model("traps/long_plate", cells=2, metal="copper")
@model("traps/brass_plate", cells=2, metal="brass")
def plate(m, cells, metal):
    """A long one lies along z, and its arrows say that it goes no other way."""
    size = (CELL - 0.03, 0.07, cells * CELL - 0.03)
    m.box(metal, size, (0, 0.04, 0), bevel=0.02, skip="-y")
    m.collider((CELL, 0.08, cells * CELL), (0, 0.04, 0))
    for _ in m.around(4 if cells == 1 else 2):
        m.plate("iron", [(-0.07, 0), (0.07, 0), (0, 0.08)], (0, 0.078, 0.15 - size[2] / 2), turn=LYING, tint=0.5)
    if metal == "brass":
        m.plate("black", circle(0.06, 8), (0, 0.078, -0.06), turn=LYING)
        m.plate("black", [(-0.06, -0.2), (0.06, -0.2), (0, 0.02)], (0, 0.078, -0.06), turn=LYING)
    m.describe(tag="platta")
