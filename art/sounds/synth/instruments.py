"""Instruments, each a function of pitch and seconds, and the notation that they play from."""

import numpy as np

from .foley import LATCH, WOOD, knock, thud
from .waves import RATE, about, band, between, cycles, faded, low, mix, noise, through, times, tone, unit, wander

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(name):
    """Hz of a note such as A4, C#5 or Bb3."""
    step = _STEPS[name[0]] + name.count("#") - name.count("b")
    return 440 * 2 ** ((step - 9) / 12 + int(name[-1]) - 4)


def notes(score, beat, octave=0):
    """(pitch, seconds) for each word of a score: `A4` lasts a beat, `A4:2` two, `-` rests and `|` is a bar line."""
    words = [word.partition(":") for word in score.replace("|", " ").split()]
    return [(None if name == "-" else pitch_of(name) * 2**octave, float(beats or 1) * beat) for name, _, beats in words]


def play(instrument, score, beat, octave=0):
    """Plays a score as a person would: no two notes equally strong, or exactly on time."""
    played, start = [], 0
    for pitch, seconds in notes(score, beat, octave):
        if pitch:
            played.append((start + between(0, 0.025 * beat), between(0.7, 1) * instrument(pitch, seconds)))
        start += seconds
    return unit(mix(*played))


def chord(instrument, names, seconds):
    return unit(mix(*[instrument(pitch_of(name), seconds) for name in names.split()]))


def partials(pitch, modes):
    """Rings (ratio, gain, seconds) modes, each as a slowly beating pair."""
    t = times(max(ring for _, _, ring in modes))
    out = np.zeros(len(t))
    for ratio, gain, ring in modes:
        if pitch * ratio < RATE * 0.45:
            phase = 2 * np.pi * pitch * ratio * t
            out += gain * (np.sin(phase) + 0.4 * np.sin(phase * about(1, 0.002))) * np.exp(-6.9 * t / ring)
    return faded(unit(out), 0.001, 0.05)


def music_box(pitch, _seconds):
    tine = ((1, 1, 3), (2, 0.25, 1.6), (3, 0.1, 0.9), (6.27, 0.35, 0.7), (17.5, 0.12, 0.15))
    return mix(partials(about(pitch, 0.005), tine), 0.07 * knock(LATCH, 2400), 0.08 * knock(WOOD, 330))


def bell(pitch, seconds):
    modes = ((0.5, 0.4, 1), (1, 0.8, 0.8), (1.19, 0.7, 0.6), (1.5, 0.3, 0.45), (2, 1, 0.5), (2.66, 0.5, 0.3),
             (3.01, 0.45, 0.25), (4.1, 0.3, 0.15), (5.4, 0.2, 0.1))
    return partials(pitch, [(ratio, gain, ring * seconds) for ratio, gain, ring in modes])


def zither(pitch, _seconds):
    modes = [(n * (1 + 0.0002 * n * n), abs(np.sin(n * 0.55)) / n, 3.5 / n**0.7) for n in range(1, 19)]
    return mix(partials(about(pitch, 0.003), modes), 0.1 * knock(WOOD, 190, 3000))


def fiddle(pitch, seconds, attack=0.14):
    """A bowed string on a wooden body; the vibrato comes in as the note settles."""
    seconds += attack
    t = times(seconds)
    vibrato = 0.006 * np.minimum(t / 0.7, 1) * tone(seconds, about(5.3)) + 0.003 * wander(seconds, 6)
    phase = 2 * np.pi * cycles(seconds, pitch * (1 + vibrato - 0.015 * np.exp(-t / 0.05)))
    string = sum(np.sin(n * phase) / n * _fiddle_body(n * pitch) for n in range(1, int(6000 / pitch) + 1))
    rosin = band(noise(seconds), 1200, 5000) * (1 + np.sin(phase))
    return faded((unit(string) + 0.05 * rosin) * (1 + 0.2 * wander(seconds, 3)), attack, min(attack * 2, seconds / 2))


def _fiddle_body(frequency):
    peaks = ((280, 70, 1), (470, 90, 1.2), (1050, 200, 0.8), (2500, 600, 1.1))
    return 0.12 + sum(gain / (1 + ((frequency - centre) / width) ** 2) for centre, width, gain in peaks)


def stab(pitch, seconds):
    """Three fiddles, hit hard and short."""
    return unit(mix(*[fiddle(about(pitch, 0.008), seconds * 0.8, attack=0.015) for _ in range(3)]))


def strings(pitch, seconds):
    """Three fiddles, swelling slowly."""
    return low(mix(*[fiddle(about(pitch, 0.005), seconds, attack=seconds / 3) for _ in range(3)]), 2600)


def shiver(pitch, seconds):
    """A tremolo at the bridge."""
    bowed = fiddle(pitch, seconds, attack=seconds / 4)
    return bowed * (0.6 + 0.4 * np.sin(2 * np.pi * about(12, 0.15) * np.arange(len(bowed)) / RATE))


def drum(pitch, _seconds=0):
    skin = partials(pitch, ((1, 1, 0.7), (1.59, 0.7, 0.45), (2.14, 0.6, 0.3), (2.65, 0.4, 0.25), (3.5, 0.3, 0.15)))
    return unit(mix(through(thud(pitch * 3, 0.02), skin), 0.7 * thud(pitch), 0.4 * knock(WOOD, pitch * 2.5, 2500)))
