"""Menus and the telephone."""

from .catalogue import sound
from .synth.foley import IRON, LATCH, WOOD, creak, grains, knock, latch, rattle, wind
from .synth.instruments import partials, play
from .synth.space import room
from .synth.waves import band, driven, high, mix, noise, repeated, samples, spliced, tone, unit, wrapped
from .tunes import LULLABY_OPENING


@sound(-22)
def click():
    """`ButtonClicks.buttonclick`"""
    return room(mix(knock(WOOD, 520, 5000), 0.5 * knock(LATCH, 1600)), 0.3, 0.15)


@sound(-21)
def select():
    """`soundEffectsMenu.knappLjud`"""
    return room(mix(knock(WOOD, 240, 4000), 0.5 * latch(1000)), 0.7)


@sound(-10)
def pause_click():
    """`backgroundSound.knappLjud`: loud, since that source plays at volume 0.1"""
    return driven(mix(knock(WOOD, 430, 4000), (0.05, 0.7 * knock(WOOD, 580, 4000))), 4)


@sound(-13)
def bear_trap():
    """`ButtonClicks.bearTrap`"""
    return room(mix(driven(mix(knock(IRON, 390), knock(LATCH, 1000)), 3),
                    (0.08, 0.3 * rattle(IRON, 1400, 0.35, 6))), 1.2)


def _chime(pitch, _seconds):
    return partials(pitch, ((1, 1, 0.7), (4, 0.25, 0.2), (10, 0.05, 0.06)))


@sound(-15, loop=True)
def ringtone():
    """`ChatScript.messengerRingtoneClip`"""
    return wrapped(mix((0.05, room(play(_chime, LULLABY_OPENING, 0.16)))), 3.3)


@sound(-18)
def message():
    """`ChatScript.incomingMsgAudio`"""
    return room(play(_chime, "D6 G#5:2", 0.11))


@sound(-31, loop=True)
def call_background():
    """`ChatScript.backGroundNoise`"""
    line = band(0.3 * unit(noise(13)) + unit(grains(13, 25)) + 0.6 * wind(13, 450), 280, 3400)
    chair = band(repeated(4, 3, lambda: creak(WOOD, 140, 1, (25, 85, 35))), 280, 3400)
    return spliced(line, 12) + 0.12 * high(driven(tone(24, 50), 12), 250)[samples(12) :] + 0.7 * wrapped(chair, 12)
