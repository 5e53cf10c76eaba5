"""Makes what is named after `--` on Blender's command line."""

import sys

from figures import bat, farmhand, manikin, ossmira, portraits, scare_head, vetla, vetla_clips
from figures.gltf import export, save_picture
from figures.vetla_skins import SKINS
from kit import ASSETS

MODELS = ASSETS / "models/figures"
PICTURES = ASSETS / "pictures"
# Each has build() and CLIPS; the number is the size of its texture.
OTHERS = {"farmhand": (farmhand, 1024), "ossmira": (ossmira, 1024), "bat": (bat, 512), "manikin": (manikin, 768),
          "scare_head": (scare_head, 768)}


def make(name):
    if name == "vetla":
        figure = vetla.build()
        skins = [save_picture(figure.atlas(look), PICTURES / f"skins/vetla_{index}.jpg")
                 for index, look in enumerate(SKINS)]
        export(figure, MODELS / "vetla.glb", skins[0], vetla_clips.CLIPS)
        export(figure.far(vetla.SMALL_FAR), MODELS / "vetla_far.glb", skins[0])
    elif name == "portraits":
        portraits.make_portraits(PICTURES)
    elif name == "call":
        portraits.make_call(ASSETS / "videos/vetla_call.ogv")
    else:
        script, size = OTHERS[name]
        figure = script.build()
        export(figure, MODELS / f"{name}.glb", save_picture(figure.atlas(size=size), MODELS / f"{name}.jpg"),
               script.CLIPS)


for wanted in sys.argv[sys.argv.index("--") + 1 :]:
    make(wanted)
