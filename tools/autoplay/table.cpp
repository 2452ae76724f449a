/*
 * Sets up the game a plan asks for and translates between its scene and a player. The plan fixes
 * the seeds, the device model and whether the game's own level or an earlier copy is played.
 * look() turns the board into a Sight, and pointOf() turns a cell back into a point to touch. Both
 * go through field(), so neither may be called between levels.
 */
#include "autoplay/table.h"

#include "unloaded/level_copy.h"
#include "unloaded/level_copy2.h"

namespace pookle::autoplay {
namespace {

// Games that differ only in their level or mode must not start from the same board.
std::uint64_t machineSeed(const Plan& plan) {
    constexpr std::uint64_t seedsPerPlanSeed = 10'000;
    // Plan seed 2 starts at 20'000, and plan seeds keep to their own ranges as long as level and
    // mode add less than 10'000.
    return plan.seed * seedsPerPlanSeed +
           static_cast<std::uint64_t>(plan.level * modeCount + plan.mode);
}

HeadlessOptions machineFor(const Plan& plan) {
    HeadlessOptions machine{.seed = machineSeed(plan)};
    if (plan.limitedDevice) machine.model = limitedModel;
    return machine;
}

}  // namespace

Table::Table(const Plan& plan)
    : Headless(machineFor(plan)),
      game(engine, {.levels = plan.levels}),
      dice(machineSeed(plan) << 1U) {
    game.startWithoutSplash();
    if (plan.scene == SceneKind::live) return;
    earlierLevel_.emplace(game.playContext(), plan.scene == SceneKind::copy
                                                  ? unloaded::level_copy()
                                                  : unloaded::level_copy2());
}

Sight Table::look() {
    const Playfield& playfield = field();
    Sight sight{
        .grid = playfield.board.grid(),
        .fuses = PerCell<int>(playfield.board.layout()),
        .seeksEggs = shownLeft(playfield, Goal::egg).value_or(0) > 0,
        .seeksPoints = playfield.levelstatus.score < playfield.currentlevel.scorecap,
    };
    for (const PiecePtr& piece : playfield.board.pieces()) {
        // The sight gets PIE for a mystery piece without regard to what the piece holds.
        if (piece->ismystery()) sight.grid[piece->index].theitem = MysteryItem::PIE;
        if (piece->hasdynamite) sight.fuses[piece->index] = piece->bombvalue;
    }
    return sight;
}

Vec2 Table::pointOf(Cell cell) {
    return field().layers.piecelayer->toContent()(field().board[cell].position);
}

void Table::tapIfShown(std::string_view id) {
    if (const auto button = find(id)) tap(button);
}

std::optional<int> shownLeft(const Playfield& field, Goal goal) {
    const auto value = field.layers.goalboxes[goal]->child(1).as<Text>();
    if (!value) return std::nullopt;
    // Either "left" or "done / total".
    const std::string& text = value->text();
    const auto slash = text.find('/');
    // stoi stops at the first character that is no digit: "3 / 10" gives 3, then 10 - 3 = 7 left,
    // while a plain "7" is already the answer.
    const int first = std::stoi(text);
    return slash == std::string::npos ? first : std::stoi(text.substr(slash + 1)) - first;
}

}  // namespace pookle::autoplay
