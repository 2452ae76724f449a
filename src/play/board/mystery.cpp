/*
 * Hides items in the level's mystery cells and brings them out when such a piece is marked. A
 * prize takes the piece away and answers with the mark of the special piece to come; anything else
 * is put on the cell by unpack, swells, and stays. A won level treats every item as a plain
 * removal.
 */
#include "play/board/mystery.h"

#include <set>

#include "play/board/factory.h"
#include "play/board/obstacles.h"
#include "play/board/tiles.h"
#include "play/rules/points.h"

namespace pookle {
namespace {

Mark prizeOf(MysteryItem item) {
    switch (item) {
        case MysteryItem::striped: return Mark::striped;
        case MysteryItem::wrapped: return Mark::wrapped;
        case MysteryItem::colourBomb: return Mark::colourBomb;
        default: return Mark::none;
    }
}

// The old piece gives its place and colour first, as createcandy then puts the egg in its stead.
Piece& putegg(Playfield& field, Cell cell) {
    const Piece& old = field.pieceAt(cell);
    field.animate.putstars(old.view, StarKind::star, 50);
    return createcandy(field, cell, {.ctypeid = old.ctypeid, .isegg = true});
}

Piece& unpack(Playfield& field, Dynamite& dynamite, Cell cell, MysteryItem item) {
    if (item == MysteryItem::EGG) return putegg(field, cell);
    if (item != MysteryItem::BOMB) return growObstacle(field, cell, item);
    // The mystery piece is replaced by one of its own colour before the dynamite goes on, since
    // putdynamite works on whatever piece the cell holds.
    hitpulp(field, cell);
    createcandy(field, cell, {.ctypeid = field.pieceAt(cell).ctypeid});
    return dynamite.putdynamite(cell);
}

}  // namespace

void putmysteries(Playfield& field) {
    const CurrentLevel& level = field.currentlevel;
    Random& random = field.engine.random;

    std::set<Cell> eggs;
    // The set drops repeats, so drawing goes on until there are enough different cells. More eggs
    // than cells would never be reached; in that case no cell is set aside for one.
    if (level.egg <= std::ssize(level.mystery)) {
        while (std::ssize(eggs) < level.egg) eggs.insert(random.pick(level.mystery));
    }
    for (const Cell cell : level.mystery) {
        const auto item = eggs.contains(cell) ? MysteryItem::EGG : random.pick(level.mysteryitems);
        createcandy(field, cell, {.ctypeid = field.pieceAt(cell).ctypeid, .theitem = item});
    }
}

Mark revealmystery(Playfield& field, Removal& removal, Dynamite& dynamite, Cell cell) {
    const MysteryItem item = field.pieceAt(cell).theitem;
    // A level that is won gets nothing new.
    const Mark prize = field.levelstatus.won() ? Mark::remove : prizeOf(item);
    // Here remove counts as a prize too, so a won level also awards the prize points.
    if (prize != Mark::none) {
        removal.removepiece(cell, field.matchmarks[cell]);
        field.award(points::mysteryPrize);
        return prize;
    }

    field.play(item == MysteryItem::EGG ? Cue::crack : Cue::obstacle);
    field.award(points::mysteryObstacle);
    swell(field, unpack(field, dynamite, cell, item));
    return Mark::none;
}

}  // namespace pookle
