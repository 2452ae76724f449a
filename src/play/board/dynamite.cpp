/*
 * Puts a fuse on a piece and, when it runs out, turns the piece's cell into an obstacle. The start
 * value comes from the level's range or from its clock; a countdown then ticks once a second and
 * lowers bombvalue, which the lamps and the number merely mirror. At zero, smoke and a shaking
 * board go with the change, and the hints are stopped before the cell gets its new piece and armed
 * again after it.
 */
#include "play/board/dynamite.h"

#include <algorithm>
#include <span>
#include <string>

#include "gameconfig/display.h"
#include "gameconfig/fonts.h"
#include "play/board/looks.h"
#include "play/board/obstacles.h"

namespace pookle {
namespace {

constexpr int warningSeconds = 10;
// The mystery items before this one are prizes, which dynamite never leaves.
constexpr std::size_t firstObstacleItem = 3;

struct Lamp {
    float y;
    Color color;
};

// Each is lit when the seconds left, divided by three, leave its index.
constexpr std::array<Lamp, 3> lamps{{{17, yellow}, {11, {1, 0, 0}}, {14, {0, 1, 0}}}};

class Fuse {
public:
    Fuse(const Handle<Group>& group, Size piece, int seconds) {
        group->addImage("movingimg/dynamite2.png", {piece.width + 2, piece.height}, {0, 4});
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            dots_[i] = group->addCircle(1, lamps[i].color, {-14, lamps[i].y});
            dots_[i]->alpha = 0.8F;
        }
        counter_ = group->addText(std::to_string(seconds), {fonts::numbers, 11}, {0, 13});
    }

    void show(int seconds) const {
        counter_->setText(std::to_string(seconds));
        for (std::size_t i = 0; i < dots_.size(); ++i) {
            // With ten seconds left, 10 % 3 is 1 and the second lamp is lit; at nine it is the
            // first.
            dots_[i]->isVisible = static_cast<std::size_t>(seconds) % dots_.size() == i;
        }
    }

private:
    std::array<Handle<Shape>, lamps.size()> dots_;
    Handle<Text> counter_;
};

void warn(Playfield& field, const Piece& piece) {
    piece.view->toFront();
    field.play(Cue::heartbeat);
    field.move(piece.overlay).to({.scale = 1.5F}, 200ms).to({.scale = 1}, 0ms);
}

}  // namespace

Piece& Dynamite::putdynamite(Cell cell) {
    Piece& piece = field_.pieceAt(cell);
    piece.hasdynamite = true;
    piece.bombvalue = fuseSeconds();

    const auto group = piece.view->addGroup({0, -2});
    const Fuse fuse(group, field_.boardconfig.piece, piece.bombvalue);
    piece.overlay = group;
    makeRoom(piece, 0.9F, 4);

    countdowns_.start(piece, 1s, [this, &piece, fuse] {
        // A tick refused here is lost whole: the count stays and nothing is redrawn.
        if (!field_.noanimation()) return;
        // Held at zero, so a fuse that ends during a swap tries again on the next tick.
        piece.bombvalue = std::max(piece.bombvalue - 1, 0);
        fuse.show(piece.bombvalue);
        if (piece.bombvalue <= warningSeconds) warn(field_, piece);
        if (piece.bombvalue == 0 && field_.phase != Phase::swapping) goOff(piece.index);
    });
    return piece;
}

int Dynamite::fuseSeconds() const {
    const CurrentLevel& level = field_.currentlevel;
    // When the clock has less left than the longest fuse, the fuse gets about half of it: 20
    // seconds with a highest of 30 give 21 / 2, so 10.
    if (level.hastimer() && level.expires < level.bombrange.highest) {
        return level.expires > 5 ? (level.expires + 1) / 2 : 5;
    }
    return field_.engine.random.between(level.bombrange.lowest, level.bombrange.highest);
}

void Dynamite::goOff(Cell cell) {
    Random& random = field_.engine.random;
    const auto items = std::span(field_.currentlevel.mysteryitems).subspan(firstObstacleItem);
    const MysteryItem item = random.pick(items);

    field_.animate.putstars(field_.pieceAt(cell).view, StarKind::smoke, 75, BurstMode::rising);
    shakeit(field_.boardtransitions, random, field_.layers.boardlayer, 10, 5ms)
        .holding(field_.busy.hold());
    field_.play(Cue::wrapper);

    hints_.stophint();
    const auto view = growObstacle(field_, cell, item).view;
    // The new obstacle may have raised the total of one of these goals; a flower raises none.
    for (const Goal goal : {Goal::pulp, Goal::net, Goal::chick}) field_.goalChanged(goal);
    hints_.armhint();

    view->alpha = faint;
    field_.move(view).to({.alpha = 1}, 1000ms);
}

}  // namespace pookle
