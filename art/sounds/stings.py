"""Stings."""

from .catalogue import sound
from .synth.foley import thud
from .synth.instruments import bell, chord, drum, shiver, stab, strings, zither
from .synth.space import hall, room
from .synth.voice import HER, laugh, scream
from .synth.waves import dying, mix, repeated, shaped, unit, warped


def _blow(cluster, seconds):
    return unit(mix(drum(49), 0.7 * chord(zither, "D2 Eb2 A2", 0), 1.5 * dying(chord(stab, cluster, seconds))))


@sound(-13)
def day_title():
    """`SoundEffectsPlayerInBed.startText`"""
    return hall(mix(drum(46), 0.8 * bell(147, 6), 0.5 * chord(zither, "D2 A2", 0),
                    (0.3, 0.15 * chord(shiver, "G#5 A5", 2.5))))


@sound(-9)
def caught():
    """`soundEffects.PCaught`"""
    return room(mix(_blow("D4 G#4 C#5 D5 G5 G#5 Eb6", 3),
                    0.7 * scream(HER, 1.3, (480, 760, 720, 690, 420), "äaaä")), 1.8, 0.4)


@sound(-9)
def caught_under_bed():
    """`soundEffectsBeds.PCaught`"""
    return room(mix(_blow("E4 F4 Bb4 E5 F5 B5 C6", 3.5), 0.35 * warped(chord(shiver, "A5 Bb5 E6", 1.8), (0.85, 1.3)),
                    (0.5, 0.6 * laugh(HER, (520, 600, 380), "i", 9, 0.14))), 1.8, 0.4)


@sound(-14)
def game_over():
    """`endSound.playerEnd`"""
    heart = repeated(6, 0.95, lambda: mix(thud(58), (0.24, 0.7 * thud(66))))
    return room(mix(bell(110, 7), 0.8 * heart,
                    (1, 0.5 * warped(chord(strings, "D3 G#3 Eb4 A4", 5), (1, 1, 0.85)))), 2.5, 0.5)


@sound(-11)
def escape():
    """the source of `startEndScene.soundEffects`"""
    swell = shaped(chord(shiver, "D5 Eb5 A5 Bb5", 0.6), (0, 0.3, 1, 1))
    return hall(mix(0.4 * swell, (0.55, _blow("D3 A3 Eb4 G#4 D5", 4)),
                    (1.2, 0.3 * laugh(HER, (260, 230, 150), "ö", 5, 0.3))))
