"""The scrolling title backdrop: a still picture and four strips that repeat sideways."""

from random import Random

from kit.meadow import BLOSSOM, GRASS, blade, bush, cloud, daisy, hazy, stalk, tree, tulip
from kit.paint import glow, linear
from kit.palette import BARK, BLUE, LEAF, PINK, RED, YELLOW
from kit.picture import Picture
from kit.svg import at, join, line, masked, path, rect

from .flowerbed import bed
from .ground import strewn
from .landmarks import basket, cottage, fence, hidden_egg, windmill
from .sky import air, rainbow

WIDTH = 400
LAWN = "#6cc434"


def strip(name, height, scenery, hills=""):
    """Repeats the scenery past both ends, and lets its foot melt into what lies behind."""
    repeated = hills + join(at(shift, 0, scenery) for shift in (-WIDTH, 0, WIDTH))
    foot = rect(-10, 0, WIDTH + 20, height, linear((1 - 7 / height, "#fff"), (1, "#fff", 0)))
    return Picture(name, WIDTH, height, masked(foot, repeated), density=2)


def ridge(level, swells, height, top, bottom):
    """Hills that leave one end as they enter the other. A swell is (width, rise)."""
    crest = "".join(f"c{width * .2} 0 {width * .3} {-rise} {width / 2} {-rise}"
                    f"s{width * .3} {rise} {width / 2} {rise}" for width, rise in swells)
    skyline = f"M{-WIDTH} {level}{crest * 3}"
    # A plain stroke lights the crest: a blur would show where the picture ends.
    return (path(f"{skyline}V{height}H{-WIDTH}Z", linear(top, bottom))
            + at(0, .6, line(skyline, "#fbffd8", 1.2, opacity=.45)))


def mountains():
    clouds = at(70, 44, cloud(1), scale=.8) + at(270, 30, cloud(2), scale=.6)
    peaks = ridge(112, ((130, 44), (110, 26), (160, 54)), 168, "#74ace8", "#bcecdc")
    return strip("paralax4a.png", 179.5, clouds, peaks)


def far_hills():
    trees = join(at(x, y, tree(hazy(LEAF, .4), x, bark=hazy(BARK, .4)), scale=.17)
                 for x, y in ((60, 22), (78, 19), (200, 33), (310, 23), (330, 26)))
    return strip("paralax3a.png", 61, trees,
                 ridge(32, ((190, 20), (210, 16)), 61, "#a8e494", "#78cc64"))


def village():
    scenery = join([at(40, 96, tree(BLOSSOM, 2), scale=.7), at(116, 86, cottage(), scale=.42),
                    at(214, 100, tree(LEAF, 5), scale=.6), at(306, 88, windmill(), scale=.55),
                    at(156, 92, bush(seed=3, bloom="#fff"), scale=.2),
                    at(360, 98, bush(seed=6, bloom=PINK.light), scale=.24)])
    return strip("paralax2a.png", 115, scenery,
                 ridge(94, ((220, 14), (180, 10)), 115, "#b4ec54", LAWN))


def verge():
    chance = Random(3)
    plants = (tulip(RED, 4), stalk(daisy(), -5), tulip(YELLOW, -4), tulip(PINK, 3))
    return join([
        fence([(20 + 12 * i, 36, .8) for i in range(8)]),
        fence([(236 + 12 * i, 36, .8) for i in range(6)]),
        [at(x, 38, plants[i % 4], scale=chance.uniform(.24, .33))
         for i, x in enumerate((4, 122, 140, 160, 206, 222, 314, 332, 372, 388))],
        at(184, 36, hidden_egg(BLUE, 10), scale=.17), at(352, 36, hidden_egg(PINK, -8), scale=.16),
        [blade(x, 43, chance.uniform(9, 15), chance.uniform(-4, 4), GRASS._replace(dark=LAWN), 4)
         for x in range(0, WIDTH, 2)]])


def still():
    """In the screen's own points; the strips cover the horizon."""
    return join([at(-61.5, -45, air(443, 570, .52)), rainbow(160, 250, 190),
                 glow(160, 215, 140, "#fffce0", .9), at(40, 50, cloud(4)),
                 at(290, 24, cloud(5), scale=.8),
                 rect(-62, 256, 444, 270, linear((.08, LAWN), (.6, "#389c2c"))),
                 strewn(9, 330, 280, 410), at(60, 356, basket(), scale=.46),
                 at(262, 340, hidden_egg(YELLOW, 12), scale=.22), bed()])


def pictures():
    yield Picture("bg2.jpg", 443, 570, still(), (-61.5, -45, 443, 570), density=2)
    yield from (mountains(), far_hills(), village())
    yield strip("paralax1.png", 43, verge())
