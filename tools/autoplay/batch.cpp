/*
 * Spreads games over threads through a shared counter, with one promise per plan to bring the
 * outcomes back in order.
 */
#include "autoplay/batch.h"

#include <atomic>
#include <future>
#include <thread>

#include "autoplay/playthrough.h"

namespace pookle::autoplay {

void playAll(const std::vector<Plan>& plans, int jobs, const Report& report) {
    std::vector<std::promise<Outcome>> outcomes(plans.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < plans.size(); i = next++) {
            outcomes[i].set_value(Playthrough(plans[i]).play());
        }
    };

    // Declared last, so that the threads are joined before the counter and the promises they use
    // go away. Needs at least one job, or the get below would wait for ever.
    std::vector<std::jthread> workers(static_cast<std::size_t>(jobs));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    for (std::size_t i = 0; i < plans.size(); ++i) report(plans[i], outcomes[i].get_future().get());
}

}  // namespace pookle::autoplay
