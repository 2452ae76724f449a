"""The board's tile and the dark pulp on it. Drawn in points."""

from kit.paint import blurred, gloss, inner_edge, linear, radial, solid
from kit.palette import Tone
from kit.picture import CENTRED, Picture
from kit.svg import around, at, box, circle, clipped, join, line, path

PULP = Tone("#b9834a", "#7a4a24", "#4a2812", "#2c160a")


def tile():
    """Its face lies up and left of the picture's centre, where the piece stands."""
    face = box(.4, .4, 33.2, 33.2, 5.5)
    return join([
        blurred(.55, path(box(1, 1.4, 34.2, 34.4, 6), "#23400f"), opacity=.5),
        path(box(.2, .3, 34.1, 34.5, 5.8), "#cdb68c"),
        path(face, radial("#fffdfa", "#fff7ec", "#ffe9d2", centre=(.4, .35), radius=.8)),
        inner_edge(face, "#e6d0a2", -.6, -.9, .5, .7), inner_edge(face, "#fff", .7, .9, .25)])


def segments(colour, **attributes):
    """The cut face of a citrus fruit, 100 units across."""
    return around(8, path("M0-9L-14-42Q0-50 14-42Z", colour, stroke=colour, stroke_width=3),
                  start=22.5, **attributes)


def pulp():
    """Multiplied by yellow and laid faintly on a darkened tile, it turns the grey to warm brown."""
    face = box(.1, .1, 32.3, 32.3, 5)
    pips = [circle(x, y, r, "#fff") for x, y, r in (
        (4, 28, 1.4), (7, 30, .8), (28.5, 4, 1.4), (29.8, 7.4, .8), (28.5, 28.5, 1.1))]
    return join([path(face, linear("#ff6414", "#ff2800")),
                 clipped(face, at(16, 16, segments("#ff9c50"), scale=.31), pips),
                 line("M2.2 10V6Q2.2 2.2 6 2.2H12", "#fff", 1.6)])


def splat():
    """A layer of pulp as it flies off."""
    blob = ("M-28-36C-14-44-8-34 4-38C22-46 42-36 38-16C36-6 46 2 42 16C38 26 36 42 18 40"
            "C6 38 0 46-14 42C-26 38-42 38-40 18C-39 8-46 0-42-12C-39-20-40-30-28-36Z")
    return (solid(blob, PULP, at(0, 1, segments("#e0a050"), scale=.66, opacity=.5), depth=7)
            + gloss(-18, -22, 15, 7, opacity=.75))


def pictures():
    yield Picture("jelly2.png", 38, 38, tile())
    yield Picture("pulp.png", 34, 34, pulp())
    yield Picture("jelly.png", 33, 33, splat(), CENTRED)
