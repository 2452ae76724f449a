// The sound effects: each cue with its file and its pitch.
#pragma once

#include <span>
#include <string_view>

namespace pookle {

enum class Cue {
    levelintro,
    select,
    plank,
    match,
    swap,
    drop,
    coin,
    chaching,
    gameover,
    endlevel,
    bonus,
    checked,
    timebeat,
    jelly,
    wrapper,
    straightflush,
    newpowerup,
    shakepill,
    vacuum,
    tesla,
    tesla2,
    obstacle,
    crack,
    netout,
    rose,
    biteapple,
    winding,
    key,
    staticoff,
    steam,
    heartbeat,
    pestland,
    scrape,
    scrapeturn,
    freeze,
    fastfreeze,
    crushice,
    glitter,
    eggup,
    boing,
    swarm,
    swoosh,
    parrotin,
    parrotfly,
    pop,

    // These have no sound.
    march,
    hoho,
    bell,
    drums,
    bloom,
};

// A sound starts at pitch 1; these rules vary it, except on the limited device.
enum class Pitch { natural, random, randomHigh };

struct CueSound {
    Cue cue;
    std::string_view file;  // In "sndfx/", without its ".mp3".
    Pitch pitch = Pitch::natural;
};

// In the order of loading. A cue with several rows climbs through them along a chain of matches.
[[nodiscard]] std::span<const CueSound> cueSounds();

}  // namespace pookle
