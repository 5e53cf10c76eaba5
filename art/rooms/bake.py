"""Turns a room's description into its model, light map and probes."""

import functools
import io

import numpy as np

import furniture
from kit import ASSETS, MATERIALS, Model, write_glb
from kit.files import write_if_changed
from kit.space import moved

from . import exterior, interior, landscape, light, lightmap
from .plan import SKIN
from .wall import blocks


@functools.cache
def modelled(room):
    m = Model(room.name)
    (exterior if room.outdoors else interior).build(m, room)
    shell = len(m.root.faces)
    for entry in room.get("furniture", []):
        furniture.build(m, entry)
    for entry in room.get("lamps", []):
        m.light(**entry)
    m.root.faces[shell:] = [face for face in m.root.faces[shell:] if not is_backed(room, face)]
    if room.get("fence"):
        landscape.skyline(m, room)
    return m


def is_backed(room, face):
    """Whether a face looks straight into the floor or a wall, so that nobody will ever see it."""
    if MATERIALS[face.material].two_sided:
        return False
    planes = [(1, -1, room.floor)]
    if not room.outdoors:
        planes += [(axis, sign, span[sign > 0] - sign * SKIN) for axis, span in [(0, room.x), (2, room.z)]
                   for sign in (-1, 1)]
    return any((face.normals[:, axis] * sign > 0.95).all() and (np.abs(face.points[:, axis] - place) < 0.15).all()
               for axis, sign, place in planes)


def atlas_of(room, model, density):
    charts, (low, high) = [], np.array(room.volume())
    for node, matrix in model.root.walk():
        if node.faces:
            node.extras.setdefault("Renderer", {})["lightMap"] = f"rooms/{room.stem}_light"
        for face in node.faces:
            if MATERIALS[face.material].glows:
                face.light_uvs = np.zeros((len(face.points), 2))
            else:
                middle = moved(matrix, face.points.mean(axis=0))
                is_far = ((middle < low - 2) | (middle > high + 2)).any()
                charts.append(lightmap.chart(face, matrix, density * (0.15 if is_far else 1)))
    return lightmap.Atlas(charts)


def volumes(room):
    """Outdoors, the space has the sheds cut out of it."""
    low, high = room.volume()
    sheds = [(other.x, other.z) for other in room.company()
             if room.outdoors and other is not room and other.floor == room.floor]
    return [{"min": (x[0], low[1], z[0]), "max": (x[1], high[1], z[1])}
            for x, z in blocks(room.x, room.z, [shed for shed in sheds if room.covers(*np.mean(shed, axis=1))])]


def save(picture, name):
    data = io.BytesIO()
    light.encoded(picture).save(data, "PNG", optimize=True)
    write_if_changed(ASSETS / "pictures" / "rooms" / f"{name}.png", data.getvalue())


def bake(room, quality):
    model, ways, probes = modelled(room), room.ways_out(), light.Probes(room)
    density = quality.texels_per_unit * room.get("detail", 1)
    atlas = atlas_of(room, model, density)

    # Light comes in from the rooms that no door shuts off.
    lit_with = [room, *dict.fromkeys(far for gap, far in ways if not gap.shut and far.outdoors == room.outdoors)]
    shut = [gap for other in lit_with for gap, _ in other.ways_out() if gap.shut]
    measured = light.measure(light.scenery(map(modelled, lit_with), shut),
                             [lamp for other in lit_with for lamp in light.lamps_of(other, modelled(other))],
                             np.vstack([atlas.points, probes.points]), np.vstack([atlas.normals, probes.normals]),
                             quality.samples)

    texels = len(atlas.points)
    on_faces = light.smoothed(room, {key: values[:texels] for key, values in measured.items()},
                              atlas.points, atlas.normals, 1 / density)
    save(atlas.picture(on_faces * light.stains(room, atlas.points, atlas.normals)), f"{room.stem}_light")
    save(probes.picture(room, {key: values[texels:] for key, values in measured.items()}), f"{room.stem}_probes")

    model.describe(Room={
        "volumes": volumes(room),
        "portals": [{"to": far.name, "min": gap.portal()[0], "max": gap.portal()[1]} for gap, far in ways],
        "probes": {"picture": f"rooms/{room.stem}_probes", "min": probes.low, "spacing": probes.spacing,
                   "count": probes.count}})
    write_glb(model, ASSETS / "models" / "rooms" / f"{room.stem}.glb")
    print(f"{room.name}: {model.triangle_count()} triangles, {texels} texels")
