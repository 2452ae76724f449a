// A thin grey bolt that flickers between two points for twelve frames.
#pragma once

#include "engine/engine.h"
#include "unloaded/vector2d.h"

namespace pookle::unloaded::util {

enum class GameState { inGame, lightning };

// The bolt shows only while `currentState` is `lightning`, and sets it to `inGame` when it ends,
// which ends every other bolt too. The state must outlive it. Its emptied group stays behind.
void newLightning(Engine& engine, GameState& currentState, Vector2D start, Vector2D end,
                  const Handle<Group>& parent = {});

}  // namespace pookle::unloaded::util
