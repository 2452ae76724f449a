"""What grows or stands in the way: the carrot, the crate and the flowers."""

from kit.paint import gloss, linear, slab, solid
from kit.palette import (BARK, GOLD, LEAF, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, WOOD, YELLOW,
                         Tone)
from kit.picture import CENTRED, Picture
from kit.shapes import flower, leaf
from kit.svg import around, at, box, circle, join, line, oval, polar, rect

from .pieces import PIECE, TILE, standing

CARROT = Tone("#ffb85c", "#ff7a14", "#d8480a", "#7e2604")
LILAC = Tone("#f0dcff", "#bf8cf5", "#8a4cd8", "#48208a")

PETALS = {
    "round": "M0-4C-14-10-25-22-21-35C-17-47-5-47 0-43C5-47 17-47 21-35C25-22 14-10 0-4Z",
    "slim": "M0-6C-7-14-10-28-8-39C-6-48 6-48 8-39C10-28 7-14 0-6Z",
    "pointed": "M0-4C-16-14-17-34 0-48C17-34 16-14 0-4Z",
}


def carrot():
    root = ("M0-27C14-27 22-22 21-10C19 12 10 38 3 52Q0 56-3 52C-10 38-19 12-21-10"
            "C-22-22-14-27 0-27Z")
    rings = "M-21-6Q-13-2-6-4M20 3Q12 7 5 5M-15 17Q-9 20-3 18M12 28Q7 31 2 29"
    greens = [at(0, -23, leaf(edge=6.5), scale=size, turn=turn)
              for turn, size in ((-44, .32), (42, .32), (0, .36))]
    return at(-1, 1, greens,
              solid(root, CARROT, at(0, 1.6, line(rings, CARROT.light, 2)),
                    line(rings, CARROT.line, 2, opacity=.65), depth=6),
              gloss(-10, -15, 8, 4.5), line("M-12 1L-10 11", "#fff", 3, opacity=.55), turn=38)


def plank(x, y, width, height):
    grain = (f"M{x + 6} {y + height * .35}q{width * .2} -2 {width * .45} 0"
             f"M{x + width * .4} {y + height * .7}q{width * .2} 2 {width * .5} 0")
    return solid(box(x, y, width, height, 3), WOOD, line(grain, WOOD.dark, 1.2, opacity=.7),
                 fill=slab(WOOD), edge=1.8, depth=2.5)


def crate():
    slats = [rect(-44, y, 88, 19, linear(WOOD.dark, BARK.base), stroke=BARK.line, stroke_width=1.8)
             for y in (-38, -19, 0, 19)]
    nail = (circle(0, 0, 3.2, STEEL.line) + circle(-.2, -.3, 2.3, STEEL.base)
            + circle(-.8, -1, .9, "#fff"))
    return join([
        slats, at(2, 4, rect(-52, -8, 104, 16, BARK.line, opacity=.5), turn=-42),
        at(0, 0, plank(-52, -8, 104, 16), turn=-42),
        [at(x, 0, plank(-44, -8, 88, 16), turn=90) for x in (-40, 40)],
        plank(-49, -46, 98, 17), plank(-49, 29, 98, 17),
        [at(x, y, nail) for x in (-40, 40) for y in (-37.5, 37.5)]])


def whorl(kind, tone, count, scale=1, start=0):
    fill = linear((0, tone.light), (.45, tone.base), (1, tone.dark))
    petal = solid(PETALS[kind], tone, line("M0-14V-32", tone.dark, 1.6, opacity=.5), fill=fill,
                  edge=1.7 / scale, depth=3)
    return at(0, 0, around(count, petal, start=start), scale=scale)


def heart(tone, radius):
    seeds = [circle(*polar(radius * .21 * i ** .5, 137.5 * i), 1.2, tone.light, opacity=.8)
             for i in range(1, 17)]
    return (solid(oval(0, 0, radius), tone, seeds, edge=1.8, depth=4)
            + gloss(-radius * .3, -radius * .42, radius * .45, radius * .26, opacity=.7))


def stamens(tone):
    stamen = line("M0 0V-18", tone.light, 1.6) + circle(0, -19, 2.6, tone.base, stroke=tone.line,
                                                       stroke_width=.8)
    return around(10, stamen) + heart(tone, 9)


def rose():
    return join([whorl("round", RED, 6), whorl("round", RED, 5, .72, 30),
                 whorl("round", RED, 4, .46, 10), solid(oval(0, 0, 10), RED, edge=1.6, depth=3),
                 line("M0 1C-4 0-2-5 2-4C8-2 5 6-1 6", RED.line, 1.7)])


def blooms():
    """In the order of their numbers, which the petals that they burst into depend on."""
    return [
        whorl("round", PINK, 5) + stamens(GOLD),
        whorl("pointed", PURPLE, 6) + whorl("pointed", LILAC, 6, .72, 30) + heart(GOLD, 10),
        whorl("slim", WHITE, 12) + heart(GOLD, 15),
        whorl("pointed", WHITE, 3, start=60) + whorl("pointed", WHITE, 3) + stamens(ORANGE),
        whorl("slim", GOLD, 11, start=16) + whorl("slim", YELLOW, 11, .88) + heart(BARK, 18),
        rose(),
        whorl("round", LILAC, 5) + whorl("round", PURPLE, 5, .55) + heart(YELLOW, 9),
        whorl("slim", RED, 12) + whorl("slim", PINK, 10, .55, 18) + heart(GOLD, 11),
    ]


def bedded(bloom):
    """Leaves fill the cell's corners, which sets a flower apart from a fruit of its colour."""
    leaves = around(4, at(0, -12, leaf(LEAF, edge=3.6), scale=(.72, .5)), start=45)
    return leaves + at(0, 0, bloom, scale=.94)


def pictures():
    yield Picture("ing.png", PIECE + 5, PIECE + 5, standing(carrot(), scale=.93), CENTRED,
                  density=4)
    yield Picture("twirl2.png", TILE + 2, TILE, standing(crate()), (-53, -50, 106, 100))
    for number, bloom in enumerate(blooms(), 1):
        yield Picture(f"icing{number}.png", TILE + 14, TILE + 14,
                      standing(bedded(bloom), scale=.76), CENTRED)
    yield Picture("icing.png", TILE, TILE, standing(bedded(flower(PINK))), CENTRED)
