// The table at which a game is played: the whole game without a window, and a player's view of it.
#pragma once

#include <optional>
#include <string>

#include "app/game.h"
#include "autoplay/plan.h"
#include "autoplay/player.h"
#include "headless/headless.h"
#include "play/scene.h"

namespace pookle::autoplay {

class Table : public Headless {
public:
    explicit Table(const Plan& plan);

    Game game;
    Random dice;  // The player's own, so that his choices never disturb the game's draws.

    [[nodiscard]] Level& level() { return earlierLevel_ ? *earlierLevel_ : game.level; }
    // Null between levels.
    [[nodiscard]] Scene* scene() { return level().scene(); }
    [[nodiscard]] Playfield& field() { return scene()->field(); }

    // The options panel acts on the live scene, whichever is in play.
    [[nodiscard]] bool optionsWork() const { return !earlierLevel_; }
    [[nodiscard]] bool optionsUp() const { return game.screens.leveloptions.isUp(); }
    [[nodiscard]] bool objectivesUp() { return field().layers.objectivepanel->numChildren() > 0; }

    [[nodiscard]] Sight look();
    [[nodiscard]] Vec2 pointOf(Cell cell);
    // Does nothing when no such button shows.
    void tapIfShown(std::string_view id);

private:
    std::optional<Level> earlierLevel_;
};

// How much of a goal its box says is still to do; nothing when the level has no such box.
[[nodiscard]] std::optional<int> shownLeft(const Playfield& field, Goal goal);

}  // namespace pookle::autoplay
