"""A page: a heading on the panel's sign, a picture in a window, and a few sentences below."""

from functools import cache
from typing import NamedTuple

from kit.meadow import daisy
from kit.paint import inner_edge, linear
from kit.palette import PINK, WOOD
from kit.picture import Picture
from kit.svg import at, box, join, line, path, rect
from pictures import run
from skins.panels import titled_panel

from .pieces import bitmap
from .text import STRESS, label, wrapped

WIDTH, HEIGHT = 300, 400
WINDOW, WINDOW_CENTRE = box(-131, -92, 262, 184, 9), (150, 147)
TEXT_LEFT, TEXT_WIDTH, TEXT_TOP, TEXT_BOTTOM = 39, 239, 244, 372
TEXT_SIZE, LEADING, SENTENCE_GAP = 15, 17, 7


class Lesson(NamedTuple):
    """`picture` is drawn about the origin; asterisks stress words in the sentences."""

    heading: str
    picture: str
    sentences: list


@cache
def blank_page():
    """As a bitmap, since its shading takes far longer to render than all the rest."""
    window = at(*WINDOW_CENTRE, line(WINDOW, WOOD.line, 2),
                path(WINDOW, linear("#58b8f0", "#a8e4fc")),
                inner_edge(WINDOW, "#1c54a8", .6, 1.4, 1.4, .5))
    ground = rect(0, 0, WIDTH, HEIGHT, "#000")  # As the pager's, which shows around the frame.
    blank = Picture("", WIDTH, HEIGHT, ground + titled_panel(WIDTH, HEIGHT, 46, 26) + window)
    return bitmap(run(["rsvg-convert"], blank.svg().encode()), WIDTH, HEIGHT)


def bullet_list(lesson):
    sentences = [wrapped(sentence, TEXT_SIZE, TEXT_WIDTH) for sentence in lesson.sentences]
    height = sum(map(len, sentences)) * LEADING + (len(sentences) - 1) * SENTENCE_GAP
    if height > TEXT_BOTTOM - TEXT_TOP:
        raise ValueError(f"the text of '{lesson.heading}' does not fit its page")
    y = (TEXT_TOP + TEXT_BOTTOM - height + LEADING) / 2
    for lines in sentences:
        yield at(TEXT_LEFT - 11, y, daisy(PINK), scale=.14)
        for text in lines:
            yield at(TEXT_LEFT, y, text)
            y += LEADING
        y += SENTENCE_GAP


def page(name, lesson):
    return Picture(name, WIDTH, HEIGHT, join([
        at(WIDTH / 2, HEIGHT / 2, blank_page()), label(WIDTH / 2, 24.5, lesson.heading, 22, STRESS),
        at(*WINDOW_CENTRE, lesson.picture), bullet_list(lesson)]))
