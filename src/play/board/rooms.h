// The rooms of the board that keep state, each built on those before it.
#pragma once

#include "play/board/crawler.h"
#include "play/board/dynamite.h"
#include "play/board/pest.h"
#include "play/board/removal.h"

namespace pookle {

struct BoardRooms {
    BoardRooms(Playfield& playfield, Action pestHasMoved, Action boardIsStuck)
        : field(playfield),
          hints(field, countdowns, std::move(boardIsStuck)),
          pest(field, countdowns, hints, std::move(pestHasMoved)) {}

    Playfield& field;
    Keys keys{field};
    Butterfly butterfly{field};
    Removal removal{field, keys, butterfly};
    Countdowns countdowns{field};
    Hints hints;
    Dynamite dynamite{field, countdowns, hints};
    Crawler crawler{field, countdowns, hints};
    Pest pest;
};

}  // namespace pookle
