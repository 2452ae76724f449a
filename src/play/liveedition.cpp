/*
 * Fills in the Edition that the play scene reads its texts, measures, looks and switches from. The
 * texts are a constant and the panel looks come from small functions; liveEdition puts them
 * together with the piece looks and returns a new value at each call, so a caller may alter its
 * copy freely.
 */
#include "gameconfig/fonts.h"
#include "play/board/looks.h"
#include "play/edition.h"

namespace pookle {
namespace {

// Colour channels run from 0 to 1, hence the division: 110 of 255 becomes about 0.43.
constexpr Color teal{24 / 255.0F, 110 / 255.0F, 137 / 255.0F};

// The goals are matched by position, so their order must stay that of PerGoal. With 3 carrots the
// ending is "s." and the line reads "Bring down 3 carrots."; with 1 it reads "Bring down 1
// carrot." The views point at string literals, which outlive any copy of the Edition.
constexpr EditionTexts texts{
    .modeLabels = {"Relax", "Easy", "Medium", "Hard", "Expert"},
    .hudTitle = "{0} - Level {1}",
    .objectivesTitle = "{0}  level-{1}",
    .goals = {{{
        {"Dark Pulp", "Remove {0} dark pulps."},
        {"Carrot", "Bring down {0} carrot{1}"},
        {"Net", "Free {0} item from net{1}"},
        {"Chick", "Collect {0} chick{1}"},
        {"Star", "Get the star."},
        {"Pookle", "Remove {0} pookles"},
        {"Egg", "Find {0} easter egg{1}"},
        {"Butterfly Skip", "Skip Butterfly {0} times."},
        {"Orb", "Remove {0} Orb{1}"},
        {"Frozen", "Remove {0} frozen item{1}"},
        {"Toy soldier", "Collect {0} toy soldier{1}"},
    }}},
    .expired = "Expired",
    .outOfSwaps = "You ran out of swaps.",
    .outOfTime = "You ran out of time.",
    .bonusScoreCap = "Reached {} pts.",
    .bonusPulp = "Dark pulp X {}",
    .bonusCarrots = "Carrot X {}",
    .bonusTime = "Time left X {}",
    .bonusMoves = "Moves left X {}",
};

HudLook hudLook() {
    return {
        .title = {fonts::ui, 18},
        .boxImage = "skins/hudbox3.png",
        .value = {fonts::numbers, 13},
        .valueY = 4,
        .label = {fonts::ui, 11, {0.2F, 0, 0}},
    };
}

// Heights are offsets that grow downwards. The score's line, for one, lands at -130 + 18 = -112.
ObjectivesLook objectivesLook() {
    return {
        .dimmer = {800, 880},
        .titleSize = 24,
        .titleTop = -207,
        .plate = {250, 30},
        .plateY = -139,
        .headingSize = 22,
        .line = {fonts::ui, 18, teal},
        .lineX = -120,
        .lineY = -130,
        .scoreLineDrop = 18,
        .challengeDrop = 27,
        .challengeGap = 15,
        .playButtonY = 207,
        .cardY = 131,
    };
}

// A button row is a first position and a step: the loss buttons start at -110 and go on at -55 and
// 0.
EndPanelsLook endPanelsLook() {
    return {
        .dimmer = {1000, 1000},
        .dimmerAt = {0, 0},
        .instaButton = true,
        .lossImage = "skins/bigwhitebox2.png",
        .lossBox = {280, 200},
        .lossMessage = {fonts::ui, 24, teal},
        .lossMessageY = -65,
        .lossLines = {fonts::ui, 25, panelRed},
        .lossButtons = {{-110, 65}, 55},
        .winTitle = {fonts::ui, 20, panelRed},
        .winScore = {fonts::ui, 20, panelRed},
        .bonusAlpha = 0.5F,
        .bonusSize = 16,
        .rating = {fonts::ui, 16, black, true},
        .winButtons = {{-122, 193}, 50},
    };
}

}  // namespace

// The initialisers must keep the order in which Edition declares its members. `debug` is left out
// and so takes its defaults: no memory read-out and no level statistics. Remote levels are decided
// at build time by the macro.
Edition liveEdition() {
    return {
        .knowsCreaturesIceAndSoldiers = true,
        .wormmax = 4,
        .adverts = true,
        .remotelevels = POOKLE_REMOTE_LEVELS,
        .wrapHoldsBoard = true,
        .hazardsRunWhenCompleted = false,
        .countupPercent = 40,
        .gameoverPoints = 0,
        .crateHit = Cue::wrapper,
        .flowerHit = Cue::rose,
        .stripedMade = Cue::shakepill,
        .looks = liveLooks(),
        .texts = texts,
        .hud = hudLook(),
        .objectives = objectivesLook(),
        .endpanels = endPanelsLook(),
    };
}

}  // namespace pookle
