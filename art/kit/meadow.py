"""Plants and scenery. What grows stands on the origin and is about 100 units tall."""

import math
from random import Random

from .paint import blurred, gloss, inner_edge, linear, radial, solid, tube
from .palette import BARK, CREAM, GOLD, LEAF, PINK, RED, WHITE, Tone, mix
from .shapes import flower, leaf
from .svg import around, at, circle, clipped, ellipse, group, join, line, oval, path

GRASS = Tone("#c4f060", "#74cc34", "#35982c", "#1c6424")
DEEP_GRASS = Tone("#5cbc38", "#2f9630", "#176c2c", "#0e4a22")
BLOSSOM = Tone("#fff0f6", "#ffb4d4", "#f078b0", "#b8467e")
LILAC = Tone("#ecd8ff", "#bc8cf8", "#8c54dc", "#54289a")
SKY = Tone("#dcf6ff", "#7cccff", "#3c94ec", "#1c54a8")


def hazy(tone, amount, air="#c8f0e8"):
    """A tone as it looks from far away."""
    return Tone(*(mix(colour, air, amount) for colour in tone))


def ground_shadow(x, y, across, opacity=.4):
    shade = radial((0, "#0c5020", opacity), (.6, "#0c5020", opacity * .7), (1, "#0c5020", 0))
    return ellipse(x, y, across, across * .26, shade)


def blade(x, y, height, lean, tone=GRASS, width=None):
    half = (width or height * .2) / 2
    outline = (f"M{-half:.2f} 0Q{-half:.2f} {-height * .6:.2f} {lean:.2f} {-height:.2f}"
               f"Q{half + lean * .15:.2f} {-height * .5:.2f} {half:.2f} 0Z")
    return at(x, y, path(outline, linear(tone.light, tone.base, tone.dark)))


def tuft(tone=GRASS):
    blades = ((-16, 55, -38), (16, 60, 40), (-8, 84, -22), (9, 80, 22), (0, 100, 4))
    return join(blade(x, 0, height, lean, tone, 20) for x, height, lean in blades)


def daisy(tone=WHITE, heart=GOLD):
    """A flower head about the origin, with many slim petals."""
    petal = path("M0-8C-11-18-12-46 0-47C12-46 11-18 0-8Z",
                 linear(tone.light, tone.base, tone.dark),
                 stroke=mix(tone.dark, tone.line, .55), stroke_width=2)
    return join([around(5, petal, start=36), around(5, petal),
                 solid(oval(0, 0, 14), heart, edge=1.6, depth=4), gloss(-4, -6, 6, 3.5)])


def floret(colour, heart=GOLD.base):
    """A flower head too small for shading."""
    return around(5, circle(0, -27, 21, colour)) + circle(0, 0, 15, heart)


def stalk(head, bend=0):
    stem = f"M0 0Q{-bend * .3} -40 {bend} -72"
    return join([tube(stem, LEAF, 3, 1), at(0, -14, leaf(), scale=.3, turn=-52),
                 at(0, -26, leaf(), scale=.26, turn=56), at(bend, -76, head, scale=.5, turn=bend)])


def tulip(tone, bend=0):
    left = "M0 0C-20 0-22-22-16-38C-2-32 10-14 0 0Z"
    right = "M-2 0C20 2 22-22 16-38C0-32-12-12-2 0Z"
    cup = [solid("M-11-20Q-10-36 0-43Q10-36 11-20Z", tone, edge=1.1, depth=0, fill=tone.dark),
           solid(right, tone, edge=1.1, depth=3), solid(left, tone, edge=1.1, depth=3),
           gloss(-11, -21, 8, 2.6, turn=-88, opacity=.7)]
    spear = solid("M0 0C-16-10-24-34-24-56C-8-44 0-22 0 0Z", LEAF, edge=1, depth=2.5)
    return join([tube(f"M0 0Q0-30 {bend} -60", LEAF, 3.4, 1), spear,
                 at(0, 0, spear, scale=(-.9, .85)), at(bend, -58, cup, turn=bend)])


def lupin(tone):
    """A spike of many small blossoms."""
    buds = []
    for row in range(9):
        size, y = 3 + row * .42, -96 + row * 6.6
        for place in ((0,), (-.7, .7), (-1.3, 1.3, 0))[min(row, 2 - row % 2)]:
            buds.append(solid(oval(place * size, y, size), tone, edge=.7, depth=0))
    return join([tube("M0 0V-90", LEAF, 2.6, .9), at(0, -12, leaf(), scale=.28, turn=50),
                 at(0, -18, leaf(), scale=.26, turn=-48), buds])


def toadstool():
    spots = [ellipse(x, y, size, size * .78, "#fff8ec") for x, y, size in
             ((-26, -66, 9), (4, -82, 10), (30, -62, 9), (0, -55, 6), (-44, -48, 6))]
    return join([solid("M-14-46C-24-4-18 2 0 2C18 2 24-4 14-46Z", CREAM, depth=7),
                 solid("M-50-48C-46-108 46-108 50-48C50-32-50-32-50-48Z", RED, spots, depth=7),
                 gloss(-20, -78, 12, 5, opacity=.6)])


