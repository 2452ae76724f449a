"""The flowers at the foot of the title screen.

The bed is drawn in the screen's own points. It is dense from the hiding pookles' noses down, and
plain and dark along the screen's lower edge, where white texts stand.
"""

from random import Random

from kit.meadow import DEEP_GRASS, GRASS, LILAC, SKY, blade, daisy, floret, lupin, stalk, tulip
from kit.paint import linear, shadowed
from kit.palette import GOLD, LEAF, ORANGE, PINK, RED, YELLOW, Tone
from kit.picture import Picture
from kit.shapes import flower, leaf
from kit.svg import at, join, rect

VIEW = (-61.5, 270, 443, 380)
SHADE = Tone("#2f9434", "#1c7830", "#14602c", "#0c4420")


def grass_row(seed, y, height, tone):
    chance = Random(seed)
    places = list(range(-66, 388, 4))
    chance.shuffle(places)
    return join(blade(x, y + chance.uniform(-3, 3), height * chance.uniform(.65, 1.15),
                      chance.uniform(-12, 12), tone, 8) for x in places)


def leaf_row(seed, y, size, tone):
    chance = Random(seed)
    return join(at(x + chance.uniform(-6, 6), y + chance.uniform(-5, 5), leaf(tone, 2.5),
                   scale=size * chance.uniform(.8, 1.15), turn=chance.uniform(-50, 50))
                for x in range(-60, 390, 19))


def tall_flowers():
    """Tallest at the sides, where they frame the picture."""
    plants = (
        (-48, 430, .95, lupin(SKY)), (-26, 432, .8, tulip(YELLOW, -6)), (4, 428, .92, lupin(LILAC)),
        (-8, 440, .7, stalk(daisy(), -8)), (24, 436, .7, tulip(RED, 5)),
        (52, 444, .5, stalk(daisy(), 6)), (80, 444, .5, tulip(YELLOW, -5)),
        (104, 438, .5, lupin(SKY)), (128, 444, .46, tulip(PINK, 6)),
        (160, 444, .46, stalk(daisy(), -5)), (190, 444, .48, tulip(ORANGE, -6)),
        (214, 438, .52, lupin(LILAC)), (238, 444, .5, tulip(RED, 5)),
        (268, 448, .46, stalk(daisy(), 5)), (319, 430, .9, lupin(SKY)),
        (302, 442, .62, tulip(PINK, -4)), (340, 436, .8, tulip(YELLOW, 7)),
        (366, 432, .85, stalk(daisy(), -6)))
    return join(at(x, y, plant, scale=size) for x, y, size, plant in plants)


def low_flowers(seed, y, size):
    chance = Random(seed)
    heads = (flower(PINK, petals=5), daisy(), flower(YELLOW, ORANGE), flower(SKY, petals=5),
             daisy(), flower(LILAC, GOLD, 5), flower(ORANGE, YELLOW))
    return join(at(x + chance.uniform(-5, 5), y + chance.uniform(-5, 5), heads[(i + seed) % 7],
                   scale=size * chance.uniform(.75, 1.15), turn=chance.uniform(0, 70))
                for i, x in enumerate(range(-52, 390, 31)))


def bed():
    chance = Random(7)
    specks = [at(chance.uniform(-60, 380), chance.uniform(404, 436), floret("#fff"), scale=.05)
              for _ in range(44)]
    undergrowth = [[leaf_row(y, y + 6, .3, SHADE), grass_row(y, y + 14, 26, SHADE)]
                   for y in range(466, 680, 26)]
    return join([
        grass_row(1, 421, 29, GRASS),
        rect(-62, 404, 444, 246,
             linear((0, DEEP_GRASS.base, 0), (.05, DEEP_GRASS.base), (.18, SHADE.dark))),
        leaf_row(2, 429, .28, LEAF), specks,
        shadowed(tall_flowers(), dx=.6, dy=1.2, blur=.8, opacity=.3),
        grass_row(3, 450, 28, DEEP_GRASS), leaf_row(4, 454, .28, DEEP_GRASS),
        undergrowth, shadowed(low_flowers(0, 429, .2), low_flowers(2, 512, .28),
                              low_flowers(5, 566, .3), dx=.6, dy=1.2, blur=.8)])


def pictures():
    yield Picture("flowers.png", 443, 380, bed(), VIEW)
