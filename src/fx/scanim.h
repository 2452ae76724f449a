// The living meadow behind the splash and the menus. It stays under every screen for the whole run.
#pragma once

#include <string_view>
#include <vector>

#include "fx/backdrop.h"

namespace pookle {

class Animate;

class ScAnim final : public Backdrop {
public:
    // Its layers go on the stage now, so construct it before anything that lies above it.
    ScAnim(Engine& engine, GameConfig& gameconfig, KeySound& keysound, Particles& particles,
           Animate& animate);

    void initialize() override;
    void fadein(TransitionList& transitions) override;
    void popTitleLogo(LogoDirection direction) override { logo_.pop(direction); }
    void toggleanimators(bool on) override;

private:
    [[nodiscard]] std::vector<Handle<Group>> layers() const;
    void addCreature(std::string_view image, Duration period);
    void addButterfly();
    void hop(const Handle<Node>& creature);
    void wander(const Handle<Node>& butterfly);

    Engine& engine_;
    Particles& particles_;
    Animate& animate_;

    // From the back to the front.
    Handle<Group> sky_ = engine_.stage.root().addGroup();
    Handle<Group> clouds_ = engine_.stage.root().addGroup();
    Handle<Group> ground_ = engine_.stage.root().addGroup();
    TitleLogo logo_;
    Handle<Group> flowers_ = engine_.stage.root().addGroup();
    Handle<Group> butterflies_ = engine_.stage.root().addGroup();

    Handle<Image> sunrays_;
    std::vector<Handle<Image>> creatures_;
    std::vector<Handle<Group>> fliers_;
};

}  // namespace pookle
