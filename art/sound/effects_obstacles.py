"""Sounds of what stands in the player's way: nets, flowers, locks, dynamite and ice."""

from .dsp import hertz, mix, reverb
from .foley import (
    arc, bubble, clink, crunch, knock, puff, scatter, sparkle, spring, thump, whistle, whoosh,
)
from .instruments import celesta, clarinet, glockenspiel, harp, phrase, pizzicato


def obstacle(rng):
    """A puff of smoke and an "uh-oh"."""
    return reverb(mix(
        (0, 0.6, puff(rng, 0.2, 300, 2200)),
        (0, 0.6, phrase(pizzicato, "G4 E4", 0.17)),
        (0.01, 0.45, clarinet(hertz("G4"), 0.09)),
        (0.17, 0.45, clarinet(hertz("E4"), 0.2)),
    ), 0.16)


def crack(rng):
    """A shell is tapped twice and gives way."""
    return reverb(mix(
        (0, 0.7, knock(rng, 1250, 0.009)),
        (0.08, 0.8, knock(rng, 1450, 0.009)),
        (0.14, 1, crunch(rng, 0.13, 10, 1400, 5000)),
        (0.2, 0.5, bubble(hertz("G5"), 0.12, 1.6)),
    ), 0.14, 0.4)


def netout2(rng):
    """A cord snaps and its ends whip away."""
    return reverb(mix(
        (0, 0.8, crunch(rng, 0.04, 4, 1200, 4500, ending=0.8)),
        (0.03, 0.8, pizzicato(hertz("G4"), 0.05)),
        (0.03, 0.5, spring(0.22, 520, 392, 30)),
        (0.04, 0.4, whoosh(rng, 0.18, (3800, 1200))),
    ), 0.12, 0.4)


def rose(rng):
    """A flower pops into petals."""
    return reverb(mix(
        (0, 1, bubble(440, 0.08, 2.6)),
        (0.03, 0.3, phrase(harp, "E6 C6 G6", 0.05, 0.01)),
        (0.02, 0.3, crunch(rng, 0.3, 16, 2500, 6500)),
    ), 0.2, 0.5)


def biteapple(rng):
    """Two crisp, juicy bites."""
    return reverb(mix(
        (0, 1, crunch(rng, 0.09, 14, 900, 5000, ending=0.5)),
        (0, 0.4, thump(210, 0.08)),
        (0.12, 0.8, crunch(rng, 0.16, 18, 600, 3600)),
        (0.13, 0.25, bubble(380, 0.07)),
    ), 0.08, 0.3)


def key(rng):
    """Keys jingle, the lock turns over, and it rings."""
    return reverb(mix(
        (0, 0.6, scatter(rng, 0.14, 5, lambda _: clink(rng.uniform(2300, 3700), 0.03), 0.7)),
        (0.17, 0.6, knock(rng, 950, 0.01)),
        (0.24, 0.9, knock(rng, 520, 0.022)),
        (0.28, 0.4, phrase(glockenspiel, "E6 A6", 0.08, 0.15)),
    ), 0.16)


def staticoff(rng):
    """An orb's charge runs down and fizzles out."""
    return reverb(mix(
        (0, 0.7, arc(rng, 0.3, 330, 160, 60)),
        (0, 0.5, whistle(0.42, 1568, 700, 262, warble=0.04, speed=24)),
        (0.15, 0.35, crunch(rng, 0.3, 7, 2500, 6000)),
    ), 0.16, 0.45)


def steam(rng):
    """A fuse is doused."""
    return reverb(mix(
        (0, 0.6, bubble(700, 0.06, 2.2)),
        (0.02, 1, whoosh(rng, 0.65, (5200, 4200, 2400), (0.8, 1, 0.55, 0.25, 0), sharpness=1.6)),
        (0.03, 0.3, crunch(rng, 0.35, 12, 2500, 7000)),
        (0.1, 0.08, whistle(0.45, 1760, 1570, 1050)),
    ), 0.12, 0.45)


def heartbeat(rng):
    """Lub-dub, over the sputter of the fuse."""
    return reverb(mix(
        (0, 1, thump(105, 0.18)),
        (0, 0.35, knock(rng, 262, 0.025)),
        (0.19, 0.8, thump(125, 0.16)),
        (0.19, 0.3, knock(rng, 330, 0.02)),
        (0, 0.07, crunch(rng, 0.35, 14, 3000, 7000, ending=0.6)),
    ), 0.08, 0.3)


def freeze(rng):
    """A cold wind carries ice crystals for the half second that the bolt lasts."""
    return reverb(mix(
        (0, 1, whoosh(rng, 0.62, (900, 2600, 1900, 3800), (0.4, 1, 0.8, 0.7, 0), sharpness=10)),
        (0, 0.22, phrase(celesta, "B6 A6 E6 B5", 0.1, 0.05)),
        (0.08, 0.35, scatter(rng, 0.45, 12, lambda _: clink(rng.uniform(3000, 5200), 0.03), 0.9)),
    ), 0.3, 0.8)


def fastfreeze(rng):
    """Frost races over the fruit and sets hard."""
    def crystal(place):
        return clink(1500 + 2800 * place, 0.012)

    return reverb(mix(
        (0, 0.6, scatter(rng, 0.2, 14, crystal, ending=1.8)),
        (0, 0.6, crunch(rng, 0.2, 18, 2500, 7000, ending=1.8)),
        (0.21, 0.8, clink(hertz("E7"), 0.1)),
        (0.21, 0.6, knock(rng, 660, 0.018)),
    ), 0.22)


def crushice(rng):
    """A block of ice breaks and its shards skitter."""
    return reverb(mix(
        (0, 1, crunch(rng, 0.11, 14, 900, 6000, ending=0.4)),
        (0, 0.5, knock(rng, 480, 0.016)),
        (0.03, 0.6, scatter(rng, 0.36, 14, lambda _: clink(rng.uniform(1900, 4800), 0.03), 0.15)),
    ), 0.16, 0.45)


EFFECTS = {
    "soft": [rose, biteapple],
    "plain": [
        obstacle, crack, netout2, key, staticoff, steam, heartbeat, freeze, fastfreeze, crushice,
    ],
}
