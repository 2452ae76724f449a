// Asks before the game quits. It lies above everything, even a menu that is built after it.
#pragma once

#include <string>

#include "screens/context.h"

namespace pookle {

class ExitDialog {
public:
    explicit ExitDialog(const ScreenContext& context) : context_(context) {}
    ExitDialog(const ExitDialog&) = delete;
    ExitDialog& operator=(const ExitDialog&) = delete;
    ~ExitDialog() { free(); }

    void show();
    void out();
    void free();

    // Opens the dialog, or closes it again. Under any other modal panel it does nothing.
    void answerBackKey();

private:
    void addAnswer(std::string label, std::string id, float x, float width, Action exec);

    ScreenContext context_;
    Handle<Group> group_;
};

}  // namespace pookle
