"""The six keys. Each has a bow of its own, and a colour that its lock shares."""

from kit import arc, circle, curve, rounded_rectangle, symmetric

from .item import FLAT, item


def shank(m, metal, start, end, radius, wards, **look):
    """A round shank along y, and a bit with a tooth of each of the lengths in `wards`."""
    m.cylinder(metal, (0, start, 0), (0, end, 0), radius, sides=6, **look)
    m.cylinder(metal, (0, start + 0.02, 0), (0, start + 0.05, 0), radius * 1.6, sides=6, **look)
    for i, length in enumerate(wards):
        m.box(metal, (abs(length), radius * 1.5, radius), (length / 2, end - radius * (1.5 + 1.5 * i), 0), **look)


def hoop(m, metal, outline, thickness, **look):
    m.tube(metal, [(x, y, 0) for x, y in outline], thickness, sides=4, loop=True, smooth=95, **look)


def label(m, at, tint):
    m.tube("rope", [(0, at, 0), (0.05, at - 0.04, 0.015), (0.12, at - 0.03, 0.015)], 0.007, sides=3)
    m.extrude("enamel", [(0, 0), (0.04, 0.045), (0.17, 0.045), (0.17, -0.045), (0.04, -0.045)], 0.012,
              (0.1, at - 0.03, 0.015), turn=(0, 0, 25), tint=tint)


@item("house_key", "exitkey")
def house_key(m):
    with m.at((0, 0.036, 0), FLAT):
        shank(m, "brass", -0.12, 0.36, 0.023, (0.13, 0.07, 0.13, 0.09))
        for centre in [(-0.065, -0.185), (0.065, -0.185), (0, -0.29)]:
            hoop(m, "brass", circle(0.06, 8, centre), 0.02)
        for _ in m.mirrored("x"):
            m.extrude("linen", [(0, -0.34), (0.13, -0.47), (0.09, -0.46), (0.07, -0.5)], 0.012, tint="#c42020")


@item("padlock_key", "hanglockkey")
def padlock_key(m):
    with m.at((0, 0.03, 0), FLAT):
        shank(m, "copper", -0.07, 0.22, 0.018, (0.085, 0.05, 0.085))
        hoop(m, "copper", arc((0, -0.14), (0.095, 0.07), 0, 360, 10)[:-1], 0.022)


@item("safe_key", "safekey")
def safe_key(m):
    with m.at((0, 0.03, 0), FLAT):
        shank(m, "steel", -0.12, 0.3, 0.016, (0.08, 0.045, 0.07))
        for i, length in enumerate((0.05, 0.08, 0.05)):
            m.box("steel", (length, 0.024, 0.016), (-length / 2, 0.276 - 0.024 * i, 0))
        hoop(m, "steel", [(x, y - 0.18) for x, y in rounded_rectangle(0.16, 0.12, 0.02, 1)], 0.018)
        label(m, -0.24, "#4fa070")


@item("weapon_key", "weaponkey")
def weapon_key(m):
    with m.at((0, 0.03, 0), FLAT):
        shank(m, "steel", -0.07, 0.24, 0.018, (0.08, 0.08, 0.04), tint=0.7)
        hoop(m, "steel", [(0, -0.06), (0.085, -0.15), (0, -0.24), (-0.085, -0.15)], 0.022, tint=0.7)
        label(m, -0.24, "#f08a20")


@item("playhouse_key", "playhousekey")
def playhouse_key(m):
    heart = symmetric(curve([(0, -0.05), (0.09, -0.14), (0.1, -0.22), (0.045, -0.25), (0, -0.2)], 2))
    with m.at((0, 0.034, 0), FLAT):
        shank(m, "enamel", -0.06, 0.22, 0.021, (0.09, 0.04, 0.09), tint="#f6e8dc")
        m.extrude("enamel", heart, 0.045, tint="#f070a0")


@item("car_key", "carkey")
def car_key(m):
    blade = [(-0.03, 0), (-0.03, 0.24), (0, 0.28), (0.03, 0.24), (0.012, 0.2), (0.035, 0.17), (0.012, 0.13),
             (0.035, 0.1),
             (0.035, 0)]
    with m.at((0, 0.025, 0), FLAT):
        m.extrude("steel", blade, 0.014)
        m.extrude("rubber", rounded_rectangle(0.15, 0.13, 0.04), 0.045, (0, -0.05, 0))
        m.ring("steel", 0.05, 0.008, (0, -0.14, 0), steps=8, sides=3)
        m.extrude("leather", circle(0.08, 8), 0.02, (0.04, -0.25, 0))
        m.extrude("enamel", circle(0.05, 8), 0.03, (0.04, -0.25, 0), tint="#4a86d8")
