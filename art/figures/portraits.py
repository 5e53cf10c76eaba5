"""Vetla as the menus, the messenger and the face scare show her."""

import tempfile

import bpy
import numpy as np
from PIL import Image, ImageFilter

from . import vetla
from .gltf import save_picture
from .paint import mix, noise
from .rig import added, keyed, wave
from .shapes import ramp
from .studio import Studio
from .vetla_clips import CLIPS, STAND
from .vetla_skins import FARM_WIFE, SKINS

FACE = (0, 0.55, 2.45)
CANDLE, MOON, SCREEN = (1, 0.86, 0.7), (0.45, 0.6, 1), (0.75, 0.92, 1)
CALL_SECONDS, CALL_RATE, CALL_SIZE = 8, 15, (360, 640)
CALL = keyed({0: {}, 1.2: {"gaze": (0, 0, -4)},
              2.8: {"shift": (0, 0.2, 0), "Spine": (4, 0, 0), "Neck": (-10, 0, 0), "gaze": (5, 0, -14)},
              4.2: {"shift": (0.01, 0.24, 0), "gaze": (6, 0, -16)},
              4.35: {"gaze": (3, 4, 20), "shift": (-0.03, 0.26, 0)},
              5.7: {"gaze": (5, 2, 25), "Jaw": (0, 0, 0), "shift": (-0.03, 0.28, 0)},
              5.95: {"shift": (0, 0.42, 0.02), "gaze": (-8, 0, 2), "Jaw": (26, 0, 0)},
              6.6: {"Jaw": (22, 0, 0), "gaze": (-6, 0, -5)},
              8: {control: (0, 0, 0) for control in ("shift", "Spine", "Neck", "gaze", "Jaw")}}, STAND)


def lit_studio(figure, atlas, key, colour=CANDLE):
    studio = Studio(figure, atlas, ambient=0.1)
    studio.light(key, colour, 3.4)
    studio.light((-np.sign(key[0]), -0.45, 0.45), MOON, 4)
    return studio


def vignetted(picture, start, end):
    x, y = np.meshgrid(*(np.linspace(-1, 1, side) for side in picture.size))
    return Image.composite(Image.new("RGB", picture.size), picture.convert("RGB"),
                           Image.fromarray(np.uint8(255 * ramp(np.hypot(x, y), start, end))))


def before_wall(picture, colour):
    """The figure in front of dim, stained boards."""
    x, y = np.meshgrid(*(np.arange(side) / picture.height for side in picture.size))
    grain = noise(np.stack([x, y, 0 * x], -1), (30, 3, 1))
    wall = mix(colour * (1 + 0.25 * grain)[..., None], (0, 0, 0), 0.7 * ramp(np.cos(x * 42), 0.95, 1))
    ground = Image.fromarray(np.uint8(255 * wall)).filter(ImageFilter.GaussianBlur(picture.height / 250))
    return Image.alpha_composite(ground.convert("RGBA"), picture)


def make_portraits(pictures):
    figure = vetla.build()
    for index, look in enumerate(SKINS):
        studio = lit_studio(figure, figure.atlas(look), (0.5, 1, 0.2))
        studio.pose(STAND)
        picture = before_wall(studio.shoot(FACE, (0.5, 3, 0.1), 16, (256, 256)), (0.16, 0.14, 0.13))
        save_picture(vignetted(picture, 0.8, 1.7), pictures / f"skins/portrait_{index}.jpg")

    atlas = figure.atlas(FARM_WIFE, 2048)
    # She faces the viewer, so a turn to her own right is towards the left of the picture.
    for name, turn in (("left", -1), ("right", 1)):
        studio = lit_studio(figure, atlas, (-0.7 * turn, 1, -0.25))
        studio.pose({**STAND, "gaze": (5, 24 * turn, 8 * turn), "Jaw": (3, 0, 0)})
        picture = studio.shoot(FACE, (0, 3, 0.05), 16.5, (768, 768))
        x, y = np.meshgrid(np.linspace(-1, 1, 768), np.linspace(-1, 1, 768))
        fade = ramp(np.hypot(x, np.maximum(y, 0)), 1, 0.65)
        picture.putalpha(Image.fromarray(np.uint8(picture.getchannel("A") * fade)))
        save_picture(picture, pictures / f"vetla/head_{name}.png")

    studio = lit_studio(figure, atlas, (0.2, 1, -0.6), SCREEN)
    studio.pose(STAND)
    avatar = before_wall(studio.shoot((0, 0.55, 2.52), (0, 1.2, 0), 34, (256, 256)), (0.1, 0.12, 0.13))
    save_picture(avatar.convert("RGB"), pictures / "vetla/avatar.jpg")
    studio.pose({**STAND, "gaze": (0, 0, -9), "Jaw": (27, 0, 0)})
    scare = before_wall(studio.shoot((0, 0.6, 2.47), (0, 0.6, 0), 50, (1280, 720)), (0.1, 0.01, 0.01))
    save_picture(vignetted(scare, 0.4, 1.15), pictures / "vetla/face_scare.jpg")


def make_call(path):
    """She holds the telephone herself: lit from below by its screen, and never quite still."""
    figure = vetla.build()
    studio = lit_studio(figure, figure.atlas(FARM_WIFE, 2048), (0.2, 1, -0.6), SCREEN)
    mutter = CLIPS["FaceWalk"]
    with tempfile.TemporaryDirectory() as folder:
        frames = [f"{folder}/{frame:03}.png" for frame in range(CALL_SECONDS * CALL_RATE)]
        for frame, file in enumerate(frames):
            time = frame / CALL_RATE
            studio.pose(added(CALL(time), mutter.pose(time % mutter.length) if time < 2 * mutter.length else {}))
            shake = np.array((wave(time, 8 / 3) + 0.4 * wave(time, 8 / 11), 0, wave(time, 8 / 5, 0.3))) * 0.008
            picture = studio.shoot(shake + (0, 0.6, 2.5), (0, 1.05, -0.08), 58, CALL_SIZE, samples=4)
            vignetted(before_wall(picture, (0.09, 0.1, 0.11)), 0.6, 1.6).save(file, compress_level=1)
        encode(frames, path)


def encode(frames, path):
    scene = bpy.data.scenes.new("Film")
    strip = scene.sequence_editor_create().sequences.new_image("Frames", frames[0], channel=1, frame_start=1)
    for file in frames[1:]:
        strip.elements.append(bpy.path.basename(file))
    scene.frame_end, scene.view_settings.view_transform = len(frames), "Standard"
    render = scene.render
    render.resolution_x, render.resolution_y, render.fps = *CALL_SIZE, CALL_RATE
    render.image_settings.file_format = "FFMPEG"
    render.ffmpeg.format, render.ffmpeg.codec = "OGG", "THEORA"
    render.ffmpeg.constant_rate_factor, render.ffmpeg.video_bitrate = "NONE", 900
    render.filepath, render.use_file_extension = str(path), False
    bpy.ops.render.render(animation=True, scene=scene.name)
