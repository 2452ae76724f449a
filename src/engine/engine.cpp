/*
 * Steps the game by one frame: sound and network are polled even during a suspension, then the
 * scheduler and the frame listeners get the same capped step.
 */
#include "engine/engine.h"

#include <algorithm>

namespace pookle {

Engine::Engine(const Services& services, std::uint64_t seed, ContentSettings settings)
    : files(services.files),
      graphics(services.graphics),
      mixer(services.mixer),
      network(services.network),
      device(services.device),
      content(settings),
      random(seed),
      particleRandom(~seed) {}

void Engine::frame(Duration elapsed) {
    mixer.poll();
    network.poll();
    if (suspensions_.count() == 0) advance(elapsed);
}

void Engine::frameEvenIfSuspended(Duration elapsed) {
    mixer.poll();
    network.poll();
    advance(elapsed);
}

void Engine::advance(Duration elapsed) {
    // After a stall of 250 ms the game moves 100 ms; the rest is dropped.
    const Duration step = std::min(elapsed, longestFrame);
    scheduler.advance(step);
    frameListeners_.forEach([step](const auto& listener) { listener(step); });
}

}  // namespace pookle
