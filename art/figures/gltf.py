"""Writes a figure as binary glTF: the kit's document, with a skin and clips added.

Blender's exporter keys every bone in every clip; ours must leave the jaw or the head to a second clip.
"""

import os

import numpy as np
from scipy.spatial.transform import Rotation

from kit.files import write_if_changed
from kit.gltf import Document

TO_GLTF = np.array([[1, 0, 0], [0, 0, -1], [0, 1, 0]], float)  # for row vectors: (x, y, z) -> (x, z, -y)
COMPONENTS = {"uint8": 5121, "uint16": 5123, "float32": 5126}
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


class FigureDocument(Document):
    def array(self, values, kind="float32", bounds=False):
        values = np.asarray(values).astype(kind).reshape(len(values), -1)
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": values.nbytes})
        self.buffer += values.tobytes() + bytes(-values.nbytes % 4)
        limits = {"min": values.min(0).tolist(), "max": values.max(0).tolist()} if bounds else {}
        return self.add("accessors", {"bufferView": view, "componentType": COMPONENTS[kind], "count": len(values),
                                      "type": SHAPES[values.shape[1]], **limits})

    def material(self, name, node, picture):
        uri = os.path.relpath(picture, self.folder)
        texture = {"index": self.share("textures", {"source": self.share("images", {"uri": uri})})}
        return self.add("materials", {
            "name": name, "doubleSided": True, "alphaMode": "BLEND" if node.clear else "OPAQUE",
            "pbrMetallicRoughness": {"baseColorTexture": texture, "metallicFactor": 0},
            **({"emissiveFactor": [1, 1, 1], "emissiveTexture": texture} if node.glows else {})})

    def mesh(self, node, material):
        mesh = node.mesh
        attributes = {"POSITION": self.array((mesh.points - node.pivot) @ TO_GLTF, bounds=True),
                      "NORMAL": self.array(mesh.normals @ TO_GLTF), "TEXCOORD_0": self.array(mesh.uvs)}
        if mesh.weights.size:
            padded = np.pad(mesh.weights, ((0, 0), (0, 3)))
            joints = np.argsort(-padded, kind="stable")[:, :4]
            weights = np.take_along_axis(padded, joints, 1)
            attributes["JOINTS_0"] = self.array(joints * (weights > 0), "uint8")
            attributes["WEIGHTS_0"] = self.array(weights / weights.sum(1, keepdims=True))
        indices = self.array(mesh.faces.ravel(), "uint16")
        return self.add("meshes", {"primitives": [{"attributes": attributes, "indices": indices,
                                                   "material": material}]})

    def skin(self, skeleton):
        """Adds the bones, which follow the root node in the skeleton's order."""
        binds = np.tile(np.eye(4), (len(skeleton.names), 1, 1))
        for index, name in enumerate(skeleton.names):
            children = [1 + at for at, child in enumerate(skeleton.names) if skeleton.parent[child] == name]
            self.add("nodes", {"name": name, "translation": (skeleton.offset(name) @ TO_GLTF).tolist(),
                               **({"children": children} if children else {})})
            binds[index, 3, :3] = -skeleton.rest[name] @ TO_GLTF
        self.add("skins", {"joints": list(range(1, len(binds) + 1)), "inverseBindMatrices": self.array(binds)})

    def animation(self, name, clip, skeleton):
        times = np.linspace(0, clip.length, round(clip.length * clip.rate) + 1)
        frames = [skeleton.solve(clip.pose(time)) for time in times]
        clock = self.array(times, bounds=True)
        samplers, channels = [], []

        def key(bone, path, values):
            channels.append({"sampler": len(samplers),
                             "target": {"node": 1 + skeleton.names.index(bone), "path": path}})
            samplers.append({"input": clock, "output": self.array(values)})

        for bone in clip.bones:
            parent = skeleton.parent[bone]
            spins = Rotation.from_matrix([TO_GLTF.T @ turns[parent].T @ turns[bone] @ TO_GLTF
                                          for turns, _ in frames]).as_quat()
            spins[1:] *= np.cumprod(np.sign(np.sum(spins[1:] * spins[:-1], 1)))[:, None]  # always the short way round
            key(bone, "rotation", spins)
            if parent is None:
                key(bone, "translation", [places[bone] @ TO_GLTF for _, places in frames])
        self.add("animations", {"name": name, "samplers": samplers, "channels": channels})


def save_picture(picture, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, quality=90, optimize=True)
    return path


def export(figure, path, atlas, clips=None):
    """Writes the model to `path`, with its nodes' own pictures beside it. `atlas` is the file of the shared one."""
    document = FigureDocument(path.parent)
    root = {"name": figure.name, "children": []}
    document.add("scenes", {"nodes": [document.add("nodes", root)]})
    if figure.skeleton:
        document.skin(figure.skeleton)
        root["children"].append(1)
    for name, node in figure.nodes.items():
        own_file = path.with_name(f"{path.stem}_{name.lower()}.png")
        picture = save_picture(node.picture, own_file) if node.picture else atlas
        material = document.material(name, node, picture)
        placing = {"skin": 0} if figure.skeleton else {"translation": (node.pivot @ TO_GLTF).tolist()}
        root["children"].append(document.add("nodes", {"name": name, "mesh": document.mesh(node, material), **placing}))
    for name, clip in (clips or {}).items():
        document.animation(name, clip, figure.skeleton)
    write_if_changed(path, document.packed())
