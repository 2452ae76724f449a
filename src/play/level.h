// The play scene: one level at a time, from its entry to its result.
#pragma once

#include <memory>
#include <vector>

#include "play/context.h"
#include "play/edition.h"
#include "play/rules/levelstatus.h"

namespace pookle {

struct BoardConfig;
class Scene;
struct SceneExits;

class Level {
public:
    Level(const PlayContext& context, Edition edition);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level();

    // Enters or restarts a level. Modes count from 1 to 5, levels from 1.
    void jumpstart(int levelmode, int levelid);
    void free();

    // A win is stored only once its tally has ended, so a player who left during the winning move
    // or the celebration would lose it. What is left of the move under way, and of a level that it
    // wins, plays out here first, unseen and unheard. Every way out passes through this: `free`,
    // `jumpstart`, and the close before the game ends.
    void playOut();

    // The record goes with its level, so fetch it at each use.
    [[nodiscard]] LevelStatus& getlevelstatus();
    [[nodiscard]] BoardConfig returnboardconfig() const;
    // The scene's layers, the head-up display first; that layer's first child is its dim backdrop.
    [[nodiscard]] std::vector<Handle<Group>> getlevelgroups() const;

    // Keeps the board waiting until the hold is released.
    Hold ext_updateanimation();

    // The options panel calls the first before it sets the status to `options`, and the second
    // after it has set it back to `playing`, or found that a closing game decided the level.
    void pausetime();
    void resumetime();

    // The level in play, for the tools and tests that look at it; null between levels.
    [[nodiscard]] Scene* scene() const { return scene_.get(); }

private:
    // A won level whose result is not stored yet, or a move or a pest's flight that may yet win it.
    [[nodiscard]] bool resultPending() const;
    [[nodiscard]] SceneExits sceneExits();
    [[nodiscard]] LevelRecord recordOf(int levelid) const;

    PlayContext context_;
    Edition edition_;
    std::unique_ptr<Scene> scene_;
    LevelStatus idlestatus_;
    Hold backkey_;
};

}  // namespace pookle
