"""The shell of a room: floor, ceiling, walls and what is fixed to them."""

import zlib

import numpy as np

from furniture.marks import cell, mark

from . import joinery, stairs
from .plan import SIDES, SKIN, SLAB, finish
from .wall import Wall, blocks, cells, cuts, level, within

SKIRTING = [(0.08, 0), (0.08, 0.4), (0.04, 0.5), (0, 0.52)]
DADO_RAIL = [(0, -0.14), (0.07, -0.1), (0.11, 0.02), (0, 0.04)]
PICTURE_RAIL = [(0, -0.95), (0.07, -0.88), (0, -0.82)]
CORNICE = [(0, -0.42), (0.07, -0.4), (0.1, -0.25), (0.28, -0.08), (0.3, 0)]
WALL_PLATE = [(0, -0.45), (0.22, -0.45), (0.22, 0.2)]
DADO_HEIGHT = 1.7
DECAY = ["torn", "mould", "leak"]  # what damp and age do to a papered or plastered wall


def build(m, room):
    floor(m, room)
    ceiling(m, room)
    for side in SIDES:
        wall(m, room, side)
    for entry in room.get("stairs", []):
        stairs.flight(m, room, entry)


def inner(span):
    return span[0] + SKIN, span[1] - SKIN


def raised(profile, height):
    return [(out, up + height) for out, up in profile]


def slab(m, room, holes, low, high):
    for x, z in blocks(room.x, room.z, [(hole.x, hole.z) for hole in holes]):
        m.collider((np.ptp(x), high - low, np.ptp(z)), (sum(x) / 2, (low + high) / 2, sum(z) / 2))


def hole_lining(m, room, hole, low, high):
    corners = [(x, z) for x, _, z in level(hole.x, hole.z, 0)]
    m.add(room.get("trim"), [[(a[0], low, a[1]), (a[0], high, a[1]), (b[0], high, b[1]), (b[0], low, b[1])]
                             for a, b in zip(corners, corners[1:] + corners[:1])], tint=0.8)


def floor(m, room):
    holes = room.holes_at(room.floor)
    material, tint = finish(room.get("flooring"))
    m.add(material, [level(x, z, room.floor) for x, z in
                     cells(inner(room.x), inner(room.z), [(hole.x, hole.z) for hole in holes])],
          tint=tint, grain=room.get("boards", "x"))
    with m.part("Golv", tag="golv"):
        slab(m, room, holes, room.floor - SLAB / 2, room.floor)
    for hole in holes:
        hole_lining(m, room, hole, room.floor - SLAB / 4, room.floor)
        if hole.up:
            stairs.well_rails(m, room, hole)


def ceiling(m, room):
    material, tint = finish(room.get("ceiling"))
    if room.get("pitch"):
        roof_space(m, room, material, tint)
        return
    holes, y = room.holes_at(room.top), room.floor + room.height
    m.add(material, [level(x, z, y)[::-1] for x, z in
                     cells(inner(room.x), inner(room.z), [(hole.x, hole.z) for hole in holes])], tint=tint)
    slab(m, room, holes, y, y + SLAB / 2)
    for hole in holes:
        hole_lining(m, room, hole, y, room.top - SLAB / 4)
    if room.get("beams"):
        beams(m, room, holes)


def beams(m, room, holes):
    """`beams` is the axis that they run along. They stop at a stairwell."""
    order = 1 if room.get("beams") == "x" else -1
    along, across = (inner(room.x), inner(room.z))[::order]
    depth, y = min(0.42, room.height / 12), room.floor + room.height
    for place in np.linspace(*across, round(np.ptp(across) / 3.6) + 1)[1:-1]:
        gaps = [gap for gap,
                width in ((hole.x, hole.z)[::order] for hole in holes) if width[0] - 0.2 < place < width[1] + 0.2]
        for stretch in cuts(along, [mark for gap in gaps for mark in gap]):
            if not any(within(gap, stretch) for gap in gaps):
                (x0, z0), (x1, z1) = (stretch[0], place - 0.22)[::order], (stretch[1], place + 0.22)[::order]
                m.span(room.get("beam_wood", room.get("trim")), (x0, y - depth, z0), (x1, y, z1), skip="+y")


def roof_space(m, room, material, tint):
    """The underside of the roof, with its rafters, purlins and collar beams."""
    (west, east), half, pitch, wood = inner(room.x), np.ptp(inner(room.z)) / 2, room.get("pitch"), room.get("trim")
    with m.at((0, room.floor + room.height, sum(room.z) / 2)):
        m.span(wood, (west, -0.7, -0.2), (east, 0, 0.2), skip="+y -x +x")
        trusses = np.linspace(west + 0.17, east - 0.17, round((east - west) / 3) + 1)
        for x in trusses:
            m.span(wood, (x - 0.12, -2.9, -2.7 / pitch), (x + 0.12, -2.5, 2.7 / pitch), skip="-z +z +y")
        for _ in m.mirrored("z"):
            eaves = -half * pitch
            m.add(material, [[(west, 0, 0), (east, 0, 0), (east, eaves, half), (west, eaves, half)]], tint=tint,
                  grain="z")
            m.collider((east - west, 0.6, np.hypot(half, eaves)), ((west + east) / 2, eaves / 2 + 0.2, half / 2),
                       (np.degrees(np.arctan(pitch)), 0, 0))
            m.beam(wood, (west, 0.7 * eaves - 0.2, 0.7 * half), (east, 0.7 * eaves - 0.2, 0.7 * half), 0.35,
                   skip="-z +z")
            for x in trusses:
                m.beam(wood, (x, -0.25, 0), (x, eaves - 0.25, half), (0.32, 0.5), skip="+y -z +z")
                m.span(wood, (x - 0.14, -room.height, half - 0.25), (x + 0.14, eaves, half), skip="+z -y +y")


