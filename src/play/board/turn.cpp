#include "play/board/turn.h"

#include <algorithm>
#include <utility>

#include "play/board/blasts.h"
#include "play/board/carrots.h"
#include "play/board/clearing.h"
#include "play/board/gravity.h"
#include "play/board/obstacles.h"

namespace pookle {
namespace {

constexpr Duration swapTime = 150ms;
constexpr Duration driverPeriod = 200ms;
constexpr Duration encoreDelay = 200ms;
constexpr int highestMatchpitch = 5;

}  // namespace

Turn::Turn(Playfield& field, BoardRooms& rooms, Reports reports)
    : field_(field), rooms_(rooms), reports_(std::move(reports)) {
    field.cascadelanded = [this] { cascadelanded(); };
    drivertimer_ = field.engine.every(driverPeriod, [this] { cascadetick(); });
}

// Looks from the last move, such as a carrot's jump, are left to finish: cut short, they would
// leave their pieces half faded or half gone.
void Turn::swipestart(Cell from, Step direction) {
    LevelStatus& status = field_.levelstatus;
    status.cascaders = 0;
    status.matchpitch = 0;
    status.lastdirection = direction.up == 0 ? Direction::horizontal : Direction::vertical;
    rooms_.hints.stophint();

    const Cell to = field_.board.layout().neighbour(from, direction);
    swapit(from, to, [this, from, to] { judgeSwap(from, to); });
}

void Turn::swapit(Cell origin, Cell destination, Action exchanged) {
    field_.phase = Phase::swapping;
    rooms_.countdowns.setcreaturetimers(false);
    field_.play(Cue::swap);

    Board& board = field_.board;
    const auto slide = [&](Cell from, Cell to) {
        const Vec2 place = board[to].position;
        return field_.move(field_.pieceAt(from).view).to({.x = place.x, .y = place.y}, swapTime);
    };
    slide(origin, destination);
    slide(destination, origin)
        .then([this, &board, origin, destination] {
            PiecePtr swiped = board.take(origin);
            board.put(origin, board.take(destination));
            board.put(destination, std::move(swiped));
            board[origin].currentmove = board[destination].currentmove = true;
            rooms_.countdowns.setcreaturetimers(true);
        })
        .then(std::move(exchanged));
}

void Turn::judgeSwap(Cell origin, Cell destination) {
    field_.phase = Phase::staging;
    if (combinations_.trycombo(origin, destination)) {
        rooms_.countdowns.sethazardtimers(false);
        return reports_.moveMade();
    }
    freshScan(true);
    if (matchstep()) return reports_.moveMade();
    swapit(origin, destination, [this] { settle(); });
}

void Turn::freshScan(bool afterSwap) {
    auto [marks, lines] = scan(field_.board.grid(), afterSwap);
    field_.matchmarks = std::move(marks);
    field_.levelstatus.cascaders += lines;
    for (BoardCell& cell : field_.board) cell.currentmove = false;
}

// Works the marks off, and answers whether anything came of it.
bool Turn::matchstep() {
    LevelStatus& status = field_.levelstatus;
    status.wrapcount = status.matchsound = status.jellysound = 0;

    const auto pieces = field_.board.pieces();
    for (const PiecePtr& piece : pieces) piece->isimmune = false;
    for (const PiecePtr& piece : pieces) {
        if (piece->special == Special::waiting) wrapblast(field_, piece->index);
    }
    // Judged now: a wrapped piece or a chick unmarks itself, and the turn must go on all the same.
    bool gotmatch =
        std::ranges::any_of(field_.matchmarks, [](Mark mark) { return mark != Mark::none; });

    chainit(field_);
    hitneighbours(field_);
    clearMarkedCells(field_, rooms_.removal, rooms_.dynamite);
    if (status.cascaders > 0 && exitcarrots(field_)) gotmatch = true;
    if (!gotmatch) return false;

    status.matchpitch = status.matchpitch % highestMatchpitch + 1;
    field_.phase = Phase::removing;
    return true;
}

void Turn::matchOrSettle() {
    if (!matchstep()) settle();
}

// The driver: gravity starts on its first tick after the last removal has ended.
void Turn::cascadetick() {
    if (field_.phase == Phase::removing && field_.noanimation()) {
        field_.phase = Phase::falling;
        docascade(field_);
        rooms_.countdowns.sethazardtimers(true);
    }
    cascadelanded();
}

// Landings are not counted: the next scan is due when nothing moves and every cell is filled.
void Turn::cascadelanded() {
    const bool cascading = field_.phase == Phase::removing || field_.phase == Phase::falling;
    if (!cascading || !field_.noanimation() || !field_.board.full()) return;
    freshScan(false);
    matchOrSettle();
}

void Turn::settle() {
    field_.phase = Phase::resting;
    reports_.settled();
}

bool Turn::encore() {
    auto specials = field_.board.pieces();
    std::erase_if(specials, [](const PiecePtr& piece) { return piece->special == Special::none; });
    if (specials.empty()) return false;

    field_.phase = Phase::staging;
    for (const PiecePtr& piece : specials) {
        field_.matchmarks[piece->index] = Mark::remove;
        if (piece->special == Special::colourBomb) wrapblast(field_, piece->index);
    }
    field_.oneshottimers.after(encoreDelay, [this] { matchOrSettle(); });
    return true;
}

}  // namespace pookle
