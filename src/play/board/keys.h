// Keys, and the keyhole that opens into a special piece when the last of them has been collected.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

class Keys {
public:
    explicit Keys(Playfield& field) : field_(field) {}

    void putkey(Cell cell);
    void putkeyhole(Cell cell);

    // A key turns in the keyhole. Keys that come while one is turning share that turn.
    void showkey();

private:
    void endTurn(Piece& keyhole);
    void open(Piece& keyhole);

    Playfield& field_;
    std::weak_ptr<Piece> keyholeobj_;
    Handle<Image> frame_;
    Handle<Image> lock_;
    Handle<Image> key_;
    bool turning_ = false;
};

}  // namespace pookle
