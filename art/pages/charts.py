"""The pictures that show no board: the modes, the head-up display and the bonuses."""

from kit.palette import WOOD
from kit.svg import at, circle, join, line, rect

from .boards import next_step
from .pieces import CARROT, egg, image, tile
from .text import BROWN, NAVY, STRESS, label, sticker

EASIER = "#1f7f28"

MODES = (("a", "Relaxed", EASIER, "+20%", "no limit", "-20%"),
         ("b", "Easy", EASIER, "+15%", "no limit", "-15%"),
         ("c", "Medium", BROWN, "normal", "normal", "normal"),
         ("f", "Hard", STRESS, "-10%", "-10%", "+10%"),
         ("e", "Expert", STRESS, "-15%", "-15%", "+15%"))
MODE_COLUMNS = ((-14, "Moves"), (35, "Time"), (90, "Score Cap"))


def plate(height):
    return rect(-123, -height / 2, 246, height, "#fff8e4", 9, stroke=WOOD.line, stroke_width=1)


def modes():
    rows = [at(0, -48 + 30 * row, plate(26), at(-107, 0, egg(colour), scale=.82),
               label(-66, 0, name, 14, NAVY),
               [label(x, 0, value, 13, ink) for (x, _), value in zip(MODE_COLUMNS, values)])
            for row, (colour, name, ink, *values) in enumerate(MODES)]
    return join([[sticker(x, -75, title, 13) for x, title in MODE_COLUMNS], rows])


def goal_box(title, value, met=False):
    return join([image("skins/hudbox3", 78, 25, (1, 1, 0) if met else None),
                 label(0, -5.5, title, 10, "#330000"),
                 label(0, 5.5, value, 12, "#ff0" if met else "#fff"),
                 met and at(-30, 0, image("skins/checked", 20, 15))])


def display(score, moves, time, carrots, met):
    boxes = (goal_box("Score", score), goal_box("Time left", time), goal_box("Moves Left", moves),
             goal_box("Carrot", carrots, met))
    return join([rect(-123, -36, 246, 72, NAVY, 9),
                 [at(-72 + 95 * (i // 2), -16 + 32 * (i % 2), one, scale=1.17)
                  for i, one in enumerate(boxes)],
                 at(96, 0, image("skins/btnsettings", 45))])


def head_up_display():
    return join([at(0, -48, display("0", "30", "04:00", "0 / 2", met=False)),
                 next_step(0, 0, turn=90),
                 at(0, 48, display("21,450", "12", "01:37", "2 / 2", met=True))])


def clock():
    return circle(0, 0, 15, "#fff", stroke=NAVY, stroke_width=3.5) + line("M0-9V0L6 4", STRESS, 3)


def bonuses():
    lines = ((image("skins/checked", 32, 24), "Score cap reached", "+ 1,000"),
             (tile(layers=1), "Each layer of dark pulp", "+ 250"),
             (CARROT, "Each carrot", "+ 300"),
             (clock(), "Each second left", "+ 100"),
             (image("skins/btnnext", 38), "Each move left", "+ 150"))
    return join(at(0, -68 + 34 * row, plate(30), at(-103, 0, icon, scale=.68),
                   label(-9, 0, what, 14, NAVY), label(93, 0, points, 15, STRESS))
                for row, (icon, what, points) in enumerate(lines))