def wall(m, room, side):
    def top(along):
        return room.headroom(along if SIDES[side][0] == "z" else room.line(side)) + 0.15 * bool(room.get("pitch"))

    gaps = room.openings_in(side) + [window for window in room.windows if window.side == side]
    face = Wall(side, room.line(side), inner(room.span(side)), room.floor, top, gaps)
    trim, wainscot = room.get("trim"), room.get("wainscot")
    bands = [(*finish(room.get("walls")), DADO_HEIGHT if wainscot else 0)]
    with face.frame(m):
        face.face(m, [(*finish(wainscot), 0)] + bands if wainscot else bands)
        face.solid(m, room.height + SLAB / 2)
        decay(m, room, face)
        paste_pages(m, room, face)
        if wainscot:
            face.run(m, trim, raised(DADO_RAIL, DADO_HEIGHT))
        if not room.get("rough"):
            face.run(m, trim, SKIRTING)
            face.run(m, trim, raised(PICTURE_RAIL, room.height))
            face.run(m, trim, raised(CORNICE, room.height))
        elif room.get("beams"):
            face.run(m, trim, raised(WALL_PLATE, room.height))
        for gap in gaps:
            with face.at_gap(m, gap) as size:
                dress(m, room, gap, *size)


def decay(m, room, face):
    """Torn paper, mould and leaks, spread along a papered or plastered wall and clear of its gaps and writing."""
    covering, _ = finish(room.get("walls"))
    if not covering.startswith(("wallpaper", "plaster")):
        return
    start, end = face.local(face.span)
    low, high = DADO_HEIGHT if room.get("wainscot") else 0.5, room.height - (0.4 if room.get("rough") else 0.9)
    written = [entry["at"] for entry in room.get("furniture", []) if entry["piece"] in ("mark", "scrawl")]
    # The kinds take turns round the whole room, so that no two marks side by side, nor two in one corner, are alike.
    kinds = np.random.default_rng(zlib.crc32(room.name.encode())).permutation(DECAY)
    for x in np.arange(start + 1.5, end - 1.4, 2.9):
        kind = kinds[sum(face.material == "marks" for face in m.root.faces) % len(kinds)]
        width, height = m.random.uniform(1.7, 2.8), m.random.uniform(2, min(3.4, high - low))
        y = high - height / 2 if kind == "leak" else m.random.uniform(low + height / 2, high - height / 2)
        is_clear = all(abs(x - face.sign * gap.middle) > (np.ptp(gap.span) + width) / 2 for gap in face.gaps)
        with m.at((x, y, -0.005)):
            is_clear &= all(np.linalg.norm(m.position() - place) > 2.5 for place in written)
            if is_clear and m.random.random() < room.get("damp", 0.6) + 0.15:
                mark(m, kind, (width, height))


def paste_pages(m, room, face):
    """A wall of newspaper has a newer layer, put up page by page, and here and there fallen off again."""
    if finish(room.get("walls"))[0] != "newspaper":
        return
    start, end = face.local(face.span)
    x = start + 0.25
    while x + (width := m.random.uniform(0.8, 1.3)) < end - 0.2:
        middle, y = x + width / 2, DADO_HEIGHT + m.random.uniform(0.1, 0.5)
        is_clear = all(abs(middle - face.sign * gap.middle) > (np.ptp(gap.span) + width) / 2 for gap in face.gaps)
        while is_clear and y + (height := width * m.random.uniform(1.15, 1.4)) < room.height:
            if m.random.random() < 0.88:
                yellowed = np.array([1, 0.96, 0.86]) ** m.random.uniform(0, 2) * m.random.uniform(0.72, 1)
                m.picture("front_pages", (width - 0.06, height - 0.06), (middle, y + height / 2, 0.012), tint=yellowed,
                          turn=(0, 0, m.random.uniform(-2.2, 2.2)), region=cell(m.random.integers(12), 4, 3))
            y += height
        x += width


def dress(m, room, gap, width, height):
    trim = room.get("trim")
    joinery.lining(m, trim, width, height)
    if gap.style.get("framed", True):
        (joinery.timber_frame if room.get("rough") or gap.kind == "crawl" else joinery.casing)(m, trim, width, height)
    if gap.heights[0] > room.floor:
        joinery.sill(m, trim, width)
    if gap.kind == "window":
        joinery.sashes(m, trim, width, height, -SKIN)
        joinery.night_view(m, width, height, -SKIN)
        if gap.style.get("boarded"):
            joinery.boarding(m, width, height)
    elif gap.owner is room:
        m.marker(gap.name, (0, 0, -SKIN))
        if not room.beyond(gap):
            joinery.night_view(m, width + 3, height + 1, -1)
            m.collider((width, height, 0.4), (0, height / 2, -0.9))
    if gap.owner is room and "curtains" in gap.style:
        joinery.curtains(m, *finish(gap.style["curtains"]), width, height)
