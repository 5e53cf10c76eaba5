"""The other locked things in the house. They face +z, and those on a wall have their back at z = 0."""

from furniture import decor
from kit import circle, curve, model, symmetric

from .exit_door import HANGS_ASKEW, RESTS_UNTIL_FREED, keyhole, padlock
from .keepsakes import PIECE, portrait_piece
from .tools import cog, plank


def open_case(m, material, size, thickness, bottom=0, **look):
    """Five sides, solid and open to the front."""
    width, height, depth = size
    m.box(material, (width, height, thickness), (0, bottom + height / 2, thickness / 2), solid=True, **look)
    for _ in m.mirrored("x"):
        m.box(material, (thickness, height, depth - thickness),
              ((width - thickness) / 2, bottom + height / 2, (depth + thickness) / 2), solid=True, **look)
    for y in (thickness / 2, height - thickness / 2):
        m.box(material, (width - 2 * thickness, thickness, depth - thickness), (0, bottom + y, (depth + thickness) / 2),
              solid=True, **look)


@model("locks/safe")
def safe(m):
    green = "#38584a"
    m.box("brick", (2.3, 1.1, 1.8), (0, 0.55, 0.9), skip="-y", solid=True)
    open_case(m, "enamel", (1.9, 1.9, 1.5), 0.2, 1.1, tint=green)
    m.box("linen", (1.5, 0.02, 1.2), (0, 1.31, 0.8), tint="#902828")
    with m.part("SafeDoor", (0.85, 2.05, 1.5), tag="safedoor"):
        m.box("enamel", (1.7, 1.7, 0.18), (-0.85, 0, 0.09), bevel=0.04, solid=True, tint=green)
        line = [(-0.17, -0.68, 0.18), (-0.17, 0.68, 0.18), (-1.53, 0.68, 0.18), (-1.53, -0.68, 0.18)]
        for start, end in zip(line, line[1:] + line[:1]):
            m.beam("brass", start, end, 0.025)
        for y in (-0.5, 0.5):
            m.cylinder("brass", (0, y - 0.14, 0.12), (0, y + 0.14, 0.12), 0.07, sides=6)
        with m.at((-0.8, 0, 0.28)):
            m.ring("brass", 0.27, 0.03)
            m.cylinder("brass", (0, 0, -0.1), (0, 0, 0.04), 0.07, sides=6)
            for _ in m.around(3, "z"):
                m.cylinder("brass", 0, (0, 0.36, 0), 0.025, sides=4)
        m.extrude("steel", circle(0.12, 8), 0.03, (-1.3, 0, 0.19))
        keyhole(m, (-1.3, 0.01, 0.21))


@model("locks/weapon_cabinet")
def weapon_cabinet(m):
    """Its door is barred, so that he sees what he is missing."""
    m.box("walnut", (2.5, 1.3, 1.1), (0, 0.65, 0.55), bevel=0.03, solid=True)
    open_case(m, "walnut", (2.4, 2.5, 1), 0.1, 1.3)
    m.box("walnut", (2.6, 0.14, 1.15), (0, 3.87, 0.57), bevel=0.04)
    m.box("linen", (2.2, 2.3, 0.02), (0, 2.55, 0.11), tint="#5a8060")
    with m.part("WeaponCabinetDoor", (1.15, 2.55, 1.05), tag="vapenskopdoor"), m.at((-1.15, 0, 0)):
        for _ in m.mirrored("x"):
            m.box("iron", (0.14, 2.4, 0.08), (1.08, 0, 0))
        for y in (-1.13, 1.13):
            m.box("iron", (2.02, 0.14, 0.08), (0, y, 0))
        for i in range(-3, 4):
            m.cylinder("steel", (i * 0.27, -1.1, 0), (i * 0.27, 1.1, 0), 0.018, sides=4, tint=0.6)
        m.box("enamel", (0.3, 0.42, 0.14), (-1, -0.1, 0.02), bevel=0.02, tint="#f08a20")
        keyhole(m, (-1, -0.08, 0.095))
        m.collider((2.3, 2.4, 0.1))


