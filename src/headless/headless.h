// An engine on the twins of all services, for tests and tools. The same seed gives the same run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "headless/device.h"
#include "headless/driver.h"
#include "headless/files.h"
#include "headless/graphics.h"
#include "headless/mixer.h"
#include "headless/network.h"

namespace pookle {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    std::string model = "headless";
    ContentSettings content;
};

struct HeadlessMachine {
    explicit HeadlessMachine(const HeadlessOptions& options);

    HeadlessFiles files;
    HeadlessGraphics graphics{files};
    HeadlessMixer mixer;
    HeadlessNetwork network;
    HeadlessDevice device;
    Engine engine;
};

class Headless : public HeadlessMachine, public Driver {
public:
    explicit Headless(const HeadlessOptions& options = {})
        : HeadlessMachine(options), Driver(engine) {}

    // The visible images of a picture, as "skins/exit.png", from the lowest to the topmost.
    [[nodiscard]] std::vector<Handle<Image>> images(std::string_view name) const;
    // The names of all visible images, in the same order.
    [[nodiscard]] std::vector<std::string> pictures() const;
};

}  // namespace pookle
