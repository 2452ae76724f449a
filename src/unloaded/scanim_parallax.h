// A second title backdrop: four strips of landscape that scroll past at four speeds.
#pragma once

#include <array>

#include "fx/backdrop.h"

namespace pookle::unloaded {

class ScAnimParallax final : public Backdrop {
public:
    ScAnimParallax(Engine& engine, GameConfig& gameconfig, KeySound& keysound,
                   Particles& particles);

    void initialize() override;
    // The strips are in full view from the start; only the background and the logo fade in.
    void fadein(TransitionList& transitions) override;
    void popTitleLogo(LogoDirection direction) override { logo_.pop(direction); }
    void toggleanimators(bool on) override { logo_.toggleanimators(on); }

private:
    Group& root_;

    // From the back to the front.
    Handle<Group> background_ = root_.addGroup();
    std::array<Handle<Group>, 4> strips_{root_.addGroup(), root_.addGroup(), root_.addGroup(),
                                         root_.addGroup()};
    TitleLogo logo_;
    Handle<Group> top_ = root_.addGroup();
};

}  // namespace pookle::unloaded
