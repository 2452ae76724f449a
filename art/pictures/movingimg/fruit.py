"""The six fruits. Each has a silhouette of its own, so that colour is never the only clue."""

from typing import NamedTuple

from kit.paint import blurred, gloss, glow, inner_edge, radial, solid, tube
from kit.palette import BARK, BLUE, GREEN, LEAF, ORANGE, PURPLE, RED, YELLOW, Tone, mix
from kit.shapes import leaf
from kit.svg import at, circle, clipped, ellipse, join, line, oval, path, polar, polygon, star


class Fruit(NamedTuple):
    """A fruit in layers, so that stripes can go over its flesh and under its leaves and shine."""

    tone: Tone
    outline: str
    flesh: str
    top: str
    behind: str = ""

    def plain(self):
        return self.behind + self.flesh + self.top


def glint(x, y, radius=2.6):
    return circle(x, y, radius, "#fff", opacity=.9)


def orange():
    outline = oval(0, 4, 42, 40.5)
    pores = [at(x, y, circle(.5, .7, 1.7, ORANGE.light, opacity=.8),
                circle(0, 0, 1.5, ORANGE.dark))
             for x, y in ((22, 8), (29, 16), (19, 19), (25, 27), (12, 29), (31, 3), (2, 34),
                          (-25, 22), (-17, 29))]
    dimple = blurred(1.6, ellipse(3, -26, 12, 5.5, ORANGE.dark, opacity=.75))
    flesh = solid(outline, ORANGE, glow(6, 26, 26, "#ffc23c", .75), pores, dimple, depth=8)
    top = join([gloss(-19, -14, 17, 10, turn=-46), glint(-31, 7),
                at(3, -28, leaf(edge=6), scale=.4, turn=68),
                tube("M3-27Q2-35-2-40", BARK, 4.5)])
    return Fruit(ORANGE, outline, flesh, top)


def pear():
    outline = ("M14-36C26-32 26-21 23-10C21-2 35 7 32 23C29 40 11 47-8 44C-28 41-43 29-40 12"
               "C-37-5-17-7-10-17C-4-27 1-40 14-36Z")
    freckles = [circle(x, y, 1.4, GREEN.dark, opacity=.8)
                for x, y in ((14, 17), (19, 25), (10, 28), (2, 34), (20, 11))]
    flesh = solid(outline, GREEN, glow(-7, 20, 32, "#e2f848", .85), freckles, depth=8)
    top = join([gloss(-22, 6, 14, 7.5, turn=-40), gloss(5, -23, 9, 4.4, turn=-56),
                glint(-31, 21, 2.3), at(18, -37, leaf(edge=7), scale=.32, turn=118),
                tube("M14-32Q15-40 21-43", BARK, 4.5)])
    return Fruit(GREEN, outline, flesh, top)


def strawberry():
    outline = ("M0-29C14-36 41-34 41-8C41 14 20 38 7 44Q0 47-7 44C-20 38-41 14-41-8"
               "C-41-34-14-36 0-29Z")
    seed = (ellipse(0, .6, 3.2, 4.6, RED.dark, opacity=.75)
            + path("M0-3.4C2.6-1 2.6 3 0 3C-2.6 3-2.6-1 0-3.4Z", "#ffe98c"))
    seeds = [at(x, y, seed, turn=x * .5) for x, y in (
        (-9, 0), (10, -1), (28, -6), (-20, 13), (0, 15), (20, 12), (-10, 28), (10, 27), (0, 38))]
    crown = ("M0-35C-10-43-25-40-32-31C-26-31-23-30-20-28C-25-24-26-19-26-15C-18-15-12-18-8-22"
             "C-7-16-4-12 1-9C5-13 8-17 8-22C13-18 19-16 27-16C26-21 24-25 20-28"
             "C24-30 27-31 32-31C25-40 10-43 0-35Z")
    flesh = solid(outline, RED, glow(2, 18, 26, "#ff4a3c", .7), seeds,
                  at(1, 4, path(crown, RED.dark, opacity=.7)), depth=8)
    veins = line("M0-31V-17M-3-31L-18-21M3-31L18-21", LEAF.light, 1.6, opacity=.7)
    top = join([gloss(-28, -4, 12, 6, turn=-98), glint(-26, 14, 2),
                solid(crown, LEAF, veins, edge=2.2, depth=3), tube("M0-33Q0-40 4-43", LEAF, 5)])
    return Fruit(RED, outline, flesh, top)


