"""Things of the meadow that many pictures show. Each fills about 100 units around the origin."""

from .paint import ball, gloss, linear, radial, solid
from .palette import GOLD, LEAF, WHITE, mix
from .svg import around, at, circle, join, line, oval, path, polar, star

EGG = "M0-45C20-45 36-14 36 9C36 32 20 45 0 45C-20 45-36 32-36 9C-36-14-20-45 0-45Z"
PETAL = "M0-6C-12-12-20-24-17-35C-14-48 14-48 17-35C20-24 12-12 0-6Z"


def leaf(tone=LEAF, edge=4):
    """Unlike the rest it grows from the origin, 100 units straight up."""
    blade = "M0 0C-36-14-38-62 4-100C34-66 38-16 0 0Z"
    veins = "M0-4Q-3-44 3-82M-1-24L-16-42M-1-24L15-40M-1-46L-12-61M-1-46L12-60"
    return solid(blade, tone, path("M0 0Q-3-44 4-100H50V0Z", tone.dark, opacity=.35),
                 line(veins, tone.light, 3.4, opacity=.75), edge=edge, depth=7)


def flower(tone=WHITE, heart=GOLD, petals=6, edge=2.2):
    fill = linear((0, tone.light), (.5, tone.base), (1, tone.dark))
    petal = solid(PETAL, tone, line("M0-16V-31", tone.dark, 2, opacity=.5),
                  edge=edge, depth=3, fill=fill)
    pollen = (circle(*polar(8, angle), 1.3, heart.dark) for angle in range(60, 300, 45))
    return join([around(petals, at(0, 0, petal, scale=(min(1, 5.6 / petals), 1))),
                 solid(oval(0, 0, 14), heart, *pollen, edge=edge, depth=4), gloss(-4, -6, 6, 3.5)])


def egg(tone, *markings):
    """A painted egg: a zigzag band and dots, unless other markings are given."""
    pale = mix(tone.light, "#ffffff", .7)
    zigzag = "M-42 0L-30 11L-20 2L-10 14L0 4L10 14L20 2L30 11L42 0"
    painted = markings or [
        line("M-36-18Q0-6 36-18M-40 25Q0 41 40 25", pale, 3.4),
        line(zigzag, tone.dark, 10, opacity=.45), line(zigzag, "#fff", 6.5),
        [circle(x, y, 3, pale) for x, y in ((-14, -25), (0, -23), (14, -25))]]
    return solid(EGG, tone, *painted, depth=8) + gloss(-14, -25, 13, 6.5, turn=-58)


def plump_star(tone=GOLD):
    facets = around(5, path("M0 0V-54L16-21Z", tone.dark, opacity=.28))
    return at(0, 3, solid(star(5, 52, 26, (.22, .1)), tone, facets, fill=ball(tone)),
              gloss(-9, -12, 11, 5.5))


def dew(x, y, radius):
    """A drop of water lying on something."""
    water = radial((0, "#fff", .05), (.7, "#fff", .2), (1, "#fff", .75), centre=(.4, .3), radius=.7)
    return (circle(x + radius * .15, y + radius * .25, radius, "#000", opacity=.14)
            + circle(x, y, radius, water)
            + circle(x - radius * .3, y - radius * .35, radius * .3, "#fff"))
