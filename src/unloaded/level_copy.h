// The older of the two earlier play scenes. A `Level` built with it plays it.
#pragma once

#include "play/edition.h"

namespace pookle::unloaded {

[[nodiscard]] Edition level_copy();

}  // namespace pookle::unloaded
