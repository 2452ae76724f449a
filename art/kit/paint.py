"""Gradients, shading, gloss and shadows. The light always comes from the upper left."""

from .palette import INK
from .svg import (at, circle, clipped, define, ellipse, group, join, line, path, tag)


def _stops(stops):
    """A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    for i, stop in enumerate(stops):
        offset, colour, *rest = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=rest[0] if rest else None)


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A fill that runs across the shape's own box, by default from top to bottom."""
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(.5, .5), radius=.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def ball(tone):
    """The fill of something round."""
    return radial((0, tone.light), (.48, tone.base), (1, tone.dark), centre=(.34, .26), radius=.86)


def slab(tone):
    """The fill of something flat."""
    return linear((0, tone.light), (.45, tone.base), (1, tone.dark))


def _filter(*steps, margin=50):
    return define("filter", *steps, x=f"-{margin}%", y=f"-{margin}%",
                  width=f"{100 + 2 * margin}%", height=f"{100 + 2 * margin}%",
                  color_interpolation_filters="sRGB")


def blurred(amount, *children, **attributes):
    blur = _filter(tag("feGaussianBlur", stdDeviation=amount), margin=100)
    return group(*children, filter=blur, **attributes)


def shadowed(*children, dx=1.5, dy=3, blur=1.6, colour=INK, opacity=.4):
    """A drawing with a soft shadow at its lower right."""
    return group(*children, filter=_filter(
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur),
        tag("feOffset", dx=dx, dy=dy, result="cast"),
        tag("feFlood", flood_color=colour, flood_opacity=opacity),
        tag("feComposite", in2="cast", operator="in"),
        tag("feComposite", in_="SourceGraphic", operator="over")))


def outlined(colour, width, *children, opacity=1):
    """A drawing with one border about its whole silhouette, like a sticker."""
    return group(*children, filter=_filter(
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=width * .7),
        tag("feComponentTransfer", tag("feFuncA", type="linear", slope=9, intercept=-.3),
            result="spread"),
        tag("feFlood", flood_color=colour, flood_opacity=opacity),
        tag("feComposite", in2="spread", operator="in"),
        tag("feComposite", in_="SourceGraphic", operator="over")))


def inner_edge(outline, colour, dx, dy, blur, opacity=1):
    """A soft crescent inside an outline, along the edge that (dx, dy) points away from."""
    return path(outline, "#000", filter=_filter(
        tag("feOffset", in_="SourceAlpha", dx=dx, dy=dy),
        tag("feGaussianBlur", stdDeviation=blur, result="moved"),
        tag("feFlood", flood_color=colour, flood_opacity=opacity),
        tag("feComposite", in2="moved", operator="out"),
        tag("feComposite", in2="SourceAlpha", operator="in")))


def solid(outline, tone, *markings, edge=2.6, depth=6, fill=None):
    """An outlined, rounded body. Markings are painted on it, under its shading.

    `depth` is how far the shade reaches in from the lower right; 0 leaves the body flat.
    """
    shading = depth and [
        inner_edge(outline, tone.dark, -depth * .6, -depth * 1.1, depth * .45, .8),
        inner_edge(outline, tone.light, -depth * .2, -depth * .34, depth * .14, .55),
        inner_edge(outline, "#fff", depth * .2, depth * .3, depth * .16, .5)]
    return join([edge and line(outline, tone.line, 2 * edge), path(outline, fill or ball(tone)),
                 markings and clipped(outline, *markings), shading])


def tube(outline, tone, width, edge=2):
    """A stem, rope or limb along a path."""
    return (line(outline, tone.line, width + 2 * edge) + line(outline, tone.base, width)
            + at(-width * .13, -width * .15, line(outline, tone.light, width * .36, opacity=.8)))


def gloss(x, y, across, down, turn=-35, opacity=.9):
    """The wet highlight on something round."""
    shine = linear((0, "#fff", opacity), (1, "#fff", opacity * .18))
    return ellipse(x, y, across, down, shine, turn)


def glow(x, y, radius, colour, opacity=1):
    return circle(x, y, radius, radial(
        (0, colour, opacity), (.35, colour, opacity * .62), (.7, colour, opacity * .16),
        (1, colour, 0)))


def sparkle(x, y, radius, colour="#fff", turn=0):
    """A four-pointed glint."""
    points = "M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z"
    return at(x, y, glow(0, 0, 7, colour, .7), path(points, colour), scale=radius / 10, turn=turn)


def shadow_of(drawing, blur, colour=INK):
    """Only the soft silhouette of a drawing."""
    return group(drawing, filter=_filter(
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur, result="soft"),
        tag("feFlood", flood_color=colour), tag("feComposite", in2="soft", operator="in")))
