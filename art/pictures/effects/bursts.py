"""Single pictures that swell and fade where something happens."""

import random

from kit.paint import blurred, glow, linear, radial, solid, sparkle
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, WHITE, YELLOW, Tone, mix
from kit.picture import CENTRED, Picture
from kit.svg import around, at, circle, join, line, path, polar, star

DOWN = Tone("#ffffff", "#fff4b8", "#ffd84a", "#c8901c")


def rays():
    beam = linear((0, "#ffd84a", 0), (.45, "#ffe680", .8), (1, "#fff", 1))
    return join([glow(0, 0, 40, "#ffe27a", .8), around(10, path("M0 0L-6-49H6Z", beam)),
                 around(10, path("M0 0L-2-38H2Z", beam), start=18), glow(0, 0, 22, "#fff")])


def little_star(tone):
    bright = Tone("#ffffff", mix(tone.base, tone.light, .4), tone.base, "#ffffff")
    return glow(0, 0, 72, tone.light, .55) + solid(star(5, 50, 24, (.16, .06)), bright, edge=4,
                                                  depth=0)


def coloured_stars():
    stars = ((YELLOW, 0, .25), (PINK, 62, .2), (BLUE, 124, .23), (ORANGE, 184, .18),
             (GREEN, 242, .23), (PINK, 302, .16))
    return join([
        glow(0, 0, 30, GOLD.light, .7),
        [at(*polar(31, angle), little_star(tone), scale=size, turn=angle * 1.4)
         for tone, angle, size in stars],
        [sparkle(*polar(42, angle + 31), 5) for _, angle, _ in stars], sparkle(0, 0, 19)])


def smoke():
    puff = radial((0, "#fff"), (.6, "#f2f2f2"), (1, "#bcbcbc"), centre=(.38, .32), radius=.72)
    puffs = [(*polar(24, angle), size) for angle, size in (
        (130, 16), (180, 18), (80, 18), (232, 16), (28, 16), (282, 18), (335, 17))]
    wisps = [circle(*polar(43, angle), size, puff) for angle, size in ((55, 3.6), (208, 3),
                                                                       (308, 2.6))]
    return blurred(.7, [circle(*place, puff) for place in puffs], circle(-1, -2, 20, puff), wisps,
                   opacity=.95)


def snowflake(colour, width):
    return around(6, line("M0 0V-42M0-30L-9-38M0-30L9-38M0-17L-11-26M0-17L11-26", colour, width))


def snow():
    flurry = [at(*polar(31, angle), snowflake("#fff", 8), scale=size, turn=angle)
              for angle, size in ((20, .26), (95, .2), (160, .28), (230, .2), (300, .24))]
    return join([glow(0, 0, 48, "#fff", .55), at(0, 0, snowflake("#fff", 6), scale=.45), flurry,
                 [circle(*polar(41, angle), 2, "#fff") for angle in range(55, 400, 70)]])


def fireball(tongues):
    flame = "M-17-6C-26-26-8-44 14-46C4-38 4-32 12-27C18-22 18-14 15-6Z"
    layers = (("#f0400c", 1, 0), ("#ff961e", .8, 20), ("#ffe24a", .56, 5))
    return join([glow(0, 0, 50, "#ff5a14", .8),
                 [blurred(1, at(0, 0, around(tongues, path(flame, colour)),
                                circle(0, 0, 20, colour), scale=size * .94, turn=turn))
                  for colour, size, turn in layers], glow(0, 0, 24, "#fff")])


def embers():
    chance = random.Random(4)
    places = (polar(chance.uniform(14, 36), angle) for angle in range(0, 360, 40))
    return glow(0, 0, 36, "#ff8a1e", .7) + sparkle(0, 0, 20, GOLD.light) + join(
        glow(x, y, 10, "#ff7a14") + sparkle(x, y, chance.uniform(5, 10), GOLD.light, x)
        for x, y in places)


def feather(tone):
    vane = ("M0 34C-16 22-20 2-14-12L-8-8L-12-19C-8-34 2-44 10-48C20-32 22-14 18 0L11 1L16 8"
            "C13 20 8 28 0 34Z")
    return solid(vane, tone, edge=2, depth=4) + line("M-2 46Q4 4 8-34", tone.line, 2.2)


def feathers():
    return join(at(*polar(distance, angle), feather(tone), scale=size, turn=turn)
                for tone, distance, angle, size, turn in (
                    (DOWN, 26, 10, .42, 60), (WHITE, 29, 85, .36, 160), (DOWN, 27, 160, .44, 230),
                    (WHITE, 28, 228, .38, -40), (DOWN, 29, 295, .36, 10), (WHITE, 2, 0, .28, 110)))


def pictures():
    bursts = {
        "rays": (130, rays()), "colored_stars": (85, coloured_stars()), "smoke": (110, smoke()),
        "snow": (64, snow()), "feathers": (90, feathers()), "fireball3": (80, fireball(9)),
        "fireball_medium": (80, fireball(6)), "flame_sparks": (60, embers()),
    }
    for name, (size, drawing) in bursts.items():
        yield Picture(f"{name}.png", size, size, drawing, CENTRED)
