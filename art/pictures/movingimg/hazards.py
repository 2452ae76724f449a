"""What is laid over a fruit to hold it or to threaten it. The fruit always shows through.

The game writes counters at fixed places, and each of those has a plate here. Frames are drawn at
three units a point, so that a plate's place can be read off as a third of its coordinates.
"""

from kit.paint import (glow, inner_edge, linear, radial, shadowed, slab, solid, sparkle,
                       tube)
from kit.palette import COAL, CREAM, GOLD, ICE, RED, Tone
from kit.picture import CENTRED, Picture
from kit.pookle import eye
from kit.svg import (around, at, box, circle, clipped, join, line, masked, mirrored, oval, path,
                     polygon, rect)

from .pieces import PIECE, TILE

FRAME = (-52.5, -52.5, 105, 105)
ROPE = Tone("#fff2cc", "#e2b878", "#a87438", "#58341a")
WASP = Tone("#8a6aa8", "#4c3468", "#2a1a40", "#160c26")
FROST = Tone("#d8f8ff", "#62c8fa", "#2488dc", "#123c84")
NAVY = Tone("#3c78c8", "#1c4890", "#102a60", "#0a1c44")


def lifted(*drawing):
    return shadowed(*drawing, dx=.6, dy=1.6, blur=1, opacity=.45)


def rope(outline, width):
    twist = line(outline, ROPE.dark, width, stroke_dasharray="1.3 3.6", stroke_linecap="butt",
                 opacity=.75)
    return tube(outline, ROPE, width, 1.3) + twist


def net():
    strands = "M-42-12L12 42M-12-42L42 12M42-12L-12 42M12-42L-42 12"
    knot = solid(oval(0, 0, 3.4), ROPE, edge=1.2, depth=2)
    return lifted(rope(strands, 3), rope(box(-43, -43, 86, 86, 20), 4.2),
                  around(4, at(0, -30, knot), at(-12, -43, knot), at(12, -43, knot)))


def ice_block():
    """The game turns it by quarter turns, so no side is much darker than another."""
    block, core = box(-48, -48, 96, 96, 14), box(-37, -37, 74, 74, 9)
    clear = radial((0, ICE.base, .1), (.55, "#9cdcff", .3), (1, ICE.dark, .98), radius=.68)
    return join([
        path(block, clear), inner_edge(block, "#fff", 5, 6, 1.6, .95),
        inner_edge(block, "#4aa8e8", -5, -6, 1.8, .8),
        clipped(core, path("M-40 2L2-40H20L-40 20ZM-40 27L27-40H32L-40 32Z", "#fff", opacity=.42)),
        line(core, "#fff", 1.8, opacity=.8), around(4, line("M-43-43L-35-35", "#fff", 1.8)),
        line("M46 14L32 20L27 31M32 20L24 16M-16 46L-12 34L-19 28", "#fff", 1.7),
        line(block, ICE.line, 2.8), sparkle(-31, -31, 14), sparkle(33, 34, 8)])


def stick(length):
    """Lies along the x axis."""
    bands = rect(length / 2 - 7, -9, 8, 18, CREAM.dark)
    return solid(box(-length / 2, -7.5, length, 15, 4.5), RED, bands,
                 line(f"M{5 - length / 2}-3.5H{length / 2 - 11}", "#fff", 2, opacity=.6),
                 fill=slab(RED), edge=1.8, depth=2.5)


def display(x, y, width, height, tone, rim):
    return (solid(box(x, y, width, height, 9), rim, fill=slab(rim), edge=1.6, depth=0)
            + rect(x + 2.4, y + 2.4, width - 4.8, height - 4.8, linear(tone.dark, tone.base), 7))


def dynamite():
    spark = glow(0, 0, 14, "#ff6a14") + sparkle(0, 0, 12, "#ffa01e", 45) + sparkle(0, 0, 11)
    bundle = join([at(0, -8, stick(50)), at(2, 7, stick(54)),
                   rect(2, -17, 7, 33, COAL.base, 2, stroke=COAL.line, stroke_width=1.2)])
    return lifted(
        line("M35-18C40-28 31-28 36-35", COAL.line, 3), at(28, 6, bundle, turn=-76),
        at(0, 22, stick(96)), at(0, 36, stick(96)), rect(-48, 15, 12, 30, COAL.dark, 5),
        display(-32, 12, 64, 31, COAL, RED)) + at(37, -35, spark)


