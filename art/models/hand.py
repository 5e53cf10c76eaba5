"""His right hand, which is in view whenever he holds something."""

import numpy as np
from kit import curve, model
from kit.materials import MATERIALS, Material

MATERIALS["skin"] = Material("textures/plaster.jpg", size=0.9)
SKIN, FLUSHED, CREASE, NAIL = np.array([(1, 0.8, 0.68), (0.98, 0.68, 0.58), (0.5, 0.33, 0.27), (1, 0.88, 0.8)])
FINGER_SPACING, FOREFINGER = 0.047, 0.072


def limb(m, joints, radii, sides=7, tint=SKIN):
    """Smooth through its joints, and rounded at the far end."""
    path = np.array(curve(joints, 2))
    sizes = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(radii)), radii)
    onward = (path[-1] - path[-2]) / np.linalg.norm(path[-1] - path[-2]) * sizes[-1]
    m.tube("skin", [*path, path[-1] + 0.6 * onward, path[-1] + onward], [*sizes, 0.75 * sizes[-1], 0.001], sides=sides,
           caps=False, smooth=100, tint=tint)


def finger(m, y, reach):
    def tint(point):
        between = np.clip(abs(point[1] - y) / 0.025, 0, 1) ** 3
        return (1 - 0.6 * between) * (FLUSHED if point[0] < -0.04 else SKIN) + 0.6 * between * CREASE

    limb(m, [(0.085, y, -0.01), (0.06, y, reach), (-0.02, y, reach), (-0.058, y, 0.02), (-0.04, y, -0.022)],
         (0.029, 0.028, 0.026, 0.024, 0.02), sides=6, tint=tint)


@model("hands/fist")
def fist(m):
    """Closed round an upright handle at the origin, with the arm behind it."""
    around = np.linspace(0, 2 * np.pi, 12, endpoint=False)
    sections = [((0.08, 0, 0.05), 0.004, 0.06), ((0.08, 0, 0.035), 0.03, 0.095), ((0.082, 0, -0.02), 0.042, 0.104),
                ((0.078, -0.008, -0.09), 0.054, 0.096), ((0.085, -0.028, -0.15), 0.054, 0.074),
                ((0.103, -0.052, -0.2), 0.05, 0.06), ((0.135, -0.1, -0.32), 0.062, 0.07)]
    m.loft("skin", [middle + np.column_stack([width * np.cos(around), height * np.sin(around), 0 * around])
                    for middle, width, height in sections], caps=False, smooth=100, tint=SKIN)
    for i, reach in enumerate((0.07, 0.075, 0.07, 0.06)):
        finger(m, FOREFINGER - FINGER_SPACING * i, reach)
    limb(m, [(0.075, -0.015, -0.15), (0.04, 0.04, -0.115), (-0.005, 0.085, -0.075), (-0.045, 0.108, -0.03),
             (-0.052, 0.112, 0.01)],
         (0.04, 0.047, 0.032, 0.029, 0.023), sides=8)
    m.sphere("skin", (0.016, 0.007, 0.022), (-0.054, 0.131, 0.004), sides=6, tint=NAIL)

    cuff = [(0.112, -0.064, -0.235), (0.114, -0.067, -0.24), (0.135, -0.1, -0.31)]
    m.tube("linen", cuff, (0.04, 0.08, 0.088), sides=10, caps=False, tint="#c4bca8")
    sleeve = [(0.13, -0.092, -0.29), (0.135, -0.1, -0.31), (0.152, -0.128, -0.37), (0.17, -0.16, -0.42),
              (0.33, -0.45, -0.95)]
    m.tube("linen", sleeve, (0.08, 0.1, 0.112, 0.104, 0.135), sides=10, caps=False, smooth=100, tint="#66788a")
    m.shade(towards=(-0.35, 0.85, -0.4))
