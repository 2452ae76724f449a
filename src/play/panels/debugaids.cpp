/*
 * Formats engine and level figures into plain text and adds it to a layer or panel. Both texts are
 * snapshots: they don't change after they are added.
 */
#include "play/panels/debugaids.h"

#include <fmt/format.h>

#include "gameconfig/fonts.h"
#include "gameconfig/format.h"

namespace pookle {

void addMemoryReadout(Playfield& field, const DebugAids::MemoryReadout& look) {
    const Engine& engine = field.engine;
    // Bytes are divided as doubles to keep the fraction, so 1536 bytes read as 1.500 KB.
    std::string text =
        fmt::format("MEMORY = {:.3f} KB fps:{} TEXTURE = {:.3f} MB",
                    static_cast<double>(engine.device.memoryBytes()) / 1024, engine.content.fps,
                    static_cast<double>(engine.graphics.textureBytes()) / (1024 * 1024));
    if (look.showsTextureSize) text += fmt::format(" ts {}", engine.graphics.maxTextureSize());
    field.layers.hudlayer->addText(text, {.size = look.fontSize}, {contentCentre.x - 50, 490});
}

void addLevelStatistics(const Playfield& field, Group& panel) {
    const LevelStatus& status = field.levelstatus;
    const CurrentLevel& level = field.currentlevel;
    // Parentheses matter: braces would give a string of two characters instead of 25 dashes.
    const std::string rule(25, '-');
    // SCORE is the counted-up figure, which can still trail `scorebuffer`.
    const std::string text = fmt::format(
        "LEVEL STATISTICS \n{}\nSCORE : {} cap {}\nMOVES : {} left {}\nTIME : {} left {}\n{}", rule,
        comma_value(status.score), comma_value(level.scorecap), status.moves, level.movesleft,
        FormatTime(status.elapsed), FormatTime(level.expires), rule);
    panel.addText(text, {fonts::numbers, 15, black}, {0, 125});
}

}  // namespace pookle
