"""SVG elements as functions. Keyword names become attributes: stroke_width is stroke-width."""

import hashlib
import math


def _value(value):
    return f"{value:.5g}" if isinstance(value, float) else str(value)


def join(parts):
    """Flattens strings, lists and generators of drawings into one; skips empty entries."""
    return "".join(part if isinstance(part, str) else join(part) for part in parts if part)


def tag(name, *children, **attributes):
    listed = "".join(f' {key.rstrip("_").replace("_", "-")}="{_value(value)}"'
                     for key, value in attributes.items() if value is not None)
    return f"<{name}{listed}>{join(children)}</{name}>\n"


_definitions = {}


def define(name, *children, **attributes):
    """Registers a gradient, filter, clip or mask and returns the url that refers to it."""
    key = "d" + hashlib.sha1(tag(name, *children, **attributes).encode()).hexdigest()[:12]
    _definitions[key] = tag(name, *children, id=key, **attributes)
    return f"url(#{key})"


def definitions_for(drawing):
    """The registered definitions that a drawing refers to, directly or through one another."""
    found, unread = {}, [drawing]
    while unread:
        for reference in unread.pop().split("url(#")[1:]:
            key = reference[:reference.index(")")]
            if key in _definitions and key not in found:
                found[key] = _definitions[key]
                unread.append(found[key])
    return tag("defs", *found.values())


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, **attributes):
    """Places a drawing's origin at (x, y). `scale` is a number or a pair; `turn` is in degrees."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.3f} {y:.3f}) rotate({turn:.2f}) scale({across:.4f} {down:.4f})"
    return group(*children, transform=transform, **attributes)


def mirrored(*children):
    """A drawing together with its mirror image across x = 0."""
    drawing = join(children)
    return drawing + at(0, 0, drawing, scale=(-1, 1))


def around(count, *children, start=0):
    """`count` copies of a drawing, turned evenly about the origin."""
    drawing = join(children)
    return join(at(0, 0, drawing, turn=start + 360 * i / count) for i in range(count))


def path(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    """A stroked path with round ends."""
    return path(outline, "none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, across, down, fill, turn=0, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill,
               transform=f"rotate({turn} {x} {y})" if turn else None, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def clipped(outline, *children):
    """Only what lies inside an outline."""
    return group(*children, clip_path=define("clipPath", tag("path", d=outline)))


def masked(mask, *children):
    """Only what lies where the mask drawing is white."""
    return group(*children, mask=define("mask", mask, maskUnits="userSpaceOnUse",
                                        x=-2000, y=-2000, width=4000, height=4000))


# Outlines: path data, to be filled, stroked, clipped to or handed to paint.solid.

def polar(radius, degrees):
    """The point at a distance from the origin, clockwise from straight up."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle)


def oval(x, y, across, down=None):
    down = down or across
    arc = f"a{across:.2f} {down:.2f} 0 1 1"
    return f"M{x - across:.2f} {y:.2f}{arc} {2 * across:.2f} 0{arc} {-2 * across:.2f} 0Z"


def box(x, y, width, height, radius=0):
    arc = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def polygon(points, rounding=0):
    """Straight sides; `rounding` (0 to 0.5) is the share of a side that each corner takes.

    It may be a tuple, whose entries go to the corners in turn.
    """
    points = list(points)
    shares = rounding if isinstance(rounding, tuple) else (rounding,)
    steps = []
    for i, (x, y) in enumerate(points):
        share = shares[i % len(shares)]
        before, after = (f"{x + (px - x) * share:.2f} {y + (py - y) * share:.2f}"
                         for px, py in (points[i - 1], points[(i + 1) % len(points)]))
        steps.append(f"{before}Q{x:.2f} {y:.2f} {after}")
    return "M" + "L".join(steps) + "Z"


def star(points, outer, inner, rounding=0):
    corners = (polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
    return polygon(corners, rounding)
