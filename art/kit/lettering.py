"""Words as outlines, so that a picture never depends on how a renderer finds its fonts."""

from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .svg import at, line, path

FONT_FILE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"


@cache
def _font():
    return TTFont(FONT_FILE)


def word(text, size, spacing=0):
    """The outline of a text, centred on x = 0 and standing on y = 0."""
    font = _font()
    glyphs, names = font.getGlyphSet(), font.getBestCmap()
    scale = size / font["head"].unitsPerEm
    letters = [glyphs[names[ord(character)]] for character in text]
    x = -(sum(letter.width * scale + spacing for letter in letters) - spacing) / 2
    pen = SVGPathPen(glyphs, ntos=lambda number: f"{number:.2f}")
    for letter in letters:
        letter.draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        x += letter.width * scale + spacing
    return pen.getCommands()


def caption(text, size, edge_colour, spacing=.4):
    """White letters, outlined and slightly raised."""
    outline = word(text, size, spacing)
    edge = line(outline, edge_colour, size * .17)
    return at(0, size * .06, edge) + edge + path(outline, "#fff")


def span(text, size):
    """How wide `word` draws a text."""
    font = _font()
    glyphs, names = font.getGlyphSet(), font.getBestCmap()
    units = sum(glyphs[names[ord(character)]].width for character in text)
    return units * size / font["head"].unitsPerEm
