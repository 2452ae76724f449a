// The goals of a level. What is left of each is counted on the board, so the two cannot disagree.
#pragma once

#include <array>
#include <cstddef>

#include "play/rules/grid.h"
#include "play/rules/modes.h"

namespace pookle {

// In the order of the head-up display and the objectives panel.
enum class Goal { pulp, carrot, net, chick, star, bear, egg, butterfly, orb, frozen, soldier };

inline constexpr std::array allGoals{Goal::pulp, Goal::carrot, Goal::net,    Goal::chick,
                                     Goal::star, Goal::bear,   Goal::egg,    Goal::butterfly,
                                     Goal::orb,  Goal::frozen, Goal::soldier};

template <class T>
struct PerGoal {
    std::array<T, allGoals.size()> values{};

    T& operator[](Goal goal) { return values[static_cast<std::size_t>(goal)]; }
    const T& operator[](Goal goal) const { return values[static_cast<std::size_t>(goal)]; }
};

inline constexpr int layersOfCrate = 4;

// How much of each goal a level starts with; 0 for a goal that it does not have.
[[nodiscard]] PerGoal<int> goalTotals(const LevelRecord& level);

// `parrotcount` is the number of skips that the butterfly has still to make.
[[nodiscard]] PerGoal<int> goalsLeft(const Grid& grid, int parrotcount);

[[nodiscard]] bool isWon(const PerGoal<int>& left, const CurrentLevel& level, int score);

}  // namespace pookle
