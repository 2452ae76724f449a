"""The few signal tools that everything else is built from. A sound is an array of samples."""

import zlib

import numpy as np

RATE = 32000
TAU = 2 * np.pi
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def seeded(name):
    """A generator that depends on the name alone, so that editing one sound changes no other."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def key_number(note):
    """The key of a note such as "C4" (60), "F#5" or "Bb3"."""
    return 12 * (int(note[-1]) + 1) + STEPS[note[0]] + {"": 0, "#": 1, "b": -1}[note[1:-1]]


def key_hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def hertz(note):
    return key_hertz(key_number(note))


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *pitches):
    """Like `curve`, but straight in pitch instead of in hertz."""
    return np.exp(curve(seconds, *np.log(pitches)))


def decay(seconds, time_constant):
    return np.exp(-clock(seconds) / time_constant)


def fade(sound, attack=0.002, release=0.01):
    """Rounds off both ends, which would click otherwise."""
    time = np.arange(len(sound)) / RATE
    rise = np.minimum(time / attack, 1)
    fall = np.minimum(time[::-1] / release, 1)
    return sound * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def unit(sound):
    """The sound with its peak at 1."""
    return sound / np.abs(sound).max()


def tone(pitch, harmonics=(1,)):
    """An oscillator that follows a pitch given per sample, free of aliasing."""
    phase = TAU * np.cumsum(pitch) / RATE
    return sum(
        level * np.sin(number * phase) * np.clip((0.45 * RATE - number * pitch) / 1000, 0, 1)
        for number, level in enumerate(harmonics, 1)
    )


def modes(pitch, seconds, partials, attack=0.0015):
    """A struck body. Each partial is (frequency ratio, level, decay time)."""
    time = clock(seconds)
    ring = sum(
        level * np.sin(TAU * pitch * ratio * time) * np.exp(-time / lasting)
        for ratio, level, lasting in partials
        if pitch * ratio < 0.45 * RATE
    )
    return fade(ring, attack, seconds / 4)


def shaped(sound, response):
    """Filters by a function from frequency to gain."""
    size = 1 << (len(sound) + 2048).bit_length()
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(frequencies), size)[: len(sound)]


def band(sound, low, high):
    """Keeps what lies between two frequencies, with slopes of 18 dB an octave."""
    return shaped(sound, lambda f: ((1 + (low / f) ** 6) * (1 + (f / high) ** 6)) ** -0.5)


def resonate(sound, centre, sharpness):
    """A band-pass filter whose centre is given per sample."""
    slopes = np.tan(np.pi * centre / RATE)
    first = second = 0.0
    result = []
    for value, slope in zip(sound.tolist(), slopes.tolist()):
        passed = (first + slope * (value - second)) / (1 + slope * (slope + 1 / sharpness))
        first = 2 * passed - first
        second += 2 * slope * passed
        result.append(passed)
    return np.array(result)


def mix(*layers):
    """Adds layers, each (start in seconds, level, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        result[samples(start) : samples(start) + len(sound)] += level * sound
    return result


def room(seconds, name):
    """The echo of a room that dies in the given time, its highs first. Its energy is 1."""
    noise = seeded(name).standard_normal(samples(seconds))
    echo = band(noise, 220, 2200) * decay(seconds, seconds / 6.9)
    echo += band(noise, 2200, 7000) * decay(seconds, seconds / 12) * 0.7
    echo = np.concatenate([np.zeros(samples(0.012)), fade(echo, 0.008, 0.05)])
    return echo / np.sqrt(np.sum(echo**2))


def convolve(sound, echo, size):
    """What rings on past `size` samples comes round to the start, as a loop needs."""
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size), size)


def reverb(sound, amount, seconds=0.6):
    echo = room(seconds, "room")
    return mix((0, 1, sound), (0, amount, convolve(sound, echo, len(sound) + len(echo))))