def dewberry():
    outline = ("M2-44C12-28 40-14 40 11C40 32 22 44 0 44C-22 44-40 32-40 11"
               "C-40-14-12-28-2-44Q0-47 2-44Z")
    calyx = star(5, 13, 6.5, .26)
    frill = Tone("#e0faff", BLUE.light, BLUE.base, BLUE.dark)
    juice = [glow(0, 28, 28, "#5ce8ff", .9),
             at(10, 14, glow(1, 2, 19, BLUE.dark, .6), solid(calyx, frill, edge=1.4, depth=0),
                circle(0, 0, 3.4, BLUE.dark), scale=(1, .9), turn=14)]
    flesh = solid(outline, BLUE, juice, depth=8)
    top = gloss(-17, -6, 20, 8, turn=-52) + glint(-29, 17)
    return Fruit(BLUE, outline, flesh, top)


def starfruit():
    corners = [polar(30 if i % 2 else 53.5, 36 * i) for i in range(10)]
    outline = polygon(((x, y + 4) for x, y in corners), (.32, .14))
    ridges = [at(0, 4, path("M0 0V-56L19-26Z", YELLOW.dark, opacity=.36),
                 line("M0-20V-39", YELLOW.light, 2, opacity=.9),
                 path("M0-5C4-9 3-14 0-17C-3-14-4-9 0-5Z", "#c07808"), turn=72 * i)
              for i in range(5)]
    flesh = solid(outline, YELLOW, glow(0, 4, 26, "#fff690", .9), ridges, depth=5)
    top = gloss(-26, -7, 11, 4, turn=-6) + gloss(-5, -27, 10, 3.6, turn=-64)
    return Fruit(YELLOW, outline, flesh, top)


def grapes():
    berries = ((-5, 31, 14), (-22, 13, 15), (17, 19, 15), (-29, -11, 15), (29, -3, 15),
               (-10, -22, 15), (14, -19, 15), (-1, 2, 17))
    outline = "".join(oval(*berry) for berry in berries)
    skin = radial((0, PURPLE.light), (.5, PURPLE.base), (1, PURPLE.dark),
                  centre=(.36, .3), radius=.74)
    bounce = mix(PURPLE.light, "#ff7ae0", .5)
    flesh = line(outline, PURPLE.line, 5.2) + join(
        circle(x, y, r, skin, stroke=PURPLE.line, stroke_width=1.5)
        + inner_edge(oval(x, y, r - 1), bounce, -1.3, -2, .9, .7) for x, y, r in berries)
    top = join([[gloss(x - r * .32, y - r * .42, r * .42, r * .26) for x, y, r in berries],
                at(4, -33, leaf(edge=7), scale=.34, turn=-76)])
    return Fruit(PURPLE, outline, flesh, top, tube("M3-28Q4-40 13-44", BARK, 5))


FRUITS = {"a": orange(), "b": pear(), "c": strawberry(), "d": dewberry(), "e": starfruit(),
          "f": grapes()}


def stripes(outline, tone):
    """Upright bands that bulge with the body beneath."""
    bands = "M-5.5-52h11v104h-11Z" + "".join(
        f"M{10 * side}-52Q{25 * side} 2 {10 * side} 52H{18 * side}Q{39 * side} 2 {18 * side}-52Z"
        for side in (-1, 1))
    return (clipped(outline, line(bands, tone.dark, 2.6, opacity=.8), path(bands, "#fff"))
            + inner_edge(outline, tone.dark, -3, -5, 3, .5))
