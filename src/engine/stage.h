// The tree of everything on screen.
#pragma once

#include "engine/group.h"
#include "engine/scheduler.h"

namespace pookle {

class Stage {
public:
    Stage(Graphics& graphics, const Scheduler& clock) : graphics_(graphics), clock_(clock) {}

    // The top level of the display, on which the screens and effects build.
    [[nodiscard]] Group& root() { return *root_; }
    // Above all of that, whatever is built later: dialogs and adverts.
    [[nodiscard]] Group& overlay() { return *overlay_; }
    // The whole tree, for drawing and hit testing.
    [[nodiscard]] Group& tree() { return tree_; }
    [[nodiscard]] const Group& tree() const { return tree_; }

    [[nodiscard]] Graphics& graphics() const { return graphics_; }
    [[nodiscard]] Duration now() const { return clock_.now(); }
    [[nodiscard]] int liveNodes() const { return liveNodes_; }

private:
    friend class Node;

    Graphics& graphics_;
    const Scheduler& clock_;
    int liveNodes_ = 0;
    Group tree_{*this};
    Handle<Group> root_ = tree_.addGroup();
    Handle<Group> overlay_ = tree_.addGroup();
};

}  // namespace pookle