def screw(m, name, tag, at):
    with m.part(name, at, tag=tag):
        m.lathe("steel", [(0.03, -0.3), (0.03, 0), (0.11, 0), (0.09, 0.04), (0, 0.06)], turn=(90, 0, 0))
        m.box("black", (0.19, 0.025, 0.03), (0, 0, 0.05), turn=(0, 0, m.random.uniform(0, 180)))
        m.collider((0.42, 0.42, 0.1), (0, 0, 0.05))


def loose_plate(m, name, at, size):
    """It leans out a little, so that it topples forward once it is free."""
    with m.part(name, at, (2, 0, 0), RigidBody=RESTS_UNTIL_FREED):
        m.box("steel", (*size, 0.06), bevel=0.015, solid=True, tint=0.55)
        m.collider((size[0] + 0.1, size[1] + 0.1, 0.16), isTrigger=True)
        for i in range(-2, 3):
            m.box("black", (size[0] * 0.5, size[1] * 0.03, 0.02), (0, i * size[1] * 0.1, 0.03))


@model("locks/duct_plate")
def duct_plate(m):
    loose_plate(m, "SkruvPlatta", (0, 1.45, 0.2), (2.6, 2.2))
    screw(m, "DuctScrew1", "screw1", (1.05, 2.1, 0.26))
    screw(m, "DuctScrew2", "screw2", (-1.05, 2.1, 0.26))


@model("locks/lever_box")
def lever_box(m):
    """The switch of the exit door's motor, behind a plate. The origin is on the ground below it."""
    open_case(m, "enamel", (1.3, 1.5, 0.55), 0.06, 1.7, tint="#a02820")
    m.cylinder("rubber", (0, 0, 0.06), (0, 1.7, 0.06), 0.05, sides=4)
    m.box("porcelain", (0.5, 0.9, 0.08), (0, 2.45, 0.1))
    with m.part("Spak", (0, 2.45, 0.16), tag="spak"):
        for _ in m.mirrored("x"):
            m.beam("copper", (0.13, 0, 0), (0.13, 0.42, 0.18), (0.04, 0.07))
        m.cylinder("enamel", (-0.24, 0.42, 0.18), (0.24, 0.42, 0.18), 0.06, tint="#d02820")
        m.collider((0.7, 0.9, 0.25), (0, 0.1, 0.1))
    loose_plate(m, "SkruvPlattaOutside", (0, 2.45, 0.62), (1.36, 1.56))
    for number, (x, y) in enumerate([(0.5, 3.05), (-0.5, 3.05), (0.5, 1.85), (-0.5, 1.85)], 1):
        screw(m, f"LeverScrew{number}", f"screwout{number}", (x, y, 0.65 + (y - 2.45) * 0.035))


@model("locks/playhouse_padlock")
def playhouse_padlock(m):
    m.box("iron", (0.3, 0.16, 0.3), (0, 0, 0.15))
    with m.part("PlayhousePadlock", (0, 0.02, 0.36), HANGS_ASKEW, tag="phpadlock", RigidBody=RESTS_UNTIL_FREED):
        padlock(m, "enamel", 1.15, tint="#f070a0")
        keyhole(m, (0, -0.44, 0.084), 1.2)


