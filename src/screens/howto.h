// The How-to-Play pager, which shows the manual one page at a time.
#pragma once

#include <string>

#include "screens/panel.h"

namespace pookle {

class HowTo final : public Panel {
public:
    static constexpr int pages = 23;

    explicit HowTo(const ScreenContext& screenContext) : Panel(screenContext, {}) {}

    void show();
    void close();
    void free() override;

private:
    Handle<Text> addPageTurner(std::string label, std::string id, int step);
    void turnTo(int page);

    int page_ = 1;
    Handle<Text> counter_;
    Handle<Text> next_;
    Handle<Text> previous_;
    Handle<Image> image_;
};

}  // namespace pookle
