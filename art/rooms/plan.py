"""The `room:` sections of the scene files, and how the rooms they describe join up."""

import functools
import hashlib
import json
from dataclasses import dataclass, field
from pathlib import Path

import yaml

SCENES = Path(__file__).resolve().parents[2] / "content" / "scenes"

SKIN = 0.2  # A room builds its own half of each wall.
SLAB = 1.2  # From a ceiling to the floor above it.
HEADROOM = 5.8
SUNK = 0.3  # A room's space starts this far under its floor, so that what lies there is inside it.

# Clear width, clear height, height of the sill, and whether something usually shuts it.
OPENING_KINDS = {
    "door": (3.0, 4.4, 0, True),
    "small_door": (2.4, 3.8, 0, True),
    "arch": (4.0, 4.6, 0, False),
    "crawl": (2.2, 2.2, 0, False),
    "sash": (3.0, 3.0, 1.4, False),
    "window": (2.8, 2.8, 1.7, True),
}

# The axis a wall runs along, which end of the other axis it stands at, and the turn that faces into the room.
SIDES = {"south": ("x", 0, 0), "north": ("x", 1, 180), "west": ("z", 0, 90), "east": ("z", 1, 270)}


def finish(value):
    """A surface is written as a material, or as [material, tint]."""
    return (value, 1) if isinstance(value, str) else tuple(value)


@dataclass
class Opening:
    """A gap in a wall. `span` runs along the wall, which lies at `line` on the other axis."""

    name: str
    kind: str
    owner: "Room"
    side: str
    span: tuple
    heights: tuple
    shut: bool
    style: dict

    @property
    def axis(self):
        return SIDES[self.side][0]

    @property
    def line(self):
        return self.owner.line(self.side)

    @property
    def middle(self):
        return sum(self.span) / 2

    def point(self, along, y):
        return (along, y, self.line) if self.axis == "x" else (self.line, y, along)

    def portal(self):
        return self.point(self.span[0], self.heights[0]), self.point(self.span[1], self.heights[1])

    def lies_in(self, room, side):
        start, end = room.span(side)
        return (SIDES[side][0] == self.axis and room.line(side) == self.line and start <= self.middle <= end
                and room.floor <= self.heights[0] < room.floor + room.height)


@dataclass
class Hole:
    """A gap in the floor at height `y`, and so in the ceiling under it. A stair climbs through it towards `up`."""

    owner: "Room"
    x: tuple
    z: tuple
    y: float
    up: str = None
    shut: bool = False

    def portal(self):
        return (self.x[0], self.y - SUNK, self.z[0]), (self.x[1], self.y - SUNK, self.z[1])

    def lies_in(self, room, level):
        return abs(level - self.y) < 0.01 and room.covers(sum(self.x) / 2, sum(self.z) / 2)


@dataclass(eq=False)
class Room:
    stem: str
    section: dict = field(repr=False)

    def __post_init__(self):
        self.name, self.x, self.z, self.floor = (self.section[key] for key in ("name", "x", "z", "floor"))
        self.height = self.get("height", HEADROOM)
        self.top = self.floor + self.height + SLAB
        self.outdoors = self.get("outdoors", False)
        self.openings = [self._opening(entry) for entry in self.get("openings", [])]
        self.windows = [self._opening({"kind": "window", **entry}) for entry in self.get("windows", [])]
        self.holes = [Hole(self, entry["x"], entry["z"], self.floor) for entry in self.get("holes", [])]
        self.holes += [Hole(self, entry["x"], entry["z"], self.top, entry["up"]) for entry in self.get("stairs", [])]

    def _opening(self, entry):
        width, height, sill, shut = OPENING_KINDS[entry["kind"]]
        half, bottom = entry.get("width", width) / 2, self.floor + entry.get("sill", sill)
        return Opening(entry.get("name"), entry["kind"], self, entry["wall"], (entry["at"] - half, entry["at"] + half),
                       (bottom, bottom + entry.get("height", height)), entry.get("shut", shut), entry)

    def get(self, key, default=None):
        return self.section.get(key, default)

    def span(self, side):
        return self.x if SIDES[side][0] == "x" else self.z

    def line(self, side):
        axis, end, _ = SIDES[side]
        return (self.z if axis == "x" else self.x)[end]

    def headroom(self, z):
        """Under a `pitch` the ceiling falls away on both sides of the room's middle."""
        return self.height - self.get("pitch", 0) * abs(z - sum(self.z) / 2)

    def covers(self, x, z):
        return self.x[0] <= x <= self.x[1] and self.z[0] <= z <= self.z[1]

    def volume(self):
        return (self.x[0], self.floor - SUNK, self.z[0]), (self.x[1], self.top - SUNK, self.z[1])

    def company(self):
        """The rooms of the same scene."""
        return [room for room in rooms().values() if room.get("scene") == self.get("scene")]

    def openings_in(self, side):
        return [opening for room in self.company() for opening in room.openings if opening.lies_in(self, side)]

    def holes_at(self, level):
        return [hole for room in self.company() for hole in room.holes if hole.lies_in(self, level)]

    def beyond(self, gap):
        """The room on the far side of a gap from its owner, if there is one."""
        others = [room for room in self.company() if room is not gap.owner]
        if isinstance(gap, Hole):
            return next((room for room in others if gap.lies_in(room, room.floor) or gap.lies_in(room, room.top)), None)
        x, _, z = gap.point(gap.middle, 0)
        indoors = (room for room in others if any(gap.lies_in(room, side) for side in SIDES))
        outdoors = (room for room in others if room.outdoors and room.covers(x, z))
        return next(indoors, None) or next(outdoors, None)

    def ways_out(self):
        """Every (gap, the room behind it)."""
        ways = []
        for room in self.company():
            for gap in room.openings + room.holes:
                far = room.beyond(gap)
                if far and self in (room, far):
                    ways.append((gap, far if room is self else room))
        return ways

    def fingerprint(self):
        """Changes when this room's description does, or a gap or window that another room puts in it."""
        gaps = sorted([far.name, gap.portal(), gap.shut] for gap, far in self.ways_out())
        if self.outdoors:
            gaps += [[window.portal(), window.style.get("lit"), window.style.get("boarded")]
                     for room in rooms().values() for window in room.windows]
        return hashlib.sha1(json.dumps([self.section, gaps], sort_keys=True).encode()).hexdigest()


@functools.cache
def rooms():
    """Every room, by the name of its file."""
    found = {}
    for path in sorted(SCENES.rglob("*.yaml")):
        text = path.read_text()
        if "\nroom:" in "\n" + text:
            found[path.stem] = Room(path.stem, yaml.safe_load(text)["room"])
    return found
