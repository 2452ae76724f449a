"""The pookle: round, long-eared and big-eyed. It fills 100 units around the origin."""

from .paint import gloss, glow, linear, radial, solid
from .palette import BLUSH, INK, PINK, Tone, mix
from .svg import at, circle, clipped, ellipse, join, line, mirrored, oval, path

BODY = "M0-21C22-21 35-8 38 8C45 26 34 44 0 44C-34 44-45 26-38 8C-35-8-22-21 0-21Z"
EAR = "M-6 4C-15-10-13-33 0-36C13-33 15-10 6 4Z"
EYE_X, EYE_Y, EYE_WIDTH, EYE_HEIGHT = 15, 6, 11, 13


def eye(x, y, across, down, look=(0, 0), rim=INK):
    """A big shiny eye. `look` moves the pupil, from -1 to 1 each way."""
    px, py = x + look[0] * across * .3, y + look[1] * down * .3
    iris = radial((0, "#8a5a9c"), (.6, INK), (1, INK), centre=(.55, .95), radius=.7)
    return join([
        ellipse(x, y, across, down, linear("#dfe0f4", "#fff", "#fff"), stroke=rim,
                stroke_width=across * .15),
        clipped(oval(x, y, across, down), ellipse(px, py, across * .7, down * .72, iris)),
        circle(px - across * .24, py - down * .3, across * .29, "#fff"),
        circle(px + across * .28, py + down * .28, across * .13, "#fff")])


def closed_eyes(tone):
    """Lids and lashes that cover the open eyes exactly."""
    lid = ellipse(EYE_X, EYE_Y, EYE_WIDTH + 1.6, EYE_HEIGHT + 1.6,
                  linear(mix(tone.light, tone.base, .45), tone.base))
    lashes = "M5 8Q15 18 25 8M24 10L28 12M20 13L23 17M15 14L16 18"
    return mirrored(lid, line(lashes, INK, 2.4))


def ear(tone, turn, side):
    inside = path("M0-2C-8-10-7-26 0-29C7-26 8-10 0-2Z", linear(PINK.light, PINK.base))
    return at(side * 15, -12, solid(EAR, tone, inside, depth=4, edge=2.4), turn=side * turn)


def face(tone, look=(0, 0), blink=False):
    pale = mix(tone.light, "#ffffff", .72)
    mouth = "M-8 25Q0 28 8 25Q7 37 0 37Q-7 37-8 25Z"
    eyes = closed_eyes(tone) if blink else [
        eye(side * EYE_X, EYE_Y, EYE_WIDTH, EYE_HEIGHT, (look[0] - side * .35, look[1] + .15),
            tone.line) for side in (-1, 1)]
    return join([
        mirrored(glow(28, 22, 11, BLUSH, .9)), ellipse(0, 27, 17, 12, pale, opacity=.9), eyes,
        path(mouth, "#7a1230", stroke=INK, stroke_width=1.4),
        clipped(mouth, ellipse(0, 37, 6, 4, BLUSH), path("M-4 24h8v7h-8Z", "#fff"),
                line("M0 25v6", "#b9a8b8", .8)),
        line("M-11 23Q-5 29 0 23Q5 29 11 23", INK, 1.9),
        path("M-4 18Q0 16 4 18Q3 22 0 23Q-3 22-4 18Z", PINK.dark, stroke=PINK.line,
             stroke_width=1.2)])


def pookle(tone, look=(0, 0), blink=False, ears=(16, 16)):
    """`ears` is how far the left and the right ear lean outwards, in degrees."""
    paws = Tone("#ffffff", mix(tone.light, "#ffffff", .4), tone.base, tone.line)
    foot = solid(oval(22, 41, 11, 6), paws, line("M21 43v4M26 43v4", tone.line, 1.2),
                 edge=2, depth=2)
    tuft = "M-8-18Q-9-27-3-28Q-3-24-1-23Q1-30 7-29Q4-24 8-18"
    return join([
        ear(tone, ears[0], -1), ear(tone, ears[1], 1), solid(BODY, tone, depth=7),
        path(tuft, mix(tone.light, tone.base, .45)), line(tuft, tone.line, 2),
        gloss(-21, -10, 10, 4.5, opacity=.75), mirrored(foot), face(tone, look, blink)])
