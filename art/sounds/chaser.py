"""The second chaser and the apparitions."""

from .catalogue import sound
from .synth.foley import (BRASS, CARD, GLASS, IRON, LATCH, WOOD, cloth, creak, grains, knock, rattle, splinter, squelch,
                          thud, whoosh)
from .synth.instruments import chord, shiver
from .synth.space import room
from .synth.voice import BEAST, GHOST, breath, scream, voice, whisper
from .synth.waves import about, between, mix, repeated, scattered, shaped, through, tone, wrapped


def _footfall():
    """A bare, wet foot with a shackle on it."""
    return mix(thud(about(72), 0.2), 0.7 * knock(CARD, about(210), 3500), 0.2 * squelch(0.1),
               (0.03, 0.22 * rattle(LATCH, 1700, 0.18, 5)))


@sound(-19, loop=True)
def walk():
    """`AIfollow.maniacFootstepsWalk`"""
    return wrapped(room(repeated(8, 0.56, _footfall), 1, 0.35), 8 * 0.56)


@sound(-14, loop=True)
def run():
    """`AIfollow.maniacFootstepsFollow`"""
    return wrapped(room(repeated(12, 0.27, _footfall), 1, 0.35), 12 * 0.27)


def _breathing(count, period):
    def once(seconds):
        growl = voice(BEAST, seconds * 0.5, (about(68, 0.2), about(48, 0.2)), "aou")
        return mix(about(0.6, 0.3) * breath(BEAST, seconds * about(0.38, 0.15), "oäe", (0, 0.6, 1, 0)),
                   (seconds * 0.45, mix(breath(BEAST, seconds * 0.52, "aou"), between(0.1, 0.9) * growl)))

    breaths, start = [], 0
    for _ in range(count):
        seconds = about(period, 0.25)
        breaths.append((start, about(1, 0.3) * once(seconds)))
        start += seconds
    return wrapped(room(mix(*breaths), 0.9), start)


@sound(-21, loop=True)
def breath_slow():
    """`maniacBreath.breathSlow`"""
    return _breathing(4, 3.1)


@sound(-16, loop=True)
def breath_fast():
    """`maniacBreath.breathFast`"""
    return _breathing(9, 0.8)


@sound(-13)
def hurt():
    """`maniacBreath.hurt`"""
    return room(scream(BEAST, 0.7, (170, 230, 95), "äaö"), 0.9)


@sound(-18)
def frozen():
    """`maniacBreath.freezed`"""
    return room(mix(voice(BEAST, 1.8, (120, 70, 40, 22), "aöum"), 0.4 * through(grains(1.8, 40), knock(GLASS, 2100))))


@sound(-10)
def sees_player():
    """`maniacScream.seePlayerSound`"""
    return room(mix(scream(BEAST, 1.6, (110, 250, 270, 230, 120), "oaaäö"),
                    0.5 * voice(BEAST, 1.6, 60, "oa")), 1.5, 0.4)


@sound(-10)
def howl():
    """`maniacScream.scream`"""
    return room(scream(BEAST, 2.3, (200, 420, 460, 380, 160), "uaäao"), 1.8, 0.45)


@sound(-13)
def sword_hit():
    """`maniacScream.hitSword`"""
    return room(mix(thud(100), 0.7 * squelch(0.3), 0.5 * knock(IRON, 930)))


@sound(-11)
def arm_smash():
    """`ManiacArmSmash.smashSound`"""
    return room(mix(thud(60, 0.4), splinter(140, 0.35)), 1)


@sound(-19)
def sword_swing():
    """`soundEffects2.sword`"""
    return mix(whoosh(0.33, 1900), (0.15, 0.08 * knock(BRASS, 1900)))


@sound(-14)
def ossmira_pain():
    """`soundEffects2.pain`"""
    return room(scream(GHOST, 0.7, (620, 840, 520), "iäe"), 2, 0.6)


@sound(-12)
def ossmira_die():
    """`soundEffects2.die`"""
    return room(mix(scream(GHOST, 2.6, (700, 950, 720, 430, 170), "iäaou"),
                    (1.8, 0.4 * breath(GHOST, 1.8, "ou"))), 3, 0.8)


@sound(-21)
def ossmira_whisper():
    """a source on `Ossmira`, as she appears"""
    return room(mix(whisper(GHOST, 9), 0.25 * voice(GHOST, 2.6, (440, 466, 415), "uou")), 2.5, 0.9)


@sound(-9)
def face_scare():
    """a source on the face scare or the flying heads"""
    return room(mix(scream(GHOST, 1, (880, 1150, 1080, 800), "äaä"), 0.7 * thud(60, 0.6)), 1.4, 0.5)


@sound(-16)
def bats():
    """a source on `bats`"""
    wings = scattered(1.9, 60, lambda: cloth(0.06, (0, 1, 0.2, 0), about(1400, 0.4)))
    squeaks = scattered(1.7, 24, lambda: shaped(tone(0.04, (about(7000, 0.2), about(4200, 0.2))), (0, 1, 0)))
    return room(shaped(mix(wings, 0.35 * squeaks), (0.5, 1, 0.8, 0.1)), 0.9, 0.4)


@sound(-17)
def manikin_turn():
    """`soundEffects.manakin`"""
    return room(mix(creak(WOOD, 380, 1.5, (11, 26, 17, 38)), 0.25 * chord(shiver, "B5 C6", 1.6)), 1.2, 0.4)
