"""Music."""

from .catalogue import sound
from .synth.foley import LATCH, knock
from .synth.instruments import bell, chord, drum, fiddle, music_box, play, shiver, stab, strings, zither
from .synth.space import hall
from .synth.voice import GHOST, voice, whisper
from .synth.waves import length, mix, repeated, tone, warped, wrapped
from .tunes import LULLABY, LULLABY_ANSWER, LULLABY_CLOSE, LULLABY_HARMONY, LULLABY_OPENING, LULLABY_RISE


@sound(-11, loop=True)
def menu():
    """the source of `stopMusik`: the lullaby, which a fiddle takes up halfway"""
    beat = 0.78
    second_half = " ".join(("-:24", LULLABY_RISE, LULLABY_CLOSE))
    return wrapped(mix(hall(play(music_box, LULLABY, beat), side=0.3),
                       0.55 * hall(play(zither, LULLABY_HARMONY, beat), side=-0.4),
                       0.5 * hall(play(fiddle, second_half, beat, octave=-1), wet=0.8, side=-0.1),
                       0.25 * hall(play(strings, "D3:9 A2:3 D3:6 A2:12 D3:12 A2:3 D3:3", beat))), 48 * beat)


@sound(-23, loop=True)
def house():
    """the source of `fadeMusic`: sparse, to leave room for her steps"""
    return wrapped(mix(0.6 * hall(play(strings, "D2:9 Eb2:9 D2:9 C#2:9", 1), 4),
                       0.25 * hall(play(strings, "-:4 A3:8 G#3:8 -:3 Bb3:7 A3:6", 1), 4, side=0.5),
                       0.5 * hall(play(zither, "-:2 D4:1.5 E4:.5 F4:8 A4:2 G#4:9 F4 E4 D4:4 C#4", 1), 4, 1, -0.5),
                       0.08 * hall(play(shiver, "-:15 D6:6 -:8 Eb6:6", 1), 4, 1, 0.7)), 36)


@sound(-15, loop=True)
def hunt():
    """`FadeHuntMusic.huntingMusic`: a polska gone wrong, which climbs, falls back to her steps and starts again"""
    beat = 0.19
    home = "D3 D3 Eb3 D3 G#3 D3 | D3 D3 Eb3 D3 A3 G#3 | " * 4 + "F3 F3 F#3 F3 B3 F3 | E3 E3 F3 E3 Bb3 A3 | " * 4
    climb = "G3 G3 Ab3 G3 C#4 G3 | G3 G3 Ab3 G3 D4 C#4 | " * 4 + "Bb3 Bb3 B3 Bb3 E4 Bb3 | A3 A3 Bb3 A3 Eb4 D4 | " * 4
    steps = "D3:3 Eb3:3 " * 10 + "D3:2 A2:2"
    riff = " ".join((home, climb, steps, home))
    drums = " ".join(("D2:3 A1 D2:2 " * 16, "G1:3 D2 G1:2 " * 16, "D2:6 " * 10 + "D2:2 A1:2", "D2:3 A1 D2:2 " * 16))
    lullaby_drawn_out = "D5:9 E5:3 F5:6 A5:12 G#5:18 A5:12 Bb5:12 B5:12 C#6:12"
    above = " ".join((lullaby_drawn_out, "-:48 A4:12 Bb4:12 B4:12 C#5:12",
                      "D5:6 E5:2 F5:4 A5:8 G#5:12 A5:8 -:24", lullaby_drawn_out))
    cries = " ".join(("-:22 G#5 A5 " * 4, "-:22 C#6 D6 " * 4, "-:62 G#5 A5", "-:22 G#5 A5 " * 4))
    return wrapped(mix(hall(play(stab, riff, beat), 1.2, 0.4, -0.3),
                       0.9 * hall(play(drum, drums, beat), 1.5, 0.4),
                       0.45 * hall(play(shiver, above, beat), 2, side=0.5),
                       0.3 * hall(play(stab, cries, beat), 2, side=-0.7)), 352 * beat)


def _ghost_voice(pitch, seconds):
    return voice(GHOST, seconds * 1.3, pitch, "uoao")


