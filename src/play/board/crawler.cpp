/*
 * Runs the ice crawler from a timer that ticks each second. putcrawler dresses the piece and
 * starts the countdown; when it reaches zero, freeze picks random targets, freezes them and shows
 * the strike. Hints are stopped for the strike and armed again when its animation ends.
 */
#include "play/board/crawler.h"

#include <string>

#include "gameconfig/fonts.h"
#include "play/board/creatures.h"
#include "play/board/looks.h"
#include "play/board/obstacles.h"

namespace pookle {
namespace {

// Answers the text that shows the countdown.
Handle<Text> dressCrawler(Playfield& field, Piece& crawler) {
    const auto frame = addCreatureFrame(field, crawler);
    frame->addImage("movingimg/iceframe2.png", field.boardconfig.piece.grown(3), {0, 2});
    crawler.hits = frame->addText("", {fonts::numbers, 11}, {-10, 13});
    makeRoom(crawler, 0.9F, 3);
    return frame->addText(std::to_string(crawler.bombvalue), {fonts::numbers, 11, black}, {11, 13});
}

}  // namespace

void Crawler::putcrawler(const LevelRecord::Crawler& record) {
    Piece& crawler = field_.pieceAt(record.cell);
    crawler.iscrawler = record.hits;
    crawler.bombvalue = record.countdown;
    // Must come before updatePestDisplay, which writes through the hits text that is created here.
    const auto seconds = dressCrawler(field_, crawler);
    updatePestDisplay(crawler);

    countdowns_.start(crawler, 1s, [this, &crawler, seconds, full = record.countdown] {
        // A tick that falls outside the player's turn is dropped, not made up later.
        if (!field_.awaitsMove()) return;
        seconds->setText(std::to_string(--crawler.bombvalue));
        if (crawler.bombvalue > 0) return;
        // With a countdown of 5 the ticks show 4, 3, 2, 1 and 0, and the fifth one freezes. The
        // text keeps its 0 until the next tick shows 4.
        crawler.bombvalue = full;
        freeze(crawler);
    });
}

Cells Crawler::pickfreezecells() const {
    Cells candidates = freezeTargets(field_);
    Cells chosen;
    // A chosen cell leaves the candidates, so none is drawn twice. With a limit of 3 and two
    // candidates the result is two cells.
    while (std::ssize(chosen) < field_.currentlevel.maxfreeze && !candidates.empty()) {
        chosen.push_back(field_.engine.random.pick(candidates));
        std::erase(candidates, chosen.back());
    }
    return chosen;
}

void Crawler::freeze(const Piece& crawler) {
    const Cells targets = pickfreezecells();
    // Leaves before the hints are stopped, since only the animation at the end arms them again.
    if (targets.empty()) return;

    hints_.stophint();
    crawler.view->setScale(1.5F);
    field_.animate.putstars(crawler.view, StarKind::smoke_white, 75, BurstMode::rising);
    for (const Cell cell : targets) {
        const Piece& target = freezecell(field_, cell);
        field_.animate.showParticle(target.view, "flake");
        field_.bolt(crawler, target);
        field_.animate.shakeme(target.view, 10, 10ms);
    }
    field_.goalChanged(Goal::frozen);
    field_.play(Cue::freeze);

    field_.wipeLightningAfter(500ms);
    field_.move(crawler.view)
        .wait(500ms)
        .to({.scale = 1}, 0ms)
        .holding(field_.busy.hold())
        .then([this] {
            hints_.armhint();
            field_.play(Cue::fastfreeze);
        });
}

}  // namespace pookle
