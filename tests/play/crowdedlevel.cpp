/*
 * Deals a random level from a seed and lets the automatic player play it. A dealer strikes cells
 * off a list of free ones as obstacles, goals and hazards claim them, so the order of the steps
 * decides what may overlap. A level that the checks refuse is dealt again from the same random
 * stream. During play a frame callback can also turn plain pieces into special ones when the board
 * comes to rest.
 */
#include "crowdedlevel.h"

#include <algorithm>
#include <numeric>

#include "autoplay/playthrough.h"
#include "play/board/factory.h"
#include "play/rules/levelchecks.h"
#include "play/rules/leveltext.h"

namespace pookle {
namespace {

constexpr Layout layout;

// Deals the cells of one board out, each at most once.
class Dealer {
public:
    explicit Dealer(Random& random) : random_(random), free_(layout.size()) {
        std::iota(free_.begin(), free_.end(), 1);
    }

    LevelRecord deal() {
        // Holes go first: the pulp is spread over the cells that are still free, so it lies on no
        // hole, while obstacles dealt after it may share its cells.
        if (sometimes()) level_.blackhole = take(6);
        dealPulp();
        // The level checks allow only one of the two.
        sometimes() ? dealSoldiers() : dealPest();
        for (Cells* cells : {&level_.ing, &level_.twirl, &level_.icing, &level_.lock, &level_.worm,
                             &level_.bomb, &level_.bear, &level_.frozen}) {
            if (sometimes()) *cells = take(3);
        }
        if (!level_.bear.empty() && sometimes()) level_.lock.push_back(level_.bear.front());
        dealCarriedGoals();
        if (sometimes()) level_.crawler = {take(), random_.upTo(4), random_.between(10, 25)};
        if (sometimes()) level_.movesleft = random_.between(12, 80);
        if (sometimes()) level_.expires = random_.between(20, 400);
        if (random_.upTo(4) == 1) level_.scorecap = 1000 * random_.upTo(150);
        return level_;
    }

private:
    bool sometimes() { return random_.upTo(5) <= 3; }

    Cell take() {
        const Cell cell = random_.pick(free_);
        std::erase(free_, cell);
        return cell;
    }

    Cells take(int most) {
        Cells cells(static_cast<std::size_t>(random_.upTo(most)));
        std::ranges::generate(cells, [this] { return take(); });
        return cells;
    }

    void dealPulp() {
        if (!sometimes()) return;
        for (const Cell cell : free_) {
            if (random_.upTo(10) == 1) level_.jelly.push_back({cell, random_.upTo(3)});
        }
    }

    void dealSoldiers() {
        for (int soldiers = random_.upTo(3); soldiers > 0; --soldiers) {
            const Cell head =
                layout.at(random_.upTo(layout.columns), random_.between(3, layout.rows));
            // A soldier takes up three cells, and a head in row 3 or higher leaves room for them.
            // A head on cell 12 strikes 10, 11 and 12 off the list.
            std::erase_if(free_, [head](Cell cell) { return cell <= head && cell > head - 3; });
            level_.nutcracker.push_back(head);
        }
    }

    void dealPest() { level_.pest = {take(), random_.upTo(5), random_.between(10, 25)}; }

    void dealCarriedGoals() {
        if (sometimes()) {
            level_.mystery = take(8);
            // Eggs number at most half of the mystery pieces, rounded down: five pieces give 0 to
            // 2 eggs.
            level_.egg = random_.between(0, static_cast<int>(level_.mystery.size()) / 2);
        }
        if (sometimes()) level_.key = {take(), take(3)};
        if (sometimes()) level_.orb = {take(), take(3)};
        if (sometimes()) level_.parrot = {take(), random_.upTo(4)};
    }

    Random& random_;
    Cells free_;
    LevelRecord level_{.id = "crowded"};
};

LevelRecord crowdedLevel(std::uint64_t seed) {
    // The generator outlives the attempts. One made anew inside the loop would deal the same
    // refused level for ever.
    for (Random random(seed);;) {
        LevelRecord level = Dealer(random).deal();
        // Twirls are taken after the pulp is spread, so the two can share a cell; there the twirl
        // stays and the pulp goes before the check.
        std::erase_if(level.jelly, [&](const LevelRecord::Pulp& pulp) {
            return std::ranges::find(level.twirl, pulp.cell) != level.twirl.end();
        });
        try {
            checkLevel(level);
            return level;
        } catch (const BadLevel&) {
            continue;
        }
    }
}

// Left to itself a game sees few combinations, and hardly any of the rarer kinds.
void handOutSpecial(Playfield& field, Random& random) {
    const Cell cell = random.upTo(layout.size());
    const PiecePtr piece = field.board[cell].candy;
    if (!piece || !piece->isplain()) return;
    const std::array<Contents, 3> specials{{{piece->ctypeid, Special::striped},
                                            {piece->ctypeid, Special::wrapped},
                                            {code::colourBomb, Special::colourBomb}}};
    createcandy(field, cell, random.pick(specials));
}

}  // namespace

autoplay::Outcome playCrowdedLevel(std::uint64_t seed, autoplay::SceneKind scene) {
    const LevelList levels{crowdedLevel(seed)};
    // Remainders of the seed set the options. Seed 21 gives chaos because it is odd, the limited
    // device because 7 divides it, and handed-out special pieces because 3 does.
    autoplay::Playthrough playthrough({.mode = static_cast<int>(seed % modeCount) + 1,
                                       .seed = seed,
                                       .chaos = seed % 2 == 1,
                                       .scene = scene,
                                       .levels = &levels,
                                       .limitedDevice = seed % 7 == 0});
    autoplay::Table& table = playthrough.table;
    bool wasMoving = true;
    const Hold generous = table.engine.onFrame([&](Duration) {
        if (seed % 3 != 0 || table.scene() == nullptr) return;
        const bool rests = table.field().awaitsMove();
        // The exchange stores the new state and returns the old one, so the handout comes once
        // when the board stops, not on each frame of rest. As wasMoving starts true, the first
        // rest counts too.
        if (!std::exchange(wasMoving, !rests) || !rests) return;
        for (int i = 0; i < 8; ++i) handOutSpecial(table.field(), table.dice);
    });
    return playthrough.play();
}

}  // namespace pookle
