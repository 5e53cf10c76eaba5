"""Writes a model as binary glTF. The same model always gives the same bytes."""

import json
import os
import struct
from pathlib import Path

import numpy as np

from .files import ASSETS, write_if_changed
from .materials import MATERIALS, colour
from .space import quaternion

TO_GLTF = np.array([1, 1, -1])  # glTF is right-handed
COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
VERTICES, INDICES = 34962, 34963


def write_glb(model, path):
    document = Document(Path(path).resolve().parent)
    document.add("scenes", {"nodes": [document.add_node(model.root)]})
    write_if_changed(path, document.packed())


class Document:
    def __init__(self, folder):
        self.folder = folder
        self.json = {"asset": {"version": "2.0"}, "scene": 0}
        self.buffer = bytearray()

    def add(self, kind, entry):
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def share(self, kind, entry):
        known = self.json.get(kind, [])
        return known.index(entry) if entry in known else self.add(kind, entry)

    def add_node(self, node):
        entry = {"name": node.name}
        index = self.add("nodes", entry)
        if not np.allclose(node.matrix, np.eye(4)):
            entry["translation"] = _plain(node.matrix[:3, 3] * TO_GLTF)
            entry["rotation"] = _plain(quaternion(node.matrix) * (-1, -1, 1, 1))
        if node.extras:
            entry["extras"] = _plain(node.extras)
        if node.faces:
            materials = sorted({face.material for face in node.faces})
            primitives = [self.primitive(name, [face for face in node.faces if face.material == name])
                          for name in materials]
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": primitives})
        if node.children:
            entry["children"] = [self.add_node(child) for child in node.children]
        return index

    def primitive(self, material, faces):
        def gathered(attribute):
            return np.concatenate([getattr(face, attribute) for face in faces])

        columns = {"POSITION": gathered("points") * TO_GLTF, "NORMAL": gathered("normals") * TO_GLTF,
                   "TEXCOORD_0": gathered("uvs") * (1, -1) + (0, 1)}
        if faces[0].light_uvs is not None:
            columns["TEXCOORD_1"] = gathered("light_uvs") * (1, -1) + (0, 1)
        columns = {name: (values.round(5) + 0.0).astype(np.float32) for name, values in columns.items()}
        tints = gathered("tints")
        if (tints < 1).any():
            columns["COLOR_0"] = (np.column_stack([tints, np.ones(len(tints))]) * 65535).round().astype(np.uint16)

        _, firsts, welded = np.unique(np.hstack(list(columns.values())), axis=0, return_index=True, return_inverse=True)
        starts = np.cumsum([0] + [len(face.points) for face in faces])
        corners = [start + i for start, face in zip(starts, faces) for triangle in face.triangles()
                   for i in triangle[::-1]]
        indices = welded.ravel()[corners].astype(np.uint16 if len(firsts) < 65535 else np.uint32)
        return {"attributes": {name: self.add_accessor(values[firsts], name) for name, values in columns.items()},
                "indices": self.add_accessor(indices), "material": self.add_material(material)}

    def add_accessor(self, values, attribute=None):
        view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": values.nbytes,
                "target": VERTICES if attribute else INDICES}
        self.buffer += values.tobytes() + bytes(-values.nbytes % 4)
        entry = {"bufferView": self.add("bufferViews", view), "componentType": COMPONENT_TYPES[values.dtype.name],
                 "count": len(values), "type": f"VEC{values.shape[1]}" if attribute else "SCALAR"}
        if attribute == "POSITION":
            entry.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        if attribute == "COLOR_0":
            entry["normalized"] = True
        return self.add("accessors", entry)

    def add_material(self, name):
        look = MATERIALS[name]
        surface = {"baseColorFactor": _plain([*colour(look.tint), look.alpha]), "metallicFactor": 0}
        entry = {"name": name, "pbrMetallicRoughness": surface}
        if look.texture:
            image = self.share("images", {"uri": os.path.relpath(ASSETS / look.texture, self.folder)})
            surface["baseColorTexture"] = {"index": self.share("textures", {"source": image})}
        if look.glows:
            entry["emissiveFactor"] = _plain(colour(look.tint))
        if look.cutout or look.alpha < 1:
            entry["alphaMode"] = "MASK" if look.cutout else "BLEND"
        if look.two_sided:
            entry["doubleSided"] = True
        return self.share("materials", entry)

    def packed(self):
        if self.buffer:
            self.json["buffers"] = [{"byteLength": len(self.buffer)}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        chunks = [(b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", bytes(self.buffer))]
        body = b"".join(struct.pack("<I", len(data)) + kind + data for kind, data in chunks if data)
        return b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body


def _plain(value):
    """What JSON can hold, with numbers rounded."""
    if isinstance(value, dict):
        return {key: _plain(item) for key, item in value.items()}
    if isinstance(value, (list, tuple, np.ndarray)):
        return [_plain(item) for item in value]
    if isinstance(value, np.generic):
        value = value.item()
    return round(value, 6) + 0.0 if isinstance(value, float) else value
