"""Makes assets/models/rooms/ and their light from the `room:` sections of the scene files.

With DRAFT=1 in the environment a room takes seconds and its light is rough. BAKE_THREADS limits the cores used.
"""

import os

from .plan import SCENES, rooms

STAMPS = SCENES.parents[1] / "assets" / "models" / "rooms"


def names():
    return list(rooms())


def make(chosen):
    from . import bake, light  # Finding stale rooms must not need numpy.

    for name in chosen:
        bake.bake(rooms()[name], light.DRAFT if os.environ.get("DRAFT") else light.FINAL)
        (STAMPS / f"{name}.stamp").write_text(rooms()[name].fingerprint() + "\n")


def stale():
    stamps = {path.stem: path.read_text().strip() for path in STAMPS.glob("*.stamp")}
    return [name for name, room in rooms().items() if stamps.get(name) != room.fingerprint()]
