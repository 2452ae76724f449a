"""Noises of things: air, wood, water, glass, sparks and birds. Each peaks at about 1."""

import numpy as np

from .dsp import (
    TAU, band, clock, curve, decay, fade, glide, hertz, mix, modes, resonate, samples, tone, unit,
)

GLINTS = "C6 D6 E6 G6 A6 C7 D7 E7 G7 A7 C8".split()


def hiss(rng, seconds, low, high):
    return unit(band(rng.standard_normal(samples(seconds)), low, high))


def puff(rng, seconds, low, high):
    """A burst of noise that dies at once."""
    return unit(fade(hiss(rng, seconds, low, high) * decay(seconds, seconds / 5), 0.001, 0.005))


def whoosh(rng, seconds, centres, levels=(0.3, 1, 0.5, 0), sharpness=3):
    """Air rushing past, its colour moving through the centre frequencies."""
    course = glide(seconds, *centres)
    air = resonate(resonate(hiss(rng, seconds, 120, 8000), course, sharpness), course, 1)
    return unit(fade(air / np.sqrt(course) * curve(seconds, *levels), 0.006, 0.02))


def bubble(pitch, seconds=0.08, rise=2.0):
    """A bubble rises in pitch as it reaches the surface."""
    body = tone(glide(seconds, pitch, pitch * rise), (1, 0.1))
    return unit(fade(body * decay(seconds, seconds / 3), 0.002, seconds / 3))


def thump(pitch, seconds=0.2):
    """A soft blow, with enough overtones for a small speaker."""
    body = tone(pitch * (1 + 1.3 * decay(seconds, seconds / 7)), (1, 0.4, 0.18))
    return unit(fade(body * decay(seconds, seconds / 4), 0.002, seconds / 3))


def knock(rng, pitch, ring=0.03):
    """A piece of wood, struck once."""
    partials = [(1, 1, ring), (1.58, 0.5, ring / 1.5), (2.62, 0.45, ring / 2), (4.2, 0.2, ring / 4)]
    wood = unit(modes(pitch, 6 * ring, partials, 0.0008))
    return mix((0, 0.9, wood), (0, 0.2, puff(rng, 0.015, 900, 5000)))


def clink(pitch, ring=0.06):
    """A small piece of metal or glass."""
    partials = [(1, 1, ring), (1.47, 0.4, ring / 1.4), (2.32, 0.35, ring / 2), (3.9, 0.1, ring / 4)]
    return unit(modes(pitch, 5 * ring, partials, 0.0006))


def scatter(rng, seconds, count, grain, ending=0.2):
    """Grains at uneven times. `grain` is told how far along it falls, from 0 to 1."""
    places = (np.arange(count) + np.append(0, rng.uniform(-0.4, 0.4, count - 1))) / count
    return unit(mix(*[
        (place * seconds, rng.uniform(0.6, 1) * ending**place, grain(place)) for place in places
    ]))


def crunch(rng, seconds, count, low, high, ending=0.15):
    """Many tiny fractures."""
    def fracture(_):
        centre = low * (high / low) ** rng.random()
        return puff(rng, rng.uniform(0.012, 0.035), centre / 1.4, centre * 1.4)

    return scatter(rng, seconds, count, fracture, ending)


def sparkle(rng, seconds, count, first=0, last=9, ending=0.3):
    """Tiny bells that wander along the pentatonic scale from one of the `GLINTS` to another."""
    def glint(place):
        index = round(first + (last - first) * place + rng.uniform(-1, 1))
        pitch = hertz(GLINTS[np.clip(index, 0, len(GLINTS) - 1)])
        return modes(pitch, 0.35, [(1, 1, 0.075), (2.76, 0.15, 0.025)], 0.001)

    return scatter(rng, seconds, count, glint, ending)


def whistle(seconds, *pitches, warble=0.01, speed=9):
    """A slide whistle; short and high, it is a bird."""
    course = glide(seconds, *pitches) * (1 + warble * np.sin(TAU * speed * clock(seconds)))
    return unit(fade(tone(course, (1, 0.14, 0.06)), min(0.015, seconds / 4), seconds / 3))


def spring(seconds, start, end, speed):
    """A twang whose pitch and colour wobble together."""
    wobble = np.sin(TAU * speed * clock(seconds)) * decay(seconds, seconds / 1.6)
    pitch = end + (start - end) * decay(seconds, seconds / 4)
    wire = tone(pitch * (1 + 0.16 * wobble), [1 / number for number in range(1, 15)])
    mouth = resonate(wire, pitch * 3.2 * 1.7**wobble, 3)
    return unit(fade((0.6 * wire + mouth) * decay(seconds, seconds / 3), 0.003, seconds / 4))


def arc(rng, seconds, *pitches):
    """The buzz of a spark, which never holds its pitch or its strength."""
    jumps = int(seconds * 70)
    pitch = glide(seconds, *pitches) * curve(seconds, *rng.uniform(0.8, 1.25, jumps))
    buzz = tone(pitch, [number**-0.7 for number in range(1, 28)])
    buzz = unit(band(buzz, 250, 4000)) + 0.45 * hiss(rng, seconds, 2000, 6500)
    return unit(fade(buzz * curve(seconds, 1, *rng.uniform(0.25, 1, jumps)), 0.003, seconds / 2))


def wings(rng, seconds, beats, low, high):
    """Flapping, at so many beats a second."""
    flaps = np.cos(np.pi * beats * clock(seconds)) ** 4
    return unit(fade(hiss(rng, seconds, low, high) * flaps, 0.008, seconds / 2))


def squeak(seconds, pitches, vowel):
    """The voice of a small creature; `vowel` is the course of its mouth's resonance."""
    throat = tone(glide(seconds, *pitches), [1 / number for number in range(1, 12)])
    voice = 0.4 * throat + resonate(throat, glide(seconds, *vowel), 4)
    return unit(fade(band(voice, 150, 4500), 0.01, seconds / 3))