@model("locks/cog_lock")
def cog_lock(m):
    """A toy cupboard whose hatch is wound up by a train of cogs. Two of them are missing."""
    m.box("paint_blue", (2.8, 1.2, 1), (0, 0.6, 0.5), bevel=0.03, solid=True)
    m.box("paint_green", (1.45, 1.9, 0.5), (0.675, 2.15, 0.25), solid=True)
    for y in (0.07, 1.16):
        m.box("paint_red", (2.95, 0.12, 1.08), (0, y, 0.54), bevel=0.03)
    for x in (-0.9, 0, 0.9):
        with m.at((x, 0.62, 1)):
            decor.picture(m, "flowers", (0.56, 0.56), "paint_white")
    with m.at((0.675, 3.1, 0.25)):
        m.extrude("paint_green", [(-0.725, 0), (0.725, 0), (0, 0.55)], 0.5)
        for _ in m.mirrored("x"):
            m.box("paint_red", (1.15, 0.08, 0.7), (0.43, 0.27, 0.08), turn=(0, 0, -37))
        m.plate("black", circle(0.12, 10), (0, 0.2, 0.255))
    with m.at((-0.72, 0, 0)):
        open_case(m, "paint_red", (1.35, 1.25, 0.9), 0.07, 1.2)
    with m.part("PlayHouseLucka", (-0.72, 1.82, 0.94)):
        m.box("paint", (1.3, 1.22, 0.06), solid=True, tint="#f0d070")
        m.plate("paint", symmetric(curve([(0, -0.28), (0.27, 0), (0.3, 0.22), (0.14, 0.3), (0, 0.16)], 2)),
                (0, 0, 0.035),
                tint="#d84060")
    with m.part("StortKugg", (0.92, 1.85, 0.58), tag="stortkugg"):
        cog(m, "enamel", 0.48, 14, tint="#d03828")
        m.collider((1.45, 1.85, 0.16), (-0.25, 0.3, 0))
    for name, (x, y), radius in [("Kugg1Axle", (0.76, 2.55), 0.3), ("Kugg2Axle", (0.28, 2.5), 0.24)]:
        m.plate("plain", circle(radius - 0.04, 12), (x, y, 0.505), tint="#3c4838")
        m.cylinder("steel", (x, y, 0.5), (x, y, 0.68), 0.04, sides=4)
        m.marker(name, (x, y, 0.52))


@model("locks/painting_frame")
def painting_frame(m):
    """About its middle."""
    m.box("burlap", (2 * PIECE, 2 * PIECE, 0.04), (0, 0, 0.02), tint=0.55)
    for _ in m.around(4, "z"):
        rail = [(-PIECE, PIECE), (PIECE, PIECE), (PIECE + 0.24, PIECE + 0.24), (-PIECE - 0.24, PIECE + 0.24)]
        m.extrude("brass", rail, 0.16, (0, 0, 0.08), bevel=0.04)
        m.box("black", (0.015, PIECE, 0.01), (0, PIECE / 2, 0.042))
        m.sphere("brass", (0.15, 0.15, 0.08), (PIECE + 0.13, PIECE + 0.13, 0.15), sides=6)
    m.collider((2.3, 2.3, 0.2), (0, 0, 0.1))
    m.describe(tag="tavelbitar")
    for number, (x, y) in enumerate([(1, 1), (-1, 1), (1, -1), (-1, -1)], 1):
        with m.part(f"Tb{number}Ram", (x * PIECE / 2, y * PIECE / 2, 0.09), active=False):
            portrait_piece(m, number)


@model("locks/gun_mat")
def gun_mat(m):
    """A cloth for the workbench, with a gun chalked on it."""
    m.box("linen", (3.1, 0.02, 1), (0, 0.01, 0.2), tint="#385040")
    chalk = [(1.22, 0.45), (1.22, 0.05), (0.55, 0.02), (0.3, -0.06), (-1.22, -0.05), (-1.22, 0.16), (-0.5, 0.17),
             (-0.45, 0.24),
             (0.15, 0.24), (0.22, 0.34), (0.45, 0.34), (0.5, 0.27)]
    for (x, z), (next_x, next_z) in zip(chalk, chalk[1:] + chalk[:1]):
        m.beam("plain", (x, 0.022, z), (next_x, 0.022, next_z), (0.025, 0.004), skip="-y -x +x -z +z", tint=0.9)


@model("locks/plank_bridge")
def plank_bridge(m):
    """The plank where it lies over the hole. It is far wider underfoot than it looks, for the sake of a thumb."""
    plank(m, 5.6)
    m.collider((1.8, 0.12, 5.6), (0, 0.06, 0))
