"""Line drawing for icons, on a square from -1 to 1 with y up."""

import math

from PIL import Image, ImageDraw

from . import picture

BONE = (236, 226, 204)
SOOT = (14, 10, 9)
OVERSAMPLING = 4


def arc(centre, radius, start, end, steps=32):
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


class Pen:
    def __init__(self, size=160):
        self.size = size
        self.image = Image.new("RGBA", (size * OVERSAMPLING,) * 2, (*SOOT, 0))
        self.draw = ImageDraw.Draw(self.image)
        self.ink = (*BONE, 255)

    def pixel(self, point):
        half = self.image.width / 2
        return half + point[0] * half, half - point[1] * half

    def dot(self, centre, radius, ink=None):
        corners = self.pixel((centre[0] - radius, centre[1] + radius)), self.pixel((centre[0] + radius,
                                                                                    centre[1] - radius))
        self.draw.ellipse(corners, ink or self.ink)

    def line(self, points, width=0.09, ink=None):
        self.draw.line([self.pixel(p) for p in points], ink or self.ink, round(width * self.image.width / 2))
        for point in points:
            self.dot(point, width / 2, ink)

    def shape(self, points, ink=None):
        self.draw.polygon([self.pixel(p) for p in points], ink or self.ink)

    def arrow(self, tail, tip, width=0.09, barb=0.2):
        heading = math.degrees(math.atan2(tail[1] - tip[1], tail[0] - tip[0]))
        left, right = arc(tip, barb, heading - 42, heading + 42, 1)
        self.line([tail, tip], width)
        self.line([left, tip, right], width)

    def finish(self):
        return self.image.resize((self.size, self.size), Image.LANCZOS)


def button(name):
    """Registers a drawing as the icon on a round button, controls/NAME."""

    def register(drawing):
        @picture(f"controls/{name}")
        def framed():
            pen = Pen()
            pen.dot((0, 0), 0.98, (*SOOT, 150))
            pen.line(arc((0, 0), 0.92, 0, 360, 96), 0.035, (*BONE, 190))
            drawing(pen)
            return pen.finish()

        return drawing

    return register
