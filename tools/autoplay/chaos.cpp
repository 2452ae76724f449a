/*
 * Disturbs a running game through its table, with touches, the back key, pauses and uneven frames.
 * meddle draws one prank at a time and sets the time of the next, while the public answers, such
 * as dawdle, only tell the player what to do. All chance comes from the table's dice.
 */
#include "autoplay/chaos.h"

namespace pookle::autoplay {
namespace {

constexpr std::array<Duration, 4> framePaces{8ms, 16'667us, 33ms, Engine::longestFrame};
constexpr std::array switches{"speaker", "ambience", "banner", "hint"};
constexpr std::array exits{"home", "level", "restart", "nextlevel"};

}  // namespace

void Chaos::meddle() {
    // A new length at every call, over whatever changePace picked.
    if (stutters_) table_.frameLength = dice_.millis(100);
    const Duration now = table_.engine.now();
    if (now < nextPrank_ || table_.scene() == nullptr) return;

    // Often in quick bursts, so that one prank meets the animation of the one before.
    nextPrank_ = now + dice_.millis(oneIn(2) ? 300 : 8000);
    // Of ten numbers, 1 to 3 swipe, 4 to 8 move a finger, 9 opens the options and 10 changes the
    // pace.
    const int prank = dice_.upTo(10);
    if (prank <= 3) return swipeAnyPiece();
    if (prank <= 8) return moveAFinger();
    prank == 9 ? openOptions() : changePace();
}

Duration Chaos::dawdle(Duration usual) {
    // Each line gets only what the ones above let through: about 25%, 9% and 3%, which leaves the
    // usual wait some 63%.
    if (oneIn(4)) return dice_.millis(200);
    if (oneIn(8)) return dice_.millis(12'000);
    if (!oneIn(25)) return usual;
    // Hands off, or the hint and the reshuffle would hardly ever get their turn.
    const Duration absence = dice_.millis(120'000);
    if (oneIn(2)) nextPrank_ = table_.engine.now() + absence;
    return absence;
}

std::string_view Chaos::useOptions() {
    table_.run(dice_.millis(oneIn(4) ? 6000 : 800));
    if (oneIn(3)) table_.tapIfShown(dice_.pick(switches));
    // The dice are asked first, so one of the two restarts is used up only when drawn.
    return oneIn(25) && restartsLeft_-- > 0 ? "restart" : "resume";
}

std::string_view Chaos::pickExit() {
    return dice_.pick(exits);
}

Vec2 Chaos::anywhere() {
    return {contentSize.width * dice_.unit(), contentSize.height * dice_.unit()};
}

Vec2 Chaos::aStepFrom(Vec2 point) {
    return point + Vec2{dice_.amount(-40, 40), dice_.amount(-40, 40)};
}

// Where the options do not work, a touch must keep off the button that opens them.
bool Chaos::mayTouch(Vec2 point) {
    return table_.optionsWork() ||
           !table_.field().layers.settingsbutton->contentBounds().contains(point);
}

void Chaos::swipeAnyPiece() {
    const Vec2 from = table_.pointOf(dice_.upTo(table_.field().board.layout().size()));
    if (!mayTouch(from)) return;
    // A button acts where the touch ends.
    const Vec2 to = aStepFrom(from);
    if (mayTouch(to)) table_.swipe(from, to);
}

void Chaos::moveAFinger() {
    const int number = dice_.between(0, static_cast<int>(fingers_.size()) - 1);
    std::optional<Vec2>& finger = fingers_.at(static_cast<std::size_t>(number));
    // Ended stands twice, to be as likely as the other two together.
    constexpr std::array sequels{TouchPhase::moved, TouchPhase::ended, TouchPhase::ended,
                                 TouchPhase::cancelled};
    const TouchPhase phase = finger ? dice_.pick(sequels) : TouchPhase::began;
    const Vec2 point = finger ? aStepFrom(*finger) : anywhere();
    if (!mayTouch(point)) return;

    const bool staysDown = phase == TouchPhase::began || phase == TouchPhase::moved;
    // Forgotten once lifted, so that its next touch begins anew instead of moving.
    finger = staysDown ? std::optional(point) : std::nullopt;
    table_.engine.input.touch({.phase = phase, .position = point, .finger = number});
}

void Chaos::openOptions() {
    if (!table_.optionsWork()) return;
    if (oneIn(2)) return table_.tapIfShown("settings");
    table_.pressBack();
}

void Chaos::changePace() {
    stutters_ = oneIn(3);
    // Holds until the next change only without stutters, as meddle otherwise overwrites it.
    table_.frameLength = dice_.pick(framePaces);
}

}  // namespace pookle::autoplay
