"""Makes assets/pictures/ from the functions that the scripts in this folder register with @picture."""

import io

from kit.files import ASSETS, load_scripts, write_if_changed

from . import PICTURES


def names():
    load_scripts("pictures")
    return sorted(PICTURES)


def make(chosen):
    for name in chosen:
        image, data = PICTURES[name](), io.BytesIO()
        ending, kind = ("png", "PNG") if image.mode == "RGBA" else ("jpg", "JPEG")
        image.save(data, kind, quality=88, optimize=True)
        write_if_changed(ASSETS / "pictures" / f"{name}.{ending}", data.getvalue())
