// An engine with the real renderer and the windowless twins of all other services: its clock moves
// only when told to, and any moment can be saved as a picture. It needs no display.
//
//     Studio studio;
//     Game game(studio.engine);
//     game.start();
//     studio.run(7s);
//     studio.save("menu.png");
#pragma once

#include <filesystem>

#include "headless/headless.h"
#include "platform/display.h"

namespace pookle {

struct StudioMachine {
    StudioMachine(PixelSize window, const HeadlessOptions& options);

    HeadlessFiles files;
    Display display;
    HeadlessMixer mixer;
    HeadlessNetwork network;
    HeadlessDevice device;
    Engine engine;
};

// There can be one at a time.
class Studio : public StudioMachine, public Driver {
public:
    static constexpr PixelSize usualWindow{640, 960};

    explicit Studio(PixelSize window = usualWindow, const HeadlessOptions& options = {})
        : StudioMachine(window, options), Driver(engine) {}

    [[nodiscard]] Bitmap capture() { return display.capture(engine); }
    // As a PNG file.
    void save(const std::filesystem::path& file);
};

}  // namespace pookle
