/*
 * Checks a resting board against itself: piece flags against the display objects that show them,
 * the goal boxes against a fresh count of the board, and a hint against the moves that the match
 * scan accepts. Faults leave through require, which throws, so a later check may lean on an
 * earlier one. countLeft serves both inspectGoals and goalsMet, so the boxes and the result are
 * held to the same count. The playfield is only read.
 */
#include "autoplay/inspection.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "autoplay/table.h"

namespace pookle::autoplay {
namespace {

// The tolerance is absolute: for a rest scale of 1, 0.995 passes and 0.98 does not.
bool near(float value, float wanted) {
    return std::abs(value - wanted) < 0.01F;
}

// The test may be a lambda or a pointer to a member, which std::invoke reads as a condition. A
// piece whose member holds 3 therefore counts once, not three times. Cells without a piece are
// skipped.
template <class Test>
int countPieces(const Playfield& field, Test test) {
    return static_cast<int>(std::ranges::count_if(field.board, [&](const BoardCell& cell) {
        return cell.candy && std::invoke(test, *cell.candy);
    }));
}

int countLeft(const Playfield& field, Goal goal) {
    const auto count = [&](auto test) { return countPieces(field, test); };
    switch (goal) {
        case Goal::pulp: {
            // A crate counts as layersOfCrate layers on top of what its tile holds. Two crates
            // over tiles of one layer each give 2 * layersOfCrate + 2.
            int layers = layersOfCrate * count(&Piece::istwirl);
            for (const BoardCell& cell : field.board) layers += cell.tile.set;
            return layers;
        }
        case Goal::carrot: return count(&Piece::iscarrot);
        case Goal::net: return count(&Piece::islock);
        case Goal::chick: return count(&Piece::isworm);
        case Goal::star: return count(&Piece::isstar);
        case Goal::bear: return count(&Piece::isbear);
        case Goal::egg:
            // The two counts are added, so they must not overlap: a piece with isegg set and EGG
            // still as its item would count twice.
            return count(&Piece::isegg) +
                   count([](const Piece& piece) { return piece.theitem == MysteryItem::EGG; });
        case Goal::butterfly: return field.levelstatus.parrotcount;
        case Goal::orb: return count(&Piece::isorb) + count(&Piece::isorbkey);
        case Goal::frozen: return count(&Piece::isfrozen) + count(&Piece::iscrawler);
        // A soldier fills three cells, so six marked pieces are two soldiers. The division drops a
        // remainder; inspectSoldiers is what finds a soldier with a part missing.
        case Goal::soldier: return count(&Piece::issoldier) / 3;
    }
    // A goal without a case above counts as met.
    return 0;
}

void inspectPiece(const Playfield& field, const Piece& piece, Cell cell) {
    const auto check = [cell](bool kept, std::string_view fault) {
        require(kept, Promise::tidyAtRest, "the piece on cell {} {}", cell, fault);
    };
    check(piece.index == cell, "names another cell");
    // inspectLook follows the view without a test of its own, so this check has to come first.
    check(piece.view && piece.view->parent() == field.layers.piecelayer, "is not on the board");
    check(!isColour(piece.ctypeid) || piece.ctypeid == piece.wastypeid, "shows another colour");
    check(piece.special != Special::waiting && piece.wasspecial == Fired::no, "has half fired");
    check(piece.outtype == OutType::shrink, "still has the mark of a removal");

    const bool covered = piece.islock || piece.isfrozen || piece.hasdynamite ||
                         piece.iscreature() || piece.issoldier();
    // This works both ways: a cover without an overlay fails, and so does an overlay left behind
    // after its cover has gone.
    check(covered == static_cast<bool>(piece.overlay), "does not show what is on it");
    const bool counts = piece.hasdynamite || piece.iscreature();
    check(counts == piece.countdown.exists(), "and its countdown disagree");
    check(piece.ctypeid != code::fixed || piece.isobstacle() || piece.issoldier() || piece.isorb ||
              piece.iskeyhole != 0,
          "has no colour and is no obstacle");
}

void inspectLook(const Piece& piece, Vec2 place, bool mayPulse) {
    const Group& view = *piece.view;
    const Cell cell = piece.index;
    require(near(view.x, place.x) && near(view.y, place.y), Promise::tidyAtRest,
            "the piece on cell {} stands {}, {} off it", cell, view.x - place.x, view.y - place.y);
    // A hinted piece is excused from the rest scale alone; its place and visibility are still
    // checked.
    require(mayPulse || (near(view.xScale, 1) && near(view.yScale, 1)), Promise::tidyAtRest,
            "the piece on cell {} has the scale {}", cell, view.xScale);
    // A soldier's part may do without an image of its own. Any other piece without one fails, and
    // an image that exists must be visible.
    const bool pictureShows = piece.image ? piece.image->isVisible : piece.issoldier();
    require(view.isVisible && near(view.alpha, 1) && pictureShows, Promise::tidyAtRest,
            "the piece on cell {} is not fully visible", cell);

    if (piece.special != Special::striped) return;
    // Rounding comes first, so 89.7 degrees reads as 90. Turns of 0, 180 and -180 count as
    // upright, 90 and 270 as on the side.
    const bool onItsSide = std::lround(view.rotation) % 180 != 0;
    require(onItsSide == (piece.direction == Direction::horizontal), Promise::tidyAtRest,
            "the stripes on cell {} point the wrong way", cell);
}

void inspectSoldiers(const Playfield& field) {
    const Grid grid = field.board.grid();
    for (Cell head = 1; head <= grid.layout().size(); ++head) {
        if (grid[head].soldier != SoldierPart::head) continue;
        // The row test comes before the reads, because head - 1 or head - 2 would leave the column
        // for a head in its first two rows.
        const bool whole = grid.layout().rowOf(head) >= 3 &&
                           grid[head - 1].soldier == SoldierPart::middle &&
                           grid[head - 2].soldier == SoldierPart::foot;
        require(whole, Promise::goalsHold, "the soldier on cell {} has come apart", head);
        // The straps of all three parts are added up, so one left on any part holds the soldier.
        // At 0 he should have gone from the board. The reads are within bounds because the check
        // above has passed.
        require(
            grid[head].isnutcracker + grid[head - 1].isnutcracker + grid[head - 2].isnutcracker > 0,
            Promise::goalsHold, "the soldier on cell {} is free and stays", head);
    }
}

void inspectWaysToGoals(const Playfield& field) {
    const auto count = [&](auto test) { return countPieces(field, test); };
    const auto check = [](bool kept, std::string_view fault) {
        require(kept, Promise::goalsHold, "{}", fault);
    };
    check(count(&Piece::iskeyhole) == 0 || count(&Piece::iskey) > 0, "the keyhole has no key left");
    check(count([](const Piece& piece) {
              return piece.isstar && piece.iskeyhole == 0 && piece.special != Special::keyhole;
          }) == 0,
          "the opened keyhole cannot fire");
    // Two orb keys fail just as none does. Without orbs, the number of keys is not looked at here.
    check(count(&Piece::isorb) == 0 || count(&Piece::isorbkey) == 1, "the orbs have no one key");

    const int perched = count(&Piece::isparrot);
    const Handle<Group>& sky = field.layers.butterflylayer;
    const int hovering = sky && sky->numChildren() > 0 ? 1 : 0;
    // While skips remain, the butterfly is either on one piece or, with none perched, in its
    // layer. Once they are used up, no piece may carry one, but the layer may still hold something
    // on its way out.
    check(field.levelstatus.parrotcount > 0 ? perched == 1 || (perched == 0 && hovering == 1)
                                            : perched == 0,
          "the butterfly and its skips disagree");
    inspectSoldiers(field);
}

}  // namespace

void inspectCells(const Playfield& field) {
    for (const BoardCell& cell : field.board) {
        // Exactly one of the two must hold: the cell is a hole, or it has a piece.
        require(cell.isBlackhole == !cell.candy, Promise::tidyAtRest, "cell {} is {}", cell.index,
                cell.isBlackhole ? "a hole with a piece" : "empty");
        if (cell.candy) inspectPiece(field, *cell.candy, cell.index);
    }
    require(scan(field.board.grid(), false).lines == 0, Promise::tidyAtRest,
            "a run has been left standing");
}

void inspectLooks(const Playfield& field, const Cells& hinted) {
    const auto pieces = field.board.pieces();
    for (const PiecePtr& piece : pieces) {
        inspectLook(*piece, field.board[piece->index].position, lists(hinted, piece->index));
    }
    // inspectCells has shown that each piece's view is a child of this layer, so equal numbers
    // leave no room for a stray object: 64 objects for 63 pieces fail.
    const std::size_t objects = field.layers.piecelayer->numChildren();
    require(objects == pieces.size(), Promise::tidyAtRest,
            "the piece layer holds {} objects for {} pieces", objects, pieces.size());
}

void inspectGoals(const Playfield& field) {
    for (const Goal goal : allGoals) {
        // A goal without a box reads as 0, so the board must not hold anything that counts towards
        // it.
        const int shown = shownLeft(field, goal).value_or(0);
        const int counted = countLeft(field, goal);
        require(shown == counted, Promise::goalsHold, "the box \"{}\" has {} left, the board {}",
                field.edition.texts.goals[goal].label, shown, counted);
    }
    inspectWaysToGoals(field);
}

// Goals that the level does not ask for are counted too, which inspectGoals expects to be 0. A
// score equal to the cap is enough.
bool goalsMet(const Playfield& field) {
    return field.levelstatus.scorebuffer >= field.currentlevel.scorecap &&
           std::ranges::all_of(allGoals, [&](Goal goal) { return countLeft(field, goal) == 0; });
}

// The list must not be empty, since its last cell is read at once. legalMoves gives each swap in
// both directions, so a legal swap of that cell is found with the cell as its start.
void inspectHint(const Grid& grid, const Cells& hinted) {
    const auto isHinted = [&](Move move) {
        if (move.from != hinted.back()) return false;
        const Marks marks = forecast(grid, move).marks;
        // The last cell is left out because its piece moves away; the others must be marked where
        // they stand. For a hint of one cell, any legal move from it will do.
        return std::all_of(hinted.begin(), hinted.end() - 1,
                           [&](Cell cell) { return marks[cell] != Mark::none; });
    };
    require(std::ranges::any_of(legalMoves(grid), isHinted), Promise::hintsHold,
            "the hint at cells {} is no move", hinted);
}

}  // namespace pookle::autoplay
