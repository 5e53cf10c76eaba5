"""Straight flights, and the rails round the wells that they climb through."""

import numpy as np

from . import joinery
from .plan import SIDES, SKIN, finish
from .wall import level

STEP_HEIGHT = 0.44
RAMP_THICKNESS = 0.6


def flight(m, room, entry):
    """Built in a frame at the middle of its foot, climbing towards +z."""
    axis, end, facing = SIDES[entry["up"]]
    across, along = (entry["x"], entry["z"]) if axis == "x" else (entry["z"], entry["x"])
    middle, start = sum(across) / 2, along[1 - end]
    half, run, rise = np.ptp(across) / 2, np.ptp(along), room.top - room.floor
    wood = entry.get("wood", room.get("trim"))
    with m.at((middle, room.floor, start) if axis == "x" else (start, room.floor, middle), facing + 180):
        steps(m, wood, entry.get("runner"), half, run, rise)
        with m.part("StairColliderC", (0, rise / 2, run / 2), (-np.degrees(np.arctan2(rise, run)), 0, 0), tag="golv"):
            m.collider((2 * half, RAMP_THICKNESS, np.hypot(run, rise)), (0, -RAMP_THICKNESS / 2, 0))
        for _ in m.mirrored("x"):
            m.beam(wood, (half - 0.09, 0, 0), (half - 0.09, rise, run), (0.22, 0.75), skip="-z")
        if "sides" in entry:
            flanks(m, *finish(entry["sides"]), wood, half, run, rise, turned=not room.get("rough"))


def steps(m, wood, runner, half, run, rise):
    """The ramp that he really walks on passes through the middle of each tread."""
    count = round(rise / STEP_HEIGHT)
    going, riser = run / count, rise / count
    for i in range(count):
        front, top = (i + 0.5) * going, (i + 1) * riser
        back = min(front + going, run)
        m.span(wood, (-half, top - 0.09, front - 0.07), (half, top, back), skip="-x +x +z -y",
               tint=m.random.uniform(0.85, 1))
        m.span(wood, (-half, top - riser, front), (half, top, back), skip="-x +x +z -y +y", tint=0.72)
        if runner:
            x, lip = half * 0.55, front - 0.085
            fall = [(-x, top - riser, front - 0.02), (-x, top + 0.015, lip), (x, top + 0.015, lip),
                    (x, top - riser, front - 0.02)]
            pieces = [np.array(level((-x, x), (lip, back), top + 0.015)), np.array(fall)]
            m.add(runner, pieces, [np.column_stack([p[:, 1] + p[:, 2], p[:, 0]]) for p in pieces], tint=0.8)


def flanks(m, material, tint, wood, half, run, rise, turned):
    """Closes in a flight that stands free, and gives it banisters."""
    m.add(material, [[(-half, 0, run), (half, 0, run), (half, rise, run), (-half, rise, run)]], tint=tint)
    for i in range(1, 4):
        height = rise * i / 4 - 0.1
        m.collider((2 * half, height, run / 4), (0, height / 2, run * (i + 0.5) / 4))
    m.collider((2 * half, rise - 0.5, 0.3), (0, (rise - 0.5) / 2, run - 0.15))
    slope = np.degrees(np.arctan2(rise, run))
    for _ in m.mirrored("x"):
        x = half - 0.1
        m.add(material, [[(half, 0, 0), (half, rise, run), (half, 0, run)]], tint=tint)
        m.span(wood, (half, 0, 0.6), (half + 0.07, 0.45, run), skip="-x -y")
        joinery.newel(m, wood, (x, 0, 0))
        m.box(wood, (0.24, joinery.RAIL_HEIGHT + 0.2, 0.24), (x, rise + joinery.RAIL_HEIGHT / 2, run), skip="-y")
        joinery.banister(m, wood, (x, 0, 0), (x, rise, run), turned)
        m.collider((0.3, 2.2, 1.2), (x, 1.1, 0.45))
        m.collider((0.2, 2.8, np.hypot(run, rise) - 1.8), (x, rise / 2, run / 2), (-slope, 0, 0))


def well_rails(m, room, hole):
    """On each edge of a stairwell but the one he steps off, and those that a wall guards."""
    corners = set()
    for side, (axis, end, _) in SIDES.items():
        along, across = (hole.x, hole.z) if axis == "x" else (hole.z, hole.x)
        if side == hole.up or abs(across[end] - room.line(side)) < 2 * SKIN:
            continue
        line = across[end] + (0.16 if end else -0.16)
        ends = [(mark, room.floor, line) if axis == "x" else (line, room.floor, mark)
                for mark in (along[0] - 0.16, along[1] + 0.16)]
        joinery.banister(m, room.get("trim"), *ends, turned=not room.get("rough"))
        m.collider(np.abs(np.subtract(*ends)) + (0.3, 1.8, 0.3), np.mean(ends, axis=0) + (0, 0.9, 0))
        corners.update(ends)
    for corner in sorted(corners):
        joinery.newel(m, room.get("trim"), corner)
