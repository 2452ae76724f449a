"""Keys, the lock that they open, and the orbs."""

from kit.paint import (blurred, gloss, glow, inner_edge, linear, outlined, radial, solid, sparkle,
                       tube)
from kit.palette import COAL, GOLD, PINK, STEEL, TEAL, Tone
from kit.picture import CENTRED, Picture
from kit.svg import around, at, box, circle, join, line, oval, path, polygon

from .hazards import lifted
from .pieces import TILE, standing

PEARL = Tone("#c8fff4", "#2cc4d8", "#5434c8", "#281a70")


def key():
    """Lies along the x axis, its bow on the left."""
    blade = "M-14-5H40Q45-5 45 0V17H36V10H31V17H22V5H-14Z"
    return join([
        solid(blade, GOLD, edge=2.2, depth=3), line("M-2-1.6H38", "#fff", 1.8, opacity=.8),
        solid(box(-12, -9, 7, 18, 3.5), GOLD, edge=1.8, depth=2),
        solid(oval(-28, 0, 17), GOLD, edge=2.2, depth=4),
        solid(oval(-28, 0, 8.5), TEAL._replace(line=GOLD.line), edge=1.6, depth=3),
        circle(-31, -3, 2.4, "#fff")])


def padlock():
    """It hides the fruit, which has no colour to match until the lock is open."""
    hole = "M0-4A9 9 0 0 1 5 12L8 27H-8L-5 12A9 9 0 0 1 0-4Z"
    rivets = [solid(oval(x, y, 2.4), GOLD, edge=1, depth=0) for x in (-24, 24) for y in (-3, 27)]
    plate = solid(box(-45, -45, 90, 90, 24), TEAL,
                  around(12, path("M0 0L-8-66H8Z", TEAL.light, opacity=.35)), depth=5)
    return plate + lifted(
        tube("M-18-10V-19C-18-42 18-42 18-19V-10", STEEL, 9, 2.2),
        solid(box(-33, -13, 66, 50, 13), GOLD, edge=2.4, depth=6), rivets,
        at(.8, 1.2, line(hole, GOLD.light, 3)), path(hole, linear(COAL.line, COAL.base)),
        line("M-17-8H-8", "#fff", 3, opacity=.85)) + sparkle(28, -14, 11)


def open_lock_frame():
    """Its four arrows say that the piece inside fires along its row and its column."""
    arrow = solid(polygon([(0, -48.5), (14, -33), (-14, -33)], .14), GOLD, edge=1.8, depth=2)
    gem = solid(oval(0, -35, 5.5), PINK, edge=1.5, depth=2) + circle(-1.5, -36.5, 1.5, "#fff")
    aura = circle(0, 0, 49, radial((.55, GOLD.light, 0), (.72, GOLD.light, .95), (1, GOLD.base, 0)))
    return aura + lifted(around(4, arrow), tube(oval(0, 0, 34), GOLD, 6, 1.8),
                         around(4, gem, start=45))


def wisps(colour, width):
    return around(3, line("M2-4C20-14 18-34-4-38", colour, width))


def orb():
    sphere = oval(0, 0, 45)
    mist = [glow(20, 22, 38, "#ff4cc8", .95), glow(-22, 16, 26, "#3cc8ff", .8),
            blurred(1.2, wisps("#fff", 4), opacity=.6), glow(0, 0, 16, "#fff")]
    return join([solid(sphere, PEARL, mist, depth=6, edge=2.4), gloss(-17, -25, 18, 9),
                 sparkle(0, 0, 17), sparkle(22, 15, 8), sparkle(-20, 20, 6)])


def orb_glow():
    ring = radial((.5, "#fff", 0), (.82, "#8cf4ff", .6), (1, "#b4f4ff", 0))
    streak = path("M0-46A46 46 0 0 1 44-12C34-32 18-40 0-38Z", "#fff")
    return circle(0, 0, 50, ring) + around(3, streak, sparkle(-14, -38, 11))


def orb_bubble():
    film = radial((.6, "#fff", 0), (.9, "#c8f4ff", .8), (1, "#ff9ce6", 1))
    return join([circle(0, 0, 48, film, stroke="#7a5ce0", stroke_width=2),
                 inner_edge(oval(0, 0, 47), "#fff", 3, 4, 1),
                 line("M-34-18A38 38 0 0 1-12-36M30 24A38 38 0 0 1 20 33", "#fff", 5)])


def pictures():
    carried = lifted(outlined("#fff", 1.6, at(0, 22, key(), turn=-12, scale=.96)))
    yield Picture("key2.png", TILE, TILE, carried + sparkle(-38, 16, 10), CENTRED)
    yield Picture("key.png", 48, 48, lifted(at(0, 0, key(), turn=-45)), CENTRED)
    yield Picture("keyhole.png", TILE, TILE, standing(padlock()), CENTRED, density=5)
    yield Picture("boneframe.png", TILE + 5, TILE + 5, open_lock_frame(), CENTRED, density=5)
    yield Picture("orb.png", TILE, TILE, standing(orb(), scale=.98), CENTRED)
    yield Picture("orb2.png", TILE, TILE, orb_glow(), CENTRED)
    yield Picture("orbbubble.png", TILE, TILE, orb_bubble(), CENTRED)
