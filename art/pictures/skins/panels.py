"""The large panels: cream paper in a wooden frame, with flowers kept clear of the texts."""

from random import Random

from kit.meadow import GRASS, LILAC, daisy, floret, ground_shadow, sprig, tuft
from kit.paint import inner_edge, linear, radial, shadowed, solid
from kit.palette import BLUE, GOLD, ORANGE, PINK, PURPLE, WHITE, WOOD, YELLOW, Tone
from kit.picture import Picture
from kit.pookle import pookle
from kit.shapes import egg, flower, leaf
from kit.svg import at, box, circle, clipped, group, join, line, path, polar, polygon

PAPER = radial((0, "#fffdf2"), (.65, "#fff6dc"), (1, "#fdeabc"), centre=(.45, .35), radius=.8)
TIMBER = linear("#f0b468", WOOD.base, "#b8722e", end=(.35, 1))
SIGN = Tone("#fffef0", "#fff3b8", "#ffd870", "#b0741c")


def grain(x, y, width, height, thickness):
    """Broken lines that follow a frame around."""
    rings = ((.3, "46 9 14 22 70 12", WOOD.dark, .5), (.52, "22 30 60 8 9 40", WOOD.light, .7),
             (.74, "80 14 20 10 34 26", WOOD.dark, .45))
    return join(line(box(x + share * thickness, y + share * thickness,
                         width - 2 * share * thickness, height - 2 * share * thickness,
                         thickness * (2 - share)),
                     colour, .7, stroke_dasharray=dashes, opacity=opacity)
                for share, dashes, colour, opacity in rings)


def frame(x, y, width, height, thickness):
    outline = box(x, y, width, height, thickness * 2)
    wood = solid(outline, WOOD, grain(x, y, width, height, thickness), edge=1.3,
                 depth=thickness * .32, fill=TIMBER)
    return shadowed(wood, dx=.4, dy=1.4, blur=.7, opacity=.5)


def paper(x, y, width, height, radius, *prints):
    outline = box(x, y, width, height, radius)
    return join([at(.4, .7, line(outline, WOOD.light, 2.6)), line(outline, WOOD.line, 2),
                 path(outline, PAPER), clipped(outline, *prints),
                 inner_edge(outline, "#b87830", .8, 1.8, 1.6, .55)])


