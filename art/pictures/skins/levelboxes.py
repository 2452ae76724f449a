"""The boxes of the level grid and the egg paintings that lie faintly over the open ones."""

from kit.meadow import floret
from kit.paint import gloss, linear, radial, shadowed, slab, solid
from kit.palette import GOLD, LEAF, WOOD, Tone
from kit.picture import Picture
from kit.shapes import leaf
from kit.svg import at, box, circle, join, line, masked, path, rect, star

OPEN = Tone("#e0fc80", "#7cd428", "#3c9c18", LEAF.line)
SHUT = Tone("#f8dcac", "#e4b878", "#bc8848", "#7c5028")
BRASS = Tone("#fff4c8", "#f4c858", "#d0902c", "#70440c")
HEART = "M0 4C-7-1-4-6 0-2.5C4-6 7-1 0 4Z"


def block(tone, fill, *markings):
    """A thick tile; its face is centred three points above the picture's middle."""
    side = solid(box(2.5, 5, 48, 44.5, 11), tone, edge=1.2, depth=0, fill=tone.dark)
    face = box(2.5, 2.2, 48, 43, 11)
    return join([shadowed(line(face, tone.line, 2.4), side, dx=.4, dy=1.2, blur=.6, opacity=.35),
                 solid(face, tone, *markings, edge=0, depth=2.4, fill=fill)])


def open_box():
    fill = radial((0, "#ecffa0"), (.5, "#94e034"), (1, "#4cb41c"), centre=(.5, 1), radius=1)
    shine = path("M5 19V13Q5 4.6 14 4.6H39Q48 4.6 48 13V15Q26 13 5 19Z",
                 linear((0, "#fff", .65), (1, "#fff", .08)))
    return block(OPEN, fill, shine, gloss(10, 8.5, 4, 1.8, turn=-40, opacity=1))


def padlock():
    shackle = "M-6-3V-8A6 6 0 0 1 6-8V-3"
    return shadowed(
        line(shackle, "#58506c", 5.2), line(shackle, "#e4e8f4", 3),
        solid(box(-10, -4, 20, 16, 4.5), BRASS, edge=1.1, depth=2, fill=slab(BRASS)),
        circle(0, 2.4, 2.5, GOLD.line), path("M-1 3H1L1.7 8.4H-1.7Z", GOLD.line),
        gloss(-5.5, -1, 3, 1.3, turn=-15), dx=.5, dy=1.1, blur=.6)


def locked_box():
    seams = "M0 16.5H53M0 31H53"
    boards = [at(0, .8, line(seams, SHUT.light, .8)), line(seams, SHUT.dark, .9),
              line("M8 9H21M30 11H44M6 23H12M41 25H47M12 39H24M32 37H42", SHUT.dark, .6,
                   opacity=.55),
              [circle(x, y, 1.1, WOOD.dark) for x in (8.5, 44.5) for y in (8.5, 39)]]
    return join([block(SHUT, linear("#f2d09c", SHUT.base), boards),
                 at(19, 32, leaf(edge=6), scale=.11, turn=-72),
                 at(34, 32, leaf(edge=6), scale=.11, turn=72), at(26.5, 25, padlock())])


def scattered(motif):
    return join(at(x + row % 2 * 6, 4 + row * 9.6, motif) for row in range(4)
                for x in range(-2, 48, 12))


def banded(stroke, width):
    return join(at(0, y, line(stroke, "#fff", width)) for y in range(4, 40, 9))


def patterns():
    return (scattered(circle(0, 0, 3, "#fff")),
            banded("M-4 2" + "l5-4l5 4" * 5, 2.6),
            scattered(path(HEART, "#fff")),
            banded("M-4 0q3-4 6 0" + "t6 0" * 8, 2.6),
            scattered(path(star(5, 4.8, 2.3, .15), "#fff")),
            scattered(at(0, 0, floret("#fff", "#ffe040"), scale=.085)))


def pictures():
    yield Picture("tunlocked3.png", 53, 53, open_box())
    yield Picture("tlocked.png", 53, 53, locked_box())
    for number, pattern in enumerate(patterns(), 1):
        yield Picture(f"pat{number}.png", 43, 37, masked(rect(0, 0, 43, 37, "#fff", 8), pattern))
