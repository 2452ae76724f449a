"""Text for the manual: single labels, and sentences that wrap."""

from kit.lettering import caption, span, word
from kit.svg import at, join, path

BROWN = "#5a3012"
STRESS = "#cc1424"
NAVY = "#123c6c"


def label(x, y, text, size, colour=BROWN):
    """One line, centred on (x, y)."""
    return at(x, y + size * .36, path(word(text, size), colour))


def sticker(x, y, text, size, edge_colour=NAVY):
    """A label that stands out on any ground."""
    return at(x, y + size * .36, caption(text, size, edge_colour))


def coloured_words(sentence):
    """The words with their colours; a stretch between asterisks is stressed."""
    stressed = False
    for text in sentence.split():
        stressed = stressed or text.startswith("*")
        yield text.replace("*", ""), STRESS if stressed else BROWN
        stressed = stressed and not text.endswith("*")


def wrapped(sentence, size, width):
    """A drawing for each line of the sentence, starting at x = 0 and centred on y = 0."""
    lines, x = [[]], 0
    for text, colour in coloured_words(sentence):
        length = span(text, size)
        if x + length > width:
            lines.append([])
            x = 0
        lines[-1].append(label(x + length / 2, 0, text, size, colour))
        x += length + size * .25
    return [join(words) for words in lines]
