"""The sketches that go with the hints: one floor of the house, with the room that matters in red."""

import numpy as np
from PIL import Image, ImageDraw
from rooms.plan import rooms

from . import picture
from .papers import INK, RED_INK, aged, handwriting

SIZE, OVERSAMPLING = 448, 2
PAPER, MARKED = (222, 208, 176), (196, 124, 100)
FLOOR_NAMES = {-6.5: "the cellar", 0: "the ground floor", 7: "upstairs", 14: "the attic"}

SKETCHES = ["hall", "cellar", "workshop", "vault", "sauna", "duct", "bedroom_2", "living_room", "garage",
            "yard", "playhouse", "far_loft", "attic"]


def in_the_yard(room):
    return room.z[1] <= 0


def sketch(marked):
    floor = [room for room in rooms().values() if room.floor == marked.floor and room.get("scene") is None]
    if not in_the_yard(marked):
        floor = [room for room in floor if not in_the_yard(room)]
    low = np.array([min(room.x[0] for room in floor), min(room.z[0] for room in floor)])
    high = np.array([max(room.x[1] for room in floor), max(room.z[1] for room in floor)])
    side = SIZE * OVERSAMPLING
    scale = 0.8 * side / (high - low).max()

    def pixel(x, z):
        across, up = (np.array([x, z]) - (low + high) / 2) * scale
        return side / 2 + across, side * 0.46 - up

    sheet = Image.new("RGB", (side, side), PAPER)
    pen = ImageDraw.Draw(sheet)
    for room in sorted(floor, key=lambda room: not room.outdoors):
        corners = [pixel(room.x[0] - 0.2, room.z[1] + 0.2), pixel(room.x[1] + 0.2, room.z[0] - 0.2)]
        pen.rectangle(corners, MARKED if room is marked else PAPER, INK, 2 if room.outdoors else 6)
    for gap in (gap for room in floor for gap in room.openings):
        ends = [pixel(*gap.point(along, 0)[::2]) for along in gap.span]
        pen.line(ends, (170, 150, 120), 10)
    pen.text(pixel(sum(marked.x) / 2, sum(marked.z) / 2), "×", RED_INK, handwriting(130), "mm", stroke_width=3)
    pen.text((side / 2, side * 0.91), FLOOR_NAMES[marked.floor], INK, handwriting(64), "mm")
    return aged(sheet.resize((SIZE, SIZE), Image.LANCZOS), len(marked.name))


for stem in SKETCHES:
    picture(f"plans/{stem}")(lambda stem=stem: sketch(rooms()[stem]))
