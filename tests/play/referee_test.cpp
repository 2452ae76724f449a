// The automatic player's checks can fail: each case damages a game in its own way.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/inspection.h"
#include "autoplay/playthrough.h"
#include "play/board/factory.h"
#include "play/board/obstacles.h"

namespace pookle::autoplay {
namespace {

// The complaints below spell this cell out as 50, so the two must change together.
constexpr Cell victim = 50;

const LevelList shortLevel{{.id = "1", .jelly = {{1, 3}}, .movesleft = 10, .expires = 100}};

// Flowers everywhere but for a few cells that lie apart.
void wallIn(Playfield& field) {
    for (Cell cell = 1; cell <= field.board.layout().size(); ++cell) {
        // Cells 4, 8, 12 and so on keep their pieces. With cells numbered row by row, this
        // isolates them only while the row width is no multiple of 4; otherwise they would line up
        // in columns.
        if (cell % 4 != 0) putflower(field, cell);
    }
}

// One way to break a game and the text the referee must answer with. The strike is a plain
// function pointer, so its lambda can capture nothing and has to reach everything through the
// table and the field.
struct Sabotage {
    const char* name;
    const char* complaint;
    void (*strike)(Table& table, Playfield& field);

    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const Sabotage& sabotage, std::ostream* out) { *out << sabotage.name; }
};

const auto sabotages = std::to_array<Sabotage>({
    {"LostBusyCount", "promise 1: the board does not come to rest",
     [](Table&, Playfield& field) { field.layers.toplayer->exec = [busy = field.busy.hold()] {}; }},
    {"EmptyCell", "promise 2: cell 50 is empty",
     [](Table&, Playfield& field) { field.board.take(victim); }},
    {"PieceOffItsCell", "promise 2: the piece on cell 50 stands",
     [](Table&, Playfield& field) { field.pieceAt(victim).view->y += 3; }},
    {"PieceOffItsSize", "promise 2: the piece on cell 50 has the scale",
     [](Table&, Playfield& field) { field.pieceAt(victim).view->setScale(1.1F); }},
    {"FadedPiece", "promise 2: the piece on cell 50 is not fully visible",
     [](Table&, Playfield& field) { field.pieceAt(victim).view->alpha = 0.5F; }},
    {"LeftoverPicture", "promise 2: the piece layer holds",
     [](Table&, Playfield& field) { field.layers.piecelayer->addGroup(); }},
    {"WrongGoalBox", "promise 3: the box",
     [](Table&, Playfield& field) { field.board[1].tile.set = 2; }},
    {"OrbWithoutKey", "promise 3: the orbs",
     [](Table&, Playfield& field) {
         createcandy(field, victim, {.ctypeid = code::fixed, .isorb = true});
         // The goal box is filled in by hand to agree with the added orb, so that the complaint
         // comes from the check of the orbs and not from that of the box.
         const auto box = field.layers.goalboxes[Goal::orb];
         box->addGroup();
         box->addText("0 / 1", {});
     }},
    {"NoReshuffle", "promise 4: a board without a move",
     [](Table& table, Playfield& field) {
         wallIn(field);
         // The wall alone ends in an ordinary loss, as the last test shows; stopping the hint as
         // well is what makes this a fault.
         table.scene()->rooms().hints.stophint();
     }},
    {"ClockUnderOptions", "promise 5: the clock",
     [](Table& table, Playfield&) {
         table.pressBack();
         // The field is looked up anew at each tick, so the closure holds on to nothing but the
         // table, which outlives the play.
         table.engine.every(100ms, [&table] { --table.field().currentlevel.expires; });
     }},
    {"FuseUnderOptions", "promise 5: the countdown on cell 50",
     [](Table& table, Playfield& field) {
         Piece& piece = table.scene()->rooms().dynamite.putdynamite(victim);
         table.pressBack();
         // The closure refers to the piece itself, which therefore has to stay in place for the
         // 100 ms until the countdown is changed.
         field.oneshottimers.after(100ms, [&piece] { --piece.bombvalue; });
     }},
    {"LossTakenBack", "promise 6: the result has changed",
     [](Table&, Playfield& field) {
         field.currentlevel.expires = 0;
         field.oneshottimers.every(20ms, [&field, frames = 0]() mutable {
             Status& status = field.levelstatus.status;
             // The count rises only while the game is lost. The first sighting leaves the loss
             // standing, so that it can be noticed, and the second takes it back.
             if (status == Status::gameover && ++frames > 1) status = Status::playing;
         });
     }},
    {"StoredOnALoss", "promise 6: progress was stored",
     [](Table& table, Playfield& field) {
         field.currentlevel.expires = 0;
         // The 3 and the 1 match the mode that playWith sets and the id of the short level, so the
         // stored score belongs to the game being lost.
         table.game.gameconfig.UpdateLevelCompletion(3, 1, 500);
     }},
    {"LeakedObject", "promise 7: 1 objects and 0 timers",
     [](Table& table, Playfield&) { table.engine.stage.root().addGroup(); }},
    {"LeakedTimer", "promise 7: 0 objects and 1 timers",
     [](Table& table, Playfield&) { table.engine.every(1s, [] {}); }},
    {"MissingPicture", "nosuch.png",
     [](Table& table, Playfield&) { table.graphics.picture("nosuch.png"); }},
});

// Plays a game in which something is done to the scene as soon as its objectives panel has gone.
Outcome playWith(const LevelList& levels, void (*strike)(Table&, Playfield&)) {
    // The playthrough gets only a pointer to the levels, so they must live until play returns. A
    // temporary list in the call does, as it lasts to the end of the full expression.
    Playthrough playthrough({.mode = 3, .levels = &levels});
    Table& table = playthrough.table;
    bool struck = false;
    // The callback refers to locals of this function. The hold is declared after them and after
    // the playthrough, so it is released first.
    const Hold saboteur = table.engine.onFrame([&](Duration) {
        if (table.scene() == nullptr || !table.scene()->started()) return;
        // The flag is set before the strike runs, so the damage is done once however many frames
        // follow.
        if (!std::exchange(struck, true)) strike(table, table.field());
    });
    return playthrough.play();
}

class Sabotaged : public testing::TestWithParam<Sabotage> {};

TEST_P(Sabotaged, TheGameIsBroken) {
    const Outcome outcome = playWith(shortLevel, GetParam().strike);
    EXPECT_EQ(outcome.result, Result::broken);
    // Only a part of the fault is compared, which lets the complaints stop before details such as
    // positions.
    EXPECT_THAT(outcome.fault, testing::HasSubstr(GetParam().complaint));
}

INSTANTIATE_TEST_SUITE_P(Referee, Sabotaged, testing::ValuesIn(sabotages));

TEST(Referee, AHintMustNameAMoveThatTheSwapAccepts) {
    Grid grid({.columns = 1, .rows = 4});
    for (Cell cell = 1; const char colour : std::string_view("aaba")) grid[cell++].ctypeid = colour;
    // The column reads a a b a. Moving the piece on cell 4 to cell 3 lines up three a, so the hint
    // is good with 4 named last. The same cells with 2 last are refused, and so is the good order
    // once cell 4 is locked.
    EXPECT_NO_THROW(inspectHint(grid, {1, 2, 4}));
    EXPECT_THROW(inspectHint(grid, {1, 4, 2}), std::runtime_error);
    grid[4].islock = true;
    EXPECT_THROW(inspectHint(grid, {1, 2, 4}), std::runtime_error);
}

TEST(Referee, TakesALossForABoardThatNeverGetsAMoveAgain) {
    // With neither a move limit nor a clock in the record, only the walled board can end this
    // game, and it must count as a loss without a fault.
    const Outcome outcome =
        playWith({{.id = "1", .scorecap = 1000}}, [](Table&, Playfield& field) { wallIn(field); });
    EXPECT_EQ(outcome.fault, "");
    EXPECT_EQ(outcome.result, Result::lost);
    EXPECT_EQ(outcome.moves, 0);
}

}  // namespace
}  // namespace pookle::autoplay
