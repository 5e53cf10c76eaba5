"""Stings."""

from .catalogue import sound
from .synth.foley import WOOD, cloth, creak, knock, splinter, thud, whoosh
from .synth.instruments import bell, chord, drum, shiver, stab, strings, zither
from .synth.space import hall, room
from .synth.voice import HER, HIM, breath, laugh, scream, voice
from .synth.waves import about, driven, dying, mix, repeated, shaped, unit, warped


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


@sound(-10)
def down_the_stair():
    """the first shot of the game over in the cellar; her blow lands 3 s in"""
    def bump(weight):
        return weight * driven(mix(thud(about(66), 0.35), knock(WOOD, about(95, 0.2), 1800)), 2)

    treads = [(start, bump(0.6)) for start in (3.5, 3.8, 4.05, 4.35, 4.6)]
    return room(mix((0.3, 0.1 * breath(HIM, 0.8, "aö")), (1.1, 0.25 * creak(WOOD, 110, 0.5, (30, 80))),
                    (2.3, 0.5 * scream(HER, 0.9, (480, 740, 690, 420), "äaä")), (2.9, 0.3 * whoosh(0.12, 900)),
                    (3, bump(1)), (3.1, 0.35 * voice(HIM, 0.9, (190, 170, 90), "aaö")), *treads,
                    (5, bump(1)), (5.03, 0.4 * splinter(520, 0.12)), (5.25, bump(0.3))), 1.2, 0.35)


@sound(-9)
def on_the_cellar_floor():
    """the second shot of the game over in the cellar; she pounces 8.4 s in"""
    breaths = [(start, 0.08 * breath(HIM, 0.9, "aö")) for start in (0.6, 2.1, 3.5, 5.2)]
    clogs = [(start, 0.12 * knock(WOOD, about(370, 0.04), 5000)) for start in (6.3, 7.1)]
    return room(mix(*breaths, (2.6, 0.1 * laugh(HER, (210, 190, 140), "ö", 4, 0.29)), *clogs, (7.6, 0.08 * cloth(0.6)),
                    (8.4, _blow("D4 G#4 C#5 D5 G5 G#5 Eb6", 2.5)),
                    (8.45, 0.7 * scream(HER, 0.9, (520, 800, 760, 600), "äaa")),
                    (9.3, driven(mix(thud(60, 0.5), 0.6 * splinter(480, 0.15)), 3))), 1.6, 0.35)


@sound(-11)
def escape():
    """the source of `startEndScene.soundEffects`"""
    swell = shaped(chord(shiver, "D5 Eb5 A5 Bb5", 0.6), (0, 0.3, 1, 1))
    return hall(mix(0.4 * swell, (0.55, _blow("D3 A3 Eb4 G#4 D5", 4)),
                    (1.2, 0.3 * laugh(HER, (260, 230, 150), "ö", 5, 0.3))))
