// A fixture with the configuration floor.
#pragma once

#include "gameconfig/gameconfig.h"
#include "gameconfig/links.h"
#include "support/headlesstest.h"

namespace pookle {

class ConfigTest : public HeadlessTest {
public:
    using HeadlessTest::HeadlessTest;

    static constexpr int levelcount = 60;

    // Members are built in this order: the configuration has to exist before the reference into it
    // and the links that take it.
    GameConfig gameconfig{engine, levelcount};
    AppConfig& appconfig = gameconfig.getAppConfig();
    Links links{engine, gameconfig};
};

}  // namespace pookle
