// The scene behind the splash and the menus, as they drive it, and the logo that breathes in it.
#pragma once

#include "audio/keysound.h"
#include "fx/context.h"

namespace pookle {

enum class LogoDirection { down, up };

class Backdrop : public Service {
public:
    // Builds the scene, all but invisible, and starts its timers.
    virtual void initialize() = 0;
    virtual void fadein(TransitionList& transitions) = 0;
    // Down shows the logo and up hides it. What shares its timer runs and stops with it.
    virtual void popTitleLogo(LogoDirection direction) = 0;
    virtual void toggleanimators(bool on) = 0;

    void resume() { toggleanimators(true); }
    void pause() { toggleanimators(false); }
    // A backdrop is alive from `initialize` on, so this has nothing to add.
    void bringtolife() {}

protected:
    static constexpr Duration fadeInTime = 1000ms;
};

// Its layer goes on top of the stage when it is constructed.
class TitleLogo {
public:
    TitleLogo(const EffectContext& context, Cue entrance);

    [[nodiscard]] const Handle<Group>& layer() const { return layer_; }

    // `alongside` runs with each of the logo's ten breaths a second.
    void build(Size size, Vec2 at, Action alongside);
    void pop(LogoDirection direction);
    // Runs or pauses the idle animation of everything in the layer.
    void toggleanimators(bool on) const;

private:
    EffectContext context_;
    Cue entrance_;
    Handle<Group> layer_;
    Handle<Image> image_;
    OwnedTimer logodistort_;
};

}  // namespace pookle
