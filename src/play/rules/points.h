// Every award of the game.
#pragma once

namespace pookle::points {

inline constexpr int emptiedCell = 50;
inline constexpr int specialMade = 1000;
inline constexpr int specialFired = 1000;
inline constexpr int pulpLayer = 500;
inline constexpr int freed = 150;  // From a net or from the ice.
inline constexpr int creatureHit = 150;
inline constexpr int orbKeyMatched = 200;
inline constexpr int orbKeyReplaced = 100;
inline constexpr int butterflyMatched = 100;
inline constexpr int pookle = 50;
inline constexpr int egg = 100;
inline constexpr int flower = 100;
inline constexpr int strap = 100;
inline constexpr int soldier = 500;
inline constexpr int mysteryPrize = 100;
inline constexpr int mysteryObstacle = 50;
inline constexpr int carrot = 1000;

// The tally of a completed level.
inline constexpr int bonusScoreCap = 1000;
inline constexpr int bonusPerLayer = 250;
inline constexpr int bonusPerCarrot = 300;
inline constexpr int bonusPerSecond = 100;
inline constexpr int bonusPerMove = 150;
inline constexpr int bonusCompleted = 100;

}  // namespace pookle::points
