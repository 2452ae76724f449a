"""Sounds of the meadow's folk: eggs, pookles, chicks, pests, the butterfly and the toy soldier."""

from .dsp import curve, hertz, mix, reverb
from .foley import (
    bubble, crunch, knock, scatter, sparkle, spring, squeak, thump, whistle, whoosh, wings,
)
from .instruments import brush, celesta, flute, glockenspiel, harp, marimba, phrase


def _cheep(pitch):
    return whistle(0.085, pitch * 0.75, pitch * 1.1, pitch * 1.05, pitch * 0.8, speed=60)


def eggup(rng):
    """An egg is plucked from the board and spins up and away."""
    return reverb(mix(
        (0, 0.9, bubble(330, 0.09, 2.2)),
        (0.05, 0.45, whistle(0.42, 520, 700, 1400, warble=0.025, speed=14)),
        (0.4, 0.4, glockenspiel(hertz("G6"), 0.05)),
        (0.42, 0.25, sparkle(rng, 0.25, 5, 5, 9)),
    ), 0.18)


def boing(rng):
    """The spring lets go, and the pookle squeals with joy."""
    return reverb(mix(
        (0, 1, spring(0.62, 130, hertz("C4"), 13)),
        (0, 0.4, knock(rng, 330, 0.015)),
        (0.14, 0.2, squeak(0.32, (700, 1100, 1320, 1400), (900, 2600, 3000))),
    ), 0.12, 0.45)


def winding(rng):
    """A chick wriggles in its shell and cheeps."""
    return reverb(mix(
        (0, 0.8, scatter(rng, 0.16, 6, lambda place: knock(rng, 900 + 700 * place, 0.008), 0.9)),
        (0.02, 0.35, crunch(rng, 0.12, 6, 1800, 4500)),
        (0.16, 0.45, _cheep(2200)),
        (0.28, 0.5, _cheep(2500)),
    ), 0.14, 0.4)


def swarm(rng):
    """A hatched chick flaps off, twittering."""
    cheeps = [(0.02, 2100, 0.6), (0.14, 2400, 0.7), (0.25, 2700, 0.65), (0.5, 2500, 0.4),
              (0.61, 2900, 0.3), (0.85, 3000, 0.14)]
    return reverb(mix(
        (0, 0.9, wings(rng, 1.05, 15, 350, 1900)),
        *[(start, level, _cheep(pitch)) for start, pitch, level in cheeps],
    ), 0.18)


def pestland(rng):
    """A pest plops down and snickers."""
    snickers = [
        (0.16 + 0.1 * index, 0.55, squeak(0.075, (pitch, pitch * 0.85), (1900, 1400)))
        for index, pitch in enumerate((560, 500, 440))
    ]
    return reverb(mix(
        (0, 1, thump(140, 0.18)),
        (0, 0.5, whoosh(rng, 0.12, (1600, 450), (1, 0.4, 0), sharpness=5)),
        *snickers,
    ), 0.12, 0.4)


def scrape(rng):
    """A pest scrabbles for a grip and scurries off."""
    def claw(place):
        return knock(rng, 800 + 700 * place + rng.uniform(0, 200), 0.006)

    scratches = [
        (start, 0.9, crunch(rng, 0.09, 10, 800, 3200, ending=1.5)) for start in (0, 0.15, 0.3)
    ]
    return reverb(mix(
        *scratches,
        (0.42, 0.7, scatter(rng, 0.36, 11, claw, ending=0.3)),
        (0.4, 0.4, squeak(0.2, (420, 460, 700), (1100, 2200))),
    ), 0.12, 0.4)


def scrapeturn(rng):
    """A pest is bonked and spins round, complaining."""
    return reverb(mix(
        (0, 1, knock(rng, 440, 0.035)),
        (0.05, 0.55, squeak(0.3, (700, 950, 640, 760, 480), (2200, 1500, 900))),
        (0.04, 0.4, whoosh(rng, 0.36, (900, 2400, 900, 2200, 800), (0.3, 1, 0.3, 0.8, 0))),
    ), 0.12, 0.4)


def parrotfly(rng):
    """The butterfly rises on a harp and a flute's trill. Its landing may cut this short."""
    trill = phrase(flute, "G6 A6 G6 A6 G6 A6 G6 A6 G6 A6 G6", 0.075, 0.06)
    return reverb(mix(
        (0, 0.55, wings(rng, 1.9, 11, 500, 2800) * curve(1.9, 1, 0.7, 0.5)),
        (0, 0.4, phrase(harp, "G4 C5 D5 E5 G5 A5 C6 D6 E6", 0.07, 0.1)),
        (0.63, 0.2, trill),
        (0.9, 0.25, sparkle(rng, 0.9, 9, 5, 10)),
    ), 0.25, 0.8)


def parrotin(rng):
    """The butterfly folds its wings and settles."""
    return reverb(mix(
        (0, 0.5, wings(rng, 0.24, 16, 600, 3000)),
        (0, 0.5, phrase(celesta, "G6 E6 C6", 0.07, 0.1)),
        (0.14, 0.45, marimba(hertz("C5"), 0.2)),
    ), 0.2)


def glitter(rng):
    """The toy soldier is free: a shower of bells, and his drum until he leaps."""
    march = [0, 0.36, 0.48, 0.6, 0.9, 1.2, 1.5, 1.56, 1.62, 1.68, 1.8]
    return reverb(mix(
        (0, 0.9, sparkle(rng, 0.7, 18, 0, 10, ending=0.8)),
        (0.7, 0.5, sparkle(rng, 1.2, 16, 10, 4)),
        (0.3, 0.3, phrase(glockenspiel, "G5 C6 E6 G6 E6 C7", 0.3, 0.15)),
        *[(0.3 + start, 0.55, brush(rng)) for start in march],
    ), 0.22, 0.8)


def swoosh(rng):
    """The toy soldier hops up and dives off the screen."""
    return reverb(mix(
        (0, 1, whoosh(rng, 0.5, (500, 1400, 3000, 1100, 400), (0.3, 0.7, 0.8, 1, 0.4, 0))),
        (0, 0.22, whistle(0.48, 600, 1100, 1300, 700, 330)),
    ), 0.14, 0.45)


EFFECTS = {
    "plain": [
        eggup, boing, winding, swarm, pestland, scrape, scrapeturn, parrotfly, parrotin, swoosh,
    ],
    "grand": [glitter],
}
