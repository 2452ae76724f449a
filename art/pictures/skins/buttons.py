"""Round buttons: a sweet in a cream ring, with a white symbol on it."""

from kit.lettering import caption
from kit.paint import gloss, inner_edge, linear, radial, shadowed, slab, solid
from kit.palette import (BLUE, GREEN, LEAF, ORANGE, PINK, PURPLE, RED, TEAL, WOOD, YELLOW,
                         Tone)
from kit.picture import CENTRED, Picture
from kit.shapes import flower, leaf
from kit.svg import around, at, box, circle, join, line, oval, path, rect

from . import symbols

RING = Tone("#ffffff", "#fff0c8", "#e8b868", WOOD.line)
ASLEEP = Tone("#d0d4e4", "#949cb8", "#687090", "#383c58")
BERRY = Tone("#ffb0d4", "#f8589c", "#cc2c78", PINK.line)
VIOLET = Tone("#dca8ff", "#a454f0", "#7028c4", PURPLE.line)
GO = Tone("#c8f860", "#5cc81e", "#259018", LEAF.line)

# Name, largest shown size, colour, symbol.
ROUND_BUTTONS = (
    ("homebtn", 60, ORANGE, symbols.house),
    ("homebtn2", 60, GO, symbols.back),
    ("rightarrow", 60, GO, symbols.plain(symbols.ARROW)),
    ("btnnext", 45, GO, symbols.plain(symbols.SKIP)),
    ("btnlevel", 45, VIOLET, symbols.pips),
    ("btnrestart", 45, TEAL, symbols.plain(symbols.TURN_AGAIN)),
    ("btnsettings", 45, ORANGE, symbols.gear),
    ("exit", 35, RED, symbols.plain(symbols.CROSS)),
    ("fblike", 50, BLUE, symbols.thumb),
    ("insta", 50, BERRY, symbols.camera),
    ("twit", 50, TEAL, symbols.speech),
    ("speakon", 45, GO, symbols.sound_on),
    ("speakoff", 45, ASLEEP, symbols.sound_off),
    ("lighton", 45, GO, symbols.light_on),
    ("lightoff", 45, ASLEEP, symbols.light_off),
)


def sweet(tone):
    """The glossy middle of a button, 38 units in radius."""
    fill = radial((0, tone.light), (.55, tone.base), (1, tone.dark), centre=(.56, .98), radius=.95)
    shine = "M-33-6C-33-44 30-44 32-10C14-18-14 0-33-6Z"
    return join([circle(0, 0, 38, fill, stroke=tone.line, stroke_width=2),
                 inner_edge(oval(0, 0, 37), tone.dark, 0, -2, 1.6, .9),
                 path(shine, linear((0, "#fff", .75), (1, "#fff", .1))),
                 gloss(-19, -25, 7, 3, turn=-38, opacity=1)])


def button(tone, symbol):
    ring = solid(oval(0, 0, 44.5), RING, edge=2.2, depth=3, fill=slab(RING))
    return at(-.4, -1.4, shadowed(ring, dx=.6, dy=2.2, blur=.9), sweet(tone),
              at(0, -.5, symbol(tone), scale=.98))


def play_button():
    """The one button that is a whole sunflower."""
    petal = "M-7-28C-13-37-7-45 0-47C7-45 13-37 7-28Z"
    outer = solid(petal, ORANGE, edge=1.2, depth=2, fill=slab(ORANGE))
    inner = solid(petal, YELLOW, line("M0-35V-41", YELLOW.dark, 1.2), edge=1.2, depth=2,
                  fill=slab(YELLOW))
    heart = [circle(0, 0, 43, slab(RING), stroke=RING.line, stroke_width=2), sweet(GO),
             at(1, 0, symbols.raised(symbols.PLAY, GO), scale=.95)]
    return at(0, -1, shadowed(around(12, outer, start=15), around(12, inner), dx=.5, dy=2, blur=.9),
              at(0, 0, heart, scale=.76))


def settings_bar():
    """The picture's top six points lie above the screen, so the bar keeps below them."""
    bar = box(2, 7, 141, 15.2, 7.6)
    return join([
        solid(bar, RING, edge=.9, depth=1.2, fill=slab(RING)),
        solid(box(3.8, 8.7, 137.4, 11.8, 5.9), ORANGE,
              rect(8, 9.4, 129, 4.4, "#fff", 2.2, opacity=.4),
              edge=.5, depth=0, fill=linear(ORANGE.dark, ORANGE.base, "#ffb84c")),
        at(48, 14.4, symbols.gear(ORANGE), scale=.28),
        at(81, 18, caption("Options", 11.5, ORANGE.line))])


def tick():
    stroke = "M-32 2L-12 22L26-24"
    return join([line(stroke, "#fff", 36), line(stroke, LEAF.line, 28),
                 line(stroke, slab(GO), 20), line("M-32-2L-12 17L24-26", GREEN.light, 4)])


def page_dots():
    """The page that is up is in bloom; the others are buds."""
    bloom = at(0, 0, leaf(), scale=.5, turn=135) + at(0, 0, flower(PINK, petals=5, edge=4),
                                                      scale=.9)
    bud = solid(oval(0, 0, 24), Tone("#fffaf0", "#d8ccb8", "#a89880", "#6c5840"), edge=4)
    yield Picture("dot.png", 20, 20, bloom, CENTRED)
    yield Picture("dot_gray.png", 20, 20, shadowed(bud) + gloss(-8, -10, 9, 5), CENTRED)


def pictures():
    for name, size, tone, symbol in ROUND_BUTTONS:
        yield Picture(f"{name}.png", size, size, button(tone, symbol), CENTRED)
    yield Picture("btnplay.png", 80, 80, play_button(), CENTRED)
    yield Picture("btnsettings2.png", 145, 25, settings_bar())
    yield Picture("checked.png", 20, 15, tick(), (-56, -43, 112, 84))
    yield from page_dots()
