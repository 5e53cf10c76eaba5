"""Lamps. Each brings its own light, of `power` watts; with none it is dark."""

from kit import curve

from . import piece
from .joinery import FACING_FRONT, spindle

WARM = "#ffd0a0"


def shade(m, profile, at=0, lit=True, sides=16):
    """Brightest at the rim, where the bulb is nearest."""
    (_, low), (_, high) = profile[0], profile[-1]
    m.lathe("lampshade" if lit else "paper", profile, at, sides=sides,
            tint=lambda p: 1 - 0.3 * (p[1] - low) / (high - low))


def flame(m, at, power):
    if power:
        m.lathe("glow", [(0, 0), (0.035, 0.05), (0, 0.17)], at, sides=4, tint="#ffd98c")
        m.light((at[0], at[1] + 0.3, at[2]), "#ffb066", power, 0.08)


@piece
def table_lamp(m, power=70, foot="brass"):
    m.lathe(foot, [(0.24, 0), (0.22, 0.05), (0.07, 0.12), (0.18, 0.38), (0.04, 0.62), (0.03, 0.8)])
    shade(m, [(0.5, 0.72), (0.27, 1.3)], lit=power > 0)
    if power:
        m.light((0, 1, 0), WARM, power, 0.12)


@piece
def floor_lamp(m, power=110, solid=True):
    m.lathe("walnut", [(0.42, 0), (0.4, 0.08), (0.07, 0.2), (0.05, 1.3), (0.1, 1.45), (0.04, 1.6), (0.04, 2.8)],
            sides=6)
    shade(m, [(0.68, 2.65), (0.66, 2.8), (0.32, 3.45)], lit=power > 0)
    if power:
        m.light((0, 3.02, 0), WARM, power, 0.15)
    if solid:
        m.collider((0.5, 3, 0.5), (0, 1.5, 0))


@piece
def ceiling_lamp(m, power=160, drop=1.2):
    """An opal shade on a cord."""
    m.lathe("brass", [(0, -0.15), (0.2, 0)], sides=6)
    spindle(m, "rubber", (0, 0, 0), (0, 0.4 - drop, 0), 0.02)
    shade(m, [(0.62, 0), (0.54, 0.15), (0.35, 0.31), (0.08, 0.42)], (0, -drop, 0), power > 0)
    if power:
        m.light((0, -drop - 0.1, 0), WARM, power)


@piece
def bulb(m, power=120, drop=0.8, tint="#ffd9a0"):
    spindle(m, "rubber", (0, 0, 0), (0, 0.2 - drop, 0), 0.02)
    m.lathe("rubber", [(0.07, 0.1), (0.07, 0.26), (0, 0.3)], (0, -drop, 0), sides=6)
    m.sphere("glow" if power else "porcelain", (0.11, 0.14, 0.11), (0, -drop, 0), sides=6, tint=tint)
    if power:
        m.light((0, -drop - 0.3, 0), tint, power, 0.1)


@piece
def chandelier(m, power=170, drop=1.7):
    """Wrought iron, with five candles."""
    spindle(m, "iron", (0, 0, 0), (0, -drop, 0), 0.03)
    with m.at((0, -drop, 0)):
        m.sphere("iron", (0.14, 0.2, 0.14), sides=6)
        for _ in m.around(5):
            m.tube("iron", [(0, y, z) for z, y in curve([(0.1, 0.05), (0.5, -0.2), (0.9, 0.1)], 2)], 0.035, sides=3,
                   caps=False, smooth=130)
            m.lathe("porcelain", [(0, 0.08), (0.12, 0.13), (0.045, 0.14), (0.045, 0.45)], (0, 0, 0.9), sides=4,
                    smooth=95)
            flame(m, (0, 0.45, 0.9), power / 5)


@piece
def sconce(m, power=60):
    m.lathe("brass", [(0.17, 0), (0.12, 0.05), (0, 0.07)], turn=FACING_FRONT, sides=6)
    m.tube("brass", [(0, 0, 0), (0, -0.15, 0.3), (0, -0.08, 0.52), (0, 0.14, 0.55)], 0.035, sides=4, caps=False,
           smooth=95)
    shade(m, [(0.3, 0.12), (0.16, 0.55)], (0, 0, 0.55), power > 0, sides=12)
    if power:
        m.light((0, 0.34, 0.55), WARM, power, 0.08)


@piece
def candle(m, power=14):
    m.lathe("brass", [(0.18, 0), (0.04, 0.08), (0.08, 0.25), (0.035, 0.36), (0.1, 0.48), (0, 0.48)], sides=6)
    m.lathe("porcelain", [(0.045, 0.48), (0.045, 0.82), (0, 0.82)], sides=5, smooth=80)
    flame(m, (0, 0.82, 0), power)


@piece
def oil_lamp(m, power=45):
    m.lathe("brass", [(0.2, 0), (0.06, 0.1), (0.06, 0.22), (0.22, 0.36), (0.08, 0.5)])
    shade(m, [(0.08, 0.5), (0.16, 0.66), (0.07, 0.85), (0.06, 1.15)], lit=power > 0, sides=6)
    if power:
        m.light((0, 0.75, 0), "#ffb870", power, 0.2)
