"""Measurements of a sound, mono or stereo, in place of a pair of ears."""

import numpy as np

from .dsp import RATE, band, gain, samples, shaped

INAUDIBLE = -60  # Decibels below full scale; about the noise that MP3 coding adds to the treble.


def channels(sound):
    return sound.reshape(len(sound), -1).T


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(sound):
    return decibels(np.abs(sound).max())


def _ear(frequency):
    """Close to the weighting of broadcast loudness meters: less bass, 4 dB more treble."""
    treble = (frequency / 1600) ** 4
    return np.sqrt((1 + 2.5 * treble) / (1 + treble)) / (1 + (38 / frequency) ** 2)


def loudness(sound, window):
    """The mean level over those stretches of `window` seconds that are within 8 dB of the loudest.

    Pauses and tails do not count, so a single knock and a long phrase can be compared.
    """
    size = samples(window)
    power = sum(shaped(np.pad(channel, size), _ear) ** 2 for channel in channels(sound))
    total = np.cumsum(power)
    stretches = (total[size:] - total[:-size]) / size
    return 10 * np.log10(stretches[stretches > stretches.max() * gain(-8) ** 2].mean())


def audible_span(sound, floor):
    """The range from the first to the last sample within `floor` decibels of the peak."""
    level = np.abs(channels(sound)).max(axis=0)
    audible = np.flatnonzero(level > level.max() * gain(floor))
    return audible[0], audible[-1] + 1


def lead_in(sound):
    """Seconds until the sound is heard."""
    return audible_span(sound, -30)[0] / RATE


def seam_click(loop):
    """How far, in decibels, the treble at the loop point stands above the 30 ms before it.

    What follows is no yardstick: the first beat would hide any click.
    """
    near, around = samples(0.0005), samples(0.03)
    excesses = []
    for channel in channels(loop):
        joined = np.concatenate([channel[-2 * around :], channel[: 2 * around]])
        treble = band(np.diff(joined), 4000, RATE)[around : 2 * around + near]
        before = max(peak(treble[: -4 * near]), INAUDIBLE)
        excesses.append(peak(treble[-2 * near :]) - before)
    return max(excesses)
