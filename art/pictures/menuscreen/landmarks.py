"""What the pookles have built in their meadow. Each stands on the origin."""

from kit.meadow import GRASS, floret, ground_shadow, tuft
from kit.paint import gloss, linear, slab, solid, tube
from kit.palette import BLUE, CREAM, GOLD, ORANGE, PINK, PURPLE, RED, TEAL, WOOD, YELLOW, Tone
from kit.shapes import egg
from kit.svg import around, at, box, circle, join, line, oval

ROOF = Tone("#ffa88c", "#f4604c", "#c8343c", "#80202c")
PICKET = Tone("#ffffff", "#fffaf0", "#e0d4c4", "#94846c")


def window(x, y, radius):
    return join([circle(x, y, radius, linear("#fff8b8", "#ffc848"), stroke=WOOD.dark,
                        stroke_width=2.4),
                 line(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}",
                      WOOD.dark, 1.4)])


def door(tone):
    return join([solid("M-11 0V-18A11 11 0 0 1 11-18V0Z", tone,
                       line("M-4 0V-30M4 0V-30", tone.dark, 1), edge=1.4, depth=2),
                 circle(6.5, -13, 1.8, GOLD.base)])


def cottage():
    """An egg with a tiled cap, 100 units tall."""
    shell = "M-30 0C-50-28-32-92 0-92C32-92 50-28 30 0Z"
    cap = "M-43-50C-36-76-18-100 0-100C18-100 36-76 43-50Q22-58 0-57Q-22-58-43-50Z"
    tiles = [line(f"M{-50 + row % 2 * 5} {-88 + row * 10}" + "q5 7 10 0" * 10, ROOF.dark, 1.3)
             for row in range(3)]
    return join([
        ground_shadow(8, 0, 56), solid(box(17, -98, 11, 26, 2), PICKET, edge=1.2, depth=2),
        solid(shell, CREAM, edge=1.3, depth=8), solid(cap, ROOF, tiles, edge=1.3, depth=4),
        gloss(-15, -84, 10, 3.4, turn=-50, opacity=.6), door(TEAL), window(-22, -34, 6.5),
        window(22, -34, 6.5), [at(x, 2, tuft(), scale=.16) for x in (-32, -22, 24, 33)],
        [at(x, y, floret(PINK.base), scale=.07) for x, y in ((-33, -10), (-22, -7), (29, -9))]])


def windmill():
    slats = line("M0-21H14M0-29H14M0-38H14", PICKET.dark, 1)
    sail = line("M0 0V-46", WOOD.dark, 2) + solid("M1-12H11L13-46H1Z", PICKET, slats, edge=.9,
                                                  depth=0)
    return join([solid("M-19 0L-11-58H11L19 0Q0 4-19 0Z", CREAM, edge=1.1, depth=6),
                 at(0, 1, door(WOOD), scale=.5),
                 solid("M-15-56Q-10-76 0-78Q10-76 15-56Z", ROOF, edge=1.1, depth=3),
                 at(0, -58, around(4, sail, start=28), circle(0, 0, 3.4, WOOD.dark))])


def fence(posts):
    """A picket fence through (x, y, scale) of each post's foot."""
    rails = ["M" + "L".join(f"{x} {y - height * size:.1f}" for x, y, size in posts)
             for height in (7, 17)]
    picket = solid("M-3.4 0V-22L0-27L3.4-22V0Z", PICKET, edge=.6, depth=1.4)
    return join([[ground_shadow(x + 3, y, 9 * size, .3) for x, y, size in posts],
                 [line(rail, PICKET.line, 3.6) + line(rail, PICKET.dark, 2.5) for rail in rails],
                 [at(x, y, picket, at(1, 1.5, tuft(GRASS), scale=.07), scale=size)
                  for x, y, size in posts]])


def hidden_egg(tone, turn):
    """An egg in a tuft of grass, 100 units tall."""
    return join([ground_shadow(10, 0, 62), at(-22, 0, tuft(), scale=.8),
                 at(0, -42, egg(tone), turn=turn), at(-26, 6, tuft(), scale=.42),
                 at(24, 7, tuft(), scale=.5)])


def basket():
    bowl = "M-46-42H46Q44-4 28 0H-28Q-44-4-46-42Z"
    weave = [line(f"M{x + row % 2 * 8} {-33 + row * 9}q5 2 10 0", colour, width)
             for colour, width in ((WOOD.dark, 8), (WOOD.light, 5))
             for row in range(4) for x in range(-54, 50, 16)]
    eggs = ((-10, -62, YELLOW, -8), (14, -60, PURPLE, 14), (-26, -50, BLUE, -22),
            (28, -48, ORANGE, 24), (1, -47, RED, 4))
    loop = solid("M0 0C-24-20-28 14 0 0C24-20 28 14 0 0Z", PINK, edge=1.6, depth=2)
    return join([ground_shadow(8, 0, 66), tube("M-41-42C-44-122 44-122 41-42", WOOD, 6, 1.6),
                 [at(x, y, egg(tone), scale=.4, turn=turn) for x, y, tone, turn in eggs],
                 solid(bowl, WOOD, weave, edge=1.6, depth=6),
                 solid(box(-50, -45, 100, 9, 4.5), WOOD, edge=1.6, depth=2, fill=slab(WOOD)),
                 at(-24, -94, loop, solid(oval(0, 0, 4.5), PINK, edge=1.6, depth=0), turn=-35)])
