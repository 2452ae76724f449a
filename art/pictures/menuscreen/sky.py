"""The title backdrop's sky, sun rays and clouds."""

from kit.meadow import cloud
from kit.paint import blurred, glow, linear, radial
from kit.picture import CENTRED, Picture
from kit.svg import around, at, circle, join, line, masked, oval, path, rect

RAINBOW = ("#ff7c8c", "#ffb45c", "#fff070", "#8ce88c", "#6cc8ff", "#b494ff")


def air(width, height, horizon):
    return rect(0, 0, width, height, linear(
        (0, "#1878e0"), (horizon * .32, "#2c9cf4"), (horizon * .62, "#80d4fc"),
        (horizon * .86, "#ccf2fc"), (horizon, "#fff8dc")))


def rainbow(x, y, radius):
    bows = [line(oval(x, y, radius - 5.6 * i), colour, 6) for i, colour in enumerate(RAINBOW)]
    return blurred(.7, bows, opacity=.8)


def cloud_bank(y):
    """Far, pale clouds that rest on the horizon."""
    banks = ((20, -14, 1.5), (112, -10, .9), (338, -8, .9), (425, -22, 1.5))
    return join(at(x, y + drop, cloud(x), scale=size, opacity=.8) for x, drop, size in banks)


def sky():
    """The sun stands where the rays turn, behind the play button."""
    return join([air(443, 450, .8), cloud_bank(335),
                 glow(221.5, 350, 130, "#fffce0", .95)])


def sun_rays():
    """White, to be tinted; they fade out before the picture's edge, which turns."""
    rays = around(9, path("M0 0L-4.6-50H4.6Z", "#fff"),
                  at(0, 0, path("M0 0L-2-50H2Z", "#fff", opacity=.7), turn=20))
    fade = radial((0, "#fff", .8), (.3, "#fff", .5), (.65, "#fff", .2), (1, "#fff", 0))
    return masked(circle(0, 0, 50, fade), blurred(.3, rays)) + glow(0, 0, 17, "#fff", .5)


def clouds():
    """No cloud touches an end, and the last 100 points are clear: that much of a copy is
    still on screen when it wraps. They pass below the menu's small white captions."""
    places = ((48, 72, .8, 1), (128, 94, .46, .85), (196, 60, .56, .92), (286, 88, .98, 1))
    return join(at(x, y, cloud(x), scale=size, opacity=opacity) for x, y, size, opacity in places)


def pictures():
    yield Picture("skyblue.jpg", 443, 450, sky(), density=2)
    yield Picture("sunray.png", 443, 443, sun_rays(), CENTRED, density=1.5)
    yield Picture("clouds.png", 443, 100, clouds(), density=2)
