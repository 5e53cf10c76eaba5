"""Runs inside Blender: measures the light at a list of points.

Each point becomes a speck of a triangle that owns one pixel of a picture, and Cycles bakes that picture.
Arguments: the job (.npz, written by rooms.light) and where to save the answer.
"""

import os
import sys

import bpy
import numpy as np
from mathutils import Vector

SPECK = 0.002
PICTURE_WIDTH = 512
OCCLUSION_REACH = 2.5


def to_blender(vectors):
    return np.asarray(vectors, np.float32)[..., [0, 2, 1]]


def add_mesh(name, triangles, material):
    count = len(triangles)
    mesh = bpy.data.meshes.new(name)
    mesh.vertices.add(3 * count)
    mesh.vertices.foreach_set("co", triangles.ravel())
    mesh.loops.add(3 * count)
    mesh.loops.foreach_set("vertex_index", np.arange(3 * count, dtype=np.int32))
    mesh.polygons.add(count)
    mesh.polygons.foreach_set("loop_start", np.arange(0, 3 * count, 3, dtype=np.int32))
    mesh.polygons.foreach_set("loop_total", np.full(count, 3, np.int32))
    mesh.update()
    mesh.materials.append(material)
    return link(name, mesh)


def link(name, data):
    thing = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


class Shader:
    """A material whose surface is one node."""

    def __init__(self, kind):
        self.material = bpy.data.materials.new(kind)
        self.material.use_nodes = True
        self.material.cycles.sample_as_light = False
        self.tree = self.material.node_tree
        self.surface = self.node(kind)
        self.join(self.surface.outputs[0], self.tree.nodes["Material Output"].inputs["Surface"])

    def node(self, kind, **settings):
        node = self.tree.nodes.new(kind)
        for name, value in settings.items():
            setattr(node, name, value)
        return node

    def join(self, source, target):
        self.tree.links.new(source, target)


def matte():
    shader = Shader("ShaderNodeBsdfDiffuse")
    shader.join(shader.node("ShaderNodeAttribute", attribute_name="paint").outputs["Color"], shader.surface.inputs[0])
    return shader.material


def surveyor():
    """Glows red where a ray meets the inside of a solid, and green the nearer it meets anything."""
    shader = Shader("ShaderNodeEmission")
    inside = shader.node("ShaderNodeMath", operation="MULTIPLY")
    shader.join(shader.node("ShaderNodeNewGeometry").outputs["Backfacing"], inside.inputs[0])
    shader.join(shader.node("ShaderNodeAttribute", attribute_name="paint").outputs["Alpha"], inside.inputs[1])
    near = shader.node("ShaderNodeMapRange")
    shader.join(shader.node("ShaderNodeLightPath").outputs["Ray Length"], near.inputs["Value"])
    for name, value in {"From Max": OCCLUSION_REACH, "To Min": 1, "To Max": 0}.items():
        near.inputs[name].default_value = value
    colour = shader.node("ShaderNodeCombineRGB")
    shader.join(inside.outputs[0], colour.inputs["R"])
    shader.join(near.outputs[0], colour.inputs["G"])
    shader.join(colour.outputs[0], shader.surface.inputs["Color"])
    return shader.material


def add_scenery(job):
    # Both spaces wind a face so that the cross product of its edges is its normal; swapping two axes undoes that.
    scenery = add_mesh("scenery", to_blender(job["triangles"])[:, ::-1], matte())
    paint = scenery.data.attributes.new("paint", "FLOAT_COLOR", "POINT")
    paint.data.foreach_set("color", np.repeat(job["paints"], 3, axis=0).astype(np.float32).ravel())
    return scenery


def add_shades(job):
    """Lampshades dim and warm the light that passes through them."""
    shader = Shader("ShaderNodeBsdfTransparent")
    shader.surface.inputs["Color"].default_value = (0.62, 0.5, 0.36, 1)
    add_mesh("shades", to_blender(job["shades"]), shader.material)


