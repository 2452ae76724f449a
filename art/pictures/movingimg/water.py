"""Drops of water."""

from kit.paint import gloss, glow, solid
from kit.palette import Tone
from kit.picture import CENTRED, Picture
from kit.svg import at

WATER = Tone("#f0fcff", "#8cdcff", "#3ca0ec", "#2a74c0")


def drop():
    outline = "M0-45C8-26 31-8 31 14C31 33 17 45 0 45C-17 45-31 33-31 14C-31-8-8-26 0-45Z"
    return solid(outline, WATER, glow(5, 26, 22, "#fff", .8)) + gloss(-13, 2, 15, 6, turn=-65)


def pictures():
    spray = (at(-14, 8, drop(), scale=.8, turn=-12) + at(28, -22, drop(), scale=.48, turn=14)
             + at(30, 28, drop(), scale=.34, turn=14))
    yield Picture("drop.png", 24, 24, drop(), CENTRED)
    yield Picture("waterdrops.png", 12, 12, spray, CENTRED, density=4)
