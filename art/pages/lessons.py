"""What the manual teaches, page by page. The pager in the game expects 23 pages."""

from . import charts
from .boards import Board, combinations, story
from .page import Lesson
from .pieces import (ANGEL, BOMB, CARROT, CRATE, FLOWER, KEYHOLE, ORB, chick, crawler, dynamite,
                     egg, frozen, fruit, gift, keyed, netted, opened_keyhole, orb_key, pest,
                     pookle, soldier, striped, with_butterfly, wrapped)


def blast(size, reaches, caption):
    """A square board on which every cell that `reaches(x, y)`, seen from the middle, has gone."""
    offsets = range(-(size // 2), size // 2 + 1)
    return Board(" ".join("".join("*" if reaches(x, y) else "." for x in offsets)
                          for y in offsets), caption)


MATCHING = [
    Lesson("Swap and Match", story(
        "c", [Board("... ..O OO. ...", "Swipe", swipe=((2, 1), (2, 2))),
              Board("... ... *** ...", "Pop!")]),
        ["Swipe a piece onto its neighbour to line up *three or more* of one colour.",
         "They pop, and new pieces fall in.",
         "Stuck? Wait a moment for a *hint.*"]),
    Lesson("Striped Pieces", story(
        "d", [Board("..O. OO.O", swipe=((2, 0), (2, 1))), Board(".... **S*", S=striped("d"))],
        [Board(".O.. ..SO ....", swipe=((1, 0), (1, 1)), S=striped("d")),
         Board("..*. .*** ..*.")]),
        ["Line up *four* to make a striped piece.",
         "Match it to clear the whole *row or column* along its stripes.",
         "The stripes run the way you swiped."]),
    Lesson("Wrapped Pieces", story(
        "c", [Board(".O.. .O.. O.OO", swipe=((0, 2), (1, 2))),
              Board(".*.. .*.. .W**", W=wrapped("c"))],
        [Board(".O.. ..WO ....", swipe=((1, 0), (1, 1)), W=wrapped("c")),
         Board(".*** .*W* .***", W=wrapped("c"))]),
        ["Match in the shape of an *L or a T* to make a wrapped piece.",
         "Match it to blast the *eight cells* all around it.",
         "Then it drops and blasts again!"]),
    Lesson("Colour Bomb", story(
        "f", [Board("..O.. OO.OO", swipe=((2, 0), (2, 1))), Board("..... **Z**", Z=BOMB)],
        [Board("O..O. .ZO.. O...O", swipe=((1, 1), (2, 1)), Z=BOMB), Board("*..*. .**.. *...*")]),
        ["Line up *five* to make a colour bomb.",
         "Swap it with a fruit to clear *every fruit of that colour.*",
         "It needs no match."]),
    Lesson("Combinations", combinations(
        "c", (striped("c"), striped("d", 90), blast(7, lambda x, y: 0 in (x, y), "Cross")),
        (striped("b"), wrapped("f"),
         blast(7, lambda x, y: min(abs(x), abs(y)) <= 1, "Triple cross")),
        (wrapped("a"), wrapped("d"),
         blast(9, lambda x, y: max(abs(x), abs(y)) <= 3, "Big blast"))),
        ["Swap *two special pieces* with each other, whatever their colours.",
         "Together they clear *more* than either of them would alone.",
         "They need no match."]),
    Lesson("Bomb Combos", combinations(
        "c", (BOMB, striped("c"),
              Board("S.... ...S. .S... ....S ..S..", "All striped", S=striped("c"))),
        (BOMB, wrapped("c"),
         Board("...W. W.... ..W.. ....W .W...", "All wrapped", W=wrapped("c"))),
        (BOMB, BOMB, blast(5, lambda x, y: True, "All gone!"))),
        ["Swap a colour bomb with a *striped or wrapped* piece.",
         "Every fruit of that colour turns into one and goes off.",
         "*Two colour bombs* clear the board."]),
]

GOALS = [
    Lesson("Dark Pulp", story(
        "c", [Board("... ..O OO. ...", "Match on top", swipe=((2, 1), (2, 2)),
                    pulp="000 000 123 000"),
              Board("... ... ___ ...", "One layer less", pulp="000 000 012 000")]),
        ["Clear a piece on a dark tile to wipe off *one layer* of pulp.",
         "The darker the tile, the more layers are left.",
         "Each layer scores *500 points.*"]),
    Lesson("Crates, Flowers", story(
        "d", [Board("... ..O OO. c.f", "Match beside", swipe=((2, 1), (2, 2)),
                    c=CRATE, f=FLOWER),
              Board("... ... *** _.*", "Knocked away", pulp="000 000 000 300")]),
        ["Neither of them can be swapped.",
         "Clear a piece *next to them* to knock them away. Corners count too.",
         "A crate spills three layers of *dark pulp,* which you must clear as well."]),
    Lesson("Nets", story(
        "d", [Board("... ..O ON. ...", "Match it", swipe=((2, 1), (2, 2)), N=netted("d")),
              Board("... ... *O* ...", "Free!")]),
        ["A piece in a net cannot be swapped, but it *still matches.*",
         "Match it or blast it to cut the net.",
         "The freed piece stays on the board."]),
    Lesson("Chicks", story(
        "c", [Board("..O. OO.. .k..", swipe=((2, 0), (2, 1)), k=chick(4)),
              Board(".... ***. .k..", k=chick(3))],
        [Board("k", k=look) for look in (chick(4), chick(3), chick(2), chick(1), ANGEL)]),
        ["Clear a piece *next to a chick* to help it hatch. Corners count too.",
         "After *four hits* it flies away, and you have collected it."]),
    Lesson("Carrots", story(
        "d", [Board(".c. .O. ..O .O.", "Clear the way", swipe=((2, 2), (1, 2)), c=CARROT),
              Board("._. ._. ._. .C.", "Down it goes", trail=((1, 0), (1, 2)), C=CARROT)]),
        ["Clear the pieces under a carrot to bring it to the *bottom* of its column.",
         "Carrots can be swapped, but never matched or blasted.",
         "Each one scores *1,000 points.*"]),
    Lesson("Pookles", story(
        "a", [Board("... ..O OP. ...", "Match it", swipe=((2, 1), (2, 2)), P=pookle("a")),
              Board(".p. ... *** ...", "Boing!", trail=((1, 2), (1, 0.5)), p=pookle("a"))]),
        ["A pookle swaps and matches like any fruit of *its colour.*",
         "Match it or blast it, and off it hops.",
         "Send *every pookle* on its way."]),
    Lesson("Mystery Boxes", story(
        "f", [Board("..O OG. ...", swipe=((2, 0), (2, 1)), G=gift("f")),
              Board("... *E* ...", E=egg("f"))],
        [Board("g", g=gift("f")),
         Board("swzfce", s=striped("f"), w=wrapped("f"), z=BOMB, f=FLOWER, c=CRATE, e=egg("f"))]),
        ["Match a mystery box by *its colour* to see what is inside.",
         "It may be a special piece, an obstacle or a hidden *easter egg.*",
         "Match the egg too, to collect it."]),
    Lesson("Keys and Star", story(
        "c", [Board("..O. OK.h", swipe=((2, 0), (2, 1)), K=keyed("c"), h=KEYHOLE),
              Board(".... ***S", S=opened_keyhole("c"))],
        [Board(".O.. ..SO ....", swipe=((1, 0), (1, 1)), S=opened_keyhole("c")),
         Board(".*** **** .***")]),
        ["Clear *every piece with a key* to open the keyhole.",
         "Match the piece inside to *get the star.*",
         "It clears its row, its column and the cells all around it."]),
    Lesson("Orbs", story(
        "a", [Board("o.. ..O OK. ..o", "Match it", swipe=((2, 1), (2, 2)),
                    K=orb_key("a"), o=ORB),
              Board("K.. ... *** ..o", "The next one", trail=((1, 2), (0.2, 0.4)),
                    K=orb_key("c"), o=ORB)]),
        ["Only the orb with *a fruit inside* can be matched or blasted.",
         "Then another orb gets a fruit.",
         "The *last orb* leaves with a blast along its row and its column."]),
    Lesson("The Butterfly", story(
        "d", [Board("... ..O OB. ...", "Match it", swipe=((2, 1), (2, 2)),
                    B=with_butterfly("d")),
              Board("..B ... *** ...", "One skip", trail=((1, 2), (1.8, 0.4)),
                    B=with_butterfly("b"))]),
        ["Clear the piece that the butterfly *sits on,* and it skips to another.",
         "Chase it until it has made *all its skips* and flies away for good."]),
    Lesson("Toy Soldiers", story(
        "d", [Board("s.. _O. _.O .O.", "Match beside", swipe=((2, 2), (1, 2)),
                    s=soldier(4, 4, 4)),
              Board("s.. _*. _*. .*.", "Straps snap", s=soldier(3, 3, 3))]),
        ["A soldier has three parts, each tied down by *four straps.*",
         "Clear a piece next to a part to snap one of its straps.",
         "With all twelve gone he marches off and *clears his column.*"]),
]

HAZARDS = [
    Lesson("Dynamite", story(
        "b", [Board("..O OD.", "In time", swipe=((2, 0), (2, 1)), D=dynamite("b", 42)),
              Board("... ***", "Defused")],
        [Board(".D.", "Too late", D=dynamite("b", 0)), Board(".F.", "Blocked", F=FLOWER)]),
        ["Match or blast dynamite before its *countdown* reaches zero.",
         "If it goes off, it leaves an obstacle.",
         "You meet it from Medium mode up."]),
    Lesson("The Pest", story(
        "d", [Board("..O OP.", "Match it", swipe=((2, 0), (2, 1)), P=pest("d", 3, .2)),
              Board("... *P*", "One hit less", P=pest("d", 2, .2))],
        [Board("P..", "Too late", P=pest("d", 2, .7)),
         Board("#.P", "A hole!", P=pest("f", 2, 0))]),
        ["In Expert mode, the pest *eats its cell* when its gauge is full, and jumps on.",
         "Match it by its colour to hit it. Its number shows the *hits left.*"]),
    Lesson("Ice and Crawler", story(
        "c", [Board(".iO OO.", "Match beside", swipe=((2, 0), (2, 1)), i=frozen("f")),
              Board(".B. ***", "Thawed", B=fruit("f"))],
        [Board("C..", "Time is up", C=crawler("c", 3, 1)),
         Board("Cij", "More ice", C=crawler("c", 3, 30), i=frozen("b"), j=frozen("d"))]),
        ["Clear a piece *next to ice* to thaw it.",
         "From Easy mode up, each countdown of the crawler makes more ice.",
         "*Match the crawler* until its hits, shown on the left, are used up."]),
]

PLAYING = [
    Lesson("Five Modes", charts.modes(),
           ["*Relaxed* and *Easy* have no clock and no dynamite.",
            "*Hard* and *Expert* give you less time and fewer moves.",
            "Each mode keeps its own progress."]),
    Lesson("Goals and Limits", charts.head_up_display(),
           ["Meet *every goal* in the boxes above the board to win.",
            "If your *moves or time* run out first, the level is lost.",
            "The cog pauses the level and opens the options."]),
    Lesson("Bonuses", charts.bonuses(),
           ["When you win, every special piece left on the board *goes off.*",
            "Then these bonuses are added.",
            "Your *best score* is kept, and the next level opens."]),
]

LESSONS = MATCHING + GOALS + HAZARDS + PLAYING
