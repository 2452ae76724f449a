/*
 * Drives a level by touch: enter() opens it, begin() closes the objectives, and then each move()
 * waits for the board and swipes.
 */
#include "common/player.h"

#include "play/rules/moves.h"

namespace pookle {

void Player::enter(int levelmode, int levelid) {
    game_.level.jumpstart(levelmode, levelid);
    driver_.run(1500ms);
}

void Player::begin() {
    driver_.tap("objective_close");
    driver_.run(4s);
}

void Player::swipe(Cell from, Cell to) {
    const Transform toContent = field().layers.piecelayer->toContent();
    driver_.swipe(toContent(field().board[from].position), toContent(field().board[to].position));
}

bool Player::move() {
    std::optional<PossibleMove> found;
    driver_.runUntil(
        [&] {
            // Only a board that awaits a move is searched; an empty result keeps the wait going
            // unless the level is decided.
            if (field().awaitsMove()) found = findmove(field().board.grid());
            return found || field().levelstatus.decided();
        },
        60s);
    if (found) swipe(found->mover, found->destination);
    return found.has_value();
}

}  // namespace pookle
