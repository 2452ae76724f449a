// One game from the entry of its level until nothing is left of it, played by touches and keys.
#pragma once

#include <optional>

#include "autoplay/chaos.h"
#include "autoplay/referee.h"

namespace pookle::autoplay {

class Playthrough {
public:
    explicit Playthrough(const Plan& plan) : table(plan), plan_(plan) {}

    Table table;

    // Once only. A broken promise, or any other exception, ends the game as `broken`.
    [[nodiscard]] Outcome play();

private:
    struct Census {
        int nodes = 0;
        int jobs = 0;
    };

    void playLevel();
    [[nodiscard]] Census takeCensus();
    void afterFrame();
    void keepScore();

    void act();
    void takeTurn();
    void answerOptions();
    void walkOut();
    [[nodiscard]] bool canMove();
    [[nodiscard]] bool hasHadEnough();

    Plan plan_;
    Outcome outcome_;
    std::optional<Referee> referee_;
    std::optional<Chaos> chaos_;
    Duration entered_{};
    Duration lastProgress_{};
    bool finished_ = false;      // All that remains is to get out.
    Handle<Group> scoredBoard_;  // Of the entry that gave the result.
};

}  // namespace pookle::autoplay
