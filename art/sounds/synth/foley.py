"""Things that are struck, rubbed and shaken, and moving air.

A thing is a material and a pitch (its lowest mode in Hz): the larger it is, the lower.
"""

from dataclasses import dataclass

import numpy as np

from .waves import (RATE, about, band, between, curve, cycles, dying, faded, low, mix, noise, resonant, scattered,
                    shaped, through, times, tone, unit, wander)


@dataclass(frozen=True)
class Material:
    modes: int
    spread: float  # Mode n lies near pitch * n ** spread.
    ring: float  # Seconds that the lowest mode lasts.
    damping: float  # How much sooner the higher modes die.
    tilt: float  # How much weaker they start.
    grit: float  # The noise of the contact itself.


WOOD = Material(modes=70, spread=0.95, ring=0.22, damping=0.5, tilt=0.45, grit=0.45)
CARD = Material(modes=50, spread=0.85, ring=0.11, damping=0.45, tilt=0.6, grit=0.7)
STONE = Material(modes=40, spread=1.0, ring=0.06, damping=0.3, tilt=0.2, grit=0.9)
LATCH = Material(modes=22, spread=0.9, ring=0.09, damping=0.25, tilt=0.0, grit=0.6)
IRON = Material(modes=26, spread=1.15, ring=0.7, damping=0.4, tilt=0.25, grit=0.35)
BRASS = Material(modes=9, spread=1.35, ring=1.3, damping=0.5, tilt=0.4, grit=0.2)
SHEET = Material(modes=110, spread=0.88, ring=0.6, damping=0.35, tilt=0.4, grit=0.25)
CHINA = Material(modes=10, spread=1.2, ring=0.24, damping=0.35, tilt=0.15, grit=0.4)
GLASS = Material(modes=7, spread=1.25, ring=0.4, damping=0.4, tilt=0.1, grit=0.25)


def knock(material, pitch, hardness=9000):
    """One blow. `hardness` is the highest frequency that the striker excites."""
    t = times(material.ring * 1.3)
    body = np.zeros(len(t))
    for n in range(1, material.modes + 1):
        frequency = pitch * n**material.spread * about(1, 0.3 / n if n > 1 else 0.01)
        if frequency < RATE * 0.45:
            ring = about(material.ring, 0.3) * (pitch / frequency) ** material.damping
            gain = between(0.25, 1) * np.random.choice((-1, 1)) / n**material.tilt
            body += gain * np.sin(2 * np.pi * frequency * t) * np.exp(-6.9 * t / ring)
    contact = dying(band(noise(0.035), pitch, 13000, 1))
    return low(mix(unit(body), material.grit * contact), hardness)


def thud(pitch, seconds=0.25):
    """The dull weight under a blow."""
    drop = dying(tone(seconds, (pitch * 1.5, pitch, pitch * 0.85, pitch * 0.8)))
    punch = dying(band(noise(seconds), pitch * 1.5, pitch * 7))
    return faded(unit(0.45 * drop + punch), 0.002, 0.01)


def bounce(material, pitch, gap=0.16, count=5, hardness=9000):
    """A thing that lands and comes to rest, first hopping for `gap` seconds."""
    blows, start = [], 0
    for hop in range(count):
        blows.append((start, about(0.64**hop, 0.25) * knock(material, about(pitch, 0.02), hardness)))
        start += about(gap * 0.7**hop, 0.25)
    return unit(mix(*blows))


def rattle(material, pitch, seconds, count):
    return scattered(seconds, count, lambda: knock(material, about(pitch, 0.15)))


def shatter(material, pitch, seconds=0.7):
    starts = np.random.exponential(seconds / 4, 45)
    return unit(mix(*[(start, between(0.2, 1) * np.exp(-3 * start / seconds) * knock(material, pitch * between(1, 4)))
                      for start in starts]))


def latch(pitch):
    """A sprung catch: drawn back, then home."""
    return unit(mix(0.5 * knock(LATCH, pitch * 1.3), (about(0.055, 0.2), knock(LATCH, pitch))))


