// The level record as it was before some of today's obstacles existed.
#pragma once

#include "play/rules/levelrecord.h"

namespace pookle::unloaded {

// Each group of fields takes its values from a full record.

struct BoardFields {
    std::string id;
    LevelRecord::BoardSize boardsize;
    LevelRecord::TileSize tilesize;
    Cells blackhole;
    std::vector<LevelRecord::Pulp> jelly;
    Cells ing;
    Cells twirl;
    Cells icing;
    Cells lock;
    Cells mystery;
    Cells worm;
    LevelRecord::Keys key;
    Cells bomb;
    Cells bear;
    LevelRecord::Butterfly parrot;
    int egg;
    LevelRecord::Orbs orb;

    // The values go in by position, in the order of the declarations above. Many neighbours share
    // the type `Cells`, so two swapped entries would still compile and quietly mix up the
    // obstacles.
    static BoardFields of(const LevelRecord& full) {
        return {full.id,    full.boardsize, full.tilesize, full.blackhole, full.jelly, full.ing,
                full.twirl, full.icing,     full.lock,     full.mystery,   full.worm,  full.key,
                full.bomb,  full.bear,      full.parrot,   full.egg,       full.orb};
    }
};

// Kept apart from the board fields because `CopyRecord` has no pest while the two later records
// do.
struct PestField {
    LevelRecord::Pest pest;

    static PestField of(const LevelRecord& full) { return {full.pest}; }
};

struct IceFields {
    LevelRecord::Crawler crawler;
    Cells frozen;

    static IceFields of(const LevelRecord& full) { return {full.crawler, full.frozen}; }
};

struct LimitFields {
    int movesleft;
    int expires;
    int scorecap;

    static LimitFields of(const LevelRecord& full) {
        return {full.movesleft, full.expires, full.scorecap};
    }
};

// Joins groups of fields by inheritance, so a record's fields are read directly, as in
// `record.jelly`, whichever group they come from. A type that joins in needs a static `of` that
// takes a full record.
template <class... Fields>
struct EarlierRecord : Fields... {
    // The pack expands once per base: `CopyRecord` runs `BoardFields::of` and then
    // `LimitFields::of` on the same record, and drops what neither picks.
    explicit EarlierRecord(const LevelRecord& full) : Fields(Fields::of(full))... {}
};

using CopyRecord = EarlierRecord<BoardFields, LimitFields>;
using OrigRecord = EarlierRecord<BoardFields, PestField, LimitFields>;
using Copy2Record = EarlierRecord<BoardFields, PestField, IceFields, LimitFields>;

}  // namespace pookle::unloaded
