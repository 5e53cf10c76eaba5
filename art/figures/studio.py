"""Photographs a posed figure."""

import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image

from .figure import blender_object


class Studio:
    def __init__(self, figure, atlas, ambient=0.03):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.figure, self.scene = figure, bpy.context.scene
        self.folder = tempfile.TemporaryDirectory()
        self.scene.render.engine = "CYCLES"
        self.scene.render.film_transparent = True
        self.scene.cycles.use_denoising = False
        self.scene.cycles.max_bounces = 0
        self.scene.cycles.filter_width = 1.2
        self.scene.view_settings.view_transform = "Standard"
        self.scene.camera = self.link(bpy.data.cameras.new("Camera"))
        shared = self.image("atlas", atlas)
        self.objects = {}
        for name, node in figure.nodes.items():
            made = blender_object(name, node.mesh.points, node.mesh.uvs * (1, -1) + (0, 1), node.mesh.faces)
            picture = self.image(name, node.picture) if node.picture else shared
            made.data.materials.append(self.material(picture, ambient, node.glows))
            self.objects[name] = made

    def link(self, data):
        made = bpy.data.objects.new(data.name, data)
        self.scene.collection.objects.link(made)
        return made

    def image(self, name, picture):
        path = Path(self.folder.name) / f"{name}.png"
        picture.save(path, compress_level=1)
        return bpy.data.images.load(str(path))

    @staticmethod
    def material(picture, ambient, glows):
        material = bpy.data.materials.new(picture.name)
        material.use_nodes = True
        tree = material.node_tree
        texture, shader = tree.nodes.new("ShaderNodeTexImage"), tree.nodes["Principled BSDF"]
        texture.image = picture
        for output, socket in (("Color", "Emission"), ("Alpha", "Alpha")):
            tree.links.new(texture.outputs[output], shader.inputs[socket])
        shader.inputs["Base Color"].default_value = (0, 0, 0, 1)
        if not glows:
            tree.links.new(texture.outputs["Color"], shader.inputs["Base Color"])
        shader.inputs["Emission Strength"].default_value = 0.7 if glows else ambient
        shader.inputs["Specular"].default_value = 0
        return material

    def light(self, source, colour, strength):
        """A far lamp in the direction `source`."""
        lamp = self.link(bpy.data.lights.new("Lamp", "SUN"))
        lamp.data.color, lamp.data.energy, lamp.data.angle = colour, strength, 0.12
        lamp.rotation_euler = Vector(source).to_track_quat("Z", "Y").to_euler()

    def pose(self, pose):
        for name, node in self.figure.nodes.items():
            self.objects[name].data.vertices.foreach_set("co", self.figure.skeleton.deform(node.mesh, pose).ravel())
            self.objects[name].data.update()

    def shoot(self, target, offset, degrees, size, samples=16):
        """What is seen from `offset` beside `target`, `degrees` of it from top to bottom, on a clear ground."""
        camera = self.scene.camera
        camera.location = Vector(target) + Vector(offset)
        camera.rotation_euler = Vector(offset).to_track_quat("Z", "Y").to_euler()
        camera.data.sensor_fit, camera.data.angle_y = "VERTICAL", np.radians(degrees)
        self.scene.render.resolution_x, self.scene.render.resolution_y = size
        self.scene.cycles.samples = samples
        self.scene.render.filepath = str(Path(self.folder.name) / "shot.png")
        bpy.ops.render.render(write_still=True)
        return Image.open(self.scene.render.filepath).copy()
