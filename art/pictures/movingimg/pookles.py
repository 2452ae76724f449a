"""Pookles on the board: the piece, its eyelids, its spring, its bloom and the pirate."""

import math

from kit.paint import blurred, gloss, glow, linear, radial, shadowed, solid, sparkle, tube
from kit.palette import BLUSH, COAL, GOLD, INK, PIECE_TONES, PINK, STEEL, Tone, mix
from kit.picture import CENTRED, Picture, sheet
from kit.pookle import EYE_X, EYE_Y, pookle
from kit.shapes import flower
from kit.svg import at, circle, clipped, ellipse, join, line, mirrored, oval, path

from .pieces import standing, wrapper

# A piece's picture is 44 points, here 110 units. The game lays the eyelids over a fixed patch of
# it, so the face is built around that patch rather than taken from the kit.
VIEW = (-57.5, -55, 110, 110)
EYELID_PATCH = (-21.25, -16.25, 42.5, 17.5)
EYE = (12.4, -7.5)

BODY = "M0-28C20-28 32-16 35 0C45 22 34 43 0 43C-34 43-45 22-35 0C-32-16-20-28 0-28Z"
MASK = ("M0-15C6-25 26-24 26-7C26-2 30 2 29 9C27 20 12 24 0 24C-12 24-27 20-29 9"
        "C-30 2-26-2-26-7C-26-24-6-25 0-15Z")


def face_fur(tone):
    """One flat colour, so that eyelids of the same colour leave no seam."""
    return mix(tone.light, "#fffaf0", .62)


def ears(tone):
    inside = path("M0-2C-7-8-6-22 0-25C6-22 7-8 0-2Z", linear(PINK.light, PINK.base))
    ear = solid("M-7 4C-15-8-13-29 0-32C13-29 15-8 7 4Z", tone, inside, depth=4, edge=2.4)
    return at(-15, -21, ear, turn=-22) + at(15, -21, ear, turn=26)


def open_eyes():
    x, y = EYE
    iris = radial((0, "#a070c0"), (.55, INK), (1, INK), centre=(.55, 1), radius=.75)
    return join(at(side * x, y, ellipse(0, 0, 7.4, 7.7, iris), circle(-2.3, -2.8, 3.1, "#fff"),
                   circle(3, 2.8, 1.4, "#fff")) for side in (-1, 1))


def shut_eyes():
    return mirrored(at(*EYE, line("M-6-1Q0 6 6-1M5 1L7 3M2 3L3 5.6M-2 3L-2.6 5.6", INK, 2.2)))


def sitting(tone, eyes):
    pale = mix(tone.light, "#ffffff", .8)
    paws = Tone("#ffffff", pale, tone.light, tone.line)
    mouth = "M-6.5 9Q0 10 6.5 9Q6 18 0 18Q-6 18-6.5 9Z"
    tuft = "M-7-25Q-8-34-3-35Q-2-31 0-30Q2-37 7-35Q4-31 7-25"
    markings = [glow(0, 36, 20, tone.light, .7),
                blurred(1.2, path(MASK, face_fur(tone))),
                mirrored(glow(24, 6, 10, BLUSH, .95))]
    return join([
        ears(tone), solid(BODY, tone, markings, depth=7),
        path(tuft, mix(tone.light, tone.base, .45)), line(tuft, tone.line, 2),
        gloss(-33, 18, 6, 2.2, turn=-88, opacity=.6), eyes,
        path(mouth, "#7a1230", stroke=INK, stroke_width=1.5),
        clipped(mouth, ellipse(0, 18, 6, 4, BLUSH), path("M-3 7h6v6h-6Z", "#fff")),
        line("M-9 7Q-4 11.5 0 6.5Q4 11.5 9 7", INK, 1.7),
        path("M-4 2Q0 0 4 2Q3 6 0 7Q-3 6-4 2Z", PINK.dark, stroke=PINK.line, stroke_width=1.2),
        mirrored(line("M29 25Q23 32 17 29", tone.line, 2, opacity=.7),
                 solid(oval(21, 41, 12, 6.5), paws, line("M20 43v5M26 43v5", tone.line, 1.3),
                       edge=2, depth=2))])


def eyelids(tone):
    return mirrored(circle(*EYE, 8.8, face_fur(tone))) + shut_eyes()


def in_bloom(tone):
    petals = Tone("#ffffff", tone.light, tone.base, tone.line)
    return join([at(0, 0, flower(petals, petals=9), scale=1.02),
                 at(0, -2, pookle(tone, blink=True), scale=.58),
                 sparkle(36, -34, 11), sparkle(-38, 30, 8)])


def spring():
    turns = range(14, 140, 24)
    behind = join(f"M42 {y + 12}Q0 {y - 2}-42 {y + 24}" for y in turns[:-1])
    return (line(behind, STEEL.line, 11) + line(behind, STEEL.dark, 6)
            + join(tube(f"M-42 {y}Q0 {y + 26} 42 {y + 12}", STEEL, 8, 2.5) for y in turns))


def pirate(phase):
    sway = math.sin(phase)
    crossbones = join([
        line("M-10-5L10 5M-10 5L10-5", "#fff", 2.6),
        circle(0, -2, 6, "#fff", stroke=COAL.dark, stroke_width=1.2),
        mirrored(circle(2.3, -2, 1.5, INK))])
    brim = "M-44-10C-36-14-34-24-26-27C-18-44 18-44 26-27C34-24 36-14 44-10Q0-2-44-10Z"
    hat = (solid(brim, COAL, line(brim, GOLD.base, 5), depth=3, edge=2)
           + at(0, -22, crossbones))
    patch = (line("M-14-16L39 16", INK, 3)
             + solid(oval(EYE_X, EYE_Y, 12, 13.5), COAL, edge=1, depth=3))
    figure = join([pookle(PINK, look=(sway, 0), ears=(34 + 9 * sway, 34 - 9 * sway)),
                   patch, at(0, -5, hat, scale=.74)])
    return at(0, -1 - 2.5 * math.cos(phase), figure, scale=.88, turn=8 * sway)


def pictures():
    for code, tone in PIECE_TONES.items():
        piece = sitting(tone, open_eyes())
        shadow = {"dx": 1, "dy": 2.4, "blur": 1.2, "colour": "#4a2408"}
        yield Picture(f"candy{code}b.png", 44, 44, shadowed(piece, **shadow), VIEW)
        yield Picture(f"candy{code}b2.png", 44, 44,
                      shadowed(at(0, 2, wrapper(tone), scale=1.02), piece, **shadow), VIEW)
        yield Picture(f"lashes{code}.png", 17, 7, eyelids(tone), EYELID_PATCH)
        yield Picture(f"candy{code}bb.png", 55, 55, in_bloom(tone), CENTRED)
    yield Picture("spring2.png", 26, 42, spring(), (-52, 0, 104, 168))
    yield sheet("piratesheet.png", 37, 37, (standing(pirate(i * math.pi / 2)) for i in range(4)))
