"""Bars and plates that carry one or two lines of text."""

from kit.meadow import SKY, daisy
from kit.paint import inner_edge, linear, shadowed, solid
from kit.palette import GOLD, PINK, WOOD, YELLOW, Tone
from kit.picture import Picture
from kit.shapes import flower, leaf
from kit.svg import at, box, clipped, join, line, path, rect

# The game shows these bars at 0.7 opacity, so they are stronger than they will look.
LIME = Tone("#e4ff8c", "#98e024", "#5cb414", "#24660c")
AQUA = Tone("#d8f8ff", "#74d8fc", "#34a8ec", "#0c549c")


def goal_box(lower, split):
    """Light above for the dark label and dark below for the white value."""
    inside = box(1.6, 1.3, 74.8, 22.4, 5)
    return join([
        path(box(.3, .1, 77.4, 24.8, 6.4), WOOD.line),
        path(inside, linear("#fffffa", "#ffe8b0", "#ffe8b0")),
        clipped(inside, rect(0, split, 78, 25 - split, linear(*lower)),
                rect(0, split, 78, .5, "#000", opacity=.25)),
        line(inside, linear("#ffe49c", GOLD.base, GOLD.dark), 1.1)])


def push_bar(width, height, tone, radius):
    """Drawn upside down, because the game turns it by 180 degrees."""
    face = box(1.2, 1.2, width - 2.4, height - 4.4, radius)
    shine = rect(radius * .5, 2.6, width - radius, height * .36,
                 linear((0, "#fff", .85), (1, "#fff", .15)), radius * .7)
    bar = [solid(box(1.2, 3, width - 2.4, height - 4.2, radius), tone, edge=1.1, depth=0,
                 fill=tone.dark),
           line(face, tone.line, 2.2),
           path(box(1.2, 3, width - 2.4, height - 4.2, radius), tone.dark),
           solid(face, tone, shine, edge=0, depth=1.5,
                 fill=linear(tone.light, tone.base, tone.base))]
    return at(width, height, bar, turn=180)


def inset():
    groove = box(1, 1, 238, 23.5, 11.75)
    sprouts = [at(0, 0, leaf(), scale=.1, turn=turn) for turn in (62, 118)]
    end = join([sprouts, at(0, 0, daisy(), scale=.14)])
    return join([at(0, 1.1, path(groove, "#fff")),
                 path(groove, linear("#ffc838", "#ffe47c"), stroke="#c07c14", stroke_width=1),
                 inner_edge(groove, "#a85808", .4, 1.8, 1.1, .7),
                 at(12, 13, end), at(228, 13, end, scale=(-1, 1))])


def bonus_bar():
    """White and grey, to be tinted."""
    bar = box(1, 1, 258, 23, 11.5)
    stripes = [path(f"M{x} 25l12-25h9l-12 25Z", "#fff", opacity=.4) for x in range(-6, 260, 18)]
    return solid(bar, Tone("#ffffff", "#f0f0f0", "#c0c0c0", "#787878"), stripes,
                 rect(8, 2.6, 244, 7, "#fff", 3.5, opacity=.8), edge=.9, depth=2,
                 fill=linear("#fafafa", "#e4e4e4"))


def garland():
    """A rail wound with leaves and flowers; it edges the caption banner either way up."""
    heads = (daisy(), flower(PINK, petals=5, edge=4), flower(YELLOW, PINK, 5, 4),
             flower(SKY, petals=5, edge=4))
    rail = solid(box(.8, 2.6, 318.4, 4.8, 2.4), WOOD, edge=.7, depth=1,
                 fill=linear(WOOD.light, WOOD.base, WOOD.dark))
    bunches = [at(16 + 32 * i, 5, [at(0, 0, leaf(edge=6), scale=(.085, .135), turn=turn)
                                   for turn in (80, 260)], at(0, 0, heads[i % 4], scale=.098))
               for i in range(10)]
    return rail + shadowed(bunches, dx=.1, dy=.3, blur=.2)


def pictures():
    yield Picture("hudbox3.png", 78, 25, goal_box(("#0c5c80", "#1488a8"), 11.4))
    yield Picture("hudbox2.png", 78, 25, goal_box(("#1c6420", "#35902c"), 12.6))
    # Shown from 50 to 230 points wide: small corners stand the stretching.
    yield Picture("button1.png", 130, 28, push_bar(130, 28, LIME, 7))
    yield Picture("button2.png", 230, 22, push_bar(230, 22, AQUA, 8.8))
    yield Picture("indent.png", 240, 26, inset())
    yield Picture("bonuspanel.png", 260, 25, bonus_bar())
    yield Picture("dropbar.png", 320, 10, garland())
