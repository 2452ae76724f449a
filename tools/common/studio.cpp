/*
 * Assembles the studio's services around one engine and writes what the display captures to disk.
 */
#include "common/studio.h"

#include <SDL_image.h>

#include "platform/resources.h"

namespace pookle {

// Mixer and device get a clock that reads engine, which is built last, so neither may ask for the
// time before then.
StudioMachine::StudioMachine(PixelSize window, const HeadlessOptions& options)
    : display({.size = window, .hidden = true}, files, findResources()),
      mixer(files, [this] { return engine.now(); }),
      device(options.model, options.seed, [this] { return engine.now(); }),
      engine({files, display, mixer, network, device}, options.seed, options.content) {}

void Studio::save(const std::filesystem::path& file) {
    const Surface opaque(SDL_ConvertSurfaceFormat(capture().surface(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0) {
        throw SdlError("cannot write " + file.string());
    }
}

}  // namespace pookle
