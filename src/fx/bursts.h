// One-shot effects that the board does not wait for. They finish even when the board has gone.
#pragma once

#include <string_view>

#include "fx/context.h"

namespace pookle {

enum class StarKind {
    star,
    ray,
    smoke,
    smoke_white,
    smoke_green,
    snow,
    snowjelly,
    fireball1,
    feathers
};
enum class BurstMode { plain, rising, drifting };

// A burst asked for at an object that has gone does nothing.
class Bursts {
public:
    explicit Bursts(const EffectContext& context) : context_(context) {}

    void showParticle(const Handle<Node>& at, std::string_view pool);
    void putstars(const Handle<Node>& at, StarKind kind, float size,
                  BurstMode mode = BurstMode::plain);
    void jellyout(const Handle<Node>& tileimage);
    void shakeme(const Handle<Node>& object, int range, Duration step);
    void doNutPieceOut(const Handle<Node>& piece);

private:
    EffectContext context_;
    TransitionList shakes_{context_.engine.scheduler};
};

}  // namespace pookle
