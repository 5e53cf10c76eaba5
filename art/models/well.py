"""The moving parts of the well."""

from kit import arc, model


@model("traps/well_winch")
@model("traps/well_winch_far", far=True)
def winch(m, far=False):
    """It turns about z. The square end that takes the crank is at -z.

    From across the yard the coil of rope is a plain roll, and the iron is too thin to be round."""
    m.cylinder("old_wood", (0, 0, -1.4), (0, 0, 1.4), 0.2, sides=8, smooth=0)
    m.cylinder("iron", (0, 0, -1.8), (0, 0, 1.85), 0.06, sides=4 if far else 6)
    m.box("steel", (0.1, 0.1, 0.24), (0, 0, -1.88), tint=0.8)
    for z in (-1.3, 1.3):
        m.cylinder("rust", (0, 0, z - 0.05), (0, 0, z + 0.05), 0.22, sides=8, smooth=0)
    if far:
        m.cylinder("rope", (0, 0, -0.1), (0, 0, 0.55), 0.25, sides=8, caps=False)
        return
    coil = arc((0, 0), 0.23, 0, 7 * 360, 56)
    m.tube("rope", [(x, y, 0.65 * i / len(coil) - 0.1) for i, (x, y) in enumerate(coil)], 0.045, sides=4, caps=False)


@model("traps/rope")
def rope(m):
    """One unit of it, upright."""
    m.cylinder("rope", (0, 0, 0), (0, 1, 0), 0.04, sides=5, caps=False)


@model("traps/well_bucket")
@model("traps/well_bucket_far", far=True)
def bucket(m, far=False):
    """Silted up nearly to the rim, so that what lies in it is in plain view."""
    sides = 8 if far else 12
    m.lathe("old_wood", [(0, 0), (0.48, 0), (0.6, 0.52), (0.55, 0.52), (0.53, 0.4)], sides=sides, smooth=0)
    m.lathe("earth", [(0.54, 0.4), (0, 0.41)], sides=sides, tint=0.7)
    for y, radius in [(0.1, 0.515), (0.38, 0.58)]:
        m.lathe("iron", [(radius, y), (radius + 0.016, y + 0.07)], sides=sides, smooth=0)
    m.tube("iron", [(x, y, 0) for x, y in arc((0, 0.46), (0.6, 0.55), 0, 180, 4 if far else 8)], 0.025,
           sides=3 if far else 4, caps=False)
    m.marker("BucketInside", (0, 0.41, 0), 70)
    m.marker("BucketHandle", (0, 1, 0))
