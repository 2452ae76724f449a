"""The pieces that are matched by colour: plain, striped, wrapped, mystery, egg and colour bomb."""

from kit.paint import (gloss, glow, inner_edge, linear, outlined, radial, shadowed, slab, solid,
                       sparkle)
from kit.palette import GOLD, PIECE_TONES, mix
from kit.picture import CENTRED, Picture
from kit.shapes import egg, plump_star
from kit.svg import (around, at, box, circle, clipped, ellipse, join, line, mirrored, oval, path,
                     polar, rect, star)

from .fruit import FRUITS, stripes

PIECE, TILE = 32, 34
WRAPPER = box(-39, -39, 78, 78, 37)


def standing(*drawing, scale=.98):
    """A shadow lifts a piece off a light tile, and a pale rim off a dark one."""
    rimmed = outlined("#fff8e6", 1.3, *drawing, opacity=.5)
    return at(-.3, -.8, shadowed(rimmed, dx=1, dy=2.4, blur=1.1, colour="#4a2408", opacity=.42),
              scale=scale)


def striped(fruit):
    return fruit.behind + fruit.flesh + stripes(fruit.outline, fruit.tone) + fruit.top


def wrapper(tone):
    """A sweet's wrapper, twisted shut towards two corners."""
    fan = "M-8-32L-19-45Q-17-51-10-50Q-8-58 0-59Q8-58 10-50Q17-51 19-45L8-32Z"
    folds = line("M-4-38L-11-49M0-38V-56M4-38L11-49", "#fff", 2.2, opacity=.75)
    twist = solid(fan, tone, folds, depth=3, fill=slab(tone), edge=2.2)
    knot = solid(box(-10, -41, 20, 6, 3), GOLD, edge=1.8, depth=2)
    foil = radial((0, "#fff"), (.55, mix(tone.light, "#ffffff", .55)), (1, tone.light))
    beams = around(10, path("M0 0L-8-56H8Z", tone.base, opacity=.4))
    return join([around(2, at(0, -1, twist), start=45),
                 solid(WRAPPER, tone, beams, fill=foil, depth=3, edge=2.4),
                 line(box(-37, -37, 74, 74, 35), tone.base, 4.5),
                 around(2, at(0, -2, knot), start=45)])


def wrapped(tone, content):
    film = clipped(WRAPPER,
                   path("M-45 4L4-45H20L-45 20ZM-45 26L26-45H30L-45 30Z", "#fff", opacity=.3))
    return join([wrapper(tone), at(0, 0, content, scale=.7), film,
                 sparkle(-29, -29, 17), sparkle(30, 29, 13)])


def question_mark(tone):
    hook = "M-11-11C-11-26 13-26 13-11C13-2 1-2 1 7"
    return join([at(1, 2, line(hook, tone.line, 13, opacity=.35)),
                 line(hook, tone.line, 13), circle(1, 21, 7.4, tone.line),
                 line(hook, "#fff", 8.5), circle(1, 21, 5.2, "#fff")])


def mystery(tone, with_stripes=False):
    """A present with a question mark."""
    case = box(-35, -18, 70, 62, 9)
    dots = [circle(x, y, 3.4, tone.light, opacity=.7)
            for x, y in ((-25, 4), (25, 4), (-22, 20), (22, 20), (-25, 36), (25, 36))]
    bow = solid("M0-28C-6-46-30-50-27-36C-26-27-10-26 0-28Z", GOLD._replace(line=tone.line),
                ellipse(-14, -34, 7, 3, GOLD.dark, turn=25), edge=2.2, depth=3)
    return join([
        solid(case, tone, dots, rect(-40, -18, 80, 12, tone.line, opacity=.35), depth=6),
        with_stripes and stripes(case, tone),
        solid(box(-41, -29, 82, 18, 6), tone, rect(-7, -30, 14, 20, slab(GOLD)), depth=3,
              fill=slab(tone)),
        line("M-34-24H-16", "#fff", 3, opacity=.8), mirrored(bow),
        solid(oval(0, -31, 6.5), GOLD._replace(line=tone.line), edge=2, depth=2),
        at(-1, 17, question_mark(tone), scale=.86)])


def colour_bomb():
    """All six colours swirled into one gold-set marble."""
    (x, y), (bx, by) = polar(42, 61), polar(27, 18)
    ax, ay = polar(27, -42)
    blade = f"M0 0Q{ax:.1f} {ay:.1f} 0-42A42 42 0 0 1 {x:.1f} {y:.1f}Q{bx:.1f} {by:.1f} 0 0Z"
    swirl = [at(0, 0, path(blade, linear(tone.base, tone.base, tone.light)),
                line(f"M0 0Q{ax:.1f} {ay:.1f} 0-42", "#fff", 1.8), turn=60 * i)
             for i, tone in enumerate(PIECE_TONES[code] for code in "caebdf")]
    marble = oval(0, 0, 35)
    return join([
        solid(star(12, 48, 38, .22), GOLD, edge=2, depth=3), circle(0, 0, 37, GOLD.line),
        clipped(marble, swirl), inner_edge(marble, "#2a0a4c", -4, -7, 4, .6),
        glow(0, 0, 22, "#fff", .9), at(0, 0, plump_star(), scale=.3),
        gloss(-13, -20, 17, 8.5, opacity=.8), sparkle(30, -30, 15), sparkle(-33, 27, 10)])


def pictures():
    for code, fruit in FRUITS.items():
        tone = fruit.tone
        looks = {
            "": (PIECE, fruit.plain()),
            "1": (PIECE, striped(fruit)),
            "2": (PIECE, wrapped(tone, fruit.plain())),
            "m": (TILE, mystery(tone)),
            "m1": (PIECE, mystery(tone, with_stripes=True)),
            "m2": (TILE, wrapped(tone, mystery(tone))),
        }
        for mark, (size, drawing) in looks.items():
            yield Picture(f"candy{code}{mark}.png", size, size, standing(drawing), CENTRED)
        # Eggs swell on their way to the goal box, and the menus show them too.
        yield Picture(f"egg{code}.png", 50, 50, standing(egg(tone)), CENTRED)
    yield Picture("candyz.png", PIECE + 5, PIECE + 5, standing(colour_bomb(), scale=.96), CENTRED)
