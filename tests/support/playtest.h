// A fixture that plays a level on a drawn board. Nothing is left to chance on it: new pieces take a
// colour that completes no run, no hint comes unasked, and the score to reach is out of reach.
#pragma once

#include <memory>
#include <set>

#include "play/board/factory.h"
#include "play/scene.h"
#include "support/gametest.h"
#include "support/sketch.h"

namespace pookle {

// So that a failed check names the status.
inline void PrintTo(Status status, std::ostream* out) {
    switch (status) {
        case Status::none: *out << "none"; return;
        case Status::playing: *out << "playing"; return;
        case Status::options: *out << "options"; return;
        case Status::reshuffling: *out << "reshuffling"; return;
        case Status::encore: *out << "encore"; return;
        case Status::gameover: *out << "gameover"; return;
        case Status::completed: *out << "completed"; return;
    }
}

// The list has to exist before the game that reads it.
struct DrawnLevels {
    LevelList levellist = LevelList(2);
};

class PlayTest : private DrawnLevels, public GameTest {
public:
    // Counted from 1, from the bottom left.
    struct Spot {
        int column;
        int row;
    };

    static constexpr Duration swapTime = 150ms;
    static constexpr int expert = 5;

    explicit PlayTest(const HeadlessOptions& machine = {})
        : GameTest(machine, {.levels = &levellist}) {
        appconfig.hintdelay = 1h;
        mixer.soundLength = 1ms;  // So that no cue is lost to the budget.
    }

    // What the next level is entered with, besides its sketch.
    LevelRecord record{.id = "7",
                       .parrot = {.skips = 2},
                       .pest = {.hits = 3, .countdown = 600},
                       .crawler = {.hits = 3, .countdown = 600},
                       .scorecap = 1'000'000};
    int levelmode = 3;
    int levelid = 1;
    Level* level = &game.level;

    // Leaves the objectives panel standing.
    void enter(const Sketch& sketch) {
        sketch_ = sketch;
        std::ranges::fill(levellist, sketch.into(record));
        level->jumpstart(levelmode, levelid);
        drawn_.clear();
        for (const PiecePtr& piece : field().board.pieces()) {
            drawn_[piece->index] = paint(*piece, sketch.candy(piece->index)).view;
        }
        run(1s);
    }

    // Goes on to the moment at which the clock starts, 900 ms after the hazards' countdowns.
    void start(const Sketch& sketch) {
        enter(sketch);
        tap("objective_close");
        run(1500ms);
        mixer.played.clear();
    }

    void drag(Spot from, Step direction) { drag(cell(from), direction); }
    // Makes the swipe that is drawn.
    void makeMove() {
        using namespace towards;
        for (const auto& [arrow, step] :
             {std::pair{'<', left}, {'>', right}, {'^', up}, {'v', down}}) {
            if (const Cell from = sketch_.first(arrow)) drag(from, step);
        }
    }
    void settle() {
        ASSERT_TRUE(runUntil([this] { return field().atRest(); }, 60s));
    }
    void play(const Sketch& sketch) {
        start(sketch);
        makeMove();
        settle();
    }
    // Puts other pieces on a board at rest and makes their move; a `.` leaves its cell as it is.
    void playOn(const Sketch& sketch) {
        sketch_ = sketch;
        for (Cell index = 1; index <= sketch.layout().size(); ++index) {
            if (sketch[index].front() != '.') paint(field().pieceAt(index), sketch.candy(index));
        }
        makeMove();
        settle();
    }

    void awaitPanel() {
        ASSERT_TRUE(runUntil([this] { return shows("completed"); }, 30s));
    }
    void closeOptions() {
        tap("resume");
        ASSERT_TRUE(runUntil([this] { return status() != Status::options; }, 2s));
    }

    // The board as it was drawn, with an `x` for each piece that is no longer there.
    [[nodiscard]] Sketch gone() const {
        Sketch marks = sketch_;
        for (Cell index = 1; index <= marks.layout().size(); ++index) marks[index] = "-";
        for (const auto& [index, view] : drawn_) marks[index] = view ? "." : "x";
        return marks;
    }