def pest_frame():
    """A wasp whose glass belly holds the fruit and the gauge."""
    outer, window = box(-45, -43, 90, 89, 16), box(-37, -33, 74, 72, 14)
    bands = [rect(-50, y, 100, 8, WASP.base) for y in (-22, -5, 12, 29)]
    legs = mirrored(line("M44-14L49-19M44 6L49.5 4M44 24L49 29M18-44Q26-52 34-47", WASP.line, 3.4),
                    circle(35, -47, 3.4, RED.base, stroke=WASP.line, stroke_width=1.4))
    shell = (line(outer + window, WASP.line, 3.6)
             + path(outer + window, slab(GOLD), fill_rule="evenodd")
             + masked(path(outer + window, "#fff", fill_rule="evenodd"), bands))
    head = join([
        mirrored(path("M4-25L8-15L12-26Z", "#fff", stroke=WASP.line, stroke_width=1.4)),
        solid(oval(0, -36, 26, 14), GOLD._replace(line=WASP.line), edge=1.8, depth=3),
        eye(-10, -35, 8.5, 8.5, (.5, .4)), eye(10, -35, 8.5, 8.5, (-.5, .4)),
        mirrored(line("M2-40L19-45", WASP.line, 3.6))])
    glass = path(window, "#fff", opacity=.1) + line("M-31 0V-18", "#fff", 3, opacity=.7)
    return glass + lifted(legs, shell, head, display(-18, 18, 36, 30, WASP, GOLD))


def pest_wings():
    blade = "M0 0C-14-14-15-42 0-47C15-42 14-14 0 0Z"
    wing = (path(blade, linear((0, "#fff", .9), (1, "#b8e6ff", .55)), stroke=WASP.base,
                 stroke_width=1.3)
            + line("M0-4V-42M0-18L-7-30M0-18L7-30M0-29L-5-39M0-29L5-39", WASP.light, .7))
    return around(4, wing, start=45) + around(4, at(0, 0, wing, scale=.78))


def pest_bubbles():
    return join(circle(x, y, r, "#fff", fill_opacity=.35, stroke="#fff", stroke_width=.5)
                for x, y, r in ((2.4, 5.4, 1.7), (6.6, 2.8, 2.1), (10.6, 6, 1.3), (14.4, 3.6, 2.4),
                                (19.4, 5.4, 1.8), (18.8, 1.4, .8)))


def shard(x, y, turn, size):
    crystal = polygon([(-7, 4), (-8, -12), (0, -24), (8, -12), (7, 4)], .08)
    facet = path("M0-24V6H10V-14Z", ICE.dark, opacity=.6)
    return at(x, y, solid(crystal, ICE._replace(line=FROST.line), facet, depth=0,
                          edge=1.7 / size, fill=slab(ICE)), turn=turn, scale=size)


def crawler_frame():
    """A crab of ice that hugs the fruit. Hits stand on its dark claw, seconds on its white one."""
    arm = tube("M22-37C44-34 46-10 41 20", FROST, 8, 1.8)
    spikes = [shard(36, -32, 42, .8), shard(40, -12, 52, .48), shard(41, 6, 56, .42)]
    head = join([
        mirrored(path("M3-28L7-17L11-28ZM13-29L17-21L20-31Z", "#fff", stroke=FROST.line,
                      stroke_width=1.3)),
        solid("M-28-33C-28-54 28-54 28-33Q0-21-28-33Z", FROST, edge=1.8,
              depth=3),
        eye(-10, -38, 7.5, 7.5, (.4, .4), NAVY.base), eye(10, -38, 7.5, 7.5, (-.4, .4), NAVY.base),
        mirrored(line("M3-43L18-47", NAVY.base, 3.4))])
    snow = Tone("#ffffff", "#ffffff", "#e4f4ff", ICE.line)
    return glow(0, 0, 52, ICE.base, .18) + lifted(
        mirrored(spikes, arm), tube("M-20 41H20", FROST, 8, 1.8), head,
        display(-48, 18, 36, 30, NAVY, FROST), display(10, 18, 40, 30, snow, FROST))


def pictures():
    yield Picture("net2.png", TILE + 3, TILE + 3, net(), CENTRED)
    yield Picture("icecube2.png", TILE + 3, TILE + 3, ice_block(), CENTRED)
    yield Picture("dynamite2.png", PIECE + 2, PIECE, dynamite(), (-51, -48, 102, 96))
    yield Picture("pestframe2.png", PIECE + 3, PIECE + 3, pest_frame(), FRAME)
    yield Picture("pestwing.png", 2 * PIECE, 2 * PIECE, pest_wings(), CENTRED)
    yield Picture("pestbubbles.png", PIECE - 10, 8, pest_bubbles())
    yield Picture("pestglow.png", PIECE - 10, PIECE - 10,
                  glow(0, 0, 50, "#ff2a1e", .8) + sparkle(0, -2, 26, "#ffe9a0"), CENTRED)
    yield Picture("iceframe2.png", PIECE + 3, PIECE + 3, crawler_frame(), FRAME)
