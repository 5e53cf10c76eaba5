"""Tools, and the parts that the house's mechanisms lack."""

import numpy as np
from kit import circle, curve

from .item import FLAT, item


@item("wire_cutters", "avbitare")
def wire_cutters(m):
    with m.at((0, 0.035, 0), FLAT):
        for _ in m.mirrored("x"):
            grip = curve([(0.045, 0.04, 0), (0.11, -0.12, 0), (0.125, -0.28, 0), (0.1, -0.42, 0)], 2)
            m.tube("enamel", grip, 0.033, tint="#d8281c")
            m.beam("steel", (0.05, 0.02, 0), (-0.01, 0.17, 0), (0.05, 0.04), tint=0.75)
            m.extrude("steel", [(0.004, 0.16), (0.085, 0.17), (0.09, 0.27), (0.025, 0.38)], 0.05, bevel=0.012)
        m.extrude("steel", circle(0.06, 8), 0.062, (0, 0.15, 0), tint=0.6)
        m.extrude("steel", circle(0.022, 6), 0.075, (0, 0.15, 0))


@item("hammer", "hammer")
def hammer(m):
    with m.at((0, 0.07, 0), FLAT):
        m.lathe("pine", [(0, -0.48), (0.052, -0.47), (0.046, -0.2), (0.034, 0.1), (0.036, 0.46), (0, 0.46)], sides=6)
        m.cylinder("rubber", (0, -0.44, 0), (0, -0.2, 0), 0.055, sides=6)
        m.box("steel", (0.15, 0.13, 0.11), (0, 0.385, 0), bevel=0.015, tint=0.75)
        m.tube("steel", [(x, 0.385, 0) for x in (0.07, 0.13, 0.15, 0.23)], (0.05, 0.042, 0.07, 0.07), tint=0.85)
        for z in (-0.032, 0.032):
            m.extrude("steel", [(-0.07, 0.45), (-0.19, 0.41), (-0.28, 0.28), (-0.17, 0.345), (-0.07, 0.35)], 0.036,
                      (0, 0, z),
                      tint=0.75)


@item("screwdriver", "screwdriver")
def screwdriver(m):
    with m.at((0, 0.06, 0), FLAT):
        m.lathe("enamel",
                [(0, -0.38), (0.05, -0.36), (0.064, -0.28), (0.058, -0.13), (0.036, -0.09), (0.05, -0.05), (0, -0.04)],
                tint=lambda p: "#202020" if -0.14 < p[1] < -0.08 else "#ffc820")
        m.cylinder("steel", (0, -0.05, 0), (0, 0.3, 0), 0.016, sides=6)
        m.extrude("steel",
                  [(-0.016, 0.27), (-0.034, 0.32), (-0.024, 0.39), (0.024, 0.39), (0.034, 0.32), (0.016, 0.27)], 0.014)


@item("plank", "plankawalk", length=4.2)
def plank(m, length):
    m.box("pine", (0.62, 0.12, length), (0, 0.06, 0), bevel=0.015, tint=0.8)
    for _ in m.mirrored("xz"):
        m.cylinder("iron", (0.16, 0.1, length / 2 - 0.2), (0.16, 0.14, length / 2 - 0.2), 0.035, sides=5)


@item("battery", "battery")
def battery(m):
    m.box("enamel", (0.42, 0.42, 0.28), (0, 0.21, 0), bevel=0.02, tint="#2858b8")
    m.box("rubber", (0.44, 0.08, 0.3), (0, 0.44, 0))
    for x, tint in [(-0.12, "#e02818"), (0.12, "#303030")]:
        m.cylinder("enamel", (x, 0.48, 0), (x, 0.52, 0), 0.055, sides=6, tint=tint)
        m.cylinder("brass", (x, 0.52, 0), (x, 0.58, 0), 0.025, sides=6)
    bolt = [(-0.05, 0.36), (0.08, 0.19), (0.01, 0.19), (0.05, 0.05), (-0.08, 0.23), (-0.01, 0.23)]
    for _ in m.around(2):
        m.plate("plain", bolt, (0, 0, 0.145), tint="#ffd830")


def cog(m, material, radius, teeth, thickness=0.08, **look):
    """In the xy plane, about the origin."""
    steps = np.arange(4 * teeth)
    reach = np.where(steps % 4 < 2, radius, radius - 0.075)
    angles = (steps + np.array([0.15, -0.15, 0, 0])[steps % 4]) * np.pi / 2 / teeth
    m.extrude(material, np.column_stack([reach * np.cos(angles), reach * np.sin(angles)]), thickness, **look)
    m.extrude("steel", circle(0.085, 8), thickness + 0.03)
    m.extrude("black", circle(0.045, 4), thickness + 0.04)


@item("cog_1", "kugg1", radius=0.3, teeth=10, tint="#f0a020")
@item("cog_2", "kugg2", radius=0.24, teeth=8, tint="#30a8b0")
def loose_cog(m, radius, teeth, tint):
    with m.at((0, 0.06, 0), FLAT):
        cog(m, "enamel", radius, teeth, tint=tint)


@item("crank", "brunnsvevpickup")
def crank(m):
    with m.at((0, 0.07, 0), FLAT):
        arm = [(0.25, 0.36, 0), (0.25, 0.12, 0), (0.19, 0.05, 0), (-0.19, 0.05, 0), (-0.25, -0.02, 0), (-0.25, -0.1, 0)]
        m.tube("steel", arm, 0.036, tint=0.6)
        m.box("rust", (0.12, 0.16, 0.12), (0.25, 0.38, 0), bevel=0.015)
        m.lathe("paint_red", [(0, -0.48), (0.055, -0.46), (0.07, -0.32), (0.05, -0.1), (0, -0.09)], (-0.25, 0, 0))