    [[nodiscard]] Playfield& field() const { return level->scene()->field(); }
    [[nodiscard]] Cell cell(Spot spot) const { return sketch_.layout().at(spot.column, spot.row); }
    [[nodiscard]] Piece& piece(Spot spot) const { return field().pieceAt(cell(spot)); }
    [[nodiscard]] Vec2 centreOf(Spot spot) const { return centreOf(cell(spot)); }
    [[nodiscard]] Status status() const { return level->getlevelstatus().status; }
    [[nodiscard]] int score() const { return level->getlevelstatus().scorebuffer; }
    [[nodiscard]] int heard(std::string_view file) const { return mixer.timesPlayed(file); }
    // The pictures of this name, as "candya1", that show among the pieces.
    [[nodiscard]] std::vector<Handle<Image>> onBoard(std::string_view name) const {
        auto all = images(fmt::format("movingimg/{}.png", name));
        std::erase_if(all, [this](const Handle<Image>& image) {
            auto group = image->parent();
            while (group && group != field().layers.piecelayer) group = group->parent();
            return !group;
        });
        return all;
    }
    [[nodiscard]] int seen(std::string_view name) const {
        return static_cast<int>(onBoard(name).size());
    }

    // A box of the head-up display, by its label; its value is followed by " met" while it is
    // ticked.
    [[nodiscard]] std::string box(std::string_view label) const {
        const Handle<Text> text = findText(label);
        if (!text) return "no such box";
        const Handle<Group> layer = text->parent();
        const bool ticked = std::ranges::any_of(
            images("skins/checked.png"), [&](const auto& tick) { return tick->parent() == layer; });
        return layer->child(1).as<Text>()->text() + (ticked ? " met" : "");
    }

    // The end panel's, each with its distance from the middle: "home -110".
    [[nodiscard]] std::vector<std::string> endButtons() const {
        std::vector<std::string> all;
        for (const auto& node : field().layers.endpanel->children()) {
            if (node->onTouch) all.push_back(fmt::format("{} {:g}", node->id, node->x));
        }
        return all;
    }

    // Every cell holds a piece that stands on it, whole and at its own size, and there is no other.
    void expectTidyBoard() const {
        EXPECT_TRUE(field().board.full());
        const auto pieces = field().board.pieces();
        EXPECT_EQ(field().layers.piecelayer->numChildren(), pieces.size());
        for (const PiecePtr& piece : pieces) {
            const Node& view = *piece->view;
            EXPECT_TRUE(view.position() == field().board[piece->index].position && view.isVisible &&
                        view.xScale == 1 && view.yScale == 1 && view.alpha == 1)
                << "cell " << piece->index;
        }
    }

private:
    [[nodiscard]] Vec2 centreOf(Cell index) const {
        return field().layers.piecelayer->contentPosition() + field().board[index].position;
    }
    void drag(Cell from, Step step) {
        const Vec2 way{static_cast<float>(step.right), static_cast<float>(-step.up)};
        swipe(centreOf(from), centreOf(from) + way * 30);
    }

    // A piece that carries something keeps it, and with it the picture of its first colour.
    Piece& paint(Piece& piece, const Contents& candy) {
        if (piece.isplain()) return createcandy(field(), piece.index, candy);
        if (piece.iskeyhole != 0) piece.iskeyhole = candy.ctypeid;
        if (isColour(piece.ctypeid)) piece.ctypeid = candy.ctypeid;
        return piece;
    }

    // A refill is a piece not seen before that stands above its cell while the board falls. How
    // far above is no guide: a long frame, such as the close plays, carries it most of its way.
    void disarmRefills() {
        if (level->scene() == nullptr) return known_.clear();
        std::set<std::weak_ptr<Piece>, std::owner_less<>> seen;
        for (const PiecePtr& piece : field().board.pieces()) {
            seen.insert(piece);
            const bool isNew = !known_.contains(piece) && field().phase == Phase::falling &&
                               piece->view->y < field().board[piece->index].position.y - 1;
            if (!isNew) continue;
            const Grid grid = field().board.grid();
            const std::string colours = sketch_.filler(piece->index) + std::string("fedcba");
            piece->ctypeid = *std::ranges::find_if_not(
                colours, [&](char colour) { return completesRun(grid, piece->index, colour); });
        }
        known_ = std::move(seen);
    }

    Sketch sketch_ = ".";
    std::map<Cell, Handle<Group>> drawn_;
    std::set<std::weak_ptr<Piece>, std::owner_less<>> known_;
    Hold refills_ = engine.onFrame([this](Duration) { disarmRefills(); });
};

// A row of a table of moves: the board, the pieces that its swipe takes, and the points for them.
struct DrawnMove {
    const char* name;
    Sketch board;
    Sketch gone;
    int score;
};

inline void expectMoves(PlayTest& test, std::initializer_list<DrawnMove> moves) {
    for (const DrawnMove& move : moves) {
        SCOPED_TRACE(move.name);
        test.play(move.board);
        EXPECT_EQ(test.gone(), move.gone);
        EXPECT_EQ(test.score(), move.score);
        test.run(1s);
        test.expectTidyBoard();
    }
}

}  // namespace pookle
