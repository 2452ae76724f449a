"""Brings each sound to the level of its kind, and finds the faults of a finished file."""

from dataclasses import dataclass

import numpy as np

from . import measure
from .dsp import band, fade, gain

HIGHEST_PEAK = -2  # Decibels below full scale.
LOUDNESS_TOLERANCE = 1  # Decibels.
LONGEST_LEAD_IN = 0.02  # Seconds.
HIGHEST_SEAM = 6  # Decibels above the music just before the loop point.
HIGHEST_EDGE = -40  # Of the first and the last sample of a sound that plays once.


@dataclass(frozen=True)
class Kind:
    folder: str
    loudness: float
    window: float
    loops: bool = False


# The game plays the music at a gain of 1.2 and the voice at 0.8. A match sounds three times at
# once, which adds 9.5 dB, so it is stored faint.
KINDS = {
    "faint": Kind("sndfx", -26, 0.1),
    "soft": Kind("sndfx", -22, 0.1),
    "plain": Kind("sndfx", -20, 0.1),
    "grand": Kind("sndfx", -18, 0.1),
    "voice": Kind("voices", -17.5, 0.4),
    "music": Kind("sndfx", -26, 3, loops=True),
}


def master(sound, kind):
    if not kind.loops:
        sound = band(sound, 45, 12000)
        # A tail that nobody hears would still hold one of the mixer's channels.
        start, end = measure.audible_span(sound, -33)[0], measure.audible_span(sound, -48)[1]
        sound = np.pad(fade(sound[start:end], 0.001, 0.03), (32, 0))
    return sound * gain(kind.loudness - measure.loudness(sound, kind.window))


def faults(decoded, length, kind):
    """Yields what is wrong with a decoded file that should hold `length` frames."""
    if len(decoded) != length:
        yield f"decodes to {len(decoded)} frames instead of {length}"
    if (peak := measure.peak(decoded)) > HIGHEST_PEAK:
        yield f"peaks at {peak:.1f} dB, too close to clipping"
    if (lead_in := measure.lead_in(decoded)) > LONGEST_LEAD_IN:
        yield f"starts with {lead_in * 1000:.0f} ms of silence"
    if abs(off := measure.loudness(decoded, kind.window) - kind.loudness) > LOUDNESS_TOLERANCE:
        yield f"is {off:+.1f} dB off the loudness of its kind"
    if kind.loops:
        if (click := measure.seam_click(decoded)) > HIGHEST_SEAM:
            yield f"clicks at the loop point, {click:.1f} dB above the music"
    elif measure.peak(decoded[[0, -1]]) > HIGHEST_EDGE:
        yield "starts or ends with a click"
