"""The butterfly: in parts for the game to flap, and whole for its flight."""

from kit.paint import gloss, linear, outlined, shadow_of, solid
from kit.palette import GOLD, INK, PINK, TEAL, Tone
from kit.picture import CENTRED, Picture, sheet
from kit.svg import at, circle, ellipse, join, line, mirrored, oval, path

WING = Tone("#ffc4e4", "#ff5cae", "#d0288c", "#5c1454")
FUR = Tone("#b48cd0", "#6a3c94", "#40205e", "#24103a")

# The right wing, hinged on x = 0. It is narrow there, to leave the body beneath in sight.
WING_VIEW = (0, -70, 100, 140)
FORE = "M5 16C14-24 46-62 82-62C102-60 98-22 82-2C66 16 34 20 5 16Z"
HIND = "M5 20C32 10 70 12 76 34C80 54 60 68 42 63C24 58 12 42 5 20Z"


def wing():
    rim = {"colour": WING.line, "width": 11}
    fore_marks = [
        path("M14 11C26-14 46-34 62-34C72-28 58 6 14 11Z",
             linear(GOLD.base, "#fff6d8", start=(0, 1), end=(1, 0))),
        line("M8 14Q40-10 70-48M8 14Q50 0 84-26", WING.dark, 1.8, opacity=.6), line(FORE, **rim),
        [circle(x, y, r, "#fff") for x, y, r in ((78, -47, 6), (82, -31, 4.2), (76, -16, 3.2))]]
    hind_marks = [circle(48, 40, 12, "#fff"), circle(48, 40, 7.5, WING.base), line(HIND, **rim)]
    return join([solid(HIND, TEAL._replace(line=WING.line), hind_marks, edge=0, depth=0),
                 solid(FORE, WING, fore_marks, edge=0, depth=0),
                 gloss(44, -33, 19, 4.5, turn=-44, opacity=.7)])


def rimmed_wing():
    feeler = line("M2 0Q4-30 16-44", WING.line, 3) + circle(17, -45, 4.4, WING.line)
    # The broad white rim is what lifts it off a dark fruit at 32 points.
    return outlined("#fff", 8, at(1, 1, wing(), scale=.93)) + feeler


def body():
    """26 units wide and 70 high."""
    rings = line("M-9 8Q0 13 9 8M-9 16Q0 21 9 16M-9 24Q0 28 9 24", GOLD.base, 2.6)
    face = (mirrored(ellipse(4.6, -23, 3.8, 4.6, "#fff"), circle(4.2, -22.4, 2.3, INK))
            + line("M-3-15.5Q0-13 3-15.5", PINK.light, 1.3))
    return (solid(oval(0, 10, 8.5, 23), FUR, rings, edge=1.4, depth=3)
            + solid(oval(0, -22, 11.4), FUR, edge=1.4, depth=3) + face)


def whole(spread=1):
    """200 units across with its wings spread."""
    wings = mirrored(at(0, 0, rimmed_wing(), scale=(spread, 1 + .06 * (1 - spread))))
    return wings + at(0, 14, body(), scale=1.25)


def pictures():
    left_view = (-100, -70, 100, 140)
    left = at(0, 0, rimmed_wing(), scale=(-1, 1))
    shade = shadow_of(at(4, 0, wing(), scale=.86), 3)
    # Sized for the title screen, where a butterfly is up to 70 points across.
    yield Picture("wing5r.png", 35, 49, rimmed_wing(), WING_VIEW)
    yield Picture("wing5l.png", 35, 49, left, left_view)
    yield Picture("wing2s.png", 42, 49, shade, WING_VIEW, density=2)
    yield Picture("wing1s.png", 42, 49, at(0, 0, shade, scale=(-1, 1)), left_view, density=2)
    yield Picture("butbody.png", 9, 24, body(), (-13.5, -36, 27, 72), density=4)
    yield Picture("parrotface4.png", 32, 32, at(0, 0, whole(), scale=.42), CENTRED)
    yield Picture("parrotshadow.png", 32, 38, shadow_of(whole(.9), 6), (-110, -100, 220, 200))
    # In flight it is shown at two to three times the frame's size.
    yield sheet("parrotsheet.png", 72, 52, map(whole, (1, .74, .38, .68)),
                view=(-162, -117, 324, 234), density=6)
