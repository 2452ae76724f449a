"""The chick, which hatches a little further with each hit and leaves as an angel."""

from kit.paint import gloss, glow, shadow_of, solid, tube
from kit.palette import BARK, BLUSH, GOLD, INK, ORANGE, WHITE, Tone
from kit.picture import CENTRED, Picture, sheet
from kit.pookle import eye
from kit.shapes import EGG
from kit.svg import at, circle, ellipse, join, line, mirrored, oval, path

from .pieces import TILE, standing

DOWN = Tone("#fffcc8", "#ffe24a", "#f5ae1c", "#94580a")
STRAW = Tone("#ffeaa8", "#e8b050", "#b87828", "#6a3c12")
SHELL = Tone("#ffffff", "#f2fbf6", "#a8d2d0", "#3f6e78")

LOWER_SHELL = "M-35 8L-25 16L-15 6L-4 17L7 6L17 16L27 6L35 11C35 32 20 44 0 44C-20 44-36 32-35 8Z"
UPPER_SHELL = "M-30-14C-24-32-13-44 0-44C13-44 24-32 30-14L21-20L12-11L2-20L-9-11L-19-20Z"


def shell(outline):
    speckles = [ellipse(x, y, r, r * .75, "#7cb8bc", turn=x * 7, opacity=.8) for x, y, r in (
        (12, -30, 3), (19, -22, 1.8), (4, -36, 1.5), (24, 3, 2.6), (-22, 22, 3), (14, 24, 2.2),
        (-27, 2, 2), (-6, 25, 1.6))]
    return solid(outline, SHELL, speckles, depth=6, edge=2.3)


def nest():
    bowl = "M-42 21Q0 36 42 21C47 36 30 46 0 46C-30 46-47 36-42 21Z"
    straws = [tube(f"M{x - 8} {y + 9}Q{x - 3} {y + 1} {x + 8} {y}", STRAW, 5, 1.2)
              for x, y in ((-22, 33), (-8, 35), (6, 35), (20, 33), (-33, 21), (-22, 25), (-10, 27),
                           (2, 27), (14, 26), (25, 24), (35, 20))]
    stray = tube("M-38 27L-46 20M-39 32L-47 33M39 29L47 29", STRAW, 2, 1.1)
    return join([stray, solid(bowl, BARK, depth=4, edge=2.2), straws])


def beak(gaping):
    lower = solid("M-6 1Q0 15 6 1Z", ORANGE, ellipse(0, 3, 4, 4, "#a01c28"), edge=1.4, depth=0)
    return (lower if gaping else "") + solid("M-8 0Q0-8 8 0Q0 7-8 0Z", ORANGE, edge=1.4, depth=2)


def chick(wing_turn=None, happy=False, crest=True):
    """Head and body are one ball of down. Wings show when they have an angle."""
    wing = solid("M0-7C10-12 22-10 25-6C23-3 21-2 19-2C20 2 16 4 13 3C12 8 4 9 0 7Z", DOWN,
                 edge=2, depth=3)
    tuft = solid("M-6-28C-14-36-10-42-4-36C-5-46 5-47 4-37C11-43 15-35 6-28Z", DOWN, edge=2,
                 depth=2)
    eyes = (mirrored(line("M7-6Q13-15 19-6", INK, 3)) if happy
            else [eye(x, -8, 8.5, 10, (-x / 36, .1), DOWN.line) for x in (-12, 12)])
    return join([
        wing_turn is not None and mirrored(at(24, 10, wing, turn=wing_turn)), crest and tuft,
        solid(oval(0, 1, 31, 32), DOWN, mirrored(glow(21, 5, 9, BLUSH, .9)), edge=2.3),
        gloss(-14, -22, 8, 3.4), eyes, at(0, 4, beak(wing_turn is not None))])


def cracked():
    """Four hits left: only a pair of eyes looks out."""
    gap = "M-24-8L-16-17L-7-12L1-19L9-12L18-17L24-7L19 4L9 1L1 7L-8 1L-18 5Z"
    return join([shell(EGG), gloss(-12, -30, 10, 5, turn=-50),
                 line("M24-7L30-10M-24-8L-30-4M1-19L4-26L0-31M1 7L-2 14", SHELL.line, 1.8),
                 path(gap, "#3a2438", stroke=SHELL.line, stroke_width=1.6),
                 eye(-9, -6, 6.5, 7, (.4, 0)), eye(9, -6, 6.5, 7, (.4, 0)), nest()])


def peeking():
    cap = at(3, -10, shell(UPPER_SHELL), gloss(-10, -32, 9, 4), scale=(1, .82), turn=-9)
    return join([at(0, 0, chick(crest=False)), at(0, 1, shell(LOWER_SHELL)), cap, nest()])


def half_out():
    cup = at(0, -2, shell(LOWER_SHELL), scale=(1.04, 1))
    return join([at(0, -10, chick(), scale=.86), cup, nest()])


def hatched():
    return join([at(0, -2, chick(wing_turn=-36), scale=1.02), nest()])


def angel(lift):
    plumes = ("M0 4C2-12 16-24 32-24C34-18 31-14 27-12C31-8 27-2 21-2C23 3 17 7 12 5"
              "C10 10 3 9 0 4Z")
    wing = solid(plumes, WHITE, line("M6 0Q14-10 27-12M8 3Q14-2 21-2", WHITE.dark, 1.5),
                 edge=1.8, depth=3)
    feet = mirrored(tube("M8 28V38M8 35L4 39M8 35L12 39", ORANGE, 2.4, 1.1))
    halo = glow(0, -38, 15, GOLD.light) + tube(oval(0, -37, 14, 4), GOLD, 3, 1.2)
    return at(0, 1 + lift * .05, mirrored(at(14, 8, wing, turn=12 - lift, scale=.85)), feet,
              at(0, 7, chick(happy=True), scale=.76), halo, circle(-8, -40, 1.2, "#fff"))


def pictures():
    for hits, stage in ((4, cracked), (3, peeking), (2, half_out), (1, hatched)):
        yield Picture(f"worm{hits}.png", TILE, TILE, standing(stage(), scale=.97), CENTRED,
                      density=5)
    # The angel grows to several times its size as it rises.
    yield sheet("angelsprite.png", 35, 35, map(angel, (30, 0, -38, -6)), density=6)
    yield Picture("scarabshadow.png", 42, 42, shadow_of(angel(0), 2.5), (-60, -60, 120, 120))
