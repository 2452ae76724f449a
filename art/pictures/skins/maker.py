"""The maker's badge: a lantern shining in the night."""

from kit.lettering import caption
from kit.paint import glow, linear, radial, shadowed, slab, solid, sparkle
from kit.palette import GOLD, PURPLE
from kit.picture import CENTRED, Picture
from kit.svg import at, box, circle, join, line, mirrored, oval, path


def lantern():
    def brass(outline):
        return solid(outline, GOLD, edge=1.3, depth=1.5, fill=slab(GOLD))

    glass = "M-9-11H9C17-2 15 10 9 15H-9C-15 10-17-2-9-11Z"
    return join([
        glow(0, 2, 36, "#ffd860", .9), line(oval(0, -23, 5), GOLD.line, 4.4),
        line(oval(0, -23, 5), GOLD.base, 2),
        solid(glass, GOLD, edge=1.3, depth=0, fill=radial("#ffffff", "#fff4b0", "#ffc848")),
        path("M0-7C9 3 6 12 0 12C-6 12-8 4-3-1Q-2 2-1 1Q1-2 0-7Z", linear("#ff5a1c", "#ffb020")),
        brass("M-13-10Q-10-20 0-20Q10-20 13-10Z"), brass(box(-12, 14, 24, 5.5, 2.5))])


def badge():
    night = radial("#5c48c8", "#2c2078", "#181048")
    tail = solid("M30 22H47L43 30L47 38H30Z", PURPLE, edge=1.4, depth=0, fill=PURPLE.dark)
    band = solid("M-39 17Q0 22 39 17V35Q0 40-39 35Z", PURPLE, edge=1.4, depth=2, fill=slab(PURPLE))
    return join([
        shadowed(solid(oval(0, -2, 43), GOLD, edge=2, depth=3, fill=slab(GOLD)), dy=2, dx=.5),
        circle(0, -2, 37, night, stroke=GOLD.line, stroke_width=1.6), at(0, -6, lantern()),
        sparkle(-24, -14, 5), sparkle(23, -20, 4), sparkle(26, 2, 3), sparkle(-26, 5, 2.6),
        mirrored(tail), band, at(0, 33.5, caption("Orvantis", 17, PURPLE.line))])


def pictures():
    yield Picture("orvantis3.png", 60, 60, badge(), CENTRED)
