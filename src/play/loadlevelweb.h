// The level list on the maker's web host, for trying levels out without a new build.
#pragma once

#include <string>

#include "play/rules/levelrecord.h"

namespace pookle {

class Network;

namespace loadlevelweb {

// Blocks until the request has ended. Any failure gives the built-in list.
[[nodiscard]] LevelList load(Network& network, const std::string& webhost);

}  // namespace loadlevelweb
}  // namespace pookle