def creak(material, pitch, seconds, slips, loudness=(0, 1, 0.8, 1, 0)):
    """Stick and slip, `slips` times a second: slowly it ticks and groans, quickly it squeals."""
    catches = np.where(wander(seconds, 7) > 0.35, 0.84, 1)
    rate = curve(seconds, slips) * catches * (1 + 0.04 * wander(seconds, 14) + 0.01 * wander(seconds, 150))
    # Each slip is shared between the two samples around it, or fast ones would turn to hiss.
    from_slip = np.abs((cycles(seconds, rate) + 0.5) % 1 - 0.5) * RATE / rate
    pulses = np.maximum(1 - from_slip, 0)
    pressure = (1 + 0.6 * wander(seconds, 11)) * (1 + 0.25 * wander(seconds, 200))
    rub = shaped(pulses * pressure + 0.004 * noise(seconds), loudness)
    return through(rub, knock(material, pitch, max(3200, pitch * 4)))


def grains(seconds, density):
    """Tiny impacts, `density` a second, a few of them far stronger than the rest."""
    chance = curve(seconds, density) / RATE
    return (np.random.random(len(chance)) < chance) * noise(seconds) * np.random.exponential(1, len(chance))


def scrape(material, pitch, seconds, loudness=(0, 1, 0.7, 0), hardness=6000):
    rub = (grains(seconds, 900) + 0.25 * noise(seconds)) * (1 + 0.6 * wander(seconds, 35))
    rub = shaped(rub, loudness)
    return unit(mix(through(rub, knock(material, pitch, hardness)), 0.4 * band(rub, pitch * 2, hardness)))


def gravel(seconds, loudness, pitch=1500):
    sizes = [gain * through(shaped(grains(seconds, 420), loudness), knock(STONE, about(pitch * size, 0.2))[:160])
             for size, gain in ((0.35, 0.7), (0.6, 1), (1, 0.9), (1.7, 0.6))]
    return low(mix(*sizes), pitch * 2.8)


def splinter(pitch, seconds):
    """Wood giving way, fibre by fibre."""
    fibres = [through(shaped(grains(seconds, 130), (1, 0.8, 0.25, 0)), knock(WOOD, pitch * size)) for size in (1, 2.7)]
    return unit(mix(knock(WOOD, pitch), *fibres))


def cloth(seconds, loudness=(0, 1, 0.4, 0.7, 0), top=3800):
    folds = (1 + 0.7 * wander(seconds, 22)) * band(noise(seconds), 250, top, 1)
    return unit(shaped(low(folds, top) + 0.3 * band(grains(seconds, 250), top / 4, top), loudness))


def paper(seconds):
    return unit(shaped(band(grains(seconds, 700), 1400, 9000) * (1 + wander(seconds, 25)), (0.3, 1, 0.4, 0.6, 0)))


def squelch(seconds):
    pulp = resonant(grains(seconds, 600), 1100 + 700 * wander(seconds, 30), 350)
    return unit(shaped(pulp, (1, 0.6, 0.2, 0)))


def whoosh(seconds, pitch):
    air = resonant(band(noise(seconds), 120, 9000), (pitch * 0.4, pitch * 0.7, pitch, pitch * 0.4), pitch * 0.6)
    return unit(shaped(air, (0, 0.25, 1, 0)))


def wind(seconds, pitch, howl=0.5):
    """Gusts that rise in pitch as they strengthen, and sing in the gaps they pass."""
    gust = 0.6 + 0.3 * wander(seconds, 0.35) + 0.1 * wander(seconds, 1.7)
    rush = resonant(band(noise(seconds), 90, 9000), pitch * (0.4 + gust), pitch * 1.6)
    song = resonant(band(noise(seconds), 300, 3000), pitch * (0.6 + 0.9 * gust), 14)
    return unit(rush * gust + howl * song * gust**2)


def drip(pitch):
    return unit(mix(dying(tone(0.09, (pitch, pitch * 1.25, pitch * 1.9))), 0.25 * knock(STONE, 2200)))


def motor(seconds, rate, pitch):
    """An engine firing `rate` times a second inside its casing."""
    strokes = np.exp(-9 * (cycles(seconds, rate) % 1))
    return through(low(strokes * (1 + 0.7 * noise(seconds)) - strokes.mean(), 1400), knock(SHEET, pitch, 2500))
