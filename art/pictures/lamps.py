"""The two colours of the lamp on the cage's camera."""

from PIL import Image

from . import picture


@picture("traps/lamp_red")
def lamp_red():
    return Image.new("RGB", (8, 8), (255, 24, 16))


@picture("traps/lamp_grey")
def lamp_grey():
    return Image.new("RGB", (8, 8), (58, 54, 54))
