"""What makes a trap of the sauna. Both hang on a wall, with their backs at z = 0."""

from kit import model


@model("traps/sauna_switch")
def sauna_switch(m):
    m.box("old_wood", (0.9, 1.3, 0.06), (0, 0, 0.03), skip="-z")
    m.box("enamel", (0.6, 0.95, 0.2), (0, 0, 0.16), bevel=0.03)
    m.box("paint_red", (0.36, 0.1, 0.01), (0, 0.36, 0.262), skip="-z")
    m.box("black", (0.08, 0.5, 0.01), (0, -0.04, 0.262), skip="-z")
    m.tube("rubber", [(0, 0.45, 0.1), (0.02, 1.2, 0.05), (-0.03, 2.8, 0.05)], 0.035, sides=4)
    with m.part("Handle", (0, -0.04, 0.2), (45, 0, 0)):
        m.cylinder("steel", (0, 0, 0), (0, 0, 0.5), 0.03, sides=5)
        m.sphere("paint_red", 0.09, (0, 0, 0.52), sides=6)


@model("traps/sauna_bar")
def sauna_bar(m):
    """The origin is its pivot. Lowered, it reaches along +x to the hook; it is built raised."""
    length = 4.1
    m.cylinder("iron", (0, 0, 0), (0, 0, 0.42), 0.07, sides=6)
    m.box("iron", (0.4, 0.5, 0.04), (0, 0, 0.02), skip="-z")
    with m.at((length - 0.3, 0, 0)):
        m.box("iron", (0.2, 0.7, 0.04), (0, -0.05, 0.02), skip="-z")
        m.box("iron", (0.2, 0.05, 0.42), (0, -0.19, 0.21))
        m.box("iron", (0.2, 0.42, 0.04), (0, 0, 0.42))
    with m.part("SaunaBar", (0, 0, 0.28), (0, 0, 90)):
        m.span("oak", (-0.25, -0.16, -0.08), (length - 0.15, 0.16, 0.08), bevel=0.02, solid=True)
        for x in (0, length - 0.5):
            m.box("iron", (0.14, 0.34, 0.18), (x, 0, 0))
