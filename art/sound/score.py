"""Turns tunes written as text into a stereo loop.

Bars are divided by "|" and hold one word for each eighth: a note, "-" to hold it or "." to rest.
A melody names its notes ("F#5"). An accompaniment is a pattern that repeats under the chords:
"1", "3", "5" and "8" are steps of the chord, "x" is all of it or a drum stroke, "o" a light one.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from .dsp import convolve, gain, key_hertz, key_number, room, samples, seeded
from .measure import loudness

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


def chord_keys(name):
    """The chord, root first, in the lowest octave."""
    root = name.rstrip("m7")
    return [key_number(root + "0") + step for step in CHORD_SHAPES[name[len(root) :]]]


def at_or_above(key, lowest):
    return lowest + (key - lowest) % 12


@dataclass(frozen=True)
class Line:
    """What one player does in a section. `level` is in decibels against the tune's lead."""

    instrument: Callable
    level: float
    pan: float
    text: str
    lowest: str = ""  # Of an accompaniment: the bottom of its range.
    echo: float = 0.25

    def notes(self, chords, bar_length):
        """Yields (eighth, length in eighths, word) through the whole section."""
        bars = [bar.split() for bar in self.text.split("|")]
        if any(len(bar) != bar_length for bar in bars) or len(chords) % (len(bars) * bar_length):
            raise ValueError(f"these bars do not fit their section: {self.text}")
        words = sum(bars, []) * (len(chords) // (len(bars) * bar_length))
        for eighth, word in enumerate(words):
            if word not in "-.":
                length = 1
                while words[eighth + length : eighth + length + 1] == ["-"]:
                    length += 1
                yield eighth, length, word

    def keys(self, word, chords, eighth):
        if not self.lowest:
            return [key_number(word)]
        chord, lowest = chord_keys(chords[eighth]), key_number(self.lowest)
        if word in "xo":
            return sorted(at_or_above(key, lowest) for key in chord)
        # A chord that arrives in the middle of a pattern is announced by its root.
        if eighth and chords[eighth] != chords[eighth - 1]:
            word = "1"
        step = {"1": 0, "3": chord[1] - chord[0], "5": 7, "8": 12}[word]
        return [at_or_above(chord[0], lowest) + step]

    def play(self, word, chords, eighth, seconds, rng):
        """The sounds of one word: a chord is several, to be strummed."""
        return [self.instrument(key_hertz(key), seconds) for key in self.keys(word, chords, eighth)]


class Drum(Line):
    def play(self, word, chords, eighth, seconds, rng):
        return [self.instrument(rng)]


@dataclass(frozen=True)
class Section:
    chords: str
    lines: list

    def chord_of_each_eighth(self, bar_length):
        bars = [bar.split() for bar in self.chords.split("|")]
        return [bar[index * len(bar) // bar_length] for bar in bars for index in range(bar_length)]


@dataclass(frozen=True)
class Tune:
    tempo: int  # Quarters a minute.
    bar_length: int  # In eighths.
    swing: float  # Where in the beat its second eighth falls.
    sections: list

    def seconds(self, eighth):
        return (eighth // 2 + eighth % 2 * self.swing) * 60 / self.tempo


def _perform(tune, line, chords, rng):
    """One line, played a little unevenly as a person would, and brought to its level."""
    length = samples(tune.seconds(len(chords)))
    take = np.zeros(length + samples(3))
    for eighth, eighths, word in line.notes(chords, tune.bar_length):
        start = tune.seconds(eighth)
        held = 0.92 * (tune.seconds(eighth + eighths) - start)
        stress = 1 if eighth % tune.bar_length == 0 else 0.78 if eighth % 2 else 0.9
        force = stress * rng.uniform(0.9, 1) * (0.55 if word == "o" else 1)
        late = rng.uniform(0.002, 0.008)
        for string, sound in enumerate(line.play(word, chords, eighth, held, rng)):
            first = samples(start + late + 0.009 * string)
            take[first : first + len(sound)] += force * sound
    return take * gain(line.level - loudness(take[:length], window=0.4))


def render(name, tune):
    """The loop, two columns wide. Whatever rings on past its end is heard at its start."""
    rng = seeded(name)
    harmony = [section.chord_of_each_eighth(tune.bar_length) for section in tune.sections]
    length = samples(tune.seconds(sum(map(len, harmony))))
    dry, sent = np.zeros((length, 2)), np.zeros(length)
    eighth = 0
    for section, chords in zip(tune.sections, harmony):
        for line in section.lines:
            take = _perform(tune, line, chords, rng)
            places = (samples(tune.seconds(eighth)) + np.arange(len(take))) % length
            angle = (line.pan + 1) * np.pi / 4
            dry[places] += np.outer(take, (np.cos(angle), np.sin(angle)))
            sent[places] += line.echo * take
        eighth += len(chords)
    echoes = [convolve(sent, room(1.3, side), length) for side in ("left", "right")]
    return dry + np.column_stack(echoes) * np.sqrt(0.5)
