/*
 * Assembles an engine on the headless services and looks up the pictures on its stage by name.
 */
#include "headless/headless.h"

namespace pookle {

// The mixer and the device are built before the engine yet read its clock, so they must not call
// it until the engine exists. The lambdas capture this, which ties them to the machine's address.
HeadlessMachine::HeadlessMachine(const HeadlessOptions& options)
    : mixer(files, [this] { return engine.now(); }),
      device(options.model, options.seed, [this] { return engine.now(); }),
      engine({files, graphics, mixer, network, device}, options.seed, options.content) {}

std::vector<Handle<Image>> Headless::images(std::string_view name) const {
    std::vector<Handle<Image>> found;
    for (const auto& object : visible()) {
        // The handle is empty for an object that is no image, so it is tested before use.
        const auto image = object.as<Image>();
        if (image && graphics.nameOf(image->picture) == name) found.push_back(image);
    }
    return found;
}

std::vector<std::string> Headless::pictures() const {
    std::vector<std::string> names;
    for (const auto& object : visible()) {
        if (const auto image = object.as<Image>()) names.push_back(graphics.nameOf(image->picture));
    }
    return names;
}

}  // namespace pookle