def scallops(across, down, lobes, seed):
    """The outline of a leafy or fluffy mass about the origin."""
    chance = Random(seed)
    angles = [(i + chance.uniform(-.22, .22)) * math.tau / lobes for i in range(lobes)]
    points = [(across * math.cos(angle), down * math.sin(angle)) for angle in angles]
    steps = []
    for start, end in zip(points, points[1:] + points[:1]):
        radius = math.dist(start, end) * .58
        steps.append(f"A{radius:.2f} {radius:.2f} 0 0 1 {end[0]:.2f} {end[1]:.2f}")
    return f"M{points[0][0]:.2f} {points[0][1]:.2f}{''.join(steps)}Z"


def foliage(x, y, across, down, tone, seed):
    """One rounded clump of leaves, dappled with light at its upper left."""
    chance = Random(seed)
    outline = scallops(across, down, 11, seed)
    dapples = []
    for _ in range(26):
        u, v = chance.uniform(-1, 1), chance.uniform(-1, 1)
        dapples.append(ellipse(u * across, v * down, across * .1, across * .055,
                               tone.light if u * .6 + v < .1 else tone.dark,
                               turn=chance.randint(-60, 20), opacity=.6))
    crown = at(-across * .2, -down * .32,
               path(scallops(across * .7, down * .6, 9, seed + 1), tone.light, opacity=.4))
    return at(x, y, line(outline, mix(tone.dark, tone.line, .55), 1.5),
              path(outline, radial((0, tone.light), (.45, tone.base), (1, tone.dark),
                                   centre=(.3, .15), radius=.95)),
              clipped(outline, crown, dapples),
              inner_edge(outline, tone.dark, -across * .08, -down * .2, down * .06, .7))


def bush(tone=LEAF, seed=1, bloom=None):
    chance = Random(seed)
    clumps = [foliage(0, -42, 38, 30, tone, seed), foliage(-36, -20, 28, 20, tone, seed + 2),
              foliage(36, -20, 28, 20, tone, seed + 4), foliage(0, -16, 28, 16, tone, seed + 6)]
    blooms = bloom and [at(x + chance.uniform(-5, 5), y + chance.uniform(-5, 5), floret(bloom),
                           scale=.12) for x, y in ((-44, -24), (-18, -50), (10, -60), (22, -38),
                                                   (46, -22), (-6, -22))]
    return join([ground_shadow(8, 2, 78), clumps, blooms])


def tree(tone=LEAF, seed=1, crop="", bark=BARK):
    """`crop` is a drawing that hangs all over the crown: a fruit or a blossom."""
    trunk = ("M-11 1Q-4-5-4-22Q-5-32-18-46L-13-49Q-4-42-1-36Q2-44 11-52L16-48Q5-34 5-22"
             "Q5-6 12 1Q5 2 2 0Q-3 3-11 1Z")
    clumps = ((0, -82, 24, 17), (-23, -68, 19, 15), (24, -69, 19, 15), (-25, -52, 16, 10),
              (25, -53, 16, 10), (0, -61, 21, 14))
    places = ((-12, -88), (9, -91), (-30, -72), (-8, -68), (15, -76), (33, -68), (-31, -52),
              (-15, -55), (8, -56), (27, -50))
    return join([
        ground_shadow(8, 1, 38),
        solid(trunk, bark, line("M-1-6Q1-14 0-24M-6-1Q-3-5-2-10", bark.line, .6, opacity=.5),
              edge=.7, depth=2.5),
        [foliage(*clump, tone, seed + 3 * i) for i, clump in enumerate(clumps)],
        [at(x, y, crop, turn=x * 7 % 40 - 20) for x, y in places]])


def cloud(seed=1):
    """About 100 units wide, with its underside on the origin."""
    chance = Random(seed)
    puffs = [(x + chance.uniform(-3, 3), y + chance.uniform(-1.5, 1.5), size)
             for x, y, size in ((-4, -24, 17), (17, -19, 14), (-23, -15, 13), (33, -9, 10),
                                (-38, -7, 8), (45, -5, 6), (14, -9, 11), (-22, -7, 9),
                                (-4, -9, 12))]
    outline = "".join(oval(*puff) for puff in puffs) + oval(3, -4, 44, 5)
    lights = blurred(.9, [circle(x - 1.5, y - 2.5, size * .92, radial(
        (0, "#fff"), (.6, "#fff"), (1, "#e4f2ff"), centre=(.4, .2), radius=.8))
        for x, y, size in puffs])
    return group(path(outline, linear("#ffffff", "#e0f0ff", "#c0dcfa")), clipped(outline, lights),
                 inner_edge(outline, "#b4d2f8", -1, -4, 2, .8))


def sprig(tone=PINK, second=WHITE):
    """A posy about the origin that trails to the right and downwards, for a panel's corner."""
    leaves = ((8, 0, .56, 88), (4, -2, .42, 58), (0, 8, .56, 182), (-2, 4, .4, 208),
              (-2, -2, .24, -45))
    return join([[at(x, y, leaf(), scale=size, turn=turn) for x, y, size, turn in leaves],
                 at(30, 2, daisy(second), scale=.32), at(0, 29, flower(SKY, petals=5), scale=.25),
                 at(2, 2, flower(tone, petals=5), scale=.5, turn=12)])
