// Tokens that give something back when they die, however their owner ends.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pookle {

using Action = std::function<void()>;

// Runs its release action when the last copy is destroyed or reset.
class [[nodiscard]] Hold {
public:
    Hold() = default;
    explicit Hold(Action release)
        : token_(nullptr, [release = std::move(release)](const void*) { release(); }) {}

    void release() { token_.reset(); }
    explicit operator bool() const { return token_.use_count() > 0; }

private:
    std::shared_ptr<const void> token_;
};

// Counts the holds taken on it. A hold may outlive its counter.
class HoldCounter {
public:
    Hold hold() {
        ++*count_;
        return Hold([count = count_] { --*count; });
    }
    [[nodiscard]] int count() const { return *count_; }

private:
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

}  // namespace pookle
