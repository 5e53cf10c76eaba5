"""The exit door and its locks. Each is built about the middle of the doorway's sill, with the hall towards +z."""

from kit import arc, circle, curve, model

from .tools import plank

WALL = 0.2  # from the middle of the wall to its face
CABLE = "#2c6cf0"
HANGS_ASKEW = (-20, 0, 6)  # so that a padlock does not land standing
RESTS_UNTIL_FREED = {"mass": 2, "isKinematic": True}


def padlock(m, body, size=1, **look):
    """It hangs from the origin, on the current object."""
    with m.at(scale=size):
        m.tube("steel",
               [(0.11, -0.24, 0), *[(x, y, 0) for x, y in arc((0, -0.09), 0.11, 0, 180, 4)], (-0.11, -0.24, 0)], 0.028)
        m.box(body, (0.38, 0.34, 0.14), (0, -0.39, 0), bevel=0.04, **look)
        m.collider((0.46, 0.6, 0.16), (0, -0.28, 0))
        m.collider((0.54, 0.68, 0.24), (0, -0.28, 0), isTrigger=True)


def keyhole(m, at, size=1):
    m.plate("black", [*arc((0, 0.02), 0.035, -50, 230, 6), (-0.035, -0.08), (0.035, -0.08)], at, scale=size)


@model("locks/exit_door")
def exit_door(m):
    with m.part("ExitDoorLeaf", tag="exitdoor"):
        m.box("paint", (3, 4.4, 0.2), (0, 2.2, 0), skip="-z", solid=True, tint="#3c5048")
        for _ in m.mirrored("x"):
            for y, height in [(0.85, 1.1), (2.3, 1.3), (3.65, 0.9)]:
                m.box("paint", (1, height, 0.1), (0.66, y, 0.1), bevel=0.045, skip="-z", tint="#4c645a")
        for y in (0.2, 3.08, 4.22):
            m.extrude("iron", [(1.5, -0.07), (1.5, 0.07), (0, 0.04), (-0.15, 0), (0, -0.04)], 0.03, (0, y, 0.115))
        m.box("brass", (0.24, 0.62, 0.04), (-1.3, 2.42, 0.12), bevel=0.015)
        m.tube("brass", [(-1.3, 2.58, 0.12), (-1.3, 2.58, 0.28), (-0.95, 2.56, 0.28)], 0.035)
        keyhole(m, (-1.3, 2.3, 0.145), 1.3)

    for number, x in [(1, 0.5), (2, -0.5)]:
        m.cylinder("iron", (x, 5.1, WALL), (x, 5.1, WALL + 0.12), 0.22)
        m.ring("iron", 0.15, 0.012, (x, 5.1, WALL + 0.24), steps=8, sides=3)
        with m.part(f"LampaDoor{number}", (x, 5.1, WALL + 0.16), Renderer={"color": [1, 0.08, 0.05]}):
            m.sphere("glow", 0.16)
    z = WALL + 0.04
    m.tube("enamel", [(0.7, 5.1, z), (3.8, 5.1, z), (4, 4.9, z), (4, 3.4, z)], 0.035, sides=4, tint=CABLE)
    m.tube("enamel",
           [(-0.7, 5.1, z), (-3.3, 5.1, z), (-3.5, 4.9, z), (-3.5, 2.1, z), (-3.5, 1.9, z + 0.12), (-3.5, 0, z + 0.12)],
           0.035, sides=4, tint=CABLE)

    # The bar lies in front of the plank, so that it can fall past it.
    for _ in m.mirrored("x"):
        m.box("iron", (0.16, 0.4, 0.4), (1.72, 1.85, WALL + 0.2))
    with m.part("Bom", (0, 1.85, 0.66), RigidBody=RESTS_UNTIL_FREED):
        m.box("rust", (3.8, 0.2, 0.08), solid=True)
        m.collider((3.9, 0.3, 0.18), isTrigger=True)
        m.ring("steel", 0.07, 0.022, (0.2, -0.02, 0.11), steps=6, turn=(0, 90, 0))
    with m.part("HangingPadlock", (0.2, 1.81, 0.8), HANGS_ASKEW, tag="hanglock", RigidBody=RESTS_UNTIL_FREED):
        padlock(m, "copper", 1.15)
        keyhole(m, (0, -0.44, 0.084), 1.2)

    hinge = {"anchor": [1.85, 0, 0], "axis": [0, 0, 1]}
    with m.part("ExitPlank", (0, 1.05, 0.47), (13, 0, 7), tag="planka", RigidBody=RESTS_UNTIL_FREED, HingeJoint=hinge):
        with m.at((0, 0, -0.06), (0, 90, 90)):
            plank(m, 4.2)
        m.collider((4.2, 0.62, 0.12))
        m.collider((4.3, 0.72, 0.22), isTrigger=True)


