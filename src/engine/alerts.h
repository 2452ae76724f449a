// Alerts: modal boxes with a title, a wrapped message and a row of buttons, drawn in the window.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace pookle {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onAnswer;  // Counted from 0. The back key answers the last.
};

class Alerts {
public:
    Alerts(Stage& stage, Input& input) : stage_(stage), input_(input) {}

    // Shows the alert, after any that are up or waiting.
    void show(Alert alert);
    // The alert that is up, if any. Its buttons have their labels as ids.
    [[nodiscard]] const Alert* current() const { return queue_.empty() ? nullptr : &queue_[0]; }

private:
    void build();
    void answer(int button);

    Stage& stage_;
    Input& input_;
    std::deque<Alert> queue_;
    Handle<Group> box_;
    Hold keys_;
};

}  // namespace pookle
