/*
 * Builds the groups on which a level is drawn, takes them off the stage at the end, and lists them
 * for callers that treat them together. Seven groups hang on the root; the others are children of
 * the board or the head-up display.
 */
#include "play/board/layers.h"

namespace pookle {

// These follow the order of declaration, which sets what lies on top and makes hudlayer and
// boardlayer exist before the members that add children to them.
Layers::Layers(Group& root)
    : lightninglayer(root.addGroup()),
      objectivepanel(root.addGroup()),
      butterflylayer(root.addGroup()),
      hudlayer(root.addGroup()),
      boardlayer(root.addGroup()),
      endpanel(root.addGroup()),
      toplayer(root.addGroup()) {
    for (auto& box : goalboxes.values) box = hudlayer->addGroup();
    settingsbutton = hudlayer->addGroup();
}

Layers::~Layers() {
    for (const auto& layer : {lightninglayer, objectivepanel, butterflylayer, hudlayer, boardlayer,
                              endpanel, toplayer}) {
        layer.remove();
    }
}

std::vector<Handle<Group>> Layers::levelgroups(bool withIceAndSoldiers) const {
    std::vector groups{hudlayer, sparelayer, piecelayer, tilelayer, boardlayer,
                       scorebox, titlelayer, timebox,    movesbox};
    const auto add = [&](std::initializer_list<Handle<Group>> more) {
        groups.insert(groups.end(), more);
    };
    using enum Goal;
    const auto& box = goalboxes;
    add({box[carrot], scorecapbox, box[pulp], box[net], settingsbutton, endpanel});
    add({box[chick], box[star], box[bear], box[egg], box[butterfly], box[orb]});
    // Left out, these two boxes simply miss from the list; they exist all the same.
    if (withIceAndSoldiers) add({box[frozen], box[soldier]});
    add({butterflylayer, toplayer, objectivepanel});
    return groups;
}

}  // namespace pookle
