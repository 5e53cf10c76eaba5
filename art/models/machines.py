"""Machines that start by themselves."""

from kit import arc, circle, curve, model


@model("props/generator")
def generator(m):
    for _ in m.mirrored("z"):
        m.box("old_wood", (2.4, 0.16, 0.2), (0, 0.08, 0.4), skip="-y")
    m.collider((2.4, 1.6, 1.3), (0, 0.8, 0))
    with m.part("Engine", (0, 0.16, 0)):
        m.box("paint_green", (1, 0.7, 0.8), (0.5, 0.35, 0), bevel=0.06)
        for y in (0.76, 0.86, 0.96, 1.06):
            m.box("iron", (0.6, 0.05, 0.6), (0.5, y, 0))
        m.cylinder("iron", (0.5, 0.7, 0), (0.5, 1.2, 0), 0.2)
        m.cylinder("copper", (-1.05, 0.4, 0), (0, 0.4, 0), 0.38, sides=10, tint=0.7)
        m.cylinder("paint_red", (-0.95, 1.08, 0), (0.05, 1.08, 0), 0.28, sides=8)
        m.cylinder("brass", (-0.45, 1.3, 0), (-0.45, 1.44, 0), 0.07, sides=6)
        m.tube("rust", curve([(0.75, 1, 0), (1.1, 1.1, -0.1), (1.1, 2.2, -0.4), (1.1, 2.4, -0.95)]), 0.08, sides=5)
        with m.part("Flywheel", (0.5, 0.5, 0.52)):
            m.ring("steel", 0.45, 0.07, steps=14, tint=0.7)
            for _ in m.around(3, "z"):
                m.box("paint_red", (0.1, 0.45, 0.05), (0, 0.22, 0))
            m.cylinder("iron", (0, 0, -0.15), (0, 0, 0.08), 0.1, sides=6)


@model("props/gramophone")
def gramophone(m):
    for _ in m.mirrored("xz"):
        m.box("walnut", (0.1, 1.2, 0.1), (0.45, 0.6, 0.45), skip="-y +y")
    m.box("walnut", (1.15, 0.08, 1.15), (0, 1.2, 0))
    m.box("oak", (0.9, 0.32, 0.9), (0, 1.4, 0), bevel=0.03)
    m.collider((1.15, 1.6, 1.15), (0, 0.8, 0))
    m.tube("steel", [(0.45, 1.4, 0), (0.62, 1.4, 0), (0.62, 1.28, 0.14), (0.76, 1.28, 0.14)], 0.02, sides=4)
    m.tube("steel", [(0, 1.75, -0.42), (0.2, 1.72, -0.2), (0.24, 1.6, 0.12)], 0.025, sides=4)
    m.tube("brass", [(0, y, z) for z, y in arc((-0.2, 1.8), 0.28, 230, 115, 4)], 0.05)
    flare = [(0.05, 0), (0.1, 0.35), (0.24, 0.65), (0.55, 0.85)]
    with m.at((0, 2.04, -0.33), (62, 0, 0)):
        m.lathe("brass", flare, sides=10, smooth=0)
        m.lathe("brass", [*flare[::-1], (0, 0)], sides=10, smooth=0, tint=lambda p: 0.15 + p[1])
    with m.part("Record", (0, 1.58, 0.04)):
        m.lathe("rubber", [(0.38, -0.02), (0.38, 0), (0, 0)], sides=14, smooth=0)
        m.plate("plain", circle(0.12, 5), (0, 0.004, 0), turn=(-90, 0, 0), tint="#b03028")
