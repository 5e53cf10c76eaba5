"""Ambience beds, for the sources of `backgroundSound` unless another is named."""

from .catalogue import sound
from .synth.foley import GLASS, IRON, WOOD, bounce, creak, drip, grains, rattle, wind
from .synth.space import hall, room, wide
from .synth.voice import GHOST, scream
from .synth.waves import (about, band, between, low, mix, noise, resonant, scattered, shaped, spliced, tone, unit,
                          wander, wrapped)

SECONDS = 24
STEADY = SECONDS + 2  # A texture runs on past the loop's end, to be spliced.


def _bed(texture, *events):
    """A steady texture in both ears, and far-off events to either side."""
    return mix(spliced(unit(wide(texture)), SECONDS), *[wrapped(event, SECONDS) for event in events])


def _spot(texture, *events):
    """The same in mono, for what has a place in the world."""
    return mix(spliced(texture, SECONDS), *[wrapped(event, SECONDS) for event in events])


def _far(count, make, side, echo=1.6):
    return hall(scattered(SECONDS, count, make), echo, 0.8, side)


def _air(bottom, top):
    return band(noise(STEADY), bottom, top) * (1 + 0.2 * wander(STEADY, 0.4))


def _pipe(pitch):
    return resonant(noise(STEADY), pitch, 5)


def _leaves():
    flutter = band(noise(STEADY) + 2 * grains(STEADY, 3000), 1000, 4500)
    return flutter * (0.55 + 0.45 * wander(STEADY, 0.3)) ** 2


def _settling():
    return low(creak(WOOD, about(110, 0.3), between(0.5, 1.3), (between(12, 30), between(30, 90), 18)), 1800)


def _cricket(pitch, interval):
    chirp = mix(*[(pulse * 0.028, shaped(tone(0.022, (pitch * 1.02, pitch * 0.98)), (0, 1, 0))) for pulse in range(4)])
    count = round(SECONDS / interval)
    return mix(*[((index + between(0, 0.12)) * SECONDS / count, between(0.6, 1) * chirp)
                 for index in range(count) if between(0, 1) < 0.85])


def _owl():
    def hoot(seconds):
        return shaped(tone(seconds, (390, 440, 425, 370)) + 0.2 * band(noise(seconds), 350, 900), (0, 1, 0.8, 0))

    return mix(hoot(0.55), (1.3, 0.6 * hoot(0.12)), (1.55, hoot(0.9)))


@sound(-18, loop=True)
def indoors():
    """the ground floor and upstairs"""
    return _bed(lambda: 0.5 * _air(60, 240) + low(wind(STEADY, 380, 1.2), 1200), 0.8 * _far(3, _settling, -0.6),
                0.4 * _far(3, lambda: rattle(GLASS, 640, 0.5, 7), 0.7))


@sound(-17, loop=True)
def cellar():
    """the cellar and the tunnel"""
    return _bed(lambda: 0.7 * _air(60, 220) + 0.12 * _air(300, 1800) + 0.5 * _pipe(147) + 0.35 * _pipe(208),
                0.6 * _far(9, lambda: drip(about(900, 0.4)), 0.6, 2.6),
                0.5 * _far(2, lambda: bounce(IRON, 130, 0.3, 3, 900), -0.7, 3))


@sound(-18, loop=True)
def attic():
    """the attic"""
    return _bed(lambda: wind(STEADY, 520, 1.5) + 0.3 * _air(70, 220), 0.7 * _far(5, _settling, 0.5, 0.9),
                0.3 * _far(2, lambda: rattle(WOOD, 900, 0.7, 12), -0.8, 0.7))


@sound(-18, loop=True)
def yard():
    """the yard"""
    return _bed(lambda: wind(STEADY, 620, 0.3) + 0.2 * _leaves(),
                0.2 * _far(2, lambda: creak(IRON, 520, 1, (300, 620, 450)), 0.7),
                0.1 * hall(_cricket(4400, 0.55), 0.6, 0.4, -0.6))


@sound(-31, loop=True)
def night():
    """the source of `FadeNightSound`"""
    return _bed(lambda: wind(STEADY, 300, 0.2), 0.4 * _far(1, _owl, -0.5, 2.4),
                0.08 * hall(_cricket(3900, 0.8), 1, 0.8, 0.5))


@sound(-27, loop=True)
def crickets():
    """the long grass"""
    singers = ((4300, 0.42), (4750, 0.57), (3950, 0.71))
    songs = [room(_cricket(pitch, interval), 0.6, 0.4) for pitch, interval in singers]
    return _spot(0.1 * _air(4200, 5200), *songs)


@sound(-24, loop=True)
def forest():
    """the source of `triggerForestSound.soundHolder`, at volume 1"""
    calls = ((0.7, 2, _owl), (0.6, 3, _settling), (0.5, 1, lambda: scream(GHOST, 0.6, (700, 920, 640), "aä")))
    return _spot(0.4 * unit(0.5 * _leaves() + wind(STEADY, 380, 0.1)),
                 *[gain * room(scattered(SECONDS, count, make), 2.4, 0.8) for gain, count, make in calls])