@model("locks/code_lock")
def code_lock(m):
    """A bolt from the wall onto the door, with a padlock through its tail."""
    m.box("iron", (1.25, 0.36, 0.16), (-2.2, 3, WALL + 0.08))
    m.box("iron", (0.3, 0.36, 0.36), (-1.2, 3, 0.28))
    with m.part("CodeBolt"):
        m.cylinder("steel", (-2.3, 3, 0.42), (-0.95, 3, 0.42), 0.07)
        m.cylinder("steel", (-2.2, 3, 0.42), (-2.2, 3, 0.66), 0.035, sides=6)
    with m.part("CodePadlock", (-2.2, 3.02, 0.62), HANGS_ASKEW, tag="dpadlock", RigidBody=RESTS_UNTIL_FREED):
        padlock(m, "enamel", 1.25, tint="#e0c040")
        for x in (-0.135, -0.045, 0.045, 0.135):
            m.cylinder("rubber", (x - 0.034, -0.49, 0.04), (x + 0.034, -0.49, 0.04), 0.095)
            m.box("plain", (0.03, 0.05, 0.01), (x, -0.49, 0.13))


@model("locks/battery_lock")
def battery_lock(m):
    with m.part("BatteryHolder", (2.5, 2.5, WALL), tag="batteryholder"):
        m.box("enamel", (0.8, 1.5, 0.14), (0, 0.2, 0.07), bevel=0.02, tint="#8898a0")
        m.box("black", (0.52, 0.66, 0.02), (0, -0.08, 0.145))
        m.box("enamel", (0.62, 0.06, 0.36), (0, -0.43, 0.32), tint="#2858b8")
        m.box("enamel", (0.8, 0.42, 0.36), (0, 0.7, 0.3), bevel=0.03, tint="#2858b8")
        m.plate("plain", [(-0.05, 0.86), (0.08, 0.68), (0.01, 0.68), (0.05, 0.54), (-0.08, 0.72), (-0.01, 0.72)],
                (0, 0, 0.485),
                tint="#ffd830")
        for x, tint in [(0.12, "#e02818"), (-0.12, "#303030")]:
            m.tube("enamel", curve([(x, 0.5, 0.3), (x * 1.5, 0.36, 0.36), (x, 0.2, 0.32)], 2), 0.02, sides=4, tint=tint)
        m.collider((0.9, 1.5, 0.5), (0, 0.2, 0.25))
        m.marker("BatteryOnPlace", (0, -0.4, 0.32))
        with m.part("BatteryBolt"):
            m.box("steel", (1.5, 0.16, 0.1), (-0.85, 0.7, 0.25))
        with m.part("BatterySpak", (0.44, 0.1, 0.1)):
            m.cylinder("steel", 0, (0, 0.3, 0.25), 0.025, sides=5)
            m.sphere("enamel", 0.07, (0, 0.3, 0.25), sides=6, tint="#d02820")
    m.box("iron", (0.26, 0.34, 0.42), (1.15, 3.2, 0.31))


@model("locks/lever_lock")
def lever_lock(m):
    """A motor on the door that drives two bolts into the frame. Its switch is elsewhere."""
    with m.part("LockMotor", (0, 3.75, 0.15), tag="lockmotor"):
        m.box("enamel", (1.2, 0.7, 0.45), (0, 0, 0.22), bevel=0.05, solid=True, tint="#a02820")
        for x in (-0.4, -0.3, 0.3, 0.4):
            m.box("black", (0.04, 0.42, 0.02), (x, 0, 0.45))
        m.extrude("iron", circle(0.15, 8), 0.06, (0, 0, 0.46))
        m.tube("rubber", [(0, 0.35, 0.2), (0, 0.9, 0.28), (0, 1.05, 0.1), (0, 2.05, 0.1)], 0.035, sides=4)
    for _ in m.mirrored("x"):
        m.box("iron", (0.3, 0.4, 0.36), (1.75, 3.75, WALL + 0.18))
    for name, reach, lamp, shown in [("ExtremeLockOn", 2, "#ff2010", True), ("ExtremeLockOff", 0.85, "#20ff30", False)]:
        with m.part(name, (0, 3.75, 0.42), active=shown):
            m.cylinder("steel", (-reach, 0, 0), (reach, 0, 0), 0.09)
            m.sphere("glow", 0.09, (0, 0, 0.22), sides=6, tint=lamp)


@model("locks/cable")
def cable(m):
    """A loop of blue cable between two junction boxes on a wall, whole and cut."""
    for y in (0.6, -0.6):
        m.box("enamel", (0.42, 0.32, 0.2), (0, y, 0.1), bevel=0.03, skip="-z", tint="#b8b8a8")
    with m.part("Whole"):
        m.tube("enamel", curve([(0, 0.46, 0.1), (0.08, 0.2, 0.24), (-0.06, -0.2, 0.24), (0, -0.46, 0.1)], 2), 0.05,
               tint=CABLE)
        m.collider((0.6, 1.5, 0.36), (0, 0, 0.18))
    with m.part("Cut", active=False):
        for _ in m.around(2, "z"):
            m.tube("enamel", curve([(0, 0.46, 0.1), (0.08, 0.28, 0.22), (0.2, 0.16, 0.3)], 2), 0.05, tint=CABLE)
            for spread in (-0.04, 0.04):
                m.cylinder("copper", (0.2, 0.16, 0.3), (0.28 + spread, 0.08 + spread, 0.35), 0.012, sides=3)
