"""A place out of doors: its ground, the buildings as they look from there, and the sky."""

import numpy as np

from kit import MATERIALS, Material

from . import joinery, landscape
from .plan import SIDES, SKIN, finish, rooms
from .wall import Wall, cells, level

MATERIALS["lit_window"] = Material("textures/linen.jpg", 3, "#e8a050", glows=True)

OPPOSITE = {"south": "north", "north": "south", "west": "east", "east": "west"}
TRIM = "paint_white"
PLINTH_HEIGHT = 0.9
OVERHANG = 1.1


def build(m, room):
    buildings = [Building(entry)
                 for entry in room.get("buildings") or rooms()[room.get("buildings_of")].get("buildings")]
    ground(m, room, buildings)
    for building in buildings:
        building.build(m, room)
    if room.get("fence"):
        landscape.fence(m, room)
    for entry in room.get("forest", []):
        landscape.forest(m, **entry)
    landscape.sky(m, room)


def ground(m, room, buildings):
    plots = cells(room.x, room.z, [(building.x, building.z) for building in buildings])
    m.add(room.get("flooring"), [level(x, z, room.floor) for x, z in plots])
    with m.part("grus", tag="grus"):
        for x, z in plots:
            m.collider((np.ptp(x), 0.6, np.ptp(z)), (sum(x) / 2, room.floor - 0.3, sum(z) / 2))


class Building:
    """Stands round the rooms that it names. Its ridge runs along x, and its doors and windows are the rooms' own."""

    def __init__(self, entry):
        self.entry, self.eaves, self.pitch = entry, entry["eaves"], entry["pitch"]
        corners = [room for room in rooms().values() if room.name in entry["round"]]
        self.x = min(room.x[0] for room in corners), max(room.x[1] for room in corners)
        self.z = min(room.z[0] for room in corners), max(room.z[1] for room in corners)
        self.rooms = [room for room in corners[0].company() if room.floor >= 0 and not room.outdoors
                      and self.x[0] <= room.x[0] < self.x[1] and self.z[0] <= room.z[0] < self.z[1]]

    def roof_height(self, z):
        return self.eaves + self.pitch * (np.ptp(self.z) / 2 - abs(z - sum(self.z) / 2))

    def build(self, m, place):
        for side in SIDES:
            self.wall(m, place, side)
        self.roof(m)

    def wall(self, m, place, side):
        axis, end, _ = SIDES[side]
        along, line = (self.x, self.z[end]) if axis == "x" else (self.z, self.x[end])
        behind = [room for room in self.rooms if room.line(side) == line]
        openings = [gap for room in behind for gap in room.openings_in(side)
                    if not room.beyond(gap) or room.beyond(gap).outdoors]
        windows = [window for room in behind for window in room.windows if window.side == side]
        passable = [gap for gap in openings if place.beyond(gap) is place and gap.owner in place.company()]

        def top(mark):
            return self.roof_height(mark if axis == "z" else line) + 0.1

        face = Wall(OPPOSITE[side], line, (along[0] - SKIN, along[1] + SKIN), place.floor, top, passable)
        plinth = self.entry.get("plinth", PLINTH_HEIGHT)
        proud = 0.06 + 0.004 * self.eaves  # Where two buildings meet, the corner boards of the taller cover the other's.
        with face.frame(m):
            face.face(m, [("stone", 0.9, 0), (*finish(self.entry["walls"]), plinth)])
            face.run(m, TRIM, [(0, plinth - 0.05), (0.14, plinth), (0, plinth + 0.18)], tint=0.7)
            for corner, inward in zip(face.local(face.span), (1, -1)):
                m.span(TRIM, (corner - (proud - 0.01) * inward, plinth, 0),
                       (corner + 0.55 * inward, top(along[0]), proud), skip="-z +y")
            for gap in openings + windows:
                with face.at_gap(m, gap) as size:
                    self.dress(m, gap, gap in passable, *size)

    @staticmethod
    def dress(m, gap, passable, width, height):
        joinery.casing(m, TRIM, width, height)
        if gap.heights[0] > gap.owner.floor:
            joinery.sill(m, TRIM, width)
        if passable:
            with m.at((0, 0.012, 0)):  # The threshold lies on the gravel.
                joinery.lining(m, TRIM, width, height - 0.012)
        elif gap.heights[0] > gap.owner.floor:
            pane, tint = ("lit_window", m.random.uniform(0.55, 0.9)) if gap.style.get("lit") else ("night", 0.55)
            m.picture(pane, (width, height), (0, height / 2, 0.03),
                      tint=lambda point: tint * (0.85 - 0.3 * point[1] / height))
            joinery.sashes(m, TRIM, width, height, 0.03)
            if gap.style.get("boarded"):
                joinery.boarding(m, width, height)
        else:
            shut_door(m, width, height)

    def roof(self, m):
        half, (west, east) = np.ptp(self.z) / 2 + OVERHANG, (self.x[0] - OVERHANG, self.x[1] + OVERHANG)
        drop = -half * self.pitch
        with m.at((0, self.roof_height(sum(self.z) / 2) + 0.4, sum(self.z) / 2)):
            m.cylinder("roof", (west, 0, 0), (east, 0, 0), 0.25, sides=5)
            for _ in m.mirrored("z"):
                slope = np.array([(west, 0, 0), (west, drop, half), (east, drop, half), (east, 0, 0)])
                m.add("roof", [slope])
                m.add("rough_boards", [slope[::-1] - (0, 0.35, 0)], tint=0.8)
                m.span(TRIM, (west, drop - 0.45, half - 0.1), (east, drop, half), skip="-x +x", tint=0.8)
                for x in (west, east):
                    m.beam(TRIM, (x, -0.2, 0), (x, drop - 0.2, half), (0.12, 0.65))
            for x in self.entry.get("chimneys", []):
                m.box("brick", (2.6, 5, 2), (x, 1, 0), skip="-y +y")
                m.box("concrete", (3.1, 0.4, 2.5), (x, 3.6, 0))


def shut_door(m, width, height):
    """Stands in for a door that this place never sees open."""
    m.picture("paint_green", (width, height), (0, height / 2, 0.02), tint=0.55)
    for _ in m.mirrored("x"):
        for low, high in [(0.08, 0.38), (0.45, 0.92)]:
            m.span("paint_green", (0.18, low * height, 0), (width / 2 - 0.25, high * height, 0.08), skip="-z", tint=0.7)
