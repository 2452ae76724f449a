// Electric strokes: a bolt from piece to piece, a disc over a blast, a line over a row or column.
#pragma once

#include "engine/engine.h"

namespace pookle {

enum class LightningKind { point, wrapone, wrap, lineh, linev };

class Lightning {
public:
    explicit Lightning(Engine& engine) : engine_(engine) {}

    // Whether the kind leaves something in the caller's layer, for the caller to clear away.
    [[nodiscard]] static bool canlightning(LightningKind kind) {
        return kind == LightningKind::point;
    }
    // A bolt strikes after a short random delay, whose timer goes into `timers`.
    void dolightning(const Handle<Group>& layer, const Handle<Node>& source,
                     const Handle<Node>& target, LightningKind kind, TimerList& timers,
                     Size piecesize, bool green = false);
    // Over the tiles at the two ends: left and right, or top and bottom. Without both, no line.
    void dolightninglines(LightningKind kind, const Handle<Node>& firsttile,
                          const Handle<Node>& lasttile, Size piecesize, Size tilesize,
                          const Handle<Node>& piecelayer);

private:
    Engine& engine_;
};

}  // namespace pookle
