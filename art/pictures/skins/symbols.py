"""The white symbols on buttons. Each fits a circle of radius 28 about the origin."""

from kit.paint import linear
from kit.palette import mix
from kit.svg import at, box, circle, join, line, oval, path, polar, polygon, rect

PLAY = polygon([(-15, -25), (27, 0), (-15, 25)], .17)
ARROW = "M-21-7H0V-19L22 0L0 19V7H-21Z"
SKIP = "M-19-16L0 0L-19 16ZM4-16L23 0L4 16Z"
HOUSE = "M0-23L24-1H17V19H-17V-1H-24L-16-8V-19H-10V-14Z"
GRID = "".join(box(x, y, 13, 13, 2) for x in (-18, 5) for y in (-18, 5))
CROSS = "M-17-11L-11-17L0-6L11-17L17-11L6 0L17 11L11 17L0 6L-11 17L-17 11L-6 0Z"
TURN_AGAIN = "M19 8A20.5 20.5 0 1 1 14-15L20-21L23 0L2-3L8-9A12.5 12.5 0 1 0 11.5 5Z"
THUMB = ("M-9-3Q-1-10 0-23Q9-24 8-13L6-6H19Q24-5 22 1Q24 5 20 8Q21 13 17 14Q17 19 12 19H-2L-9 16Z"
         "M-22-3H-16V18H-22Z")
CAMERA = "M-18-12H-11L-7-19H7L11-12H18Q22-12 22-8V12Q22 16 18 16H-18Q-22 16-22 12V-8Q-22-12-18-12Z"
SPEECH = "M0-19C30-19 30 14 2 14Q-6 21-16 22Q-11 17-11 12C-30 5-27-19 0-19Z"
SPEAKER = "M-23-7H-14L-2-18V18L-14 7H-23Z"
BULB = "M-7 11C-7 4-15 1-15-9C-15-28 15-28 15-9C15 1 7 4 7 11Z"
GEAR = polygon([polar(radius, tooth * 45 + offset) for tooth in range(8)
                for radius, offset in ((17, -14), (24, -7), (24, 7), (17, 14))], .2)


def raised(outline, tone, fill=None):
    """A plump white shape that stands out from a button of the given tone."""
    fill = fill or linear((.35, "#fff"), (1, mix(tone.light, "#ffffff", .55)))
    edge = path(outline, tone.line, stroke=tone.line, stroke_width=8)
    return join([at(.8, 2.6, edge, opacity=.45), edge,
                 path(outline, fill, stroke=fill, stroke_width=3.4)])


def raised_line(outline, tone, width):
    return line(outline, tone.line, width + 4.6) + line(outline, "#fff", width)


def plain(outline):
    return lambda tone: raised(outline, tone)


def back(tone):
    return at(0, 0, raised(ARROW, tone), scale=(-1, 1))


def house(tone):
    return raised(HOUSE, tone) + path("M-6 21V9A6 6 0 0 1 6 9V21Z", tone.dark)


def gear(tone):
    return raised(GEAR, tone) + circle(0, 0, 8, tone.base, stroke=tone.line, stroke_width=2.4)


def thumb(tone):
    return raised(THUMB, tone) + line("M14 1H22M13 8H20M12 14H17", tone.dark, 1.6)


def camera(tone):
    return join([raised(CAMERA, tone), circle(0, 1, 11, tone.line), circle(0, 1, 7.5, tone.base),
                 circle(-3, -2, 2.8, "#fff"), circle(16, -6, 2.4, tone.dark)])


def speech(tone):
    return raised(SPEECH, tone) + join(circle(x, -2, 3.6, tone.dark) for x in (-11, 0, 11))


def sound_on(tone):
    return raised(SPEAKER, tone) + raised_line("M8-8Q14 0 8 8M16-16Q28 0 16 16", tone, 4.6)


def sound_off(tone):
    return raised(SPEAKER, tone) + raised_line("M10-7L24 7M24-7L10 7", tone, 4.8)


def _bulb(tone, glass, filament):
    return join([raised(box(-5, 14, 10, 9, 3), tone), line("M-6 19H6", tone.dark, 1.6),
                 raised(BULB, tone, glass), line("M0 10V-1M-5-6L0-1L5-6", filament, 2.4),
                 path(oval(-7, -14, 3, 4), "#fff")])


def light_on(tone):
    rays = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(23, angle), *polar(29, angle))
                   for angle in (-115, -80, -45, 45, 80, 115))
    return at(0, 2, at(0, -6, line(rays, "#fffbb0", 3.6)),
              _bulb(tone, linear("#fffde0", "#ffd81e"), "#e07a0a"))


def light_off(tone):
    return at(0, 2, _bulb(tone, linear("#e4e8f4", "#b0b8d0"), tone.dark),
              line("M-22 20L22-22", tone.line, 9), line("M-22 20L22-22", "#fff", 4.6))


def pips(tone):
    """The level grid, with its last box still to be won."""
    return raised(GRID, tone) + rect(6.5, 6.5, 10, 10, tone.base, 2.5)
