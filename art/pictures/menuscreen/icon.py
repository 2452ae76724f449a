"""The application's icon: a pookle peering out of the meadow."""

from kit.meadow import GRASS, blade, daisy
from kit.paint import glow, inner_edge, linear, shadowed
from kit.palette import PINK, RED, YELLOW
from kit.picture import CENTRED, Picture
from kit.shapes import egg, flower
from kit.svg import around, at, box, clipped, join, line, path, rect

from .hoppers import SNOW, flopped_ear, head


def icon():
    tile = box(-47, -47, 94, 94, 21)
    scene = [
        rect(-50, -50, 100, 100, linear("#1c88ec", "#74d0fc", "#d8f6fc")),
        at(0, 10, around(12, path("M0 0L-11-90H11Z", "#fff", opacity=.18))),
        glow(0, 10, 50, "#fffce0", .8),
        path("M-50 26Q0 10 50 26V50H-50Z", linear(GRASS.light, GRASS.dark)),
        shadowed(at(0, 8, head(SNOW, flopped_ear(SNOW), (.1, 0)), scale=.72, turn=-4),
                 at(-32, 32, egg(RED), scale=.28, turn=-16),
                 at(32, 32, egg(YELLOW), scale=.28, turn=16), dx=.8, dy=1.5, blur=1),
        [blade(x, 50, 11 + x * 7 % 5, x * 5 % 9 - 4, GRASS, 6) for x in range(-48, 50, 3)],
        at(-18, 41, daisy(), scale=.13), at(19, 42, flower(PINK, petals=5), scale=.11)]
    return join([clipped(tile, scene), inner_edge(tile, "#fff", .8, 1.6, .6, .6),
                 line(tile, "#14508c", 1.6)])


def pictures():
    yield Picture("../icon.png", 256, 256, icon(), CENTRED, density=1)
