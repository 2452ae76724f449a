"""Sounds of the fruit: moving it, matching it, and its special pieces."""

from .dsp import curve, fade, hertz, mix, reverb
from .foley import arc, bubble, crunch, knock, puff, scatter, sparkle, thump, whistle, whoosh
from .instruments import celesta, glockenspiel, marimba, phrase


def swap(rng):
    """Two fruits slip past each other."""
    return reverb(mix(
        (0, 1, whoosh(rng, 0.17, (700, 2200, 1300), (0.5, 1, 0.6, 0))),
        (0, 0.3, whistle(0.09, 430, 720)),
        (0.07, 0.22, whistle(0.09, 800, 540)),
    ), 0.08, 0.3)


def drop(rng):
    """A fruit lands on felt. It is heard at every fall, so it is tiny and nearly dry."""
    landing = mix((0, 1, thump(300, 0.08)), (0, 0.3, knock(rng, 620, 0.009)))
    return reverb(landing, 0.05, 0.2)


def _match(rng, note, shine):
    """A juicy pop on a marimba note; the further along the chain, the more it shines."""
    pitch = hertz(note)
    return reverb(mix(
        (0, 0.55, bubble(pitch * 0.6, 0.05, 2.2)),
        (0, 0.2, puff(rng, 0.05, 1500, 5000)),
        (0.008, 1, fade(marimba(pitch, 0.05), release=0.25)),
        (0.05, 0.12 + 0.06 * shine, fade(celesta(pitch * 2, 0), release=0.35)),
        (0.1, 0.04 * shine, sparkle(rng, 0.16, 2 + shine, 3 + shine, 6 + shine)),
    ), 0.14, 0.45)


def match(rng):
    return _match(rng, "C5", 0)


def match2(rng):
    return _match(rng, "D5", 1)


def match3(rng):
    return _match(rng, "E5", 2)


def match4(rng):
    return _match(rng, "G5", 3)


def match5(rng):
    return _match(rng, "A5", 4)


def pop(rng):
    """A balloon."""
    return reverb(mix(
        (0, 0.7, puff(rng, 0.04, 700, 5000)),
        (0, 1, bubble(900, 0.07, 0.4)),
    ), 0.14, 0.3)


def jelly(rng):
    """A layer of pulp squelches."""
    return reverb(mix(
        (0, 0.7, whoosh(rng, 0.16, (2400, 600, 1200), (1, 0.6, 0), sharpness=7)),
        (0, 0.7, bubble(240, 0.12, 2.4)),
        (0.04, 0.7, scatter(rng, 0.17, 5, lambda _: bubble(rng.uniform(420, 950), 0.05), 0.35)),
    ), 0.08, 0.3)


def newpowerup(rng):
    """A special piece swells into being."""
    return reverb(mix(
        (0, 0.5, bubble(330, 0.2, 3)),
        (0.03, 0.5, phrase(celesta, "G5 C6 E6 G6", 0.055, 0.08)),
        (0, 0.3, whoosh(rng, 0.3, (900, 5000))),
        (0.22, 0.35, sparkle(rng, 0.25, 6, 6, 10)),
    ), 0.22)


def shakepill(rng):
    """Stripes are shaken on with a maraca."""
    shakes = [
        (0.085 * index, level, crunch(rng, 0.05, 12, 2200, 6500))
        for index, level in enumerate((0.9, 0.6, 1, 0.55))
    ]
    return reverb(mix(*shakes, (0, 0.16, phrase(marimba, "A5 C6 A5 E6", 0.085, 0.01))), 0.12, 0.4)


def flush(rng):
    """A beam zips along the line and pops what it passes."""
    return reverb(mix(
        (0, 1, whoosh(rng, 0.48, (900, 4200, 2200, 1000), (0.7, 1, 0.5, 0.2, 0))),
        (0, 0.4, whistle(0.3, 2100, 900, 520, 380, warble=0.05, speed=38)),
        (0, 0.45, thump(170, 0.12)),
        (0.05, 0.4, scatter(rng, 0.32, 8, lambda place: bubble(600 + 900 * place, 0.04), 0.4)),
    ), 0.18)


def wrapper(rng):
    """A plump burst, and scraps of wrapper flutter down."""
    return reverb(mix(
        (0, 1, thump(95, 0.36)),
        (0, 0.5, bubble(620, 0.09, 0.4)),
        (0, 0.9, whoosh(rng, 0.42, (2200, 500, 260), (1, 0.45, 0.15, 0), sharpness=1)),
        (0.03, 0.45, crunch(rng, 0.4, 20, 1400, 5500, ending=0.08)),
    ), 0.18)


def vacuum(rng):
    """The colour bomb sucks the board in and swallows."""
    return reverb(mix(
        (0, 0.9, whoosh(rng, 0.62, (350, 800, 4200), (0.35, 0.55, 0.8, 1), sharpness=5)),
        (0, 0.35, whistle(0.64, 220, 420, 1300, warble=0.06, speed=17)),
        (0.6, 0.8, bubble(800, 0.12, 0.3)),
        (0.63, 0.35, sparkle(rng, 0.3, 7, 9, 3)),
    ), 0.2)


def tesla(rng):
    """A bundle of lightning bolts, with a little thunder."""
    return reverb(mix(
        (0, 0.9, arc(rng, 0.62, 150, 110, 170, 100)),
        *[(start, 0.3, whistle(0.09, 2800, 900, 500)) for start in (0, 0.13, 0.3)],
        (0, 0.6, crunch(rng, 0.6, 18, 2000, 6000, ending=0.4)),
        (0, 0.5, puff(rng, 0.7, 70, 320)),
    ), 0.18)


def tesla2(rng):
    """One bolt. It is written low, because it plays up to an octave higher."""
    return reverb(mix(
        (0, 0.9, arc(rng, 0.45, 190, 100, 80) * curve(0.45, 1, 0.6, 0.4)),
        (0, 0.5, whistle(0.2, 1700, 520, 260, warble=0.08, speed=45)),
        (0.02, 0.12, glockenspiel(hertz("C6"), 0)),
    ), 0.16)


EFFECTS = {
    "faint": [drop, match, match2, match3, match4, match5],
    "soft": [swap, jelly, pop],
    "plain": [newpowerup, shakepill, flush, wrapper, tesla2],
    "grand": [vacuum, tesla],
}