@sound(-12, loop=True)
def ossmira():
    """`FadeHuntMusic.fightOssmiraMusic`"""
    beat = 0.42
    return wrapped(mix(0.7 * hall(play(_ghost_voice, "E5:6 F5:6 B4:6 C5:6 E5:6 G5:6 F#5:6 F5:6", beat), 4, 1, 0.4),
                       0.5 * hall(play(_ghost_voice, "B4:12 G#4:12 Bb4:12 B4:12", beat), 4, 1, -0.4),
                       0.7 * hall(play(stab, "E2 E2 F2 E2 Bb2 E2 " * 8, beat), 1.5),
                       0.8 * hall(play(drum, "E2:2 B1:.5 B1:.5 " * 16, beat), 2)), 48 * beat)


@sound(-12, loop=True)
def head_hunt():
    """`FadeHuntMusic.headHuntMusic`"""
    beat = 0.15
    whirl = "G4 Bb4 C#5 D5 C#5 Bb4 F#4 " * 8 + "Ab4 B4 D5 Eb5 D5 B4 G4 " * 8
    return wrapped(mix(0.8 * hall(play(zither, whirl, beat), 1.5, side=0.4),
                       0.8 * hall(play(drum, "G2:2 G2:2 D2:3 " * 16, beat), 1.2, 0.4),
                       0.6 * hall(play(shiver, "G3:28 C#4:28 Ab3:28 D4:28", beat), 2, side=-0.4)), 112 * beat)


@sound(-13)
def book():
    """`FadeHuntMusic.bookMusic`"""
    return mix(0.7 * hall(play(bell, "A4:4 F4:4 G#4:4 D4:6", 0.9), 4, side=0.3),
               0.6 * hall(mix(chord(strings, "D3 A3 F4", 6), (6, chord(strings, "Bb2 F3 C#4", 7))), 4),
               (2, 0.2 * hall(whisper(GHOST, 24), 3, 1, -0.6)))


@sound(-20, loop=True)
def teddy():
    """the source of `fadeUpDownTeddyMusic`: the lullaby on a worn music box"""
    beat = 0.5
    box = mix(play(music_box, LULLABY, beat), 0.45 * play(music_box, LULLABY_HARMONY, beat, octave=1))
    worn = warped(box, 1 + 0.018 * tone(length(box), 0.5))
    works = repeated(96, beat / 2, lambda: knock(LATCH, 1900))
    return wrapped(hall(mix(worn, 0.03 * works), 2, 0.5), 48 * beat)


@sound(-12)
def game_over_cellar():
    """`playEndMusic` in the first game over: the music box runs down"""
    box = warped(play(music_box, LULLABY_OPENING + LULLABY_ANSWER, 0.5), (1, 1, 0.97, 0.9, 0.75, 0.55))
    return mix(hall(box, side=0.2), 0.6 * hall(play(strings, "D2:5 Eb2:5 D2:5", 1), 4))


@sound(-12)
def game_over_guillotine():
    """`playEndMusic` in the second game over: a march to the scaffold"""
    beat = 0.62
    return mix(0.8 * hall(play(drum, "D2:1.5 D2:.5 A1 " * 8, beat)),
               0.7 * hall(play(fiddle, LULLABY_OPENING + LULLABY_CLOSE, beat, octave=-2), side=-0.3),
               0.4 * hall(play(bell, "D4:6 D4:6 D4:6 D4:8", beat), side=0.5))


@sound(-12)
def escape():
    """`PlayMusic` in the escape ending: the lullaby turns to the major, until its last note"""
    beat = 0.56
    tune = """D5:1.5 E5:.5 F#5 | A5:2 B5 | A5 F#5:.5 E5:.5 D5 | C#5:2 A4 |
              B4:1.5 D5:.5 G5 | F#5 A4 F#5 | E5:1.5 D5:.5 C#5 | D5:4"""
    harmony = "D3 A3 F#4 | D3 A3 D4 | D3 A3 F#4 | A2 E3 A3 | G2 D3 B3 | D3 A3 F#4 | A2 E3 G3 | D3 A3 D4"
    return mix(0.8 * hall(play(fiddle, tune, beat, octave=-1), side=0.2),
               0.7 * hall(play(zither, harmony, beat), side=-0.4),
               (26 * beat, 0.5 * hall(play(music_box, "A5:2 G#5:3", beat), 4, 1)))
