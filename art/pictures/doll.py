"""The porcelain doll's head, unrolled: glass eyes, lashes, rouge and a rosebud mouth, and a crack through it."""

from PIL import Image, ImageFilter

from .pen import Pen
from . import picture

SKIN = (246, 228, 212)
IRIS = (70, 92, 112, 255)
PAINT = (60, 34, 24, 255)


@picture("props/doll_head")
def doll_head():
    """Around the head from the back, with the face on the middle third and the poles at the top and bottom."""
    head = Image.new("RGBA", (768, 384), (*SKIN, 255))
    head.alpha_composite(painted_face(), (256, 64))
    return head.convert("RGB")


def painted_face():
    """On a square from -1 to 1 over the front of the head, with the eyes a little above the middle."""
    pen = Pen(256)
    for side in (-1, 1):
        x = 0.34 * side
        pen.dot((x, 0.06), 0.19, (246, 240, 232, 255))  # the white
        pen.dot((x, 0.04), 0.13, IRIS)
        pen.dot((x, 0.04), 0.06, (12, 10, 10, 255))
        pen.dot((x - 0.04 * side, 0.1), 0.035, (255, 255, 255, 235))  # the glint of the glass
        pen.line([(x - 0.2 * side, 0.16), (x, 0.23), (x + 0.21 * side, 0.15)], 0.035, PAINT)  # the upper lid
        for i in range(6):
            root = x + (i - 2.5) * 0.065 * side
            pen.line([(root, 0.22 - abs(i - 2.5) * 0.015), (root + 0.02 * side * (i - 2.5), 0.3)], 0.018, PAINT)
        pen.line([(x - 0.17 * side, 0.42), (x + 0.02 * side, 0.47), (x + 0.19 * side, 0.43)], 0.03, (96, 58, 40, 230))
    pen.shape([(-0.14, -0.42), (-0.05, -0.36), (0, -0.39), (0.05, -0.36), (0.14, -0.42), (0.06, -0.48),
               (-0.06, -0.48)], (150, 34, 42, 255))
    pen.line([(-0.08, -0.42), (0.08, -0.42)], 0.015, (92, 18, 24, 255))
    for side in (-1, 1):
        pen.dot((0.035 * side, -0.2), 0.018, (170, 110, 96, 190))  # the nose
    pen.line([(0.2, 0.9), (0.14, 0.62), (0.2, 0.5), (0.12, 0.3), (0.16, 0.24)], 0.014, (70, 52, 44, 200))
    pen.line([(0.14, 0.62), (0.3, 0.68)], 0.01, (70, 52, 44, 170))
    face = pen.finish()
    rouge = Pen(256)
    for side in (-1, 1):
        rouge.dot((0.5 * side, -0.24), 0.2, (222, 120, 118, 120))
    cheeks = rouge.finish().filter(ImageFilter.GaussianBlur(14))
    cheeks.alpha_composite(face)
    return cheeks
