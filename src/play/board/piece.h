// A piece on the board: its contents, and the display objects and timers that go with them.
#pragma once

#include <memory>

#include "engine/group.h"
#include "play/rules/contents.h"
#include "play/rules/levelrecord.h"

namespace pookle {

// The removal look, chosen by the step that marks a piece.
enum class OutType { shrink, blasted, implode, twirl, balloonpop, lock, freeze };

// What a special piece went off as, which picks its exit.
enum class Fired { no, line, wrapped, twoWrapped, twoColourBombs, colourBomb };

struct Piece : Contents {
    Piece(const Contents& contents, Handle<Group> group)
        : Contents(contents), wastypeid(contents.ctypeid), view(std::move(group)) {}
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    ~Piece() { view.remove(); }

    Cell index = 0;
    char wastypeid;  // The code it was made with, which names its pictures.
    int petalkind = 0;

    bool isimmune = false;  // Already hit in this match step.
    Fired wasspecial = Fired::no;
    OutType outtype = OutType::shrink;

    Handle<Group> view;
    Handle<Node> image;    // Its own picture, under whatever has been put on it.
    Handle<Node> overlay;  // Its net, ice, straps, dynamite or creature's frame.
    Handle<Text> hits;     // The counter of a pest or an ice crawler.

    int bombvalue = 0;     // Ticks left on its countdown.
    OwnedTimer countdown;  // Of dynamite, the pest or the ice crawler.
};

// A piece belongs to its cell, and to the look with which it leaves the board.
using PiecePtr = std::shared_ptr<Piece>;

}  // namespace pookle
