"""Makes the figures that are named after `--` on Blender's command line."""

import sys

from figures import vetla, vetla_clips
from figures.gltf import export, save_picture
from figures.vetla_skins import SKINS
from kit import ASSETS

MODELS = ASSETS / "models/figures"


def make_vetla():
    figure = vetla.build()
    skins = [save_picture(figure.atlas(look), ASSETS / f"pictures/skins/vetla_{index}.jpg")
             for index, look in enumerate(SKINS)]
    export(figure, MODELS / "vetla.glb", skins[0], vetla_clips.CLIPS)


make_vetla()
