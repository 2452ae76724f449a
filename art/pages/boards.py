"""Small boards, drawn from a sketch and set side by side as before and after.

A sketch gives its rows from the top, with spaces between them:

    O  a fruit of the lesson's colour     .  any other fruit     *  a piece that has just gone
    #  a hole                             _  a bare tile

Any other letter is a keyword argument of `Board`. The tile under a capital letter is lit.
"""

import math

from kit.paint import shadowed
from kit.palette import PIECE_TONES, PINK, RED
from kit.svg import at, join, line, path, polygon, rect

from .pieces import CELL, burst, fruit, tile
from .text import sticker

ROOM = (250, 174)
STEP_GAP, ROW_GAP, CAPTION_HEIGHT = 22, 9, 19
TRAY_MARGIN = 3
LARGEST_SCALE = 1.05


def arrow(outline):
    return shadowed(line(outline, "#fff", 4.4), line(outline, RED.line, 1.4),
                    path(outline, RED.base), dx=.4, dy=1, blur=.7)


def swipe_arrow(start, end):
    """From the edge of one cell's piece into the other cell."""
    (x1, y1), (x2, y2) = start, end
    length = math.dist(start, end)
    tail, neck, tip = 11, length - 13, length - 2
    outline = polygon([(tail, -3.2), (neck, -3.2), (neck, -8.5), (tip, 0), (neck, 8.5),
                       (neck, 3.2), (tail, 3.2)], .08)
    return at(x1, y1, arrow(outline), turn=math.degrees(math.atan2(y2 - y1, x2 - x1)))


def next_step(x, y, turn=0):
    chevron = "M-3-7L4 0L-3 7"
    return at(x, y, line(chevron, PINK.line, 7), line(chevron, "#fff", 4), turn=turn)


class Board:
    """`swipe` and `trail` lead from one (column, row) to another; `pulp` sketches the layers."""

    def __init__(self, sketch, caption="", swipe=None, trail=None, pulp="", **legend):
        self.rows = sketch.split()
        self.caption, self.swipe, self.trail, self.legend = caption, swipe, trail, legend
        self.pulp = pulp.split() or ["0" * len(row) for row in self.rows]
        self.width = len(self.rows[0]) * CELL + 2 * TRAY_MARGIN
        self.height = len(self.rows) * CELL + 2 * TRAY_MARGIN

    def centre_of(self, cell):
        column, row = cell
        return ((column - (len(self.rows[0]) - 1) / 2) * CELL,
                (row - (len(self.rows) - 1) / 2) * CELL)

    def piece(self, sign, colour, cell):
        # Five colours in this pattern never put two alike within a line of three.
        others = [other for other in PIECE_TONES if other != colour]
        common = {"O": fruit(colour), "*": burst(), "_": "",
                  ".": at(0, 0, fruit(others[(cell[0] + 2 * cell[1]) % 5]), scale=.86)}
        return {**common, **self.legend}[sign]

    def draw(self, colour, swapped=None):
        """About the origin. The fruits of the two `swapped` cells have changed places."""
        came_from = dict(zip(swapped, reversed(swapped))) if swapped else {}
        tiles, pieces = [], []
        for row, signs in enumerate(self.rows):
            for column, sign in enumerate(signs):
                if sign == "#":
                    continue
                cell = (column, row)
                x, y = self.centre_of(cell)
                tiles.append(at(x, y, tile(int(self.pulp[row][column]),
                                           lit=sign.isupper() or sign == "*")))
                pieces.append(at(x, y, self.piece(sign, colour, came_from.get(cell, cell))))
        tray = rect(-self.width / 2, -self.height / 2, self.width, self.height, "#123c6c", 8)
        arrows = [swipe_arrow(*map(self.centre_of, way)) for way in (self.swipe, self.trail) if way]
        return join([tray, tiles, pieces, arrows])


def strip(colour, boards, scale):
    """Boards from left to right, each the step after the one before, about the origin."""
    x = -(sum(board.width * scale + STEP_GAP for board in boards) - STEP_GAP) / 2
    before = None
    for board in boards:
        middle = x + board.width * scale / 2
        yield before and next_step(x - STEP_GAP / 2, 0)
        yield at(middle, 0, board.draw(colour, before and before.swipe), scale=scale)
        yield board.caption and sticker(middle, board.height * scale / 2 + 11, board.caption, 14)
        x += board.width * scale + STEP_GAP
        before = board


def story(colour, *strips):
    """One strip of boards or several, one below the other, as large as the room allows."""
    below = [ROW_GAP + CAPTION_HEIGHT * any(board.caption for board in boards) for boards in strips]
    spacing = sum(below) - ROW_GAP
    height = sum(boards[0].height for boards in strips)
    scale = min(LARGEST_SCALE, (ROOM[1] - spacing) / height,
                *((ROOM[0] - STEP_GAP * (len(boards) - 1)) / sum(board.width for board in boards)
                  for boards in strips))
    y, drawn = -(height * scale + spacing) / 2, []
    for boards, gap in zip(strips, below):
        drawn.append(at(0, y + boards[0].height * scale / 2, strip(colour, boards, scale)))
        y += boards[0].height * scale + gap
    return join(drawn)


def combinations(colour, *cases):
    """Side by side: each case is two pieces, and below them the board that their swap leaves."""
    drawn = []
    for column, (first, second, result) in enumerate(cases):
        pair = Board("ab", a=first, b=second)
        drawn.append(at(85 * (column - 1), 0, at(0, -64, pair.draw(colour)),
                        sticker(0, -64, "+", 22), next_step(0, -33, turn=90),
                        at(0, 20, result.draw(colour), scale=80 / result.width),
                        sticker(0, 74, result.caption, 13)))
    return join(drawn)
