"""The band. A pitched instrument takes a pitch in hertz and the time for which it is held."""

import numpy as np

from .dsp import TAU, band, clock, decay, fade, glide, hertz, mix, modes, seeded, tone, unit


def marimba(pitch, held=0.4):
    """A rosewood bar, its overtones tuned to two octaves and to three and a third."""
    ring = 0.2 * (523 / pitch) ** 0.5
    partials = [(1, 1, ring), (2, 0.06, ring / 2), (3.99, 0.36, ring / 4), (9.9, 0.1, ring / 14)]
    mallet = (0.63, 0.14, 0.008)
    return modes(pitch, min(held + 0.35, 6 * ring), partials + [mallet])


def glockenspiel(pitch, held=0.4):
    partials = [(1, 1, 0.36), (2.76, 0.2, 0.1), (5.4, 0.08, 0.04), (8.93, 0.03, 0.015)]
    return modes(pitch, min(held + 0.5, 1.8), partials, attack=0.001)


def celesta(pitch, held=0.4):
    """Two slightly different fundamentals make it shimmer."""
    partials = [
        (1, 1, 0.55), (1.003, 0.25, 0.7), (2, 0.25, 0.3), (3, 0.08, 0.16), (4.02, 0.2, 0.09),
        (6.27, 0.07, 0.03),
    ]
    return modes(pitch, held + 0.4, partials, attack=0.002)


def _string(pitch, seconds, place, ring, damping, tilt):
    """A string plucked at a fraction of its length; `damping` kills the overtones sooner."""
    partials = [
        (
            number * (1 + 2e-5 * number**2),
            np.sin(np.pi * number * place) / number**tilt,
            ring / (1 + damping * (number - 1) ** 1.3),
        )
        for number in range(1, 21)
    ]
    return unit(modes(pitch, seconds, partials, attack=0.003))


def ukulele(pitch, held=0.3):
    return _string(pitch, held + 0.08, place=0.19, ring=0.35, damping=0.25, tilt=1.15)


def harp(pitch, held=0.4):
    return _string(pitch, held + 0.45, place=0.3, ring=0.5, damping=0.5, tilt=1.5)


def pizzicato(pitch, held=0.2):
    return _string(pitch, held + 0.25, place=0.22, ring=0.13, damping=0.3, tilt=1.25)


def bass(pitch, held=0.4):
    """Rich in low overtones, so that small speakers still carry the line."""
    return _string(pitch, held + 0.08, place=0.17, ring=0.45, damping=0.35, tilt=1.35)


def _blown(pitch, held, harmonics, vibrato, breath):
    """The note scoops up into its pitch, and vibrato and overtones bloom as it is held."""
    seconds = held + 0.04
    time = clock(seconds)
    bend = vibrato * np.sin(TAU * 5.3 * time) * np.clip((time - 0.14) / 0.3, 0, 1)
    course = pitch * (1 + bend - 0.012 * np.exp(-time / 0.025))
    bloom = 1 - 0.7 * np.exp(-time / 0.05)
    body = tone(course, harmonics[:1]) + bloom * tone(course, (0, *harmonics[1:]))
    air = unit(band(seeded(f"air {pitch:.0f}").standard_normal(len(time)), pitch, pitch * 5))
    swell = (0.72 + 0.28 * np.exp(-time / 0.3)) * (1 + 12 * bend)
    return fade((body + breath * air * (0.4 + np.exp(-time / 0.04))) * swell, 0.028, 0.08)


def flute(pitch, held=0.4):
    return _blown(pitch, held, (1, 0.3, 0.14, 0.04, 0.02), vibrato=0.006, breath=0.1)


def clarinet(pitch, held=0.4):
    harmonics = (1, 0.05, 0.5, 0.07, 0.22, 0.05, 0.08, 0.02, 0.025)
    return _blown(pitch, held, harmonics, vibrato=0.002, breath=0.04)


def horn(pitch, held=0.4):
    harmonics = (1, 0.8, 0.6, 0.4, 0.25, 0.14, 0.08, 0.04)
    return unit(_blown(pitch, held, harmonics, vibrato=0.005, breath=0.04))


def strings(pitch, held=1.0):
    """Three players who do not quite agree."""
    time = clock(held + 0.2)
    harmonics = [number**-1.6 for number in range(1, 11)]
    players = [(0.997, 4.7), (1, 5.3), (1.003, 5.9)]
    section = sum(
        tone(pitch * (tuning + 0.002 * np.sin(TAU * speed * time)), harmonics)
        for tuning, speed in players
    )
    return fade(section / 3, 0.18, 0.3)


def phrase(instrument, notes, step, held=None):
    """Evenly spaced notes, such as "C5 E5 G5"."""
    return mix(*[
        (index * step, 1, instrument(hertz(note), held or step))
        for index, note in enumerate(notes.split())
    ])


# Percussion takes a generator, so that no two strokes are alike.


def kick(rng):
    pitch = rng.uniform(54, 57) + 90 * decay(0.2, 0.02)
    return fade(tone(pitch, (1, 0.2)) * decay(0.2, 0.05), 0.002, 0.05)


def shaker(rng):
    beads = unit(band(rng.standard_normal(len(clock(0.1))), 4500, 9500))
    return fade(beads * decay(0.1, 0.022), 0.012, 0.02)


def brush(rng):
    wires = unit(band(rng.standard_normal(len(clock(0.2))), 1100, 6000)) * decay(0.2, 0.04)
    return mix((0, 1, fade(wires, 0.003, 0.05)), (0, 0.2, _drumhead(190)))


def _drumhead(pitch):
    return fade(tone(glide(0.1, pitch * 1.2, pitch, pitch)) * decay(0.1, 0.025))


def woodblock(rng):
    pitch = hertz("G5") * rng.uniform(0.99, 1.01)
    return modes(pitch, 0.12, [(1, 1, 0.018), (2.57, 0.4, 0.008), (4.3, 0.2, 0.004)], 0.0006)


def triangle(rng):
    partials = [(ratio, rng.uniform(0.3, 1), 0.35) for ratio in (1, 1.51, 2.02, 2.71, 3.33)]
    return unit(modes(hertz("G7"), 1.4, partials, 0.0008))
