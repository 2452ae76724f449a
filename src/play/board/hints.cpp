/*
 * Waits for a pause in play, then looks for a move. A move found makes its pieces pulse; without
 * one the board is reshuffled, or the owner is told that it is stuck. Each search first clears the
 * hint before it, and a finished reshuffle arms the wait again, so a new board that still has no
 * move is found out by the next search.
 */
#include "play/board/hints.h"

#include <cstdlib>

#include "audio/voicecaption.h"
#include "gameconfig/gameconfig.h"
#include "play/board/creatures.h"
#include "play/board/factory.h"
#include "play/rules/moves.h"

namespace pookle {
namespace {

// From 1 up to 1.5 and back in fifty steps.
float pulseScale(int step) {
    constexpr int half = 25;
    // Step 0 gives 1.5 - 0.02 * 25 = 1, step 25 gives 1.5, and step 50 is back at 1.
    return 1.5F - 0.02F * static_cast<float>(std::abs(step % (2 * half) - half));
}

}  // namespace

bool isStuck(const Playfield& field) {
    if (field.currentlevel.hastimer()) return false;
    return !canEverMove(field.board.grid(), crawlerCanFreeze(field));
}

void Hints::armhint() {
    if (field_.levelstatus.status != Status::playing) return;
    const Duration hintdelay = field_.gameconfig.getAppConfig().hintdelay;
    hintdelaytimer_ = field_.engine.after(hintdelay, [this] { search(); });
}

void Hints::stophint() {
    hintdelaytimer_.cancel();
    hintpulsetimer_.cancel();
    // A pulse can be cut off at any size, so the views are set back to full size before they are
    // forgotten.
    for (const auto& view : pulsing_) {
        if (view) view->setScale(1);
    }
    pulsing_.clear();
    hintlist_.clear();
}

void Hints::search() {
    stophint();
    // The board is not ready for a move, so the whole delay starts over.
    if (!field_.awaitsMove()) return armhint();
    const Grid grid = field_.board.grid();
    if (const auto move = findmove(grid)) return showhint(move->hintlist);
    isStuck(field_) ? stuck_() : reshuffleboard();
}

void Hints::showhint(const Cells& cells) {
    if (!field_.gameconfig.getAppConfig().hintstate) return;
    hintlist_ = cells;
    for (const Cell cell : cells) {
        pulsing_.emplace_back(field_.pieceAt(cell).view)->toFront();
    }
    // The pieces share one pulse and each takes a step of it, so they run slightly apart.
    hintpulsetimer_ = field_.engine.every(50ms, [this, step = 0]() mutable {
        // The step is shared and grows with each piece: three pieces take steps 1, 2 and 3, scales
        // 1.02, 1.04 and 1.06, and start the next tick at 4.
        for (const auto& view : pulsing_) view->setScale(pulseScale(++step));
    });
}

void Hints::reshuffleboard() {
    field_.levelstatus.status = Status::reshuffling;
    field_.play(Cue::bonus);

    // Stays zero when there is no plain piece to change; otherwise it covers 500 ms of shrinking
    // and 500 ms of growing.
    Duration length{};
    for (const PiecePtr& piece : field_.board.pieces()) {
        if (!piece->isplain()) continue;
        length = 1000ms;
        // Keeps the cell and not the piece, because resetcell puts another piece there.
        field_.move(piece->view).to({.scale = 0.01F}, 500ms).then([this, cell = piece->index] {
            const auto view = resetcell(field_, cell).view;
            view->setScale(0.01F);
            field_.move(view).to({.scale = 1}, 500ms).holding(field_.busy.hold());
        });
    }
    field_.voicecaption.say(VoiceCategory::reshuffle);

    countdowns_.sethazardtimers(false);
    // The hold caught here keeps the board busy until the hazards run again, also between the two
    // halves of the change.
    field_.oneshottimers.after(length, [this, busy = field_.busy.hold()] {
        countdowns_.sethazardtimers(true);
        // The clock may have ended the level meanwhile.
        Status& status = field_.levelstatus.status;
        if (status == Status::reshuffling) status = Status::playing;
        armhint();
    });
}

}  // namespace pookle
