"""What all the things that he can pick up have in common.

Each lies as it would on a table: on y = 0, under the origin, with its business end towards +z.
"""

import numpy as np
from kit import model

EASY_TO_AIM_AT = (0.42, 0.2, 0.42)
CATCHES_THE_EYE = [1.45, 1.45, 1.45]  # a little brighter than the room makes it
LANDING_MARGIN = 0.12
FLAT = (90, 0, 0)  # lays an outline of the xy plane on the table, with its y along +z


def item(name, tag, **options):
    """Registers items/NAME. It gets its tag, a generous solid box, and a trigger round that to feel the floor with."""

    def register(build):
        @model(f"items/{name}")
        def with_colliders(m):
            build(m, **options)
            m.shade(towards=(-0.3, 0.9, 0.2))
            low, high = m.bounds()
            size = np.maximum(high - low, EASY_TO_AIM_AT)
            middle = ((low[0] + high[0]) / 2, low[1] + size[1] / 2, (low[2] + high[2]) / 2)
            m.collider(size, middle)
            m.collider(size + LANDING_MARGIN, middle, isTrigger=True)
            m.describe(tag=tag, NavModifier={"include": False}, Renderer={"color": CATCHES_THE_EYE})

        return build

    return register
