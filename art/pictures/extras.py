"""For the menu's skins and its list of other games, none of which anybody has made."""

from . import picture
from .pen import BONE, SOOT, Pen, arc, button


@button("skins")
def hanger(pen):
    pen.line([(0, 0.12), (0.56, -0.3), (-0.56, -0.3), (0, 0.12), *arc((0, 0.38), 0.14, -90, 180)], 0.08)


@button("games")
def die(pen):
    pen.line([(-0.4, -0.4), (0.4, -0.4), (0.4, 0.4), (-0.4, 0.4), (-0.4, -0.4)], 0.08)
    for pip in ((-0.19, -0.19), (0.19, -0.19), (0, 0), (-0.19, 0.19), (0.19, 0.19)):
        pen.dot(pip, 0.07)


@picture("menu/padlock")
def padlock():
    pen = Pen(128)
    pen.line([(0.36, 0), *arc((0, 0.42), 0.36, 0, 180), (-0.36, 0)], 0.16)
    body = [(-0.54, 0.02), (0.54, 0.02), (0.54, -0.78), (-0.54, -0.78), (-0.54, 0.02)]
    pen.shape(body)
    pen.line(body, 0.16)
    pen.dot((0, -0.26), 0.14, (*SOOT, 255))
    pen.line([(0, -0.3), (0, -0.56)], 0.12, (*SOOT, 255))
    return pen.finish()


def game_icon(name, ground):
    """Registers a drawing on a square of that colour as games/NAME."""

    def register(drawing):
        @picture(f"games/{name}")
        def square():
            pen = Pen(192)
            pen.shape([(-1, -1), (1, -1), (1, 1), (-1, 1)], ground)
            drawing(pen)
            return pen.finish().convert("RGB")

        return drawing

    return register


game_icon("unknown", (62, 50, 44))(die)


@game_icon("keeper", (22, 34, 48))
def lighthouse(pen):
    rock = (6, 9, 13)
    pen.shape([(-0.25, 0.42), (1, 0.85), (1, 0.05)], (104, 106, 88))
    pen.shape([(-1, -1), (-1, -0.7), (-0.4, -0.52), (0.3, -0.66), (1, -0.85), (1, -1)], rock)
    pen.shape([(-0.47, -0.6), (-0.38, 0.3), (-0.12, 0.3), (-0.03, -0.6)], rock)
    pen.shape([(-0.36, 0.32), (-0.36, 0.52), (-0.14, 0.52), (-0.14, 0.32)], (240, 214, 140))
    pen.shape([(-0.44, 0.52), (-0.25, 0.72), (-0.06, 0.52)], rock)


@game_icon("turnips", (70, 92, 52))
def turnip(pen):
    for tip in ((-0.36, 0.66), (0, 0.78), (0.36, 0.66)):
        pen.line([(0, 0.2), tip], 0.17, (150, 190, 96))
    pen.shape([(0, -0.88), *arc((0, -0.16), 0.48, -60, 240)])
    pen.shape(arc((0, -0.16), 0.48, 20, 160), (140, 70, 130))
    for side in (-1, 1):
        pen.dot((0.17 * side, -0.2), 0.06, SOOT)
        pen.line([(0.3 * side, -0.05), (0.08 * side, -0.13)], 0.05, SOOT)


@game_icon("ferry", (44, 62, 96))
def ferry(pen):
    pen.dot((0.48, 0.52), 0.24)
    pen.shape([(-0.75, -0.18), (0.75, -0.18), (0.48, -0.55), (-0.48, -0.55)], SOOT)
    pen.line([(-0.2, -0.2), (-0.2, 0.1)], 0.24, SOOT)
    pen.dot((-0.2, 0.34), 0.12, SOOT)
    pen.line([(0.1, 0.45), (-0.02, -0.75)], 0.04, SOOT)
    pen.shape([(-1, -0.5), (1, -0.5), (1, -1), (-1, -1)], (24, 36, 60))


@game_icon("moths", (88, 52, 40))
def moth(pen):
    for side in (-1, 1):
        pen.shape([(0, 0.2), (0.8 * side, 0.46), (0.66 * side, -0.08), (0, -0.1)])
        pen.shape([(0, -0.02), (0.56 * side, -0.16), (0.36 * side, -0.58), (0, -0.3)], (196, 176, 140))
        pen.dot((0.48 * side, 0.16), 0.1, (88, 52, 40))
        pen.line([(0, 0.3), (0.1 * side, 0.52), (0.24 * side, 0.62)], 0.04, BONE)
    pen.line([(0, 0.26), (0, -0.4)], 0.16, SOOT)


@game_icon("sock", (120, 36, 40))
def sock(pen):
    pen.line([(0.16, 0.45), (0.16, -0.25), (-0.34, -0.5)], 0.44)
    pen.shape([(-0.09, 0.72), (0.41, 0.72), (0.41, 0.44), (-0.09, 0.44)], (60, 86, 110))
    pen.dot((-0.36, -0.51), 0.21, (60, 86, 110))
