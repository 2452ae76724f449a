// The display layers of a level. They leave the stage with it.
#pragma once

#include <vector>

#include "engine/group.h"
#include "play/rules/goals.h"

namespace pookle {

struct Layers {
    explicit Layers(Group& root);
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;
    ~Layers();

    // All but the lightning layer, the head-up display first.
    [[nodiscard]] std::vector<Handle<Group>> levelgroups(bool withIceAndSoldiers) const;

    // On the top level, from the bottom up.
    Handle<Group> lightninglayer;
    Handle<Group> objectivepanel;
    Handle<Group> butterflylayer;
    Handle<Group> hudlayer;
    Handle<Group> boardlayer;
    Handle<Group> endpanel;
    Handle<Group> toplayer;

    Handle<Group> sparelayer = boardlayer->addGroup();
    Handle<Group> tilelayer = boardlayer->addGroup();
    Handle<Group> piecelayer = boardlayer->addGroup();

    Handle<Group> titlelayer = hudlayer->addGroup();
    Handle<Group> scorebox = hudlayer->addGroup();
    Handle<Group> timebox = hudlayer->addGroup();
    Handle<Group> movesbox = hudlayer->addGroup();
    Handle<Group> scorecapbox = hudlayer->addGroup();
    PerGoal<Handle<Group>> goalboxes;
    Handle<Group> settingsbutton;
};

}  // namespace pookle
