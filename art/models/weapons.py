"""The crossbow and its darts, and the shotgun with its three parts and its shells."""

from kit import curve, model

from .item import item

SIDEWAYS = (0, -90, 0)  # stands an outline of the xy plane along z, with its x forward
RAIL = 0.24


def dart(m):
    with m.at(turn=(90, 0, 0)):
        m.lathe("steel", [(0, -0.32), (0.016, -0.32), (0.016, 0.26), (0.008, 0.27), (0, 0.4)], sides=5)
        m.lathe("enamel", [(0, 0), (0.036, 0.02), (0.036, 0.2), (0, 0.24)], sides=6, tint="#58e0a0")
        for _ in m.around(3):
            m.extrude("plain", [(0, -0.34), (0.085, -0.37), (0.07, -0.24), (0, -0.14)], 0.008, tint="#f03048")


@item("dart", "arrow")
def loose_dart(m):
    with m.at((0, 0.06, 0)):
        dart(m)


def bow(m, tip, nock):
    for _ in m.mirrored("x"):
        m.tube("steel",
               curve([(0, RAIL - 0.04, 0.6), (tip[0] * 0.55, RAIL - 0.02, 0.56), (tip[0], RAIL + 0.02, tip[1])], 2),
               (0.036, 0.033, 0.03, 0.024, 0.018), sides=4, tint=0.7)
        m.cylinder("plain", (tip[0], RAIL + 0.02, tip[1]), (0, RAIL + 0.02, nock), 0.008, sides=3, tint="#d8ccb0")


def crossbow_stock(m):
    outline = [(-0.75, 0), (-0.75, 0.2), (-0.35, 0.19), (-0.2, RAIL), (0.68, RAIL), (0.68, 0.15), (-0.1, 0.11),
               (-0.36, 0.09)]
    m.extrude("oak", outline, 0.11, turn=SIDEWAYS, bevel=0.018)
    m.box("brass", (0.125, 0.14, 0.08), (0, 0.185, 0.6))
    m.box("iron", (0.05, 0.05, 0.1), (0, RAIL + 0.02, -0.1))
    m.tube("iron", [(0, 0.13, -0.05), (0, 0.03, -0.12), (0, 0.02, -0.36)], 0.016, sides=4)
    m.ring("iron", 0.1, 0.014, (0, 0.18, 0.76), steps=6, turn=(90, 0, 0))


@item("crossbow", "armborst")
def crossbow(m):
    crossbow_stock(m)
    bow(m, (0.62, 0.42), 0.42)


@model("hands/crossbow")
def held_crossbow(m):
    crossbow_stock(m)
    with m.part("BowSlack"):
        bow(m, (0.62, 0.42), 0.42)
    with m.part("BowDrawn", active=False):
        bow(m, (0.53, 0.3), -0.06)
    with m.part("LoadedDart", (0, RAIL + 0.045, 0.32), active=False):
        dart(m)


# The shotgun's pieces, each where it sits in the whole gun: upright, with the hinge at the origin.

def gun_stock(m):
    outline = [(-1.05, -0.24), (-1.05, 0.05), (-0.58, 0.07), (-0.5, 0.04), (-0.3, 0.12), (-0.3, -0.02), (-0.52, -0.1)]
    m.extrude("walnut", outline, 0.125, turn=SIDEWAYS, bevel=0.025)
    m.box("brass", (0.115, 0.29, 0.03), (0, -0.095, -1.06))


def gun_action(m):
    m.box("steel", (0.16, 0.17, 0.32), (0, 0.055, -0.15), bevel=0.025)
    m.tube("brass", curve([(0, -0.02, -0.08), (0, -0.13, -0.14), (0, -0.13, -0.26), (0, -0.03, -0.32)], 2), 0.014,
           sides=4)
    m.beam("iron", (0, -0.02, -0.2), (0, -0.1, -0.22), 0.02)
    for _ in m.mirrored("x"):
        m.tube("iron", [(0.05, 0.12, -0.2), (0.05, 0.19, -0.23), (0.05, 0.22, -0.3)], (0.025, 0.02, 0.012), sides=4)


def gun_barrels(m):
    for _ in m.mirrored("x"):
        m.cylinder("steel", (0.043, 0.09, 0.01), (0.038, 0.09, 1.25), (0.047, 0.04), tint=0.6)
        m.cylinder("black", (0.041, 0.09, 0.005), (0.038, 0.09, 1.255), 0.028, sides=6)
    m.box("walnut", (0.15, 0.09, 0.55), (0, 0.02, 0.3), bevel=0.025)
    m.sphere("brass", 0.014, (0, 0.135, 1.2), sides=4)


def shell(m):
    m.cylinder("enamel", (0, 0, -0.04), (0, 0, 0.14), 0.052, tint="#d02820")
    m.tube("brass", [(0, 0, z) for z in (-0.13, -0.115, -0.11, -0.04)], (0.064, 0.064, 0.055, 0.055), sides=8)


@item("shotgun", "shotgun", pieces=(gun_stock, gun_action, gun_barrels), middle=0.1)
@item("gun_stock", "shotgunp1", pieces=(gun_stock,), middle=-0.68)
@item("gun_action", "shotgunp2", pieces=(gun_action,), middle=-0.15)
@item("gun_barrels", "shotgunp3", pieces=(gun_barrels,), middle=0.63)
def lying_on_its_side(m, pieces, middle):
    with m.at((0, 0.085, -middle), (0, 0, 90)):
        for piece in pieces:
            piece(m)


@item("shell", "ammo")
def loose_shell(m):
    with m.at((0, 0.13, 0), (-90, 0, 0)):
        shell(m)


@model("hands/shotgun")
def held_shotgun(m):
    gun_stock(m)
    gun_action(m)
    with m.part("Barrels"):
        gun_barrels(m)
        with m.part("LoadedShell", (0.043, 0.09, 0.07), active=False), m.at(scale=0.7):
            shell(m)
    m.shade(towards=(-0.35, 0.85, -0.4))
