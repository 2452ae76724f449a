/*
 * Turns special pieces into removal marks. A blast takes nothing off the board: it writes
 * Mark::remove into the field's matchmarks and chooses the look with which a piece will go.
 * chainit reads those marks back, fires the marked pieces that still have a power, and repeats
 * while their blasts may have set off more. A piece's `special` ties this together, since firing
 * changes it to none or waiting, and fire() answers to neither.
 */
#include "play/board/blasts.h"

#include <utility>

#include "play/board/tiles.h"

namespace pookle {
namespace {

constexpr int wrapmax = 3;

constexpr std::array around{towards::left,    towards::upLeft,    towards::downLeft, towards::right,
                            towards::upRight, towards::downRight, towards::up,       towards::down};

void blast(Playfield& field, Piece& piece) {
    // Overwrites the mark that was there, so a cell that was to receive a new special piece is
    // marked for plain removal instead.
    field.matchmarks[piece.index] = Mark::remove;
    // A piece that has just thawed keeps that look, and with it its cell.
    if (piece.outtype != OutType::freeze) piece.outtype = OutType::blasted;
}

// Obstacles in a line are left to the hits of their cleared neighbours.
void blastLine(Playfield& field, const Cells& line, LightningKind kind, Cell first, Cell last) {
    // The whole row or column is walked, cells without a piece included, hence the null check;
    // `first` and `last` only place the ends of the lightning.
    for (const Cell cell : line) {
        const PiecePtr& piece = field.board[cell].candy;
        if (piece && piece->canblast() && !piece->isobstacle()) blast(field, *piece);
    }
    field.animate.dolightninglines(kind, field.board[first].tile.base, field.board[last].tile.base,
                                   field.boardconfig.piece, field.boardconfig.tile,
                                   field.layers.piecelayer);
}

void armSecondBlast(Playfield& field, Piece& piece) {
    hitpulp(field, piece.index);
    field.play(Cue::wrapper);
    piece.special = Special::waiting;
    // The removal pass skips cells marked none, so this is what keeps the piece on the board for
    // its second blast.
    field.matchmarks[piece.index] = Mark::none;
    field.animate.putstars(piece.view, StarKind::star, 40);
    field.move(piece.view)
        .to({.scale = 1.5F, .rotation = 180}, 200ms)
        .holding(field.edition.wrapHoldsBoard ? field.busy.hold() : Hold());
}

// Answers whether the piece was one that fires.
bool fire(Playfield& field, Piece& piece) {
    switch (piece.special) {
        case Special::striped:
            // The cell stays marked, so without this chainit would fire the piece again on every
            // pass and never end.
            piece.special = Special::none;
            piece.wasspecial = Fired::line;
            clearline(field, piece.index, piece.direction);
            return true;
        case Special::wrapped: wrapblast(field, piece.index); return true;
        case Special::keyhole:
        case Special::lastHit:
            // wrapblast has to come last: the lines may mark this piece's own cell, and arming it
            // for a second blast takes that mark off again.
            clearrow(field, piece.index);
            clearcolumn(field, piece.index);
            wrapblast(field, piece.index);
            collectStar(field, piece);
            return true;
        default: return false;
    }
}

}  // namespace

void clearrow(Playfield& field, Cell cell) {
    const Layout& layout = field.board.layout();
    const Edges edges = edgesOf(field.board.grid(), cell);
    if (edges.left == 0) return;
    blastLine(field, layout.row(layout.rowOf(cell)), LightningKind::lineh, edges.left, edges.right);
}

void clearcolumn(Playfield& field, Cell cell) {
    const Layout& layout = field.board.layout();
    const Edges edges = edgesOf(field.board.grid(), cell);
    if (edges.top == 0) return;
    blastLine(field, layout.column(layout.columnOf(cell)), LightningKind::linev, edges.top,
              edges.bottom);
}

void clearline(Playfield& field, Cell cell, Direction direction) {
    direction == Direction::horizontal ? clearrow(field, cell) : clearcolumn(field, cell);
}

void wrapblast(Playfield& field, Cell cell) {
    Piece& piece = field.pieceAt(cell);
    if (piece.special == Special::waiting) {
        piece.special = Special::none;
        piece.wasspecial = Fired::wrapped;
        field.matchmarks[cell] = Mark::remove;
    } else {
        armSecondBlast(field, piece);
    }

    for (const Step step : around) {
        const Cell neighbour = field.board.layout().neighbour(cell, step);
        if (neighbour == 0) continue;
        const PiecePtr& other = field.board[neighbour].candy;
        if (other && other->canblast()) blast(field, *other);
    }
    // The count rises with each blast but only the first few draw a bolt: starting from 0, the
    // counts 1, 2 and 3 pass and 4 does not.
    if (++field.levelstatus.wrapcount <= wrapmax) field.bolt(piece, piece, LightningKind::wrapone);
}

void chainit(Playfield& field) {
    const Layout& layout = field.board.layout();
    // A blast can mark a cell the scan has already passed, say a column fired from row 3 that
    // reaches a special piece in row 1, so any pass that fired something is followed by another.
    for (bool fired = true; std::exchange(fired, false);) {
        for (int row = 1; row <= layout.rows; ++row) {
            for (const Cell cell : layout.row(row)) {
                if (field.matchmarks[cell] == Mark::remove && fire(field, field.pieceAt(cell))) {
                    ++field.levelstatus.cascaders;
                    fired = true;
                }
            }
        }
    }
}

void collectStar(Playfield& field, Piece& piece) {
    // The flag is cleared as it is read, so a piece handed in twice counts towards the goal once.
    if (std::exchange(piece.isstar, false)) field.goalChanged(Goal::star);
}

}  // namespace pookle
