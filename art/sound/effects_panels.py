"""Sounds of the buttons, the panels, and the beginning and end of a level."""

from .dsp import hertz, mix, reverb
from .foley import bubble, clink, crunch, knock, puff, scatter, sparkle, thump, whistle, whoosh
from .instruments import (
    bass, brush, clarinet, glockenspiel, harp, horn, marimba, phrase, pizzicato, triangle,
)


def select(rng):
    """A round wooden button that gives way with a plip."""
    press = mix((0, 0.6, knock(rng, 760, 0.012)), (0.012, 1, bubble(620, 0.09, 1.9)))
    return reverb(press, 0.1, 0.3)


def plank(rng):
    """A signboard swings down, lands and bounces."""
    return reverb(mix(
        (0, 0.45, whoosh(rng, 0.16, (1900, 600), (0.5, 1, 0.4))),
        (0.11, 1, knock(rng, 310, 0.045)),
        (0.11, 0.4, thump(130, 0.16)),
        (0.23, 0.5, knock(rng, 365, 0.035)),
        (0.31, 0.22, knock(rng, 400, 0.03)),
    ), 0.16, 0.45)


def coin(rng):
    """A coin lands on a heap of others."""
    return reverb(mix(
        (0, 0.7, clink(hertz("G6"), 0.05)),
        (0.06, 1, clink(hertz("C7"), 0.1)),
        (0.14, 0.25, scatter(rng, 0.16, 4, lambda _: clink(rng.uniform(2600, 3600), 0.02))),
    ), 0.14)


def chaching(rng):
    """A till: the drawer, the bell, the change."""
    return reverb(mix(
        (0, 0.8, crunch(rng, 0.1, 7, 1200, 4500, ending=0.8)),
        (0, 0.5, knock(rng, 420, 0.02)),
        (0.14, 0.8, clink(hertz("C7"), 0.22)),
        (0.14, 0.5, glockenspiel(hertz("G6"))),
        (0.14, 0.4, glockenspiel(hertz("E6"))),
        (0.22, 0.4, scatter(rng, 0.45, 12, lambda _: clink(rng.uniform(2400, 4200), 0.025))),
    ), 0.18)


def checked(rng):
    """A stroke of the pen and a nod from the bells."""
    return reverb(mix(
        (0, 0.3, whoosh(rng, 0.08, (2000, 4500))),
        (0, 0.6, phrase(marimba, "G5 C6", 0.09)),
        (0, 0.55, phrase(glockenspiel, "G6 C7 E7", 0.09, 0.25)),
    ), 0.2)


def timebeat(rng):
    """Tick, tock."""
    tick, tock = knock(rng, hertz("C6"), 0.022), knock(rng, hertz("G5"), 0.03)
    return reverb(mix((0, 1, tick), (0.16, 0.8, tock)), 0.14, 0.35)


def levelintro(rng):
    """A harp sweeps the panel away, quickly, because the voice speaks over it."""
    return reverb(mix(
        (0, 0.6, phrase(harp, "C5 E5 G5 A5 C6 E6", 0.04, 0.05)),
        (0, 0.4, whoosh(rng, 0.35, (700, 3500))),
        (0.24, 0.4, sparkle(rng, 0.25, 5, 5, 9)),
    ), 0.2)


def bonus(rng):
    """The reshuffle: fruit tumbles about in a basket, and a whistle stirs it."""
    def tumble(place):
        return knock(rng, rng.uniform(450, 700) * (1 + place), 0.016)

    return reverb(mix(
        (0, 0.9, scatter(rng, 0.8, 20, tumble, ending=0.5)),
        (0, 0.4, whoosh(rng, 0.9, (2400, 700, 1000, 3200), (0.6, 1, 0.4, 1, 0))),
        (0, 0.14, whistle(0.85, 1300, 650, 800, 1600)),
        (0.75, 0.3, sparkle(rng, 0.2, 4, 4, 8)),
    ), 0.16)


def endlevel(rng):
    """A fanfare: up the chord, two steps back for a run-up, and the top note with confetti."""
    chords = [(0.33, "F4 A4 C5 A5", 0.18), (0.55, "G4 B4 D5 B5", 0.18), (0.77, "E4 G4 E5 C6", 0.8)]
    return reverb(mix(
        (0, 0.55, phrase(horn, "C5 E5 G5", 0.11, 0.09)),
        (0, 0.5, phrase(marimba, "C5 E5 G5", 0.11)),
        *[(start, 0.3, phrase(horn, notes, 0.004, held)) for start, notes, held in chords],
        *[(start, 0.3, brush(rng)) for start, _, _ in chords],
        (0.33, 0.5, phrase(bass, "F2 G2", 0.22, 0.16)),
        (0.77, 0.6, bass(hertz("C3"), 0.8)),
        (0.33, 0.3, phrase(glockenspiel, "A6 B6 C7", 0.22)),
        (0.77, 0.15, triangle(rng)),
        (0.85, 0.35, sparkle(rng, 0.9, 16, 2, 10)),
    ), 0.25, 1.0)


def gameover(rng):
    """A clarinet droops down four steps and sits down: sorry, but not grim."""
    return reverb(mix(
        (0, 0.6, phrase(clarinet, "G4 F#4 F4", 0.24, 0.19)),
        (0, 0.35, phrase(marimba, "G5 F#5 F5 E5", 0.24)),
        (0, 0.4, phrase(pizzicato, "E4 Eb4 D4 C4", 0.24)),
        (0.72, 0.6, clarinet(hertz("E4"), 0.5)),
        (0.95, 0.25, whistle(0.4, 660, 560, 330, warble=0.03, speed=7)),
        (1.33, 0.7, thump(130, 0.22)),
        (1.33, 0.2, puff(rng, 0.15, 300, 1500)),
    ), 0.2)


EFFECTS = {
    "soft": [select],
    "plain": [plank, coin, checked, timebeat, levelintro, bonus],
    "grand": [chaching, endlevel, gameover],
}
