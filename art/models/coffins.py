"""The two coffins that he can hide in. They lie along x, and their lids are hinged at the back."""

from kit import model

OUTLINE = [(-1.8, -0.42), (-0.85, -0.72), (1.8, -0.36), (1.8, 0.36), (-0.85, 0.72), (-1.8, 0.42)]
BOTTOM, RIM = 0.8, 1.65
BACK = -0.72


def ring(y, inset=0.0):
    return [(x - inset * (1 if x > 0 else -1 if x < -1 else 0), y, z - inset * (1 if z > 0 else -1))
            for x, z in OUTLINE]


def boards(m, material, rings, **options):
    """Faces from each ring to the next, seen from outside where the rings rise."""
    sides = len(OUTLINE)
    m.add(material, [[low[i], high[i], high[(i + 1) % sides], low[(i + 1) % sides]]
                     for low, high in zip(rings, rings[1:]) for i in range(sides)], grain="x", **options)


def coffin(m, wood, tint, lining, fittings, far=False):
    boards(m, wood, [ring(BOTTOM, 0.1), ring(BOTTOM + 0.1, 0.1), ring(BOTTOM + 0.13, 0.15), ring(RIM - 0.1, 0.04),
                     ring(RIM - 0.08), ring(RIM), ring(RIM, 0.12)], tint=tint)
    boards(m, lining, [ring(RIM, 0.12), ring(BOTTOM + 0.15, 0.22)], tint=0.6)
    m.add(lining, [ring(BOTTOM + 0.15, 0.22)[::-1]], tint=0.6)
    m.add(wood, [ring(BOTTOM, 0.1)], tint=0.3)
    m.cushion("linen", (0.55, 0.24, 0.62), (-1.25, BOTTOM + 0.28, 0), sides=6 if far else 8)
    for _ in m.mirrored("z"):
        for x, z in [(-0.35, 0.585), (1.05, 0.395)]:
            with m.at((x, RIM - 0.33, z), (0, 7.7, 0)):
                m.tube(fittings, [(-0.2, 0, 0), (-0.18, -0.16, 0.05), (0.18, -0.16, 0.05), (0.2, 0, 0)], 0.025,
                       sides=3 if far else 4, caps=not far)
    for x, side in [(-1.3, -0.52), (0.9, -0.42)]:
        m.tube(fittings, [(x, RIM - 0.3, side), (x, RIM - 0.03, BACK), (x, RIM + 0.02, BACK)], 0.035,
               sides=3 if far else 4, caps=not far)
    m.collider((3.6, RIM, 1.44), (0, RIM / 2, 0))

    with m.part("Hinge", (0, RIM, BACK)), m.part("Lid"), m.at((0, 0, -BACK)):
        boards(m, wood, [ring(0, 0.12), ring(0, -0.03), ring(0.08, -0.03), ring(0.34, 0.22)], tint=tint)
        m.add(wood, [ring(0.34, 0.22)[::-1]], grain="x", tint=tint)
        boards(m, wood, [ring(0.28, 0.26), ring(0, 0.12)], tint=0.4)
        m.add(wood, [ring(0.28, 0.26)], grain="x", tint=0.4)
        for x, side in [(-1.3, -0.5), (0.9, -0.4)]:
            m.beam(fittings, (x, 0.02, BACK), (x, 0.06, side), (0.1, 0.04))
        m.box(fittings, (1.3, 0.03, 0.11), (-0.35, 0.355, 0), skip="-y")
        m.box(fittings, (0.11, 0.035, 0.6), (-0.65, 0.355, 0), skip="-y")


@model("hiding/new_coffin")
def new_coffin(m):
    """Fresh from her bench, on trestles."""
    coffin(m, "pine", 0.9, "linen", "iron")
    for x in (-1.0, 1.1):
        m.box("old_wood", (0.2, 0.16, 1.5), (x, BOTTOM - 0.08, 0))
        for side in (-1, 1):
            for splay in (-1, 1):
                m.beam("old_wood", (x + 0.28 * splay, 0, 0.62 * side), (x, BOTTOM - 0.1, 0.55 * side), (0.11, 0.11))


@model("hiding/old_coffin")
@model("hiding/old_coffin_far", far=True)
def old_coffin(m, far=False):
    """Tarred, and left out on two stacks of logs."""
    coffin(m, "old_wood", 0.55, "burlap", "rust", far)
    for x in (-1.0, 1.1):
        for along, y in [(-0.22, 0.21), (0.22, 0.21), (0, 0.59)]:
            m.cylinder("bark", (x + along, y, -0.8), (x + along, y, 0.8), 0.22, sides=5 if far else 7)
