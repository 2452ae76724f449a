// Entrances for display objects. Each joins the caller's list, and stops where it is with that
// list.
#pragma once

#include "engine/engine.h"

namespace pookle::unloaded::effects {

// Wobbles for 950 ms and comes to rest where it stood, upright.
void dropit(TransitionList& transitions, const Handle<Node>& object, Random& random);

// Each slides from `starty` to where the object stands now, in 400 ms. It overshoots first upwards
// (`showup`) or downwards (`showdown`), and then the other way.
void showup(TransitionList& transitions, const Handle<Node>& object, float starty, float overshoot);
void showdown(TransitionList& transitions, const Handle<Node>& object, float starty,
              float overshoot);

// Every child wobbles for 1200 ms and comes to rest as it stood.
void dropit_custom(TransitionList& transitions, const Group& group, Random& random);

// Every child shrinks in from three times its size, rocking, in 625 ms.
void droppov(const Group& group, TransitionList& transitions, Random& random);

}  // namespace pookle::unloaded::effects
