"""The small things that emitters throw by the dozen."""

from kit.paint import gloss, glow, linear, slab, solid, sparkle
from kit.palette import ICE, ORANGE, PIECE_TONES, PINK, PURPLE, RED, WHITE, YELLOW, Tone
from kit.picture import CENTRED, Picture
from kit.shapes import flower, leaf
from kit.svg import at, box, join, line, oval, path, polygon

from .bursts import snowflake

BRICK = Tone("#f0a078", "#cc5c38", "#963820", "#541c10")
# Pale enough to take the tint that turns it into glowing dust.
BERRY = Tone("#ffffff", "#ffb4d2", "#f0508c", "#c02c6c")


def petal(tone):
    outline = "M-4 44C-22 26-36-2-28-24C-20-48 22-50 30-24C36 0 14 24-4 44Z"
    vein = line("M-3 34Q0 14 0-10", tone.dark, 4, opacity=.5)
    return solid(outline, tone, vein, fill=slab(tone), edge=3.5) + gloss(-15, -18, 13, 7, turn=-70)


def ball():
    bands = [path("M0-46C-34-30-34 30 0 46C-12 24-12-24 0-46Z", "#fff"),
             path("M0-46C44-30 44 30 0 46C20 24 20-24 0-46Z", YELLOW.base)]
    return at(0, 0, solid(oval(0, 0, 43), PINK, bands, edge=4), turn=25) + gloss(-15, -21, 16, 9)


def scrap(tone):
    """A shred of a burst balloon."""
    outline = "M-38-18C-20-42 14-44 36-26L20-14L40 6L16 10L18 38C-2 34-8 22-12 12L-34 22L-24-2Z"
    return solid(outline, tone, edge=3.5) + gloss(-8, -22, 16, 6, turn=-10)


def ice_chip():
    outline = polygon([(0, -45), (40, -22), (40, 22), (0, 45), (-40, 22), (-40, -22)], .14)
    faces = [path("M0 0L44-24V26L0 50Z", ICE.dark, opacity=.7),
             path("M0 0L-44-24L0-50L44-24Z", "#fff", opacity=.7)]
    return solid(outline, ICE, faces, edge=3.5, depth=0) + sparkle(-14, -16, 20)


def bricks():
    brick = solid(box(-24, -13, 48, 26, 4), BRICK, fill=linear(BRICK.light, BRICK.base), depth=4)
    return join([at(-16, -22, brick, turn=-20), at(18, 16, brick, turn=28),
                 at(-26, 28, brick, turn=60, scale=.5), at(30, -28, brick, turn=-50, scale=.4)])


def pictures():
    particles = {
        "daisy": (25, flower(WHITE, petals=8)),
        "daisy2": (25, flower(PINK, petals=5)),
        "daisy3": (25, flower(YELLOW, ORANGE)),
        "leaf": (15, at(-32, 32, leaf(), turn=45, scale=.92)),
        "berry": (12, glow(0, 0, 50, BERRY.base) + solid(oval(0, 0, 34), BERRY, edge=3)
                  + gloss(-11, -15, 14, 9)),
        "ball": (15, ball()),
        "flake": (12, snowflake(ICE.dark, 13) + snowflake("#fff", 7)),
        "icecube": (15, ice_chip()),
        "bricks2": (30, bricks()),
    }
    for number, tone in enumerate((RED, WHITE, PURPLE, YELLOW, PINK), 1):
        particles[f"petal{number}"] = (14, petal(tone))
    for code, tone in PIECE_TONES.items():
        particles[f"pop{code}"] = (20, scrap(tone))
    for name, (size, drawing) in particles.items():
        yield Picture(f"{name}.png", size, size, drawing, CENTRED)
