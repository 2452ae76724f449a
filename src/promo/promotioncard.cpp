/*
 * Builds the card in layers: an outer group holds a face and, beside it, a close icon, so that
 * each can get a touch handler of its own. The face carries either the record's picture or a
 * tinted panel with title and pitch, and after that the frame and perhaps a ribbon. Places are
 * measured from the card's centre. The picture is looked up before the first group is made, so a
 * failed lookup leaves the parent untouched.
 */
#include "promo/promotioncard.h"

#include <algorithm>
#include <array>

#include "engine/ascii.h"
#include "engine/fittext.h"
#include "gameconfig/fonts.h"

namespace pookle {
namespace {

struct Place {
    Vec2 centre;
    Size size;
};

constexpr Place picturePlace{{-2, -2}, {164, 79}};
constexpr Place panelPlace{{0, 0}, {164, 79}};
constexpr Place titlePlace{{0, -30}, {164, 20}};
constexpr Place pitchPlace{{6, 10}, {130, 59}};
constexpr Place framePlace{{0, 0}, {176, 91}};
constexpr Place ribbonPlace{{-60, 18}, {58, 58}};
constexpr Place closePlace{{83, -41}, {25, 25}};

constexpr float panelAlpha = 0.8F;
// Brings a channel value of 0 to 255 into the range of 0 to 1: 150 becomes about 0.59.
constexpr float colorStep = 1.0F / 255;
constexpr std::array<std::string_view, 4> ribbons{"new", "hot", "sale", "free"};

Color lightTint(Random& random) {
    // The base of 150 keeps the tint light: a draw of 50 gives 200 / 255, about 0.78. The three
    // channels are drawn separately, so the hue varies too.
    const auto channel = [&] { return (150 + random.amount(1, 100)) * colorStep; };
    return {channel(), channel(), channel()};
}

void addPanel(Group& face, Random& random) {
    face.addRect(panelPlace.size, lightTint(random), panelPlace.centre)->alpha = panelAlpha;

    const auto bar = face.addRect(titlePlace.size, Color::grey(150 * colorStep), titlePlace.centre);
    bar->gradient = Gradient{.to = black};
    bar->alpha = panelAlpha;
}

void addTitle(Group& face, Graphics& graphics, std::string title) {
    const TextStyle style{.font = fonts::condensed,
                          .size = 15,
                          .color = Color::grey(254 * colorStep),
                          .embossed = true};
    std::ranges::replace_if(title, ascii::isControl, ' ');
    // The height is the whole panel's 79, not the bar's 20, so for one line of this size the width
    // of 164 decides how much of the title stays.
    const Size room{titlePlace.size.width, panelPlace.size.height};
    face.addText(cutToFit(graphics, title, style, room), style, titlePlace.centre);
}

void addPitch(Group& face, Graphics& graphics, std::string_view pitch) {
    const TextStyle style{.font = fonts::condensed,
                          .size = 14,
                          .color = Color::grey(colorStep),
                          .wrapWidth = pitchPlace.size.width};
    // With `anchor.y` at 0 the text hangs from its top edge, here at 10 - 59 / 2 = -19.5, so a
    // short pitch starts at the top of its box instead of floating in the middle.
    const Vec2 boxTop = pitchPlace.centre - Vec2{0, pitchPlace.size.height / 2};
    face.addText(cutToFit(graphics, pitch, style, pitchPlace.size), style, boxTop)->anchor.y = 0;
}

}  // namespace

std::optional<PromotionCard> buildPromotionCard(Engine& engine, Group& parent,
                                                const PromotionRecord& record) {
    std::optional<PictureId> picture;
    if (record.show_image) {
        picture = engine.graphics.documentPicture(record.image);
        if (!picture) return std::nullopt;
    }

    const auto group = parent.addGroup();
    const auto face = group->addGroup();
    if (picture) {
        face->addImage(*picture, picturePlace.size, picturePlace.centre);
    } else {
        addPanel(*face, engine.random);
        addTitle(*face, engine.graphics, record.title);
        addPitch(*face, engine.graphics, record.pitch);
    }
    face->addImage("promoteframe.png", framePlace.size, framePlace.centre);
    // The ribbon becomes part of a file name, so only the listed words get through: "hot" gives
    // "promote_hot.png", while an empty or unknown word gives no ribbon.
    if (std::ranges::count(ribbons, record.ribbon) > 0) {
        face->addImage("promote_" + record.ribbon + ".png", ribbonPlace.size, ribbonPlace.centre);
    }

    const auto closer = group->addGroup(closePlace.centre);
    closer->addImage("skins/exit.png", closePlace.size);
    return PromotionCard{group, face, closer};
}

}  // namespace pookle
