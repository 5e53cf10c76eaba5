"""Reverberation and stereo."""

import numpy as np
from scipy import signal

from .waves import band, dying, faded, mix, noise, unit

# Each band's edges, how long it rings against the lowest, and its strength.
_BANDS = ((60, 500, 1, 0.55), (500, 2000, 0.8, 1), (2000, 5000, 0.5, 0.8), (5000, 11000, 0.25, 0.5))


def _echoes(sound, seconds):
    tails = [gain * dying(band(noise(seconds * ring), bottom, top)) for bottom, top, ring, gain in _BANDS]
    response = mix((0.009, faded(mix(*tails), 0.008, 0.01)))
    return signal.fftconvolve(sound, response / np.linalg.norm(response))


def room(sound, seconds=0.55, wet=0.25):
    return unit(mix(sound, wet * _echoes(sound, seconds)))


def panned(sound, side):
    """In stereo, from -1 (left) to 1 (right)."""
    angle = (side + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def hall(sound, seconds=3, wet=0.6, side=0):
    """In stereo, standing at `side` of a large room."""
    return unit(mix(panned(sound, side), wet * wide(lambda: _echoes(sound, seconds))))


def wide(make):
    """In stereo, with a take of its own for each ear."""
    return mix(panned(make(), -1), panned(make(), 1))
