"""Gives speech a new melody and pace without changing its vowels.

The speech is cut into grains, one for each pulse of the voice, and the grains are laid down again
closer together or further apart (pitch-synchronous overlap-add).
"""

from dataclasses import dataclass

import numpy as np

from .dsp import RATE, band, samples

SHORTEST_PERIOD, LONGEST_PERIOD = RATE // 290, RATE // 135  # The range of festival's speaker.
UNVOICED_STEP = samples(0.004)


@dataclass(frozen=True)
class Syllable:
    """The vowel's place in seconds, the hertz that it moves through, and its change of length."""

    start: float
    end: float
    pitches: list
    stretch: float


def _period(low_band, place):
    """The samples from here to the same point of the next pulse, or None where none follows."""
    half = LONGEST_PERIOD * 2 // 3
    here = low_band[place - half : place + half]
    ahead = low_band[place - half + SHORTEST_PERIOD : place + half + LONGEST_PERIOD]
    energies = np.convolve(ahead**2, np.ones(len(here)), "valid") * np.sum(here**2)
    likeness = np.correlate(ahead, here) / np.sqrt(energies + 1e-12)
    if likeness.max() < 0.7 or np.std(here) < 0.008:
        return None
    return SHORTEST_PERIOD + int(likeness.argmax())


def find_pulses(speech):
    """(place, period) of each grain; the period is None in hisses and pauses."""
    low_band = band(speech, 100, 1200)
    energy = np.convolve(band(speech, 300, 4000) ** 2, np.hanning(samples(0.002)), "same")
    pulses, place, was_voiced = [], 2 * LONGEST_PERIOD, False
    while place < len(speech) - 4 * LONGEST_PERIOD:
        period = _period(low_band, place)
        if period:
            # A grain must be centred on its pulse: jump there at first, then only drift after it.
            offset = int(energy[place - period // 2 : place + period // 2].argmax()) - period // 2
            place += int(np.clip(offset // 4, -4, 4)) if was_voiced else offset % period
        pulses.append((place, period))
        place += period or UNVOICED_STEP
        was_voiced = bool(period)
    return pulses


def intone(speech, syllables, pace):
    """The speech on the syllables' pitches, and `pace` times as long before they stretch it."""
    pulses = find_pulses(speech)
    places = np.array([place for place, _ in pulses])
    times = np.concatenate([np.linspace(s.start, s.end, len(s.pitches) + 2) for s in syllables])
    pitches = np.concatenate([[s.pitches[0], *s.pitches, s.pitches[-1]] for s in syllables])
    result = np.zeros(3 * len(speech))
    source = target = float(places[0])
    pitch = pitches[0]
    while source < places[-1]:
        place, period = pulses[np.abs(places - source).argmin()]
        now = source / RATE
        # A real voice takes a moment to reach a new pitch.
        pitch += 0.22 * (np.interp(now + 0.015, times, pitches) - pitch)
        step = RATE / pitch if period else UNVOICED_STEP
        half = int(min(period, 1.2 * step)) if period else UNVOICED_STEP
        if not period:
            place = round(source)
        grain = speech[place - half : place + half + 1] * np.hanning(2 * half + 1)
        # Rounding each pulse to a whole sample would make the voice rough.
        whole, fraction = int(target), target % 1
        result[whole - half : whole + half + 2] += np.convolve(grain, (1 - fraction, fraction))
        stretch = next((s.stretch for s in syllables if s.start <= now < s.end), 1)
        source += step / (pace * (stretch if period else 1))
        target += step
    return result[: int(target) + LONGEST_PERIOD]
