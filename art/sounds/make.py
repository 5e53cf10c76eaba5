"""Makes assets/sounds/, and the tables in docs/sounds.md."""

import subprocess
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

from . import ambience, chaser, doors, house, items, music, player, props, stings, ui, vetla, weapons
from .catalogue import SOUNDS
from .mastering import master, write

ROOT = Path(__file__).resolve().parents[2]
GROUPS = (player, vetla, chaser, doors, props, items, weapons, house, stings, ambience, music, ui)
TAKES = {name: (sound, take) for sound in SOUNDS for take, name in enumerate(sound.names)}
TABLE_MARK = "<!-- The tables below are written by `art/make sounds`. -->\n"


def _path(name):
    return ROOT / "assets/sounds" / f"{name}.ogg"


def _record(name):
    sound, take = TAKES[name]
    # Seeded by its name, a sound stays the same whatever else is added or remade.
    np.random.seed(zlib.crc32(name.encode()))
    write(master(sound.perform(take), sound.level, sound.loop), _path(name))


def _table_row(sound):
    name = f"`{sound.names[0]}`" + (f" .. `_{sound.takes}`" if sound.takes > 1 else "")
    return f"| {name}{' (loop)' if sound.loop else ''} | {sound.recipe.__doc__} |\n"


def _write_tables():
    page = ROOT / "docs/sounds.md"
    text = page.read_text().partition(TABLE_MARK)[0] + TABLE_MARK
    for group in GROUPS:
        text += f"\n{group.__doc__}\n\n| sound | for |\n|---|---|\n"
        text += "".join(_table_row(sound) for sound in SOUNDS if sound.recipe.__module__ == group.__name__)
    page.write_text(text)


def names():
    return list(TAKES)


def make(chosen):
    with ProcessPoolExecutor(4) as pool:
        list(pool.map(_record, chosen))
    _write_tables()


def preview(chosen, picture):
    """A sheet of spectrograms, up to 8 kHz."""
    with tempfile.TemporaryDirectory() as folder:
        tiles = []
        for index, name in enumerate(chosen):
            tile = f"{folder}/{index}.png"
            subprocess.run(["sox", _path(name), "-n", "remix", "1", "rate", "16k", "spectrogram",
                            "-r", "-x", "400", "-y", "257", "-z", "75", "-Z", "-15", "-o", tile], check=True)
            tiles += ["-label", name, tile]
        subprocess.run(["montage", *tiles, "-geometry", "+3+3", picture], check=True)
