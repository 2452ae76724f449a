// A list of callbacks that may change while it is being called.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/hold.h"

namespace pookle {

template <class Signature>
class Listeners {
public:
    using Listener = std::function<Signature>;

    // The listener stays registered for as long as the hold is kept.
    Hold add(Listener listener) {
        std::erase_if(entries_, [](const auto& entry) { return entry.expired(); });
        auto entry = std::make_shared<Listener>(std::move(listener));
        entries_.push_back(entry);
        return Hold([entry] {});
    }

    // In the order of registration; a listener added meanwhile waits for the next round.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& entry : std::vector(entries_)) {
            if (const auto listener = entry.lock()) visit(*listener);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> entries_;
};

}  // namespace pookle
