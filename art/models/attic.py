"""The fan and the rotten floor."""

from kit import arc, model


@model("traps/fan")
def fan(m):
    """It turns about z. Stopped, its three blades leave room for an arm."""
    m.lathe("iron", [(0.18, -0.2), (0.18, 0.06), (0.1, 0.14), (0, 0.16)], turn=(90, 0, 0))
    for _ in m.around(3, "z"):
        m.extrude("steel", [(0.07, 0.1), *arc((0, 0), 0.98, 72, 108, 3), (-0.07, 0.1)], 0.02, turn=(0, 22, 0),
                  tint=0.85)


@model("traps/rotten_boards")
def rotten_boards(m):
    """A quarter of the floor over the hole, level with y = 0. The ends at +x have all but broken through."""
    for z in (-0.66, -0.22, 0.22, 0.66):
        ends = 1.2 - m.random.uniform(0, 0.22, 3)
        outline = [(-1.19, -0.2), (ends[0], -0.2), (ends[1] - 0.15, -0.07), (1.2, 0.04), (ends[2], 0.2), (-1.19, 0.2)]
        m.extrude("old_wood", outline, 0.08, (0, -0.04, z), turn=(-90 + m.random.uniform(-4, 4), 0, 0),
                  tint=lambda p: "#68705a" if p[0] > 0 else 0.8)
    m.box("old_wood", (0.2, 0.07, 1.7), (-0.3, -0.115, 0), tint=0.5)
    m.collider((2.3, 0.12, 1.7), (0, -0.06, 0))
