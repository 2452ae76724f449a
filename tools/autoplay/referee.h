// Watches one entry of a level frame by frame, and throws when the scene breaks a promise.
#pragma once

#include <map>
#include <optional>

#include "autoplay/table.h"

namespace pookle::autoplay {

class Referee {
public:
    // For the scene that is on the table now.
    explicit Referee(Table& table);

    // False once that scene has been freed, also when another has taken its place.
    [[nodiscard]] bool sceneLives() const { return static_cast<bool>(boardlayer_); }

    // After every frame.
    void watch();
    // When the scene has gone.
    void checkStore() const;

private:
    // A stretch of time in which the board rests and nothing on it changes.
    struct Rest {
        Grid grid;
        Duration since;
        Duration nextInspection;
    };

    // The level clock and the countdowns, as they stood in a frame.
    struct Clocks {
        int expires = 0;
        std::map<std::weak_ptr<Piece>, int, std::owner_less<>> countdowns;
    };

    void watchResult();
    void watchStore();
    void watchPanels();
    void watchMotion();
    void watchRest();
    void beginRest();
    void inspectLongRest();
    [[nodiscard]] int storedScore() const;

    Table& table_;
    Handle<Group> boardlayer_;
    LevelStatus status_;  // As of the last frame.
    Duration movingSince_;
    std::optional<Rest> rest_;
    std::optional<Vec2> boardPlace_;
    Cells hinted_;
    std::optional<Clocks> pausedClocks_;

    int bestBefore_;
    int writesSeen_;
    std::string progress_;
    int timesStored_ = 0;
};

}  // namespace pookle::autoplay
