"""Things that give him away as he passes."""

from kit import arc, circle, model


@model("traps/trip_wire")
def trip_wire(m, width=4.5, height=3.7):
    """Across a doorway at shin height, and up the wall at +x to a bell on a spring."""
    x = width / 2
    m.tube("steel", [(-x, 0.45, 0), (x, 0.45, 0)], 0.017, sides=3, caps=False)
    m.tube("steel", [(x, 0.45, 0), (x + 0.3, height, -0.05)], 0.017, sides=3, caps=False)
    for _ in m.mirrored("x"):
        m.cylinder("iron", (x, 0.45, -0.2), (x, 0.45, 0.05), 0.035, sides=5)
    m.box("oak", (0.3, 0.6, 0.06), (x + 0.3, height, -0.12), bevel=0.015)
    m.tube("iron", [(x + 0.3, height + y, z) for z, y in arc((0.15, 0), 0.26, 180, 0, 5)], 0.022, sides=4)
    with m.part("Bell", (x + 0.3, height, 0.41)):
        m.lathe("brass", [(0, -0.2), (0.2, -0.42), (0.23, -0.42), (0.15, -0.28), (0.12, -0.1), (0.03, -0.04), (0, 0)],
                sides=10)
        m.sphere("iron", 0.05, (0, -0.43, 0), sides=5)
    m.collider((width, 0.2, 0.1), (0, 0.45, 0), isTrigger=True)


@model("traps/duct_cover")
def duct_cover(m, side=2.4):
    """A sheet of tin that hangs by the one bolt that is left: the origin, at its top corner."""
    middle = (0.1 - side / 2, 0.1 - side / 2, 0)
    m.box("steel", (side, side, 0.04), middle, tint=0.6)
    m.cylinder("rust", (0, 0, -0.06), (0, 0, 0.06), 0.07, sides=6)
    with m.at(middle):
        for _ in m.mirrored("z"):
            for y in (-0.6, -0.3, 0, 0.3, 0.6):
                m.box("black", (1.5, 0.1, 0.01), (0, y, 0.022), skip="-z")
                m.box("rust", (1.56, 0.12, 0.02), (0, y + 0.07, 0.05), turn=(-30, 0, 0))
            for corner in [(-1.1, 1.1), (-1.1, -1.1), (1.1, -1.1)]:
                m.plate("black", circle(0.05, 6), (*corner, 0.025))
    m.collider((side, side, 0.06), middle)
    m.collider((side - 0.6, side - 0.6, 1.4), middle, isTrigger=True)
