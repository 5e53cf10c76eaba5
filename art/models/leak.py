"""Water that runs from a pipe under the cellar's ceiling into a pool on its floor."""

import numpy as np

from kit import model
from kit.materials import MATERIALS, Material

FALL = 4.1

MATERIALS["still_water"] = Material("textures/night_sky.jpg", 3, alpha=0.6)
MATERIALS["running_water"] = Material("textures/concrete.jpg", 0.8, "#c8e0ff", alpha=0.6, glows=True)


@model("props/leak")
def leak(m):
    angles = np.linspace(0, 2 * np.pi, 32, endpoint=False)
    reach = 1 + 0.15 * np.sin(3 * angles) + 0.08 * np.cos(5 * angles)
    shore = np.column_stack([0.85 * reach * np.cos(angles) - 0.5, 1.3 * reach * np.sin(angles)])
    with m.part("LeakPool"):
        m.plate("still_water", shore, (0, 0.03, 0), turn=(-90, 0, 0))
    with m.part("LeakJet"):
        m.lathe("running_water", [(0.02, 0), (0.025, FALL * 0.7), (0.045, FALL)], sides=5)
    m.marker("LeakSplash", at=(0, 0.05, 0))
