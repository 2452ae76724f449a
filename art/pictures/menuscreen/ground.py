"""The title backdrop's landscape, drawn in the screen's own points, from far to near.

The middle stays open: the menu stands there, and in a level the board.
"""

from random import Random

from kit.meadow import BLOSSOM, GRASS, bush, floret, hazy, toadstool, tree, tuft
from kit.paint import gloss, inner_edge, linear, solid
from kit.palette import BARK, BLUE, LEAF, ORANGE, PINK, PURPLE, YELLOW, Tone
from kit.picture import Picture
from kit.svg import at, clipped, ellipse, join, line, oval, path

from .landmarks import basket, cottage, fence, hidden_egg, windmill
from .sky import rainbow

VIEW = (-61.5, 20, 443, 400)
FOOT = "V425H-65Z"
MOUNTAINS = ("M-65 214Q-40 186-16 196Q10 204 34 190Q56 178 84 206Q110 232 160 238Q204 234 228 210"
             "Q252 184 276 194Q296 202 318 186Q346 170 385 208")
FAR_HILLS = "M-65 236Q0 210 70 232Q130 254 176 248Q222 244 256 228Q316 204 385 236"
LEFT_HILL = "M-65 250Q10 226 84 250Q150 272 385 300"
RIGHT_HILL = "M-65 330Q90 284 160 264Q256 240 385 258"
MEADOW = "M-65 296Q50 266 150 272Q260 282 385 284"
NEAR_MEADOW = "M-65 338Q40 318 140 340Q250 362 385 326"
LANE = ("M254 258C246 268 222 270 232 281C244 294 262 304 244 324C226 344 214 372 236 425H120"
        "C128 372 176 340 208 320C232 304 224 296 216 285C206 270 242 266 247 258Z")


def hill(crest, top, bottom, *markings, reach=.3):
    outline = crest + FOOT
    return join([path(outline, linear((0, top), (reach, bottom))), clipped(outline, *markings),
                 inner_edge(outline, "#fbffc0", 0, 2, 1, .6)])


def strewn(seed, count, top, bottom, grass=GRASS):
    """Tufts and tiny flowers that grow larger towards the viewer."""
    chance = Random(seed)
    things = []
    for y in sorted(chance.uniform(top, bottom) for _ in range(count)):
        x, size = chance.uniform(-62, 382), (y - 225) / 1500
        if chance.random() < .55:
            things.append(at(x, y, tuft(grass), scale=size * 1.1, opacity=.75))
        elif not (96 < x < 224 and 262 < y < 312):
            colour = chance.choice(("#fff", "#fff", "#fff070", "#ffb8d8"))
            things.append(at(x, y, floret(colour), scale=(size * .55, size * .45)))
    return join(things)


def distance():
    fields = [line(f"M{x} 205q-14 24-60 50", "#d8f4a8", 7, opacity=.4) for x in range(-20, 440, 24)]
    copses = ((-34, 229, .2), (48, 230, .15), (60, 234, .12), (114, 248, .12), (222, 243, .13),
              (236, 239, .16), (300, 221, .16), (356, 228, .2))
    ridges = path("M46 184Q56 198 48 206Q62 214 60 240H160L84 196Z"
                  "M268 188Q276 200 270 208Q284 216 284 240H312Q300 216 308 190Z"
                  "M340 176Q348 194 342 202Q354 212 352 240H390V190Z", "#5890d4", opacity=.24)
    return join([hill(MOUNTAINS, "#7cb4e8", "#bcecdc", ridges, reach=.26),
                 hill(FAR_HILLS, "#a8e494", "#78cc84", fields, reach=.22),
                 [at(x, y, tree(hazy(LEAF, .42), x, bark=hazy(BARK, .4)), scale=size)
                  for x, y, size in copses]])


def lane():
    pebbles = [ellipse(x, y, size, size * .45, "#e0b474") for x, y, size in
               ((238, 304, 2), (228, 322, 3), (206, 340, 2.4), (212, 356, 4), (180, 362, 3),
                (164, 388, 4.5), (200, 382, 3))]
    return join([line(LANE, "#4ca830", 2.4, opacity=.5), path(LANE, linear("#fff4c0", "#f8d890")),
                 inner_edge(LANE, "#d09c54", 1.5, 1, .8, .6), pebbles])


def near_trees():
    orange = at(0, 0, solid(oval(0, 0, 40), ORANGE, edge=6, depth=0), gloss(-14, -18, 16, 9),
                scale=.078)
    blossom = at(0, 0, floret("#fff", "#ffc848"), scale=.058)
    return join([at(4, 316, tree(BLOSSOM, 4, blossom), scale=1.3),
                 at(330, 318, tree(LEAF, 9, orange), scale=1.22)])


def landscape():
    shade = Tone("#8cd844", "#54b42c", "#3c9c2c", "")
    return join([
        rainbow(160, 274, 124), distance(),
        hill(LEFT_HILL, "#bcec64", "#62bc40", strewn(1, 90, 240, 290), reach=.28),
        at(88, 254, windmill(), scale=.46),
        hill(RIGHT_HILL, "#b4ec54", "#52b434", strewn(2, 110, 250, 300), reach=.26),
        hill(MEADOW, "#68c434", "#34982c", strewn(3, 190, 280, 350, shade), reach=.45),
        hill(NEAR_MEADOW, "#8cd83c", "#389c2c", strewn(4, 170, 330, 410, shade), reach=.8),
        lane(), at(284, 257, bush(seed=5), scale=.22), at(252, 260, cottage(), scale=.5),
        at(224, 262, bush(seed=8, bloom="#fff"), scale=.15),
        fence([(-56 + 13 * i, 300 - i * .9 + i * i * .07, .8) for i in range(11)]),
        fence([(272 + 13 * i, 304 - i * .9, .8) for i in range(9)]), near_trees(),
        at(-30, 336, bush(seed=2, bloom=PINK.light), scale=.5),
        at(350, 340, bush(seed=3, bloom="#fff"), scale=.5),
        at(52, 352, basket(), scale=.46, turn=-4), at(18, 338, toadstool(), scale=.17),
        at(112, 340, hidden_egg(PINK, 14), scale=.17),
        at(276, 336, hidden_egg(BLUE, -12), scale=.2),
        at(298, 345, hidden_egg(YELLOW, 16), scale=.17),
        at(310, 322, toadstool(), scale=.13), at(38, 272, hidden_egg(PURPLE, 8), scale=.09)])


def pictures():
    yield Picture("ground.png", 443, 400, landscape(), VIEW)
