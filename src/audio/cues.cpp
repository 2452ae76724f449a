/*
 * Holds the constant table that ties cues to sound files and pitch rules, and lends it out as a
 * span. KeySound loads it row by row and collects the rows of a repeated cue in table order, so
 * that order decides which file a chain of matches reaches.
 */
#include "audio/cues.h"

#include <array>

namespace pookle {
namespace {

// The file need not be named like its cue: straightflush plays "flush" and netout plays "netout2".
// A row without a pitch rule is natural and takes no random number.
constexpr auto table = std::to_array<CueSound>({
    {Cue::levelintro, "levelintro", Pitch::random},
    {Cue::select, "select", Pitch::random},
    {Cue::plank, "plank", Pitch::random},
    {Cue::match, "match"},
    {Cue::match, "match2"},
    {Cue::match, "match3"},
    {Cue::match, "match4"},
    {Cue::match, "match5"},
    {Cue::swap, "swap", Pitch::random},
    {Cue::drop, "drop", Pitch::random},
    {Cue::coin, "coin", Pitch::random},
    {Cue::chaching, "chaching", Pitch::random},
    {Cue::gameover, "gameover", Pitch::random},
    {Cue::endlevel, "endlevel"},
    {Cue::bonus, "bonus", Pitch::random},
    {Cue::checked, "checked"},
    {Cue::timebeat, "timebeat"},
    {Cue::jelly, "jelly", Pitch::random},
    {Cue::wrapper, "wrapper", Pitch::random},
    {Cue::straightflush, "flush", Pitch::random},
    {Cue::newpowerup, "newpowerup", Pitch::random},
    {Cue::shakepill, "shakepill"},
    {Cue::vacuum, "vacuum", Pitch::random},
    {Cue::tesla, "tesla", Pitch::random},
    {Cue::tesla2, "tesla2", Pitch::randomHigh},
    {Cue::obstacle, "obstacle"},
    {Cue::crack, "crack"},
    {Cue::netout, "netout2"},
    {Cue::rose, "rose", Pitch::random},
    {Cue::biteapple, "biteapple"},
    {Cue::winding, "winding", Pitch::random},
    {Cue::key, "key"},
    {Cue::staticoff, "staticoff"},
    {Cue::steam, "steam"},
    {Cue::heartbeat, "heartbeat"},
    {Cue::pestland, "pestland"},
    {Cue::scrape, "scrape"},
    {Cue::scrapeturn, "scrapeturn"},
    {Cue::freeze, "freeze"},
    {Cue::fastfreeze, "fastfreeze"},
    {Cue::crushice, "crushice"},
    {Cue::glitter, "glitter"},
    {Cue::eggup, "eggup", Pitch::random},
    {Cue::boing, "boing"},
    {Cue::swarm, "swarm", Pitch::random},
    {Cue::swoosh, "swoosh"},
    {Cue::parrotin, "parrotin"},
    {Cue::parrotfly, "parrotfly"},
    {Cue::pop, "pop", Pitch::random},
});

}  // namespace

// The table lives as long as the program, so the span and the file names in it stay valid wherever
// they are kept.
std::span<const CueSound> cueSounds() {
    return table;
}

}  // namespace pookle
