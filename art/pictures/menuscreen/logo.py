"""The game's logo. Its letters are fat brush strokes, and the two o's are a pookle's eyes."""

from kit.meadow import daisy
from kit.paint import gloss, outlined, shadowed, solid, sparkle
from kit.palette import BLUE, PINK, YELLOW, Tone
from kit.picture import Picture
from kit.pookle import eye
from kit.shapes import EGG, flower, leaf
from kit.svg import at, circle, define, group, join, line, oval, path, tag

from .hoppers import SNOW, long_ear

PLUM = "#4a1458"
CANDY = Tone("#ffc0dc", "#ff5ca4", "#d81c78", "#84104c")
SUNNY = Tone("#fffcb0", "#ffd41c", "#f8880c", "#8c3c08")

# Each letter's middle line, standing on y = 0, and the glints that lie on it.
LETTERS = {
    "P": ("M-10 0L-11-36C22-46 24-9-9-13", "M-12.5-27L-12.8-36Q-8-39-2-39.6"),
    "o": (oval(0, -12, 11.5), "M-13-15Q-11-23-4-25"),
    "k": ("M-8 0L-9-36M9-24L-7-11M-1-14L11 0", "M-10.6-28V-37M5-23.4L8-25.8"),
    "l": ("M-1-36V-7Q-1 0 5 0", "M-2.7-27V-37"),
    "e": ("M-11-11Q2-10 11-14C10-31-13-29-12-12C-11 2 3 3 11-1", "M-13-17Q-11-25-4-27"),
    "H": ("M-11 0L-12-29M11 0L12-29M-11-14L11-15", "M-13.4-22V-30M10.4-24V-30"),
    "p": ("M-10-24V7M-9-17C2-31 15-22 13-11C11 2-2 2-9-5", "M-11.6-18V-25M0-25Q3-26.4 6-26"),
    "s": ("M8-23C-7-29-16-16 0-12C16-8 7 5-9-1", "M-9-20Q-7-25-1-26"),
    "2": ("M-12-27C-9-42 14-40 12-25C11-15-6-9-12 0H13", "M-13-29Q-10-37-2-38.6"),
}

# Letter, x, y, size, turn.
FIRST_LINE = (("P", 23, 49, 1.02, -7), ("k", 133, 45, .96, 4), ("l", 158, 44, .96, -3),
              ("e", 185, 44, 1.04, -5))
SECOND_LINE = (("H", 74, 81, .8, -6), ("o", 105, 80, .8, 0), ("p", 134, 77, .78, 3),
               ("s", 161, 81, .84, 5))


def inflated(drawing, tone):
    """Shades any silhouette as if it were a balloon."""
    def crescent(colour, opacity, dx, dy, blur):
        return [tag("feOffset", in_="SourceAlpha", dx=dx, dy=dy),
                tag("feGaussianBlur", stdDeviation=blur, result="moved"),
                tag("feFlood", flood_color=colour, flood_opacity=opacity),
                tag("feComposite", in2="moved", operator="out"),
                tag("feComposite", in2="body", operator="atop", result="body")]

    return group(drawing, filter=define(
        "filter", tag("feOffset", in_="SourceGraphic", result="body"),
        crescent(tone.dark, .95, -1, -2.2, .9), crescent("#fff", .8, .6, 1.2, .45),
        x="-60%", y="-60%", width="220%", height="220%",
        color_interpolation_filters="sRGB"))


def letter(name, tone, weight=9.6):
    stroke, glints = LETTERS[name]
    fill = define("linearGradient", tag("stop", offset=0, stop_color=tone.light),
                  tag("stop", offset=.6, stop_color=tone.base), x1=0, y1=-44, x2=0, y2=6,
                  gradientUnits="userSpaceOnUse")
    # An unpainted circle widens the box that the filter's region is measured from.
    body = line(stroke, fill, weight) + circle(0, -16, 22, "none")
    return join([at(.3, 1.6, line(stroke, tone.line, weight + 2.2)),
                 line(stroke, tone.line, weight + 2.2), inflated(body, tone),
                 line(glints, "#fff", 2, opacity=.9)])


def row(letters, tone):
    return join(at(x, y, letter(name, tone), scale=size, turn=turn)
                for name, x, y, size, turn in letters)


def peeping_pookle():
    def goggle(x, y, look):
        ring = letter("o", CANDY, 7.6)
        return at(x, y, at(0, 12.6, ring, scale=1.05), eye(0, 0, 9.8, 10.4, look, CANDY.line))

    ear = long_ear(SNOW)
    return join([at(64, 26, ear, scale=(.56, .44), turn=-17),
                 at(98, 25, ear, scale=(.56, .43), turn=15),
                 goggle(64, 36, (.4, .1)), goggle(98, 35, (-.3, .1))])


def numbered_egg():
    bands = [line("M-40-26Q0-12 40-26M-40 30Q0 46 40 30", "#fff", 4, opacity=.8),
             [circle(x, y, 2.6, YELLOW.base) for x, y in
              ((-12, -29), (0, -28), (12, -29), (-29, 6), (29, 6), (-25, 20), (25, 20))]]
    return join([solid(EGG, BLUE, bands, edge=1.8, depth=8), gloss(-15, -27, 11, 5, turn=-55),
                 at(0, 27, letter("2", SUNNY, 11), scale=1.12)])


def greenery():
    leaves = ((50, 73, .3, -92), (50, 73, .22, -132), (184, 72, .25, 66), (184, 72, .22, 116))
    return join(at(x, y, leaf(), scale=size, turn=turn) for x, y, size, turn in leaves)


def logo():
    # Closes the chinks between the letters, where the sky would flicker through.
    backing = path("M20 20H42L50 32H120L126 22H186L215 44V66L164 80H66L54 48L44 34L20 40Z", PLUM)
    parts = [backing, greenery(), peeping_pookle(), row(FIRST_LINE, CANDY),
             at(238, 46, numbered_egg(), scale=.84, turn=9), row(SECOND_LINE, SUNNY),
             at(47, 73, daisy(), scale=.2), at(184, 72, flower(PINK, petals=5), scale=.17)]
    sticker = outlined("#fff", 1.6, outlined(PLUM, 1.4, parts))
    return at(136, 45.6, at(-137, -45, shadowed(sticker, dx=.5, dy=1.6, blur=.8, colour="#0c3c8c"),
                          sparkle(258, 22, 6)), scale=.92)


def pictures():
    yield Picture("logo.png", 270, 90, logo(), density=4)
