"""Throats: a glottal source and breath, through moving formants."""

from dataclasses import dataclass, replace

import numpy as np

from .waves import (about, band, between, curve, cycles, driven, faded, high, length, low, mix, noise, resonant,
                    shaped, unit, wander)

# The first three formants of a man's vowels, in Hz.
VOWELS = {"a": (760, 1220, 2600), "ä": (680, 1650, 2500), "e": (480, 1900, 2600), "i": (310, 2200, 2950),
          "o": (480, 820, 2550), "u": (330, 720, 2400), "ö": (470, 1400, 2350), "m": (260, 1050, 2300)}


@dataclass(frozen=True)
class Throat:
    size: float  # Scales the formants: above 1 is smaller than a man's.
    rasp: float
    breath: float
    tremor: float


HIM = Throat(size=1.0, rasp=0.25, breath=0.3, tremor=0.005)
HER = Throat(size=1.14, rasp=0.6, breath=0.4, tremor=0.03)
BEAST = Throat(size=0.8, rasp=1.0, breath=0.55, tremor=0.02)
GHOST = Throat(size=1.3, rasp=0.3, breath=0.7, tremor=0.025)


def _mouth(source, throat, vowels, slack=1):
    seconds = length(source)
    formants = np.array([VOWELS[vowel] for vowel in vowels * (2 if len(vowels) == 1 else 1)]).T
    for track, width in zip((*formants, 3500, 4500, 5500, 6500), (100, 120, 170, 260, 380, 600, 900)):
        centre = curve(seconds, track) * throat.size * (1 + 0.03 * wander(seconds, 9))
        source = resonant(source, centre, width * slack)
    # The formants alone leave the upper ones too dull for a voice that carries.
    return unit(high(source, 90) + 0.3 * high(source, 2400))


def voice(throat, seconds, pitch, vowels, loudness=(0, 1, 0.8, 0)):
    quaver = throat.tremor * np.sin(2 * np.pi * cycles(seconds, 6 + 1.5 * wander(seconds, 3)))
    jitter = 0.015 * wander(seconds, 14) + 0.05 * throat.rasp * wander(seconds, 260)
    phase = cycles(seconds, curve(seconds, pitch) * (1 + quaver + jitter))
    opening = np.minimum(phase % 1 / 0.62, 1)
    flow = 6.75 * opening**2 * (1 - opening)
    # A worn throat beats unevenly: now and then every other pulse is weak.
    doubling = throat.rasp * np.clip(0.3 + wander(seconds, 8), 0, 1) * 0.7 * (np.floor(phase) % 2)
    flow *= (1 - doubling) * (1 + 0.4 * throat.rasp * wander(seconds, 110))
    air = band(noise(seconds), 500, 6000, 1) * (0.3 + flow)
    source = low(np.diff(flow, prepend=0), 5000, 1) + throat.breath * air
    # A voice dulls as it weakens.
    spoken, effort = _mouth(source, throat, vowels), curve(seconds, loudness)
    return unit(effort * (effort * spoken + 0.7 * (1 - effort) * low(spoken, 1100, 1)))


def breath(throat, seconds, vowels, loudness=(0, 1, 0.6, 0)):
    air = band(noise(seconds), 350, 2500, 1) * (1 + 0.7 * throat.rasp * wander(seconds, 70))
    return unit(shaped(_mouth(air, throat, vowels, slack=1.7), loudness))


def wheeze(throat, seconds, pitch):
    """A breath dragged in through a narrow throat."""
    whistle = voice(throat, seconds, (pitch * 0.8, pitch, pitch * 1.15), "äe", (0, 0.1, 1, 0))
    return unit(breath(throat, seconds, "aäe", (0, 0.5, 1, 0)) + 0.45 * whistle)


def laugh(throat, pitches, vowel, count, pace):
    """`count` bursts on one breath, about `pace` seconds apart, slowing and weakening as the air runs out.

    No two are alike: the mouth drifts, the voice cracks or fails to catch, and somewhere the laugh stumbles.
    """
    bursts, start, stumble = [], 0, np.random.randint(1, count)
    for index in range(count):
        spent = index / (count - 1)
        crack = 1.3 if between(0, 1) < 0.12 else 1
        pitch = about(np.interp(spent, np.linspace(0, 1, len(pitches)), pitches), 0.08) * crack
        step = about(pace, 0.18) * (0.9 + 0.35 * spent)
        if index == stumble:
            start += step * between(0.3, 0.6)
        seconds = step * (between(1.3, 2.2) if index == count - 1 else between(0.6, 0.95))
        mouth = replace(throat, size=about(throat.size, 0.04), rasp=throat.rasp * between(0.6, 1.2 + 0.4 * spent))
        call = voice(mouth, seconds, [pitch * about(bend, 0.06) for bend in (0.95, 1.1, 0.97, 0.76)],
                     vowel * 2 + np.random.choice(list("öäe")), (0, 1, between(0.5, 0.9), between(0.15, 0.4), 0))
        puff = breath(mouth, step * 1.25, vowel, (0, 1, 0.5, 0.4, 0))
        strength = about(1 - 0.6 * spent**2, 0.3)
        caught = 0.25 if index == stumble - 1 and count > 5 else 1
        bursts += [(start, between(0.2, 0.45) * strength * puff), (start + step * 0.22, caught * strength * call)]
        start += step
    return unit(mix(*bursts))


def scream(throat, seconds, pitch, vowels):
    """Two cords that no longer agree, and the flutter that makes a scream a scream."""
    loudness = (0, 1, 1, 0.9, 0.9, 0.7, 0.35, 0)
    cords = [gain * voice(throat, seconds, np.array(pitch) * ratio, vowels, loudness)
             for ratio, gain in ((1, 1), (1.37, 0.35))]
    return driven(mix(*cords) * (1 + 0.55 * wander(seconds, 130)), 2.5)


def whisper(throat, syllables):
    """Words in no language."""
    parts, start = [], 0
    for _ in range(syllables):
        if between(0, 1) < 0.55:
            hiss, edge = between(0.04, 0.17), between(2200, 5200)
            parts.append((start, 0.4 * faded(band(noise(hiss), edge, edge * 1.8), hiss / 2, hiss / 3)))
            start += hiss * 0.8
        seconds = between(0.13, 0.36)
        vowels = "".join(np.random.choice(list("aäeioö"), 2))
        parts.append((start, between(0.5, 1) * breath(throat, seconds, vowels, (0, 1, 0.8, 0.6, 0))))
        start += seconds * 0.9 + (between(0.2, 0.5) if between(0, 1) < 0.2 else 0)
    return unit(mix(*parts))


def hum(throat, notes):
    """Hums (pitch, seconds) pairs on one breath, sliding from each note to the next."""
    steps = np.concatenate([np.full(round(seconds * 14), about(pitch, 0.012)) for pitch, seconds in notes])
    swell = np.concatenate([np.interp(np.linspace(0, 1, round(seconds * 14)), (0, 0.3, 1), (0.5, 1, 0.55))
                            for _, seconds in notes])
    return faded(low(voice(throat, len(steps) / 14, steps, "mumom", swell), 1800), 0.15, 0.4)
