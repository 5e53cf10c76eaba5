"""The messenger in which she is written to and called."""

import numpy as np
from PIL import Image

from . import picture
from .pen import Pen, arc, button

NIGHT, DUSK = (21, 19, 27), (40, 36, 50)
WHITE, DARK, RED = (255, 255, 255, 255), (30, 27, 38, 255), (200, 44, 40, 255)
CLEAR = (255, 255, 255, 0)


def turned(points, degrees):
    cosine, sine = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return [(x * cosine - y * sine, x * sine + y * cosine) for x, y in points]


def receiver(pen, degrees=135):
    """An old telephone's; unturned, it lies on its rest."""
    pen.line(turned(arc((0, -0.55), 0.7, 56, 124), degrees), 0.17)
    for side in (-1, 1):
        cup = [(0.27, 0.06), (0.5, 0.02), (0.57, -0.2), (0.23, -0.17), (0.27, 0.06)]
        cup = turned([(side * x, y) for x, y in cup], degrees)
        pen.shape(cup)
        pen.line(cup, 0.06)


def film_camera(pen):
    body = [(-0.46, 0.24), (0.14, 0.24), (0.14, -0.24), (-0.46, -0.24), (-0.46, 0.24)]
    lens = [(0.3, 0.06), (0.52, 0.22), (0.52, -0.22), (0.3, -0.06), (0.3, 0.06)]
    for outline, width in ((body, 0.12), (lens, 0.05)):
        pen.shape(outline)
        pen.line(outline, width)


def speaker(pen):
    pen.shape([(-0.5, 0.16), (-0.28, 0.16), (0, 0.42), (0, -0.42), (-0.28, -0.16), (-0.5, -0.16)])
    for radius in (0.24, 0.46):
        pen.line(arc((0, 0), radius, -42, 42), 0.08)


def microphone(pen):
    pen.line([(0, 0.36), (0, 0.04)], 0.3)
    pen.line(arc((0, 0.04), 0.3, 180, 360), 0.07)
    pen.line([(0, -0.26), (0, -0.48)], 0.07)


def eye(pen):
    for lid in (arc((0, -0.4), 0.68, 37, 143), arc((0, 0.4), 0.68, 217, 323)):
        pen.line(lid, 0.08)
    pen.dot((0, 0), 0.15)


def turn_round(pen):
    for start in (15, 195):
        sweep = arc((0, 0), 0.4, start, start + 145)
        pen.line(sweep, 0.08)
        pen.arrow(sweep[-6], sweep[-1], 0.08)


def back(pen):
    pen.line([(0.16, 0.36), (-0.2, 0), (0.16, -0.36)], 0.11)


def star(pen):
    points = [point for pair in zip(arc((0, -0.03), 0.5, 90, 450, 5), arc((0, -0.03), 0.23, 126, 486, 5))
              for point in pair]
    pen.line(points[:11], 0.07)


def icon(drawing, ink=WHITE, disc=CLEAR):
    pen = Pen()
    pen.dot((0, 0), 0.98, disc)
    pen.ink = ink
    drawing(pen)
    return pen.finish()


for name, drawing in {"back": back, "star": star, "call": receiver, "video_call": film_camera}.items():
    picture(f"messenger/{name}")(lambda drawing=drawing: icon(drawing))

# The controls of a call are white, to be dimmed when they are off.
for name, drawing in {"speaker": speaker, "microphone": microphone, "her_picture": eye, "own_picture": film_camera,
                      "turn_camera": turn_round}.items():
    picture(f"messenger/{name}")(lambda drawing=drawing: icon(drawing, DARK, WHITE))

picture("messenger/hang_up")(lambda: icon(lambda pen: receiver(pen, 0), WHITE, RED))


@picture("messenger/nobody")
def nobody():
    """In the self view, until a camera gives a picture."""
    pen = Pen(256)
    pen.shape([(-1, -1), (1, -1), (1, 1), (-1, 1)], (*DUSK, 255))
    pen.dot((0, 0.3), 0.3, (86, 80, 102, 255))
    pen.dot((0, -0.78), 0.68, (86, 80, 102, 255))
    return pen.finish().convert("RGB").crop((32, 0, 224, 256))


def key(pen):
    pen.line(arc((0, 0.42), 0.24, 0, 360), 0.08)
    pen.line([(0, 0.18), (0, -0.66), (0.24, -0.66)], 0.08)
    pen.line([(0, -0.44), (0.18, -0.44)], 0.08)


@picture("messenger/wallpaper")
def wallpaper():
    """Faint keys, in staggered rows."""
    sheet = Image.new("RGB", (720, 1280), NIGHT)
    stamp = icon(key, (32, 29, 41, 255)).resize((84, 84), Image.LANCZOS)
    for row in range(12):
        for column in range(-1, 6):
            tilted = stamp.rotate(35 if row % 2 else -145, Image.BICUBIC)
            sheet.paste(tilted, (column * 144 + row % 2 * 72 + 30, row * 110 - 20), tilted)
    return sheet


@picture("messenger/glow")
def glow():
    """Behind her portrait during a call."""
    y, x = np.mgrid[1:-1:640j, -0.56:0.56:360j]
    light = np.exp(-(np.hypot(x, y - 0.2) / 0.6) ** 2)[..., None]
    return Image.fromarray((np.array((12, 11, 16)) + light * np.array((64, 14, 20))).round().astype(np.uint8))


@picture("messenger/shade")
def shade():
    """Keeps her name and the controls readable on top of her video."""
    height = np.abs(np.linspace(-1, 1, 256))[:, None].repeat(4, axis=1)
    alpha = 200 * ((height - 0.5) / 0.5).clip(0, 1) ** 1.3
    return Image.fromarray(np.dstack([np.zeros((256, 4, 3)), alpha]).round().astype(np.uint8))


@button("chat")
def chat(pen):
    pen.line([(-0.1, -0.24), (0.46, -0.24), (0.46, 0.36), (-0.46, 0.36), (-0.46, -0.24), (-0.32, -0.24), (-0.32, -0.5),
              (-0.1, -0.24)], 0.08)
    for x in (-0.22, 0, 0.22):
        pen.dot((x, 0.06), 0.06)