def wallpaper(width, height):
    """Florets so faint that any text reads over them."""
    return group([at(x + row % 2 * 22, 22 + row * 34, floret("#f4cc80", "#fffaf0"), scale=.13,
                     turn=x + row * 23)
                  for row in range(height // 34 + 1) for x in range(1, width, 44)], opacity=.15)


def printed_meadow(width, bottom, rise):
    """Pale hills along a panel's foot."""
    chance = Random(width + bottom)
    top = bottom - rise
    far = (f"M0 {top + 6}Q{width * .22} {top - 12} {width * .52} {top + 8}T{width} {top}"
           f"V{bottom}H0Z")
    near = (f"M0 {top + 22}Q{width * .3} {top + 28} {width * .56} {top + 17}T{width} {top + 19}"
            f"V{bottom}H0Z")
    pale = Tone("#c4e888", "#a8dc6c", "#9cd464", "")
    return join([
        path(far, linear("#e6f4b4", "#d4eea0")), path(near, linear("#cdec90", "#a4dc68")),
        [at(x + chance.uniform(-5, 5), bottom + 1, tuft(pale if x % 2 else GRASS),
            scale=chance.uniform(.07, .13)) for x in range(10, width, 9)],
        [at(x + chance.uniform(-8, 8), bottom - chance.uniform(5, rise - 24),
            floret(chance.choice(("#fff", "#fff", "#ffc0dc"))), scale=.055)
         for x in range(24, width - 14, 21)]])


def panel(width, height, rise, thickness=10, mural=""):
    """A frame three points inside the picture, so that flowers can grow over its edge."""
    inset = 3 + thickness
    inside = (inset, inset, width - 2 * inset, height - 2 * inset - 1)
    return frame(3, 3, width - 6, height - 7, thickness) + paper(
        *inside, thickness * 1.1, wallpaper(width, height), mural,
        printed_meadow(width, height - inset - 1, rise))


def posy(x, y, size, flip=(1, 1), tone=PINK):
    return shadowed(at(x, y, sprig(tone), scale=(size * flip[0], size * flip[1])),
                    dx=.4, dy=1, blur=.6)


def top_posies(width, size):
    """The lower corners stay bare: a row of buttons reaches into them."""
    margin = size * 25 + 1.5
    return posy(margin, margin, size) + posy(width - margin, margin, size, (-1, 1), LILAC)


def vine(x, top, bottom):
    """A climber that winds up one side of a frame."""
    turns = range(top, bottom, 30)
    stem = f"M{x} {top}" + "".join(f"q{7 if i % 2 else -7} 15 0 30" for i in range(len(turns)))
    leaves = [at(x + (2 if i % 2 else -2), y + 17, leaf(), scale=.12, turn=-24 if i % 2 else 20)
              for i, y in enumerate(turns)]
    blooms = [at(x, y + 30, daisy() if i % 2 else flower(PINK, petals=5, edge=4), scale=.115)
              for i, y in enumerate(turns[::2])]
    return shadowed(line(stem, GRASS.line, 2.4), line(stem, GRASS.base, 1.2), leaves, blooms,
                    dx=.3, dy=.7, blur=.4)


def sign(width, height):
    """The plate that carries a panel's title, hung across the top of its frame."""
    x, across = 34, width - 68
    plate = box(x + 4, 6, across - 8, height - 9, 12)
    stitches = line(box(x + 7.5, 9.5, across - 15, height - 16, 9), GOLD.dark, .8,
                    stroke_dasharray="3 3", opacity=.45)
    return join([frame(x, 2, across, height - 1, 8),
                 solid(plate, SIGN, stitches, edge=.9, depth=2,
                       fill=linear(SIGN.light, SIGN.base, "#ffe694"))])


def titled_panel(width, height, sign_height, rise):
    body = at(0, 12, panel(width, height - 12, rise))
    return join([body, vine(8, 60, height - 90), vine(width - 8, 90, height - 60),
                 sign(width, sign_height), posy(23, 22, .7),
                 posy(width - 23, 22, .7, (-1, 1), LILAC),
                 posy(14, height - 15, .5, (1, -1), YELLOW),
                 posy(width - 14, height - 15, .5, (-1, -1))])


def objectives_panel():
    """Pookles wait at the foot, beside the longest list and to either side of the button."""
    def sitting(x, y, size, drawing):
        return ground_shadow(x + 2, y, size * 48, .3) + at(x, y - size * 43, drawing, scale=size)

    return join([
        titled_panel(310, 450, 53, 76),
        sitting(258, 416, .68, pookle(PINK, (-.7, -.5), ears=(10, 26))),
        sitting(217, 426, .38, pookle(BLUE, (-.6, .1))),
        sitting(68, 427, .24, at(0, 0, egg(PURPLE), turn=-12)),
        sitting(88, 429, .2, at(0, 0, egg(ORANGE), turn=14)),
        [at(x, y, tuft(), scale=.1) for x, y in ((58, 430), (79, 431), (98, 432), (238, 424))]])


def sunrise(x, y):
    """Rays pale enough to read over. Pookles peep over the hill where no panel has a text."""
    beams = radial((0, "#ffc83c", .55), (.55, "#ffd860", .26), (1, "#ffe490", 0))
    rays = path("".join(polygon([(0, 0), polar(340, turn - 5), polar(340, turn + 5)])
                        for turn in range(0, 360, 20)), beams)
    sun = radial((0, "#fff6c0"), (.5, "#ffe88c", .9), (1, "#ffe490", 0))
    return at(x, y + 10, rays, circle(0, 0, 60, sun),
              at(98, -15, pookle(BLUE, (-.6, -.4), ears=(8, 26)), scale=.4, turn=8),
              at(58, -14, pookle(PINK, (-.3, -.4), ears=(22, 14)), scale=.54, turn=-5))


def plain_panel(width, height, rise):
    mural = sunrise(width / 2, height - rise - 8)
    return join([panel(width, height, rise, mural=mural), vine(8, 60, height - 90),
                 vine(width - 8, 90, height - 60), top_posies(width, .56)])


def message_box(width, height):
    return panel(width, height, 36, thickness=8) + top_posies(width, .46)


def mode_plank():
    """An egg covers the left end, so only the right one is dressed."""
    return join([
        frame(1.5, 1.5, 157, 45.5, 5), paper(5.5, 5.5, 149, 37.5, 6.5),
        shadowed(at(152, 8, leaf(), scale=.17, turn=-82), at(152, 8, leaf(), scale=.14, turn=172),
                 at(152, 8, daisy(WHITE), scale=.155), dx=.2, dy=.6, blur=.4)])


def pictures():
    yield Picture("menuback.png", 310, 450, objectives_panel())
    yield Picture("menubacklevel.png", 310, 340, titled_panel(310, 340, 50, 36))
    # Each of the next two is shown at two heights, and is drawn halfway between them.
    yield Picture("optionsback.png", 300, 424, plain_panel(300, 424, 52))
    yield Picture("bigwhitebox2.png", 280, 174, message_box(280, 174))
    yield Picture("bigwhitebox.png", 300, 200, message_box(300, 200))
    yield Picture("bigwhitebox3.png", 160, 50, mode_plank())
