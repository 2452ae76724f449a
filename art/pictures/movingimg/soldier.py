"""The toy soldier, three cells tall, and the straps that hold him. Three units a point."""

import math

from kit.paint import gloss, glow, linear, shadow_of, shadowed, solid, tube
from kit.palette import BLUSH, COAL, GOLD, INK, RED, WHITE, Tone
from kit.picture import Picture, sheet
from kit.pookle import eye
from kit.svg import at, box, join, line, mirrored, oval, path, rect, star

from .hazards import ROPE

SKIN = Tone("#fff0dc", "#ffd2a6", "#eca070", "#8a4a28")
ROYAL = Tone("#7ab0ff", "#2c62d4", "#1a3890", "#101e54")


def turned(outline, tone, *markings):
    """A part from the lathe: lit along its left side."""
    fill = linear((0, tone.base), (.22, tone.light), (.5, tone.base), (1, tone.dark), end=(1, 0))
    return solid(outline, tone, *markings, fill=fill, edge=2.2, depth=3)


def head():
    """The eyes and the moustache lie in the gaps between the straps."""
    hat = "M-33 20Q0 10 33 20L30 70Q0 62-30 70Z"
    moustache = solid("M0 106C8 100 16 108 27 103C26 116 8 117 0 110Z", WHITE, edge=1.5, depth=2)
    return join([
        mirrored(solid("M26 66C44 72 46 108 34 118L22 110Z", WHITE, edge=2, depth=4)),
        solid(box(-30, 58, 60, 70, 25), SKIN, mirrored(glow(20, 101, 12, BLUSH)), edge=2.2),
        eye(-13, 86, 8.5, 9.5, (.3, 0)), eye(13, 86, 8.5, 9.5, (-.3, 0)),
        path("M-9 112H9Q8 123 0 123Q-8 123-9 112Z", "#7a1230"), rect(-6, 112, 12, 5, "#fff", 1),
        mirrored(moustache), solid(oval(0, 100, 5.5), SKIN._replace(base="#ff9c84"), edge=1.3,
                                   depth=2),
        turned(hat, ROYAL, line("M-34 22Q0 12 34 22M-32 62Q0 54 32 62", GOLD.base, 7)),
        solid("M-33 68Q0 58 33 68Q0 78-33 68Z", COAL, edge=1.8, depth=2),
        at(0, 38, solid(star(5, 15, 7.5, .15), GOLD, edge=1.5, depth=2)),
        solid(oval(0, 12, 9, 8.5), RED, edge=1.8, depth=3), gloss(-3, 9, 4, 2.4)])


def leg():
    """Hangs from the hip at the origin."""
    boot = "M-14 52H14V80C22 84 23 97 16 97H-14Z"
    return (turned(box(-13, 0, 26, 58, 4), WHITE, rect(7, 0, 4, 60, RED.base))
            + turned(boot, COAL, rect(-15, 52, 30, 7, GOLD.base))
            + line("M-7 65V86", "#fff", 3, opacity=.45))


def arm():
    """Hangs from the shoulder at the origin."""
    return join([solid(oval(0, 72, 9), WHITE, edge=2, depth=3),
                 turned(box(-9, 0, 18, 66, 7), RED, rect(-10, 53, 20, 13, ROYAL.base),
                        rect(-10, 51, 20, 4, GOLD.base)),
                 solid("M-12 8C-13-10 13-10 12 8Z", GOLD, edge=1.8, depth=2),
                 line("M-9 9v6M-3 9v7M3 9v7M9 9v6", GOLD.dark, 3)])


def coat():
    braid = [line(f"M-15 {y}H15", GOLD.base, 3.4)
             + mirrored(solid(oval(16, y, 3.6), GOLD, edge=1.1, depth=0)) for y in (146, 162, 178)]
    return join([
        turned("M-31 132Q0 122 31 132L27 196L34 226Q0 234-34 226L-27 196Z", RED,
               line("M-35 225Q0 233 35 225M0 200V232", GOLD.base, 5)), braid,
        turned(box(-29, 190, 58, 13, 3), COAL), solid(box(-9, 188, 18, 17, 4), GOLD, edge=1.5,
                                                      depth=2),
        rect(-4, 193, 8, 7, INK, 1.5), turned(box(-17, 122, 34, 12, 5), ROYAL)])


def soldier(stride=0):
    """`stride` runs from -1, left knee up, to 1, right knee up."""
    def limbs(side):
        lift = max(0, side * stride)
        swing = max(0, -side * stride)
        return (at(side * 15, 219 - 26 * lift, leg(), scale=(side * (1 + .1 * lift), 1),
                   turn=-side * 9 * lift),
                at(side * 39, 136, arm(), turn=-side * (2 + 24 * swing), scale=(1, 1 - .2 * swing)))

    legs, arms = zip(*map(limbs, (-1, 1)))
    return join([legs, coat(), arms, at(0, 125, at(0, -125, head()), turn=3 * stride)])


def marching(phase):
    stride = math.sin(phase)
    return at(0, 160 - 5 * abs(stride), at(0, -160, soldier(stride)), turn=-2 * stride)


def strap():
    """Four of them cross each cell, so it is slender: the soldier must show between them."""
    belt = tube("M5 11Q58 16 112 11", ROPE, 4.6, 1.3)
    stitches = line("M5 11Q58 16 112 11", ROPE.dark, 4.6, stroke_dasharray="1.4 4",
                    stroke_linecap="butt")
    knots = [solid(oval(x, 11, 3.8), ROPE, edge=1.3, depth=2) for x in (7, 110)]
    return shadowed(belt, stitches, knots, dx=0, dy=1.6, blur=.9)


def pictures():
    yield Picture("nutcracker.png", 36, 107, shadowed(soldier(), dx=1, dy=2, blur=1),
                  (-54, 0, 108, 321))
    yield sheet("nutcrackersheet.png", 56, 114, (marching(i * math.pi / 4) for i in range(8)),
                view=(-84, -12, 168, 342))
    yield Picture("nutshadow.png", 40, 100, shadow_of(soldier(), 4), (-66, -10, 132, 342),
                  density=2)
    yield Picture("lubid2.png", 45, 10, strap(), (0, 0, 117, 24))
