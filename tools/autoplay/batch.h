// Many games, side by side.
#pragma once

#include <functional>
#include <vector>

#include "autoplay/plan.h"

namespace pookle::autoplay {

using Report = std::function<void(const Plan&, const Outcome&)>;

// Plays on `jobs` threads, and reports on the caller's in the order of the plans.
void playAll(const std::vector<Plan>& plans, int jobs, const Report& report);

}  // namespace pookle::autoplay
