/*
 * Shows alerts one at a time from a queue. The front of the queue is the alert on screen: it is
 * built from plates, fitted text and buttons, and it takes the touches and keys until it is
 * answered. An answer takes that alert off the queue, clears its box, builds the next one if there
 * is any, and only then calls back. The box is measured from the top down, so its frame gets its
 * size last.
 */
#include "engine/alerts.h"

#include <algorithm>
#include <utility>

#include "engine/fittext.h"

namespace pookle {
namespace {

constexpr Color veil{0.08F, 0.04F, 0.1F, 0.55F};
constexpr Color shadow{0, 0, 0, 0.3F};
constexpr Color gloss{1, 1, 1, 0.22F};
constexpr Color titleRed{0.75F, 0.04F, 0.08F};
constexpr Color ink{0.32F, 0.18F, 0.09F};

// A rounded plate that darkens downwards inside an outline.
struct Plate {
    Color top;
    Color bottom;
    Color outline;
    float radius;
};
constexpr Plate wood{{0.93F, 0.72F, 0.44F}, {0.69F, 0.42F, 0.18F}, {0.35F, 0.19F, 0.07F}, 18};
constexpr Plate cream{{1, 0.99F, 0.94F}, {1, 0.93F, 0.78F}, {0.6F, 0.4F, 0.2F}, 11};
constexpr Plate leaf{{0.5F, 0.82F, 0.24F}, {0.15F, 0.53F, 0.16F}, {0.07F, 0.3F, 0.1F}, 16};

constexpr float boxWidth = 276;
constexpr float frameWidth = 8;
constexpr float margin = 22;
constexpr float gap = 10;
// 276 less a margin of 22 on either side leaves 232 for the text and for the row of buttons.
constexpr float textWidth = boxWidth - 2 * margin;
constexpr Size largestButton{130, 34};
constexpr float pressedScale = 1.08F;

// A text shrinks, and at last loses its end, so that the buttons always stay on screen.
struct Passage {
    float size;
    float smallestSize;
    float maxHeight;
    Color color;
};
// The title may shrink from 23 to 16 and the message from 17 to 12, one step at a time, before any
// text is cut.
constexpr Passage titleLook{23, 16, 60, titleRed};
constexpr Passage messageLook{17, 12, 280, ink};

// Answers the height taken, with the gap below.
float addPassage(Group& box, Graphics& graphics, const std::string& whole, const Passage& look,
                 float top) {
    // An empty title or message takes no room, not even the gap.
    if (whole.empty()) return 0;
    TextStyle style{
        .size = look.size, .color = look.color, .wrapWidth = textWidth, .align = Align::centre};
    const Size room{textWidth, look.maxHeight};
    while (style.size > look.smallestSize && !textFits(graphics, whole, style, room)) --style.size;
    // Reached with the first size that fits or with the smallest one; at the smallest, cutToFit
    // deals with text that is still too long.
    const auto passage = box.addText(cutToFit(graphics, whole, style, room), style, {0, top});
    // Anchored by its upper edge, the text hangs down from `top`, and its height can simply be
    // added to the running total.
    passage->anchor.y = 0;
    return passage->size().height + gap;
}

void addPlate(Group& parent, Size size, const Plate& look, Vec2 at = {}) {
    const auto plate = parent.addRect(size, look.top, at);
    plate->gradient = Gradient{look.bottom};
    plate->cornerRadius = look.radius;
    plate->stroke = look.outline;
    plate->strokeWidth = 1.5F;
}

void addFrame(Group& parent, float height) {
    const Size size{boxWidth, height};
    parent.addRect(size.grown(3), shadow, {2, 4})->cornerRadius = wood.radius + 2;
    addPlate(parent, size, wood);
    addPlate(parent, size.grown(-2 * frameWidth), cream);
}

Handle<Group> addButton(Group& box, const std::string& label, Size size, Vec2 at) {
    const auto button = box.addGroup(at);
    button->id = label;
    button->hitArea = Rect::centred(size.grown(gap / 2));
    addPlate(*button, size, leaf);
    button->addRect({size.width - 14, 12}, gloss, {0, -8})->cornerRadius = 6;
    const auto text = button->addText(label, {.size = 18, .embossed = true});
    const Size room = size.grown(-6);
    // The label is only ever shrunk: a factor above 1 is held to 1. The lower limit of 1 on the
    // measured size keeps an empty label from dividing by zero.
    text->setScale(std::min({1.0F, room.width / std::max(text->size().width, 1.0F),
                             room.height / std::max(text->size().height, 1.0F)}));
    return button;
}

// Only a touch that both begins and ends on the button counts, so that the end of a swipe
// cannot answer an alert that has just come up under it.
TouchListener pressListener(Input& input, Action action) {
    // The pressed state is shared, so copies of the listener agree on it. It starts out false.
    return [&input, action = std::move(action),
            pressed = std::make_shared<bool>()](const TouchEvent& event) {
        Node& button = *event.target;
        if (event.phase == TouchPhase::began) {
            input.setFocus(event);
            *pressed = true;
        }
        // Worked out before the state is updated, so the touch that ends still counts as pressed.
        // Sliding off the button disarms it and sliding back arms it again; a touch that is broken
        // off clears the state without an answer.
        const bool armed = *pressed && button.contentBounds().contains(event.position);
        *pressed =
            *pressed && (event.phase == TouchPhase::began || event.phase == TouchPhase::moved);
        button.setScale(armed && *pressed ? pressedScale : 1);
        // The action comes after the last use of the button, because answering removes the box
        // that holds it.
        if (armed && event.phase == TouchPhase::ended) action();
        return true;
    };
}

}  // namespace

void Alerts::show(Alert alert) {
    // At least one button is needed, both to answer the alert and because the layout divides by
    // their count.
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    queue_.push_back(std::move(alert));
    // A longer queue means that an alert is already on screen; answer builds this one when its
    // turn comes.
    if (queue_.size() == 1) build();
}

void Alerts::build() {
    const Alert& alert = queue_.front();
    const int count = static_cast<int>(alert.buttons.size());

    box_ = stage_.tree().addGroup(contentCentre);
    const auto backdrop = box_->addRect(contentSize, veil);
    backdrop->hitArea = Rect::centred(contentSize * 100);  // The bars beside the content, too.
    // Takes every touch that reaches the backdrop, so that nothing behind the alert reacts.
    backdrop->onTouch = [](const TouchEvent&) { return true; };
    // Added before the contents so that it lies under them, though it is filled only once the
    // height is known.
    const auto frame = box_->addGroup();
    const auto contents = box_->addGroup();

    float height = margin;
    height += addPassage(*contents, stage_.graphics(), alert.title, titleLook, height);
    height += addPassage(*contents, stage_.graphics(), alert.message, messageLook, height);

    // One button gets a pitch of 140 and a width of 130. Two get (232 + 10) / 2 = 121 and a width
    // of 111, which with the gap between them fills the 232 exactly.
    const float pitch =
        std::min(largestButton.width + gap, (textWidth + gap) / static_cast<float>(count));
    const Size size{pitch - gap, largestButton.height};
    for (int index = 0; index < count; ++index) {
        // The row is centred on 0: two buttons at a pitch of 121 stand at -60.5 and 60.5.
        const Vec2 at{pitch * static_cast<float>(2 * index + 1 - count) / 2,
                      height + gap / 2 + size.height / 2};
        addButton(*contents, alert.buttons[index], size, at)->onTouch =
            pressListener(input_, [this, index] { answer(index); });
    }
    height += gap / 2 + size.height + margin;

    addFrame(*frame, height);
    // The contents were laid out downwards from 0 while the frame is centred on 0, so they move up
    // by half the height.
    contents->y = -height / 2;
    // Every key is swallowed while the alert is up. Letting go of the back key answers with the
    // last button.
    keys_ = input_.captureKeys([this, count](const KeyEvent& event) {
        if (event.key == Key::back && event.phase == KeyPhase::up) answer(count - 1);
        return true;
    });
}

void Alerts::answer(int button) {
    // Taken out before the alert leaves the queue, which would destroy it.
    const auto onAnswer = std::move(queue_.front().onAnswer);
    queue_.pop_front();
    box_.remove();
    keys_.release();
    if (!queue_.empty()) build();
    // Called last, when the queue is in order again: an alert shown from here waits behind those
    // already queued, or is built at once if there are none.
    if (onAnswer) onAnswer(button);
}

}  // namespace pookle
