// The sprite sheets of the level being played, and the sprites that are made from them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"

namespace pookle {

// Which sprite sheets a level needs.
struct SheetNeeds {
    bool chicks = false;
    bool butterfly = false;
    bool soldiers = false;
};

// A sprite whose sheet the level did not ask for is left out: its handle is empty.
class Sheets {
public:
    explicit Sheets(Graphics& graphics) : graphics_(graphics) {}

    void preload(SheetNeeds needs, Size piecesize);
    void free() { preload({}, {}); }
    [[nodiscard]] SpriteSheet createsheet(std::string_view image, int frames, Size frameSize) const;

    // Each adds a playing sprite to the group.
    Handle<Image> createangel(Group& group) const;
    Handle<Image> createparrot(Group& group) const;
    Handle<Image> nutcracker(Group& group) const;
    Handle<Image> pirate(const Handle<Group>& group, Size piecesize) const;

private:
    Graphics& graphics_;
    std::optional<SpriteSheet> angel_;
    std::optional<SpriteSheet> parrot_;
    std::optional<SpriteSheet> soldier_;
};

}  // namespace pookle
