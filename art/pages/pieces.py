"""What stands on a board, put together from assets/ as the game does it, in a 35-point cell."""

import base64
from functools import cache

from kit.paint import linear, sparkle
from kit.palette import PIECE_TONES
from kit.svg import at, box, clipped, group, join, path, rect, star, tag
from pictures import ASSETS, run

from .text import label

CELL = 35
PULP_SHADES = (1, .55, .3, .1)
LIT_SHADE = (1, .97, .55)


def bitmap(png, width, height):
    """The bytes of a PNG file, centred on the origin."""
    return tag("image", href=f"data:image/png;base64,{base64.b64encode(png).decode()}",
               x=-width / 2, y=-height / 2, width=width, height=height, preserveAspectRatio="none")


@cache
def image(name, width, height=None, tint=None):
    """A picture of assets/. `tint` multiplies its red, green and blue, as in the game."""
    png = (ASSETS / f"{name}.png").read_bytes()
    if tint:
        matrix = "{} 0 0 0 {} 0 0 0 {}".format(*tint)
        png = run(["convert", "png:-", "-color-matrix", matrix, "png32:-"], png)
    return bitmap(png, width, height or width)


def sprite(name, width, height=None, tint=None):
    return image(f"movingimg/{name}", width, height, tint)


def tile(layers=0, lit=False):
    shade = LIT_SHADE if lit and not layers else (PULP_SHADES[layers],) * 3
    pulp = layers and at(1, 1, sprite("pulp", 34, tint=(1, 1, 0)), opacity=.2)
    return join([at(2, 2, sprite("jelly2", 38, tint=shade)), pulp])


def burst():
    """Where a piece has just gone."""
    return join([path(star(8, 17, 9, .1), "#f0481c"), path(star(8, 13, 6.8, .1), "#ffb01c"),
                 sparkle(0, 0, 8)])


def fruit(colour):
    return sprite(f"candy{colour}", 32)


def striped(colour, turn=0):
    return at(0, 0, sprite(f"candy{colour}1", 32), turn=turn)


def wrapped(colour):
    return sprite(f"candy{colour}2", 32)


def pookle(colour):
    return at(0, -2, sprite(f"candy{colour}b", 42))


def gift(colour):
    return sprite(f"candy{colour}m", 34)


def egg(colour):
    return sprite(f"egg{colour}", 34)


def chick(hits):
    return sprite(f"worm{hits}", 34)


def netted(colour):
    return fruit(colour) + sprite("net2", 37)


def frozen(colour):
    return at(0, 0, fruit(colour), scale=.8) + sprite("icecube2", 33)


def keyed(colour):
    return at(0, -4, fruit(colour), scale=.9) + at(0, 2, sprite("key2", 34))


def opened_keyhole(colour):
    return at(0, 0, fruit(colour), scale=.7) + sprite("boneframe", 39)


def orb_key(colour):
    return join([sprite("orb", 34), at(0, 0, fruit(colour), scale=.8),
                 group(sprite("orb2", 34), opacity=.3)])


def with_butterfly(colour):
    return fruit(colour) + sprite("parrotface4", 36)


def dynamite(colour, seconds):
    return join([at(0, -4, fruit(colour), scale=.9), at(0, 2, sprite("dynamite2", 34, 32)),
                 label(0, 11, str(seconds), 11, "#fff")])


def pest(colour, hits, gauge):
    """`gauge` runs from 0, just landed, to 1, about to eat."""
    level = rect(-13.5, 14 - 27 * gauge, 27, 27 * gauge,
                 linear(PIECE_TONES[colour].base, "#4c4c4c"))
    return join([at(0, 0, fruit(colour), scale=.8), level, sprite("pestframe2", 35),
                 label(0, 11, str(hits), 11, "#fff")])


def crawler(colour, hits, seconds):
    return join([at(0, -3, fruit(colour), scale=.9), sprite("iceframe2", 35),
                 label(-10, 11, str(hits), 11, "#fff"), label(11, 11, str(seconds), 11, "#000")])


def soldier(*straps):
    """Stands on its cell and the two below; each has the given number of straps left."""
    return join([at(0, CELL, sprite("nutcracker", 36, 107)),
                 [at(0, part * CELL - 15 + 9 * strap, sprite("lubid2", 39, 8))
                  for part, left in enumerate(straps) for strap in range(left)]])


BOMB = sprite("candyz", 37)
CARROT = sprite("ing", 37)
CRATE = sprite("twirl2", 36, 34)
FLOWER = sprite("icing3", 48)
KEYHOLE = sprite("keyhole", 34)
ORB = sprite("orb", 31) + group(sprite("orb2", 27), sprite("orbbubble", 34), opacity=.3)
ANGEL = clipped(box(-20, -20, 40, 40), at(60, 0, sprite("angelsprite", 160, 40)))
