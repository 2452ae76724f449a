// The look of the promotion card: a picture or a text in a frame, a ribbon and a close icon.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "promo/promotionrecord.h"

namespace pookle {

struct PromotionCard {
    Handle<Group> group;
    Handle<Group> face;
    Handle<Group> closer;
};

// Nothing, and nothing in the parent, when the record asks for a picture that cannot be shown.
[[nodiscard]] std::optional<PromotionCard> buildPromotionCard(Engine& engine, Group& parent,
                                                              const PromotionRecord& record);

}  // namespace pookle
