"""Fixed furniture, which a room file lists and the room's model takes in.

    furniture:
      - {piece: table, name: DiningTable, at: [7, 0, 8], turn: 90, cloth: linen,
         holds: [{piece: candle, at: [0, 1.4, 0]}]}

Other keys are the piece's own arguments, and what it `holds` is placed relative to it. A piece faces +z. One that
belongs against a wall has its back at z = 0; one that hangs has its origin at the hook; the rest stand on their middle.
A piece with a `name` brings markers for its moving parts, such as `HallWardrobeDoor`.
"""

import inspect
import zlib

import numpy as np

from kit.files import load_scripts

PIECES = {}


def piece(function):
    PIECES[function.__name__] = function
    return function


def build(m, entry):
    options = dict(entry)
    kind, name, holds = options.pop("piece"), options.pop("name", ""), options.pop("holds", [])
    if kind not in PIECES:
        raise KeyError(f"no piece of furniture is called {kind}; there are {', '.join(sorted(PIECES))}")
    if "name" in inspect.signature(PIECES[kind]).parameters:
        options["name"] = name
    with m.at(options.pop("at", 0), options.pop("turn", 0), options.pop("scale", 1)):
        # Seeded by its place, a piece looks the same whatever else the room is given.
        m.random = np.random.default_rng(zlib.crc32(f"{kind} {m.position().round(2).tolist()}".encode()))
        PIECES[kind](m, **options)
        for held in holds:
            build(m, held)


load_scripts(__name__)
