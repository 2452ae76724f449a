// The tear-down and the three short animations that all screens and panels share.
//
// Each animation joins the caller's list and is returned, so that more steps can follow it.
#pragma once

#include "engine/engine.h"

namespace pookle {

// Removes the object with all that it holds, their timers and their touch listeners included.
inline void groupClean(const Handle<Node>& object) {
    object.remove();
}

// Grows from a dot to half again its size and settles, in 400 ms. `raise` brings it to the front
// at its largest.
Transition popdot(TransitionList& transitions, const Handle<Node>& object, bool raise = false);

// Falls from above the screen and bounces to where it stands now, in 550 ms.
Transition popdown(TransitionList& transitions, const Handle<Node>& object);

// Ten jolts of one step each, and an eleventh step back to where it stands now.
Transition shakeit(TransitionList& transitions, Random& random, const Handle<Node>& object,
                   int amplitude, Duration step);

}  // namespace pookle
