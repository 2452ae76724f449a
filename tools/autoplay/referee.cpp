/*
 * Follows one entry of a level and throws at the first broken promise. watch compares each frame
 * with what was kept from the one before: the status, the stored progress, the clocks under a
 * panel and the time since the board last rested. When the board starts to await a move, its cells
 * and goals are inspected once, and its looks then at intervals for as long as the rest lasts.
 * checkStore comes after the scene has gone and works from the last status kept.
 */
#include "autoplay/referee.h"

#include <algorithm>

#include "autoplay/inspection.h"

namespace pookle::autoplay {
namespace {

constexpr Duration longestMotion = 60s;
// No look that the board does not wait for runs on for longer.
constexpr Duration longestAfterglow = 1500ms;
constexpr const char* progressFile = "levels.json";

// Only the Contents part of the squares is compared.
bool sameBoard(const Grid& one, const Grid& other) {
    return std::ranges::equal(one, other, std::equal_to<Contents>());
}

bool mayFollow(Status earlier, Status later) {
    // A decided status must otherwise stay as it is, so the step from encore to completed needs
    // its own line.
    if (earlier == Status::encore && later == Status::completed) return true;
    return earlier == later || !LevelStatus{.status = earlier}.decided();
}

// A reshuffle deals new colours to the plain pieces, so that no run stands. These deals are the
// referee's own, made with a hand of his own.
bool noDealGivesAMove(const Grid& grid) {
    constexpr int deals = 200;
    // The seed is fixed, so the same board gets the same verdict each time, and the game's own
    // random numbers are left alone.
    Random dealer(deals);
    if (!legalMoves(grid).empty()) return false;
    for (int deal = 0; deal < deals; ++deal) {
        Grid dealt = grid;
        for (Cell cell = 1; cell <= dealt.layout().size(); ++cell) {
            // Only plain pieces are dealt anew; the others keep their colour and place, and may be
            // why no deal helps.
            if (!grid[cell].isplain()) continue;
            char& colour = dealt[cell].ctypeid;
            // A colour is drawn again while it would complete a run with the cells as they stand,
            // where later ones still have their old colours.
            do {
                colour = dealer.pick(colourtable);
            } while (completesRun(dealt, cell, colour));
        }
        // One deal with a move is enough to say no. A yes means that 200 deals have failed, which
        // is strong evidence but no proof.
        if (!legalMoves(dealt).empty()) return false;
    }
    return true;
}

// A limit counts as used up at exactly 0, so a level without that limit must hold another value
// there. The costly deals come last and are skipped when a limit has run out.
bool hasRunOut(const Playfield& field) {
    return field.currentlevel.movesleft == 0 || field.currentlevel.expires == 0 ||
           noDealGivesAMove(field.board.grid());
}

}  // namespace

// Needs a live scene. storedScore reads table_ and status_, so both must be declared before
// bestBefore_. The best score is noted now because a win may replace it.
Referee::Referee(Table& table)
    : table_(table),
      boardlayer_(table.field().layers.boardlayer),
      status_(table.field().levelstatus),
      movingSince_(table.engine.now()),
      bestBefore_(storedScore()),
      writesSeen_(table.files.writes),
      progress_(table.files.documents[progressFile]) {}

void Referee::watch() {
    // The store is watched before the test for a scene, since progress may be written in the very
    // frame in which the scene goes.
    watchStore();
    if (!sceneLives()) return;
    watchResult();
    watchPanels();
    watchMotion();
    watchRest();
    // Kept last, because watchResult needs the status of the frame before. When the scene goes,
    // the last one stays for checkStore.
    status_ = table_.field().levelstatus;
}

void Referee::watchResult() {
    const Playfield& field = table_.field();
    const LevelStatus& now = field.levelstatus;
    if (now.status == status_.status) return;

    require(mayFollow(status_.status, now.status), Promise::oneResult, "the result has changed");
    require(!now.decided() || !table_.optionsUp(), Promise::oneResult,
            "a result was declared under the options panel");
    // The goals are checked only on the step into a won status. From encore to completed the level
    // was won already, and the board may have changed since.
    require(!now.won() || status_.won() || goalsMet(field), Promise::oneResult,
            "the level was won with a goal still open");
    require(now.status != Status::gameover || hasRunOut(field), Promise::oneResult,
            "the level was lost within its limits");
    require(now.status != Status::reshuffling || legalMoves(field.board.grid()).empty(),
            Promise::hintsHold, "a board with a move was reshuffled");
    // A result restarts the clock of watchMotion, so the ending has the full 60 seconds to itself.
    if (now.decided()) movingSince_ = table_.engine.now();
}

void Referee::watchStore() {
    if (std::exchange(writesSeen_, table_.files.writes) == writesSeen_) return;
    const std::string& progress = table_.files.documents[progressFile];
    // A write that leaves the document unchanged does not count as storing progress.
    if (std::exchange(progress_, progress) != progress) ++timesStored_;
}

int Referee::storedScore() const {
    return table_.game.gameconfig.getGamelevels().at(status_.levelmode, status_.levelid).score;
}

// Only a win above the old best may be stored, and just once. With a best of 5000, a win at 5200
// is stored; one at 5000 or a loss leaves the record alone.
void Referee::checkStore() const {
    const bool isBest = status_.won() && status_.scorebuffer > bestBefore_;
    require(timesStored_ == (isBest ? 1 : 0), Promise::oneResult, "progress was stored {} times",
            timesStored_);
    require(storedScore() == (isBest ? status_.scorebuffer : bestBefore_), Promise::oneResult,
            "{} was stored for a score of {}", storedScore(), status_.scorebuffer);
}

void Referee::watchPanels() {
    // With both panels down the kept values are dropped, so the next panel starts from the clocks
    // as they are then.
    if (!table_.optionsUp() && !table_.objectivesUp()) return pausedClocks_.reset();

    const Playfield& field = table_.field();
    if (!pausedClocks_) pausedClocks_ = {field.currentlevel.expires};
    require(field.currentlevel.expires == pausedClocks_->expires, Promise::panelsPause,
            "the clock runs under a panel");
    for (const BoardCell& cell : field.board) {
        if (!cell.candy || cell.candy->bombvalue == 0) continue;
        const int left = cell.candy->bombvalue;
        // try_emplace keeps the first value seen for a piece and hands it back later: one first
        // seen at 12 must still show 12. The key is the piece, not its cell.
        require(pausedClocks_->countdowns.try_emplace(cell.candy, left).first->second == left,
                Promise::panelsPause, "the countdown on cell {} runs under a panel", cell.index);
    }
}

void Referee::watchMotion() {
    const Playfield& field = table_.field();
    const Status status = field.levelstatus.status;
    const Duration now = table_.engine.now();
    const bool ended = status == Status::gameover || status == Status::completed;
    // A reshuffle and the encore count as motion even when the field is at rest, so neither can go
    // on for ever.
    const bool rests = field.atRest() && status != Status::reshuffling && status != Status::encore;
    // The mark moves along while the board rests or the level has ended, so the difference below
    // measures one unbroken stretch of motion.
    if (ended || rests) movingSince_ = now;
    require(now - movingSince_ <= longestMotion, Promise::comesToRest,
            "the board does not come to rest (phase {}, busy {})", static_cast<int>(field.phase),
            field.busy.count());
}

void Referee::watchRest() {
    const Playfield& field = table_.field();
    // Any break in the wait for a move ends the rest, and the next one is inspected from the
    // start.
    if (!field.awaitsMove() || !table_.scene()->started()) return rest_.reset();
    if (!rest_) beginRest();

    // A hint is inspected when it changes, not every frame. An empty list is kept too, so the same
    // hint is checked again if it comes back.
    if (const Cells& hinted = table_.scene()->rooms().hints.hintlist(); hinted != hinted_) {
        hinted_ = hinted;
        if (!hinted.empty()) inspectHint(field.board.grid(), hinted);
    }
    if (table_.engine.now() >= rest_->nextInspection) inspectLongRest();
}

void Referee::beginRest() {
    const Playfield& field = table_.field();
    const Duration now = table_.engine.now();
    // The first look inspection is put off by 1.5 seconds, so that effects which the board does
    // not wait for can end.
    rest_ = {field.board.grid(), now, now + longestAfterglow};
    inspectCells(field);
    inspectGoals(field);
    // With every goal met the level should have been decided before it awaited another move.
    require(!goalsMet(field), Promise::oneResult, "every goal is met and the level goes on");
    require(field.currentlevel.movesleft != 0, Promise::oneResult,
            "no move is left and the level goes on");
}

void Referee::inspectLongRest() {
    const Playfield& field = table_.field();
    // Dynamite can go off, and the board be at rest again, within one frame.
    if (!sameBoard(field.board.grid(), rest_->grid)) return beginRest();
    // Counted from the planned time and not from now, so a late frame does not shift the later
    // inspections.
    rest_->nextInspection += longestAfterglow;
    inspectLooks(field, hinted_);
    // The first long rest sets the place of the board; later ones under the same referee must
    // match it exactly.
    if (!boardPlace_) boardPlace_ = boardlayer_->position();
    require(boardlayer_->position() == boardPlace_, Promise::tidyAtRest, "the board has shifted");

    // A search that finds the board busy waits once more.
    const Duration longestSearch = 2 * field.gameconfig.getAppConfig().hintdelay;
    const bool searched = table_.engine.now() - rest_->since > longestSearch;
    // The grid kept at the start of the rest still holds, as the comparison above has shown. With
    // a hintdelay of 5 seconds, a board without a move fails once it has rested for more than 10.
    require(!searched || !legalMoves(rest_->grid).empty(), Promise::hintsHold,
            "a board without a move is not reshuffled");
}

}  // namespace pookle::autoplay
