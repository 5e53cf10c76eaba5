"""The stick, the aiming marks and the buttons of the house."""

from . import picture
from .pen import BONE, SOOT, Pen, arc, button


@picture("controls/stick_ring")
def stick_ring():
    pen = Pen(256)
    pen.dot((0, 0), 0.98, (*SOOT, 70))
    pen.line(arc((0, 0), 0.95, 0, 360, 96), 0.022, (*BONE, 150))
    for angle in range(0, 360, 90):
        left, right = arc((0, 0), 0.72, angle - 8, angle + 8, 1)
        pen.line([left, arc((0, 0), 0.82, angle, angle, 1)[0], right], 0.03, (*BONE, 170))
    return pen.finish()


@picture("controls/stick")
def stick():
    pen = Pen(256)
    pen.dot((0, 0), 0.44, (*SOOT, 130))
    pen.dot((0, 0), 0.41, (*BONE, 190))
    pen.dot((0, 0), 0.37, (*BONE, 90))
    return pen.finish()


@picture("controls/aim_dot")
def aim_dot():
    pen = Pen(32)
    pen.dot((0, 0), 0.95, (*SOOT, 110))
    pen.dot((0, 0), 0.6, (*BONE, 220))
    return pen.finish()


@picture("controls/aim_ring")
def aim_ring():
    pen = Pen(96)
    pen.line(arc((0, 0), 0.84, 0, 360, 64), 0.22, (*SOOT, 90))
    pen.line(arc((0, 0), 0.84, 0, 360, 64), 0.1)
    return pen.finish()


@button("standing")
def standing(pen):
    pen.dot((0.03, 0.52), 0.135)
    pen.line([(0.01, 0.27), (-0.02, -0.1)], 0.19)
    pen.line([(-0.24, -0.62), (-0.1, -0.35), (-0.02, -0.1), (0.15, -0.33), (0.19, -0.62)], 0.12)
    pen.line([(-0.27, -0.06), (-0.2, 0.17), (0.01, 0.29), (0.17, 0.08), (0.32, 0.0)], 0.09)


@button("crouching")
def crouching(pen):
    pen.dot((0.22, 0.3), 0.135)
    pen.line([(0.04, 0.12), (-0.25, -0.18)], 0.2)
    pen.line([(-0.25, -0.2), (0.17, -0.2), (0.02, -0.5), (0.18, -0.5)], 0.12)
    pen.line([(-0.25, -0.2), (-0.17, -0.48), (-0.47, -0.48)], 0.12)
    pen.line([(0.04, 0.12), (0.2, -0.03), (0.44, -0.04)], 0.09)


@button("open")
def open_door(pen):
    pen.line([(-0.5, -0.48), (-0.32, -0.48), (-0.32, 0.52), (0.32, 0.52), (0.32, -0.48), (0.5, -0.48)], 0.07)
    pen.shape([(-0.32, 0.52), (0.14, 0.36), (0.14, -0.66), (-0.32, -0.48)])
    pen.dot((0.03, -0.12), 0.05, (*SOOT, 255))


@button("take")
def take(pen):
    pen.dot((0.05, -0.26), 0.31)
    pen.shape([(-0.24, -0.2), (-0.22, 0.05), (0.35, 0.02), (0.36, -0.26)])
    for root, tip in [(-0.16, (-0.24, 0.46)), (0, (-0.02, 0.57)), (0.15, (0.19, 0.5)), (0.29, (0.39, 0.32))]:
        pen.line([(root, -0.05), tip], 0.13)
    pen.line([(-0.15, -0.38), (-0.36, -0.2), (-0.5, 0.0)], 0.14)


@button("drop")
def drop(pen):
    pen.arrow((0, 0.52), (0, -0.2), 0.11, 0.36)
    pen.line([(-0.42, -0.46), (0.42, -0.46)], 0.1)


@button("unhide")
def eye(pen):
    pen.line(arc((0, -0.42), 0.74, 35, 145) + arc((0, 0.42), 0.74, 215, 325), 0.08)
    pen.dot((0, 0), 0.19)


@button("hide")
def crossed_eye(pen):
    eye(pen)
    pen.line([(-0.42, -0.46), (0.42, 0.46)], 0.22, (*SOOT, 150))
    pen.line([(-0.42, -0.46), (0.42, 0.46)], 0.09)


@button("fire_gun")
def fire_gun(pen):
    pen.line(arc((0, 0), 0.4, 0, 360), 0.07)
    pen.dot((0, 0), 0.08)
    for inner, outer in zip(arc((0, 0), 0.26, 0, 270, 3), arc((0, 0), 0.62, 0, 270, 3)):
        pen.line([inner, outer], 0.07)


@button("fire_dart")
def fire_dart(pen):
    bow = arc((0, -0.42), 0.72, 40, 140)
    pen.line(bow, 0.1)
    pen.line([bow[0], (0, -0.3), bow[-1]], 0.035)
    pen.arrow((0, -0.58), (0, 0.62), 0.08, 0.17)


@button("lay_plank")
def lay_plank(pen):
    pen.arrow((0, 0.58), (0, 0.14), 0.09, 0.24)
    pen.shape([(-0.58, -0.04), (0.58, -0.04), (0.58, -0.2), (-0.58, -0.2)])
    for side in (-1, 1):
        pen.line([(side * 0.62, -0.31), (side * 0.33, -0.31), (side * 0.33, -0.58)], 0.07)


@button("crank")
def crank(pen):
    turn = arc((0, 0), 0.5, 20, -250)
    pen.line(turn, 0.08)
    pen.arrow(turn[-3], turn[-1], 0.08, 0.22)
    pen.line([(0, 0), (0.26, 0.2)], 0.1)
    pen.dot((0, 0), 0.13)


@button("pry_trap")
def pry_trap(pen):
    for side in (-1, 1):
        pen.line([(side * x, y) for x, y in arc((0.05, 0), 0.5, -95, 65)], 0.09)
        for angle in (-50, -10, 30):
            left, right = arc((0.05, 0), 0.5, angle - 16, angle + 16, 1)
            pen.shape([(side * x, y) for x, y in (left, arc((0.05, 0), 0.2, angle, angle, 1)[0], right)])


@button("pause")
def pause(pen):
    for x in (-0.2, 0.2):
        pen.line([(x, -0.35), (x, 0.35)], 0.19)
