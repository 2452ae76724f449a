// One level from its entry to its result: it builds the rooms, and decides what their reports mean.
#pragma once

#include "play/board/turn.h"
#include "play/panels/clock.h"
#include "play/panels/levelcomplete.h"

namespace pookle {

class Scene {
public:
    Scene(const PlayContext& context, const Edition& edition, const LevelRecord& record,
          int levelmode, int levelid, SceneExits exits);

    [[nodiscard]] Playfield& field() { return field_; }
    [[nodiscard]] BoardRooms& rooms() { return rooms_; }
    // The objectives panel has gone.
    [[nodiscard]] bool started() const { return !beforeStart_; }
    // The level is won, and its tally has still to store the result.
    [[nodiscard]] bool winPending() const {
        return field_.levelstatus.won() && !levelcomplete_.stored();
    }
    // A move or the pest's flight is still working itself out, or has come to rest unjudged under
    // the options panel.
    [[nodiscard]] bool moveUnderWay() const {
        const bool moving =
            field_.phase != Phase::resting || rooms_.pest.flying() || settledUnderOptions_;
        return moving && !field_.levelstatus.decided();
    }
    // The level is being left: a move judged from now on is judged under the options panel too.
    void leaving();

    void openOptions();
    void pausetime();
    void resumetime();

private:
    void parkBoard();
    void startplay();
    void settled();
    void checklevelend();
    void sayprogress();
    void win();
    void showlevelcomplete();
    void showgameover(std::string_view message);
    void stopplaytimers();

    Playfield field_;
    BoardRooms rooms_;
    Hud hud_;
    LevelClock clock_;
    CountUp countup_{field_, hud_};
    EndPanel endpanel_;
    LevelComplete levelcomplete_{field_, endpanel_, countup_};
    Turn turn_;

    // The reasons for which the hazards stand still.
    Hold beforeStart_ = rooms_.countdowns.suspend();
    Hold underOptions_;
    Hold afterWin_;

    bool settledUnderOptions_ = false;
    bool leaving_ = false;
};

}  // namespace pookle
