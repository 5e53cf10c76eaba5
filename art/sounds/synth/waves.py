"""Curves, noise, filters and mixing."""

import numpy as np
from scipy import interpolate, signal

RATE = 32000


def samples(seconds):
    return round(seconds * RATE)


def length(sound):
    return len(sound) / RATE


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def between(least, most):
    return np.random.uniform(least, most)


def about(value, spread=0.08):
    return value * between(1 - spread, 1 + spread)


def curve(seconds, shape):
    """A value for each sample: one number throughout, or a smooth line through evenly spaced ones."""
    count = samples(seconds)
    if np.isscalar(shape):
        return np.full(count, float(shape))
    if len(shape) == count:
        return np.asarray(shape)
    return interpolate.pchip_interpolate(np.linspace(0, 1, len(shape)), shape, np.linspace(0, 1, count))


def wander(seconds, rate):
    """A smooth random line between -1 and 1 that turns about `rate` times a second."""
    return curve(seconds, np.random.uniform(-1, 1, int(seconds * rate) + 2))


def shaped(sound, loudness):
    return sound * curve(length(sound), loudness)


def dying(sound):
    """The sound, 60 dB down by its end."""
    return sound * np.geomspace(1, 0.001, len(sound))


def faded(sound, attack, release):
    t = times(length(sound))
    gain = np.clip(t / attack, 0, 1) * np.clip(t[::-1] / release, 0, 1)
    return (sound.T * np.sin(gain * np.pi / 2) ** 2).T


def cycles(seconds, pitch):
    return np.cumsum(curve(seconds, pitch)) / RATE


def tone(seconds, pitch):
    return np.sin(2 * np.pi * cycles(seconds, pitch))


def noise(seconds):
    return np.random.standard_normal(samples(seconds))


def _filtered(sound, edges, kind, order):
    return unit(signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound, axis=0))


def low(sound, edge, order=2):
    return _filtered(sound, edge, "lowpass", order)


def high(sound, edge, order=2):
    return _filtered(sound, edge, "highpass", order)


def band(sound, bottom, top, order=2):
    return _filtered(sound, (bottom, top), "bandpass", order)


def resonant(sound, centre, width):
    """Through a resonance whose centre may move: a mouth, a keyhole, a blade in the air."""
    block = 32
    centres = curve(length(sound), centre)
    radius = np.exp(-np.pi * width / RATE)
    out, state = np.empty(len(sound)), np.zeros(2)
    for start in range(0, len(sound), block):
        poles = [1, -2 * radius * np.cos(2 * np.pi * centres[start] / RATE), radius**2]
        out[start : start + block], state = signal.lfilter([sum(poles)], poles, sound[start : start + block], zi=state)
    return unit(out)


def through(sound, response):
    return unit(signal.fftconvolve(sound, response))


def driven(sound, amount):
    return np.tanh(unit(sound) * amount) / np.tanh(amount)


def warped(sound, speed):
    """Played at a speed that may change, like a record."""
    place = np.cumsum(curve(length(sound) / np.mean(speed), speed))
    return np.interp(place, np.arange(len(sound)), sound, right=0)


def mix(*layers):
    """Adds layers up. Each is a sound, or (start in seconds, sound)."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    out = np.zeros((max(samples(start) + len(sound) for start, sound in timed), *timed[0][1].shape[1:]))
    for start, sound in timed:
        out[samples(start) : samples(start) + len(sound)] += sound
    return out


def scattered(seconds, count, make):
    """`count` sounds from `make`, at uneven times and strengths."""
    starts = [(index + between(0, 0.8)) * seconds / count for index in range(count)]
    return unit(mix(*[(start, between(0.35, 1) * make()) for start in starts]))


def repeated(count, interval, make):
    return unit(mix(*[(index * interval, make()) for index in range(count)]))


def wrapped(sound, seconds):
    """A loop of events: what rings on past the end is heard over the beginning."""
    count = samples(seconds)
    pieces = [sound[start : start + count] for start in range(0, len(sound), count)]
    return mix(np.zeros((count, *sound.shape[1:])), *pieces)


def spliced(sound, seconds):
    """A loop of a steady texture: what lies past the end is cross-faded into the beginning."""
    count = samples(seconds)
    turn = np.linspace(0, np.pi / 2, len(sound) - count)
    out = sound[:count].copy()
    out[: len(turn)] = (out[: len(turn)].T * np.sin(turn) + sound[count:].T * np.cos(turn)).T
    return out
