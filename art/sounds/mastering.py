"""From a performance to a file: trimmed, set to its level, and kept clear of clipping."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from .synth.waves import RATE, faded, samples, unit

CEILING = 0.8  # Leaves room for the encoder's overshoot.
MOST_LIMITING = 2.5  # A sound that would need more stays below its level and keeps its attack.


def _without_bass(sound, edge):
    return signal.sosfilt(signal.butter(2, edge, "highpass", fs=RATE, output="sos"), sound, axis=0)


def _peaks(sound):
    return np.abs(sound).reshape(len(sound), -1).max(axis=1)


def loudness(sound):
    """The RMS of the loudest quarter second, without the bass that a phone can't play."""
    power = _peaks(_without_bass(sound, 120)) ** 2
    return np.sqrt(ndimage.uniform_filter1d(power, samples(0.25), mode="constant").max())


def _limited(sound):
    window = samples(0.012)
    needed = CEILING / np.maximum(_peaks(sound), CEILING)
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, window * 2, mode="wrap"), window, mode="wrap")
    return (sound.T * gain).T


def master(sound, level, loop):
    if loop:
        # A lap's run-up settles the filter, so that the end still meets the beginning.
        sound = unit(_without_bass(np.concatenate((sound, sound)), 35)[len(sound) :])
    else:
        sound = unit(_without_bass(sound, 35))
        sound = faded(sound[: np.flatnonzero(_peaks(sound) > 0.002)[-1]], 0.0005, 0.02)
    return _limited(sound * min(10 ** (level / 20) / loudness(sound), CEILING * MOST_LIMITING))


def write(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    raw = ["-t", "f32", "-r", str(RATE), "-c", str(sound.ndim), "-"]
    quality = "3" if sound.ndim == 1 else "2"
    subprocess.run(["sox", "-R", *raw, "-C", quality, "--comment", "", path],
                   input=sound.astype(np.float32).tobytes(), check=True)
