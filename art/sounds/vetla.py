"""Vetla."""

from .catalogue import sound
from .synth.foley import WOOD, cloth, creak, gravel, knock, scrape, thud
from .synth.instruments import notes
from .synth.space import room
from .synth.voice import HER, breath, hum, laugh, voice, wheeze, whisper
from .synth.waves import about, band, driven, length, mix, noise
from .tunes import LULLABY_OPENING


@sound(-16, takes=6)
def step_floor(take):
    """`VetlaFootstep.footstepVetla`: a wooden clog, and the other foot dragged after it"""
    # The clog's hollow clack is what tells the ear where she is; the floor under it only booms.
    floor = mix(0.7 * thud(about(62), 0.3), 0.6 * knock(WOOD, about(84), 1500))
    clog = driven(mix(floor, knock(WOOD, about(370, 0.04), 5000), (0.035, 0.4 * knock(WOOD, about(520), 4000))), 1.5)
    drag = scrape(WOOD, about(150), about(0.42, 0.15), (0, 0.5, 1, 0.7, 0), 3200)
    board = creak(WOOD, about(130), 0.3, (about(70, 0.3), about(130, 0.3)))
    return room(mix(clog, (0.06, (0.22 if take % 2 else 0.05) * board), (0.17, 0.27 * drag)), 0.6, 0.22)


@sound(-16, takes=4)
def step_gravel(_take):
    """`VetlaFootstep.footstepGrusVetla`"""
    tread = mix(0.9 * thud(about(65)), gravel(0.25, (1, 0.8, 0.2, 0), 950))
    return mix(tread, (0.17, 0.5 * gravel(about(0.5), (0, 0.7, 1, 0.6, 0), 750)))


@sound(-14, takes=5)
def laugh_short(take):
    """`VetlaSounds.Vlaugh`"""
    manners = (((330, 370, 290, 210), "e", 7, 0.17),  # a snicker
               ((210, 190, 140), "ö", 4, 0.29),  # a low chuckle
               ((480, 590, 500, 380), "i", 9, 0.13),  # a titter
               ((300, 440, 380, 230), "ä", 8, 0.19),  # a jeer
               ((250, 280, 170), "a", 5, 0.24))  # a gloat
    bursts = driven(laugh(HER, *manners[take]), 1.5)
    endings = (lambda: 0.35 * wheeze(HER, 0.55, 520),
               lambda: 0.5 * voice(HER, 0.9, (150, 165, 110, 55), "ömm"),
               lambda: mix(0.35 * wheeze(HER, 0.3, 680), (0.34, 0.6 * laugh(HER, (520, 400), "e", 3, 0.15))),
               lambda: 0.2 * breath(HER, 0.7, "äaö"),
               lambda: mix((0.15, 0.3 * wheeze(HER, 0.8, 410))))
    return room(mix(bursts, (length(bursts) - 0.1, endings[take]())), 0.7, 0.18)


def _cackle():
    whoop = voice(HER, 0.6, (300, 520, 640, 590), "eäa", (0, 0.7, 1, 1, 0))
    peal = mix(whoop, (0.55, laugh(HER, (620, 540, 420, 300), "ä", 10, 0.145)))
    return mix(peal, (length(peal) - 0.1, 0.5 * wheeze(HER, 0.5, 640)),
               (length(peal) + 0.4, 0.8 * laugh(HER, (450, 340, 180), "a", 7, 0.19)))


@sound(-12)
def cackle():
    """`VetlaSounds.skratt`"""
    return room(driven(_cackle(), 1.6), 0.9, 0.2)


def _laboured_breath():
    drawn = wheeze(HER, about(0.7, 0.3), about(430, 0.2))
    return mix(0.6 * drawn, (length(drawn) + about(0.1, 0.8), breath(HER, about(0.9, 0.3), "aöo")))


@sound(-15, takes=5)
def call_voice(take):
    """`ChatScript.audioCallClip`"""
    performances = (lambda: whisper(HER, 16),
                    lambda: hum(HER, notes(LULLABY_OPENING, 0.5, octave=-1)),
                    _cackle,
                    lambda: mix(*[(start, _laboured_breath()) for start in (0, 2.3, 4.2)]),
                    lambda: mix(whisper(HER, 7), (2.6, laugh(HER, (230, 200, 140), "ö", 5, 0.26))))
    line = band(driven(room(performances[take](), 0.4), 1.8), 280, 3400, 3)
    return mix(line, 0.006 * band(noise(length(line) + 0.9), 300, 3400))


@sound(-14)
def ragdoll_thud():
    """`ragdollFallSound.ObjectLjud`"""
    return room(mix(thud(64, 0.35), 0.6 * knock(WOOD, 78, 800), (0.11, 0.6 * thud(95)), 0.08 * cloth(0.4)))
