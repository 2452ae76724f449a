/*
 * Prepares the sprite sheets a level asks for and makes looping sprites from them. preload stores
 * each sheet or leaves it empty, and the create methods pass it to one helper that adds and starts
 * the sprite. The pirate is the exception: its sheet is made on demand and needs no preload.
 */
#include "fx/sheets.h"

namespace pookle {
namespace {

// The standing soldier's 36 by 107 points, with room for his arms and legs to swing.
constexpr Size marchingFrame{56, 114};

Handle<Image> playing(Group& group, const std::optional<SpriteSheet>& sheet, Duration cycle,
                      Vec2 at = {}) {
    if (!sheet) return {};
    auto sprite = group.addSprite(*sheet, at);
    sprite->play(cycle);
    return sprite;
}

}  // namespace

void Sheets::preload(SheetNeeds needs, Size piecesize) {
    const auto sheetIf = [this](bool needed, std::string_view image, int frames, Size frameSize) {
        return needed ? std::optional(createsheet(image, frames, frameSize)) : std::nullopt;
    };
    // All three members are assigned on each call, so a sheet from the previous level is dropped
    // when it is not needed now. free relies on this by asking for none.
    angel_ = sheetIf(needs.chicks, "movingimg/angelsprite.png", 4, piecesize.grown(3));
    parrot_ = sheetIf(needs.butterfly, "movingimg/parrotsheet.png", 4,
                      {piecesize.width + 40, piecesize.height + 20});
    soldier_ = sheetIf(needs.soldiers, "movingimg/nutcrackersheet.png", 8, marchingFrame);
}

SpriteSheet Sheets::createsheet(std::string_view image, int frames, Size frameSize) const {
    const PictureId picture = graphics_.picture(image);
    graphics_.keepReady(picture);
    return {picture, frames, frameSize};
}

Handle<Image> Sheets::createangel(Group& group) const {
    return playing(group, angel_, 200ms);
}

Handle<Image> Sheets::createparrot(Group& group) const {
    return playing(group, parrot_, 400ms);
}

Handle<Image> Sheets::nutcracker(Group& group) const {
    return playing(group, soldier_, 750ms, {0, 30});
}

Handle<Image> Sheets::pirate(const Handle<Group>& group, Size piecesize) const {
    // The fresh sheet becomes a filled optional, so the helper's empty case cannot arise here.
    return playing(*group, createsheet("movingimg/piratesheet.png", 4, piecesize.grown(5)), 500ms);
}

}  // namespace pookle
