/*
 * Checks the modal alerts: they block other input, queue up, answer by button index and fit the
 * screen. The tests open alerts through engine.alerts, send touches and keys, and read the indices
 * that the callbacks left in answers.
 */
#include "support/headlesstest.h"

namespace pookle {
namespace {

using testing::ElementsAre;

class AlertsTest : public HeadlessTest {
protected:
    // Opens a two-button alert whose callback records the index of the chosen button: 0 for Yes, 1
    // for No.
    void ask(std::string title, std::string message = "Well?") {
        engine.alerts.show(
            {std::move(title), std::move(message), {"Yes", "No"}, [this](int button) {
                 answers.push_back(button);
             }});
    }

    std::vector<int> answers;
};

TEST_F(AlertsTest, TakesEveryTouchAndKeyUntilItIsAnswered) {
    int reached = 0;
    ask("Question");
    // Added to the overlay after the alert opened. Three times the 320 by 480 content, it spans x
    // from -320 to 640, so even the tap at x = -40 would hit it if the alert let touches through.
    const auto dialog = engine.stage.overlay().addRect(contentSize * 3, white, contentCentre);
    dialog->onTouch = [&](const TouchEvent&) { return ++reached > 0; };
    // The handler stays registered while this Hold lives, so it has to be kept in a variable.
    const Hold keys = engine.input.onBackKey([&] { ++reached; });

    for (const Vec2 point : {Vec2{5, 5}, contentCentre, Vec2{-40, 100}}) tap(point);
    // Releasing the menu key normally runs the back-key handlers. Here it must neither reach the
    // handler nor answer the alert, as answers holds just the 0 from Yes.
    engine.input.key({Key::menu, KeyPhase::up});
    tap("Yes");
    EXPECT_EQ(reached, 0);
    EXPECT_THAT(answers, ElementsAre(0));

    // With the alert answered, one touch and one back key get through, which makes two.
    touch(TouchPhase::began, contentCentre);
    pressBack();
    EXPECT_EQ(reached, 2);
}

TEST_F(AlertsTest, AlertsWaitTheirTurnAndTheBackKeyAnswersTheLastButton) {
    const int nodes = engine.stage.liveNodes();
    // No buttons are given, so the alert offers OK. Its answer asks Third while Second is already
    // waiting, so Third comes after Second.
    engine.alerts.show({.title = "First", .onAnswer = [this](int) { ask("Third"); }});
    ask("Second");
    EXPECT_FALSE(shows("Second"));

    tap("OK");
    EXPECT_TRUE(shows("Second"));
    pressBack();
    EXPECT_TRUE(shows("Third"));
    tap("Yes");

    // First has its own callback and records nothing. The back key gave Second its last button, 1,
    // and the tap gave Third 0.
    EXPECT_THAT(answers, ElementsAre(1, 0));
    EXPECT_EQ(engine.alerts.current(), nullptr);
    EXPECT_EQ(engine.stage.liveNodes(), nodes);
}

TEST_F(AlertsTest, OnlyATouchThatBeginsAndEndsOnAButtonAnswers) {
    ask("Question");
    const Vec2 yes = find("Yes")->contentPosition();
    const Vec2 no = find("No")->contentPosition();

    // Three incomplete presses: one begins off the buttons, one ends on a different button, and
    // one ends without having begun.
    swipe({5, 5}, yes);
    swipe(yes, no);
    touch(TouchPhase::ended, yes);

    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(AlertsTest, StaysOnScreenWhateverTheText) {
    // Very wide text, very many lines, bytes that are not valid UTF-8, and no text at all.
    for (const auto& text : {std::string(1'000'000, 'w'), std::string(500, '\n'),
                             std::string(5000, '\x80'), std::string()}) {
        engine.alerts.show({text, text, {std::string(300, 'b'), "No", ""}});
        for (const auto& object : visible()) {
            const Rect box = object->contentBounds();
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 320 && box.bottom <= 480);
        }
        // Closes this alert, as the next one would otherwise wait behind it. It also shows that No
        // can still be hit beside a label of 300 letters.
        tap("No");
    }
}

}  // namespace
}  // namespace pookle
