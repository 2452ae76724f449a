/*
 * Carries out the swap of two special pieces. trycombo names the pair, starts with fresh marks and
 * hands over to one routine for that pair. Crossing lines are marked at once; two wrapped pieces
 * are marked at once but followed by a pause; the colour bomb's combinations go through spinBomb,
 * which sets the marks in the middle of its animation. Every route ends in marked_, and the
 * swapped pair has lost its own powers by then, so the marks decide what goes.
 */
#include "play/board/combinations.h"

#include "play/board/blasts.h"
#include "play/board/factory.h"
#include "play/board/tiles.h"
#include "play/rules/moves.h"

namespace pookle {
namespace {

constexpr Duration pauseBeforeMatchStep = 500ms;

// Removes the power, so that chainit passes over the piece even when its cell is marked, and
// records what it went off as.
void spend(Piece& piece, Fired as) {
    piece.special = Special::none;
    piece.wasspecial = as;
    // Without its code a colour bomb is blasted like any other piece.
    if (piece.ctypeid == code::colourBomb) piece.ctypeid = code::fixed;
}

// Marked pieces that keep their cell take no part in a combination's show.
bool leavesWhenMarked(const Piece& piece) {
    // An isworm of 0 or 1 lets the piece go; from 2 upwards it keeps its cell.
    return !piece.isshielded() && !piece.isfrozen && piece.isworm <= 1;
}

bool twoBombsReach(const Piece& piece) {
    return !piece.iscarrot() && piece.iskeyhole == 0 && !piece.isorb && !piece.isfrozen &&
           !piece.issoldier();
}

// A colour bomb with a striped or wrapped piece passes over those that carry a goal.
bool spreadReaches(const Piece& piece, char colour) {
    return piece.symbol() == colour && !piece.isbear && !piece.isegg && !piece.isparrot &&
           !piece.isorbkey && piece.special != Special::keyhole;
}

bool takesCharge(const Piece& piece) {
    return !piece.isshielded() && !piece.ismystery();
}

}  // namespace

bool Combinations::trycombo(Cell origin, Cell destination) {
    Piece& first = field_.pieceAt(origin);
    Piece& second = field_.pieceAt(destination);
    const Combination combination = combinationOf(first, second);
    if (combination == Combination::none) return false;

    // Reset only once a combination is certain, so an ordinary swap leaves the marks as they were.
    field_.matchmarks = Marks(field_.board.layout());
    const bool bombIsFirst = first.special == Special::colourBomb;
    Piece& bomb = bombIsFirst ? first : second;
    // A copy, because spreadSpecial replaces pieces of this colour, possibly the swapped one
    // itself, while it still reads the model.
    const Contents other = bombIsFirst ? second : first;
    switch (combination) {
        case Combination::stripedStriped: fireLines(first, second, false); break;
        case Combination::cross: fireLines(first, second, true); break;
        case Combination::wrappedWrapped: implode(first, second); break;
        case Combination::bombBomb: swallowBoard(first, second); break;
        case Combination::bombOther: drainColour(bomb, other.ctypeid); break;
        default: spreadSpecial(bomb, other); break;
    }
    ++field_.levelstatus.cascaders;
    return true;
}

void Combinations::fireLines(Piece& origin, Piece& destination, bool threeWide) {
    for (Piece* piece : {&origin, &destination}) {
        spend(*piece, Fired::line);
        collectStar(field_, *piece);
    }
    const Cell centre = destination.index;
    clearcolumn(field_, centre);
    clearrow(field_, centre);
    if (threeWide) {
        for (const Step step : {towards::down, towards::up, towards::right, towards::left}) {
            const Cell beside = field_.board.layout().neighbour(centre, step);
            if (beside == 0) continue;
            // A step up or down leads to a neighbouring row, a step sideways to a neighbouring
            // column. Away from the edges that makes three rows and three columns; at an edge the
            // missing one is skipped.
            step.up != 0 ? clearrow(field_, beside) : clearcolumn(field_, beside);
        }
    }
    marked_();
}

void Combinations::implode(Piece& origin, Piece& destination) {
    for (const Cell cell : field_.board.layout().widearea(origin.index)) {
        const PiecePtr& piece = field_.board[cell].candy;
        if (!piece || !piece->canblast()) continue;
        field_.matchmarks[cell] = Mark::remove;
        // The mark above stands either way; only the swelling and the implosion look are kept from
        // pieces that stay.
        if (!leavesWhenMarked(*piece)) continue;
        field_.move(piece->view).to({.scale = 2}, 500ms);
        piece->outtype = OutType::implode;
    }
    // The origin alone records the pair, and the destination is spent as Fired::no. Other special
    // pieces in the area keep their power.
    spend(origin, Fired::twoWrapped);
    spend(destination, Fired::no);
    // The wait is as long as the swelling above, so the match step does not begin before the
    // pieces have grown.
    field_.oneshottimers.after(pauseBeforeMatchStep, marked_);
}

void Combinations::swallowBoard(Piece& origin, Piece& destination) {
    chargeBomb(origin);
    const Vec2 maw = field_.board[origin.index].position;
    for (const PiecePtr& piece : field_.board.pieces()) {
        if (piece.get() == &origin || !twoBombsReach(*piece) || !leavesWhenMarked(*piece)) continue;
        piece->view->toFront();
        field_.move(piece->view)
            .to({.x = maw.x, .y = maw.y, .scale = 0.8F, .rotation = 360},
                100ms + field_.engine.random.millis(500));
    }
    origin.view->toFront();

    // The callback holds plain references, so both pieces must stay alive until it runs, 400 + 300
    // = 700 ms from now.
    spinBomb(origin, 400ms, [this, &origin, &destination] {
        for (const PiecePtr& piece : field_.board.pieces()) {
            if (!twoBombsReach(*piece)) continue;
            field_.matchmarks[piece->index] = Mark::remove;
            // A shielded piece is marked but keeps its power.
            if (!piece->isshielded()) spend(*piece, Fired::no);
        }
        // Has to follow the loop, which also visits these two and would overwrite the record with
        // Fired::no.
        origin.wasspecial = destination.wasspecial = Fired::twoColourBombs;
    });
}

// Every piece of the model's colour takes on its look now, and its power when the bomb has spun.
void Combinations::spreadSpecial(Piece& bomb, const Contents& model) {
    chargeBomb(bomb);
    // pieces() hands out its own list of pointers, so `old` outlives its replacement and can still
    // be asked about its key below.
    for (const PiecePtr& old : field_.board.pieces()) {
        if (!spreadReaches(*old, model.ctypeid) || !takesCharge(*old)) continue;
        Piece& piece = createcandy(field_, old->index, {model.ctypeid, model.special});
        // Created with the model's special for the look, then disarmed until fireSpread gives it
        // its effect.
        piece.special = Special::none;
        piece.view->rotation = stripeAngle(model.direction);
        if (old->iskey) keys_.putkey(piece.index);
        field_.move(piece.view).to({.scale = 1.3F}, 500ms);
        field_.bolt(bomb, piece);
    }
    field_.play(Cue::tesla);
    field_.wipeLightningAfter(500ms);

    // The model is captured by value because the one passed in is a local of trycombo, which has
    // returned by the time the bomb has spun.
    spinBomb(bomb, 300ms, [this, &bomb, model] {
        fireSpread(model);
        spendBomb(bomb);
    });
}

void Combinations::fireSpread(const Contents& model) {
    for (const PiecePtr& piece : field_.board.pieces()) {
        // One that an earlier line has crossed does not fire its own.
        Mark& mark = field_.matchmarks[piece->index];
        // Of two pieces with vertical stripes in one column, the first marks the other, so the
        // column is fired once.
        if (!spreadReaches(*piece, model.ctypeid) || mark != Mark::none) continue;
        mark = Mark::remove;
        if (piece->iskey) keys_.showkey();
        // A shielded or mystery piece of the colour is marked above but fires nothing.
        if (!takesCharge(*piece)) continue;

        if (model.special == Special::wrapped) {
            // Wrapped pieces get their power back and stay marked, which is what chainit looks
            // for. Lines are marked right here instead, and their pieces spent.
            piece->special = Special::wrapped;
            continue;
        }
        clearline(field_, piece->index, model.direction);
        spend(*piece, Fired::line);
        piece->view->setScale(1.5F);
        piece->view->toBack();
    }
}

void Combinations::drainColour(Piece& bomb, char colour) {
    chargeBomb(bomb);
    for (const PiecePtr& piece : field_.board.pieces()) {
        if (piece->symbol() != colour || piece->special != Special::none) continue;
        if (!takesCharge(*piece)) continue;
        piece->view->toFront();
        hitpulp(field_, piece->index);
        field_.move(piece->view).to({.scale = 1.3F}, 100ms + field_.engine.random.millis(500));
        field_.bolt(bomb, *piece);
        if (const auto image = piece->image.as<Image>()) image->tint = Color::grey(0.4F);
    }
    field_.play(Cue::tesla);
    field_.wipeLightningAfter(700ms);

    spinBomb(bomb, 300ms, [this, &bomb, colour] {
        for (const PiecePtr& piece : field_.board.pieces()) {
            // Wider than the loop above: special and shielded pieces of the colour are marked too,
            // and the special ones keep their power.
            if (piece->symbol() == colour) field_.matchmarks[piece->index] = Mark::remove;
        }
        spendBomb(bomb);
    });
}

void Combinations::chargeBomb(Piece& bomb) {
    field_.play(Cue::vacuum);
    bomb.view->toFront();
    field_.animate.putstars(bomb.view, StarKind::star, 70);
}

void Combinations::spinBomb(Piece& bomb, Duration swelling, Action markCells) {
    // Starting from 0 makes 360 and 720 whole turns, so the bomb ends upright. With a swelling of
    // 300 ms the cells are marked after 600 ms and marked_ follows at 1100 ms.
    bomb.view->rotation = 0;
    field_.move(bomb.view)
        .to({.scale = 2.5F, .rotation = 360}, swelling)
        .to({.scale = 1, .rotation = 720}, 300ms)
        .then(std::move(markCells))
        .wait(pauseBeforeMatchStep)
        .then(marked_);
}

void Combinations::spendBomb(Piece& bomb) {
    spend(bomb, Fired::colourBomb);
    // The bomb does not share the colour that was searched for, so it needs a mark of its own.
    field_.matchmarks[bomb.index] = Mark::remove;
}

}  // namespace pookle
