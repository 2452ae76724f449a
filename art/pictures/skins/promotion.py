"""The promotion card's frame and corner ribbons, which lie at the top of assets/."""

from kit.lettering import caption
from kit.meadow import daisy
from kit.paint import inner_edge, linear, shadowed, solid
from kit.palette import BLUE, GOLD, LEAF, PURPLE, RED, WOOD
from kit.picture import Picture
from kit.shapes import leaf
from kit.svg import at, box, join, line, masked, path, rect

from .panels import TIMBER, grain

RIBBONS = {"new": BLUE, "hot": RED, "sale": PURPLE, "free": LEAF}


def card_frame():
    """Its window is covered by an image card, which lies two points up and left, as well."""
    window = box(7, 7, 160, 75, 4)
    wood = solid(box(1.2, 1.2, 173.6, 87.6, 9), WOOD, grain(1.2, 1.2, 173.6, 87.6, 5.5),
                 edge=1.1, depth=2, fill=TIMBER)
    return join([
        inner_edge(window, "#000", .6, 1.2, 1, .4),
        masked(rect(0, 0, 176, 91, "#fff") + path(window, "#000"), wood),
        line(window, WOOD.line, 2.4), line(window, GOLD.base, 1.1),
        shadowed(at(168, 82, leaf(), scale=.17, turn=-88), at(168, 82, leaf(), scale=.15, turn=-2),
                 at(168, 82, daisy(), scale=.15), dx=.2, dy=.5, blur=.3)])


def ribbon(text, tone):
    """A band that wraps the card's lower left corner."""
    band = "M1 11L47 57H24L1 34Z"
    folds = path("M1 11L3 8L5 15ZM47 57L50 55L43 53Z", tone.line, stroke=tone.line, stroke_width=1)
    stitches = line("M1 14L44 57M1 31L27 57", "#fff", .5, stroke_dasharray="1.6 1.6", opacity=.7)
    silk = linear(tone.dark, tone.base, tone.base, tone.dark, end=(1, 1))
    return join([folds, shadowed(solid(band, tone, stitches, edge=.7, depth=1.4, fill=silk),
                                 dx=.6, dy=-.2, blur=.7),
                 at(18, 40.4, at(0, 3.7, caption(text.upper(), 10.5, tone.line)), turn=45)])


def pictures():
    yield Picture("../promoteframe.png", 176, 91, card_frame())
    for text, tone in RIBBONS.items():
        yield Picture(f"../promote_{text}.png", 58, 58, ribbon(text, tone))
