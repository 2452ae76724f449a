"""The game's colours, each with the lights and shades that make it look round."""

from typing import NamedTuple


def mix(first, second, amount):
    """The colour `amount` of the way from one "#rrggbb" colour to another."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


class Tone(NamedTuple):
    """One material: its lit side, its own colour, its shaded side and its outline."""

    light: str
    base: str
    dark: str
    line: str


def tone(base):
    """A tone for a one-off colour: warm light, cool shade."""
    return Tone(mix(base, "#fffbe0", .55), base, mix(base, "#30103c", .3),
                mix(base, "#200818", .65))


ORANGE = Tone("#ffd27a", "#ff9226", "#e85a0c", "#8c3005")
GREEN = Tone("#d8f56e", "#84c71e", "#3f8f14", "#24560c")
RED = Tone("#ff7a66", "#e81c24", "#a3061c", "#610414")
BLUE = Tone("#96e8ff", "#1ca2ec", "#0c5cc4", "#0a3378")
YELLOW = Tone("#fffbb0", "#ffdc1e", "#f2a602", "#946002")
PURPLE = Tone("#d08cff", "#8a2be0", "#52109e", "#2e085c")
PINK = Tone("#ffd6e8", "#ff86b8", "#e0468c", "#8e1c54")
TEAL = Tone("#9cf5e2", "#1fbfae", "#0c8588", "#074c54")
LEAF = Tone("#a6ea5c", "#48b42c", "#1f7f28", "#124c1a")
WOOD = Tone("#f5c888", "#d4934a", "#a05e26", "#5a3012")
BARK = Tone("#b9804a", "#86502a", "#5c3218", "#371c0c")
GOLD = Tone("#fff6b8", "#ffc830", "#e08a0a", "#7e4604")
CREAM = Tone("#fffffa", "#fff4d8", "#f0d6a4", "#9a7040")
WHITE = Tone("#ffffff", "#f8f8ff", "#c9cce6", "#64648c")
ICE = Tone("#ffffff", "#c8f0ff", "#74c4f0", "#2a74b0")
STEEL = Tone("#f4f8fc", "#b4c0d0", "#707e98", "#343c54")
COAL = Tone("#77729a", "#3a3654", "#1e1a32", "#0e0a1c")

INK = "#2c1630"
BLUSH = "#ff6f91"

# The six piece colours by their code.
PIECE_TONES = {"a": ORANGE, "b": GREEN, "c": RED, "d": BLUE, "e": YELLOW, "f": PURPLE}
