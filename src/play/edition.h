// All that sets one edition of the play scene apart from another: texts, measures, looks and cues.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "audio/cues.h"
#include "engine/transition.h"
#include "engine/visuals.h"
#include "play/rules/goals.h"

namespace pookle {

struct Piece;
struct Playfield;

// How the pieces look and move where editions differ.
struct PieceLooks {
    using Look = void (*)(Playfield& field, Piece& piece);

    // Each gives a new piece its `image`.
    Look carrot;
    Look flower;
    Look pookle;
    Look egg;
    Look colourBomb;
    // Adds the butterfly to a piece and answers it.
    Handle<Node> (*butterfly)(Playfield& field, Piece& piece);

    // The way down to `y`, of a piece that was on the board or of a new one.
    Transition (*fall)(Playfield& field, Piece& piece, float y, bool isNew);
    // The first swell of a colour bomb that has been used on a colour; without one it just goes.
    Transition (*firedColourBomb)(Playfield& field, Piece& piece) = nullptr;
    Look pookleLeaves;
    Look flowerBursts;
    Look chickIsHit = nullptr;
    Look pieceIsMatched = nullptr;  // Any piece but a special one that fires.
};

// In the formats {0} is a number and {1} its ending: "s." for more than one, else ".".
struct GoalWords {
    std::string_view label;
    std::string_view objective;
};

// In the formats {0} is the mode's label and {1} the level.
struct EditionTexts {
    std::array<std::string_view, modeCount> modeLabels;
    std::string_view hudTitle;
    std::string_view objectivesTitle;
    PerGoal<GoalWords> goals;
    std::string_view expired;
    std::string_view outOfSwaps;
    std::string_view outOfTime;

    // The lines of the bonus tally.
    std::string_view bonusScoreCap;
    std::string_view bonusPulp;
    std::string_view bonusCarrots;
    std::string_view bonusTime;
    std::string_view bonusMoves;
};

struct HudLook {
    TextStyle title;
    std::string_view boxImage;
    TextStyle value;
    float valueY;
    TextStyle label;
};

struct ObjectivesLook {
    Size dimmer;
    float titleSize;
    float titleTop;
    Size plate;
    float plateY;
    float headingSize;
    TextStyle line;
    float lineX;
    float lineY;          // The lines follow below this,
    float scoreLineDrop;  // the score's by this much and the others by one line each.
    float challengeDrop;  // From the last goal to the second plate.
    float challengeGap;   // Extra room under that plate.
    float playButtonY;
    float cardY;
};

struct ButtonRowLook {
    Vec2 first;
    float spacing;
};

struct EndPanelsLook {
    Size dimmer;
    Vec2 dimmerAt;
    bool instaButton;

    std::string_view lossImage;
    Size lossBox;
    TextStyle lossMessage;
    float lossMessageY;
    TextStyle lossLines;
    ButtonRowLook lossButtons;

    TextStyle winTitle;
    TextStyle winScore;
    float bonusAlpha;
    float bonusSize;
    TextStyle rating;
    ButtonRowLook winButtons;
};

struct DebugAids {
    struct MemoryReadout {
        float fontSize;
        bool showsTextureSize;
    };

    std::optional<MemoryReadout> memory;
    bool levelStatistics = false;
};

struct Edition {
    // Without these a record's pest, ice crawler, frozen cells and toy soldiers are passed over.
    bool knowsCreaturesIceAndSoldiers;
    int wormmax;
    bool adverts;
    bool remotelevels;
    bool wrapHoldsBoard;  // The board waits for a wrapped piece's first turn.
    bool hazardsRunWhenCompleted;
    int countupPercent;  // Of the gap, closed by each step of the score's count-up.
    int gameoverPoints;

    Cue crateHit;
    std::optional<Cue> flowerHit;
    std::optional<Cue> stripedMade;

    PieceLooks looks;
    EditionTexts texts;
    HudLook hud;
    ObjectivesLook objectives;
    EndPanelsLook endpanels;
    DebugAids debug;
};

// The game as it ships.
[[nodiscard]] Edition liveEdition();

// The colour of most panel text.
inline constexpr Color panelRed{0.8F, 0, 0};

}  // namespace pookle
