// What all rooms of the play scene work on: one level's board, status, layers and lists.
#pragma once

#include <functional>

#include "audio/keysound.h"
#include "fx/animate.h"
#include "play/board/board.h"
#include "play/board/layers.h"
#include "play/context.h"
#include "play/edition.h"
#include "play/rules/levelstatus.h"
#include "play/rules/scan.h"

namespace pookle {

// Where a turn stands. The turn loop alone moves it on.
enum class Phase {
    resting,
    swapping,  // Two pieces change places, or change back.
    staging,   // A combination or the encore leads up to its match step.
    removing,  // A match step's looks are running.
    falling,
};

struct Playfield : PlayContext {
    Playfield(const PlayContext& context, const Edition& sceneEdition, const LevelRecord& record,
              int levelmode, int levelid);

    const Edition& edition;
    CurrentLevel currentlevel;
    LevelStatus levelstatus;
    BoardConfig boardconfig;
    Layers layers;
    Board board;
    Marks matchmarks;

    Phase phase = Phase::resting;
    HoldCounter busy;  // Looks that the next step of the turn waits for.

    // Whatever is in these ends with the level.
    TransitionList boardtransitions{engine.scheduler};
    TransitionList paneltransitions{engine.scheduler};
    TimerList oneshottimers{engine.scheduler};
    TimerList lightningtimers{engine.scheduler};

    // The rooms' reports upwards.
    std::function<void(Goal)> goalChanged;
    Action cascadelanded;  // A piece has come to stand, or a look that kept its cell has ended.

    [[nodiscard]] bool noanimation() const { return busy.count() == 0; }
    [[nodiscard]] bool atRest() const { return phase == Phase::resting && noanimation(); }
    // At rest and in the player's hands.
    [[nodiscard]] bool awaitsMove() const {
        return atRest() && levelstatus.status == Status::playing;
    }

    [[nodiscard]] PerGoal<int> goalsLeft() const {
        return pookle::goalsLeft(board.grid(), levelstatus.parrotcount);
    }
    [[nodiscard]] std::string_view levelmodelabel() const;

    // The piece on a cell that is known to hold one.
    [[nodiscard]] Piece& pieceAt(Cell cell) const;

    void award(int points) { levelstatus.scorebuffer += points; }
    void play(std::optional<Cue> cue) const {
        if (cue) keysound.play(*cue);
    }
    Transition move(const Handle<Node>& object) { return boardtransitions.animate(object); }

    // A bolt between two pieces; it stays until the lightning layer is wiped.
    void bolt(const Piece& from, const Piece& to, LightningKind kind = LightningKind::point);
    void wipeLightningAfter(Duration delay);
};

}  // namespace pookle
