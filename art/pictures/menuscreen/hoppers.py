"""The two pookles that leap out of the title screen's flowers, in full figure."""

from kit.paint import gloss, linear, solid
from kit.palette import BLUE, ORANGE, PINK, RED, LEAF, Tone, mix
from kit.picture import Picture
from kit.pookle import BODY, face
from kit.shapes import egg, leaf
from kit.svg import at, circle, ellipse, join, line, mirrored, oval, path

SNOW = Tone("#ffffff", "#fff6f4", "#e4c4d8", "#80486c")
HONEY = Tone("#ffecb8", "#ffc068", "#e88c38", "#843c10")
VIEW = (-51, -80, 102, 170)
LONG_EAR = "M-6 4C-17-16-15-56 0-60C15-56 17-16 6 4Z"
EAR_LINING = "M0-4C-9-16-8-46 0-51C8-46 9-16 0-4Z"


def long_ear(tone):
    return solid(LONG_EAR, tone, path(EAR_LINING, linear(PINK.light, PINK.base)), edge=2, depth=4)


def flopped_ear(tone):
    lining = path("M0-4C-8-14-7-30-2-36H6C8-26 7-14 0-4Z", linear(PINK.dark, PINK.base))
    return (solid("M-6 4C-15-12-14-40-2-46C14-46 15-14 6 4Z", tone, lining, edge=2, depth=4)
            + solid("M-6-43C4-56 26-42 27-22C14-20 2-30-6-43Z", tone, edge=2, depth=3))


def head(tone, right_ear, look, lean=12):
    tuft = "M-8-18Q-9-27-3-28Q-3-24-1-23Q1-30 7-29Q4-24 8-18"
    return join([at(-15, -14, long_ear(tone), turn=-13), at(15, -14, right_ear, turn=lean),
                 solid(BODY, tone, edge=2.2, depth=6), path(tuft, mix(tone.light, tone.base, .45)),
                 line(tuft, tone.line, 1.8), gloss(-21, -10, 10, 4.5, opacity=.75),
                 face(tone, look)])


def body(tone):
    pads = [ellipse(0, 4, 5, 6, PINK.base), [circle(x, y, 2, PINK.base)
                                             for x, y in ((-4.5, -5), (0, -8), (4.5, -5))]]
    foot = at(21, 73, solid(oval(0, 0, 10, 14), tone, pads, edge=2, depth=3), turn=28)
    return join([solid(oval(0, 56, 24, 25), tone, ellipse(0, 60, 15, 17, "#fff", opacity=.75),
                       edge=2.2), mirrored(foot)])


def paw(tone, x, y, turn):
    return at(x, y, solid(oval(0, 0, 11, 6.5), tone, edge=2, depth=2), turn=turn)


def with_egg():
    return join([body(SNOW), at(0, -3, head(SNOW, long_ear(SNOW), (.2, -.2)), turn=-3),
                 at(0, 58, egg(BLUE), scale=.42, turn=8), paw(SNOW, -18, 52, 30),
                 paw(SNOW, 19, 53, -30)])


def with_bow():
    bow = mirrored(solid("M0 0L15-7Q19 0 15 8Z", RED, edge=1.8, depth=2))
    carrot = join([[at(0, -14, leaf(LEAF, 7), scale=.17, turn=turn) for turn in (-32, 32, 0)],
                   solid("M-7-12Q0-19 7-12Q6 6 0 20Q-6 6-7-12Z", ORANGE,
                         line("M-7-5H-1M7 2H1M-4 9H0", ORANGE.dark, 1.4), edge=1.8, depth=2)])
    return join([paw(HONEY, -28, 46, 28), body(HONEY),
                 at(0, -3, head(HONEY, flopped_ear(HONEY), (-.2, 0), 4), turn=1),
                 at(0, 46, bow, solid(oval(0, 0, 4), RED, edge=1.8, depth=0)),
                 at(33, 47, carrot, turn=10), paw(HONEY, 27, 53, -14)])


def pictures():
    yield Picture("rabbit1.png", 60, 100, with_egg(), VIEW)
    yield Picture("rabbit2.png", 60, 100, with_bow(), VIEW)