def add_specks(points, normals, picture):
    aside = np.where(np.abs(normals[:, 2:]) < 0.9, [[0, 0, 1]], [[1, 0, 0]])
    across = np.cross(normals, aside)
    across /= np.linalg.norm(across, axis=1, keepdims=True)
    along = np.cross(normals, across)
    corners = points[:, None] + SPECK * np.stack([-across - along, 2 * across - along, 2 * along - across], axis=1)

    shader = Shader("ShaderNodeBsdfDiffuse")
    shader.tree.nodes.active = shader.node("ShaderNodeTexImage", image=picture)
    specks = add_mesh("specks", corners.astype(np.float32), shader.material)
    specks.visible_diffuse = specks.visible_shadow = False

    rows, columns = np.divmod(np.arange(len(points)), PICTURE_WIDTH)
    pixels = np.stack([columns, rows], axis=1)[:, None] + np.array([[0.2, 0.2], [1.1, 0.2], [0.2, 1.1]])
    specks.data.uv_layers.new().data.foreach_set("uv", (pixels / picture.size[:]).astype(np.float32).ravel())
    return specks


def carry_further(light):
    """True falloff would leave these large rooms dark a few steps from a lamp that is already blinding."""
    light.use_nodes = True
    nodes, links = light.node_tree.nodes, light.node_tree.links
    boost = nodes.new("ShaderNodeMath")
    boost.operation = "MULTIPLY_ADD"
    boost.inputs[1].default_value, boost.inputs[2].default_value = 0.06, 0.92
    links.new(nodes.new("ShaderNodeLightPath").outputs["Ray Length"], boost.inputs[0])
    links.new(boost.outputs[0], nodes["Emission"].inputs["Strength"])


def add_lamps(job):
    lamps = []
    for at, colour, power, radius, aim, cone in zip(*(job["lamp_" + key] for key in
                                                         ("at", "colour", "power", "radius", "aim", "cone"))):
        light = bpy.data.lights.new("lamp", "SPOT" if cone else "POINT")
        light.color, light.energy, light.shadow_soft_size = colour, power, radius
        lamp = link("lamp", light)
        lamp.location = to_blender(at)
        if cone:
            light.spot_size, light.spot_blend = np.radians(cone), 0.1
            lamp.rotation_euler = Vector(to_blender(aim)).to_track_quat("-Z", "Y").to_euler()
        else:
            carry_further(light)
        lamps.append(lamp)
    return lamps


def bake(picture, passes, samples, bounces):
    scene = bpy.context.scene
    scene.cycles.samples = int(samples)
    scene.cycles.max_bounces = scene.cycles.diffuse_bounces = bounces
    bpy.ops.object.bake(type="DIFFUSE", pass_filter=passes, margin=0)
    pixels = np.empty(len(picture.pixels), np.float32)
    picture.pixels.foreach_get(pixels)
    return pixels.reshape(-1, 4)[:, :3]


def main(job_path, answer_path):
    os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())  # Cycles reports every step; errors go elsewhere.
    job = np.load(job_path)
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.sample_clamp_indirect = 3

    count = len(job["points"])
    picture = bpy.data.images.new("light", PICTURE_WIDTH, count // PICTURE_WIDTH + 1, float_buffer=True)
    scenery = add_scenery(job)
    add_shades(job)
    specks = add_specks(to_blender(job["points"]), to_blender(job["normals"]), picture)
    specks.select_set(True)
    bpy.context.view_layer.objects.active = specks
    lamps = add_lamps(job)

    samples = job["samples"]
    direct = bake(picture, {"DIRECT"}, samples, 0)
    bounced = bake(picture, {"INDIRECT"}, samples / 4, 2)
    for lamp in lamps:
        bpy.data.objects.remove(lamp)
    scenery.data.materials[0] = surveyor()
    survey = bake(picture, {"DIRECT"}, max(8, samples / 4), 0)
    np.savez(answer_path, direct=direct[:count], bounced=bounced[:count], inside=survey[:count, 0],
             occlusion=survey[:count, 1])


main(*sys.argv[sys.argv.index("--") + 1:])
