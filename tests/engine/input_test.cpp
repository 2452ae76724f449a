/*
 * Checks how touches and keys find their listeners. Each listener adds its letter to heard, so the
 * final string gives both who was called and in what order. The letter z marks a listener that
 * must stay silent.
 */
#include "support/headlesstest.h"

namespace pookle {
namespace {

class InputTest : public HeadlessTest {
protected:
    // A listener that writes its name down.
    TouchListener noting(char name, bool handles, bool takesFocus = false) {
        // Captures the arguments by copy, because the listener is called long after noting has
        // returned.
        return [=, this](const TouchEvent& event) {
            heard += name;
            // Focus is taken from inside the handler, with the event being handled.
            if (takesFocus) engine.input.setFocus(event);
            return handles;
        };
    }
    // Adds a 20 by 20 rectangle with the given listener; later buttons lie above earlier ones in
    // the same parent.
    Handle<Shape> addButton(Group& parent, Vec2 at, TouchListener listener) {
        auto button = parent.addRect({20, 20}, white, at);
        button->onTouch = std::move(listener);
        return button;
    }

    static constexpr Vec2 here{50, 50};
    static constexpr Vec2 there{150, 50};
    Group& root = engine.stage.root();
    std::string heard;
};

// From the top, the touch passes the rectangle without a listener, the transparent button and the
// hidden one, and misses the one at there. Then a declines, its group b declines, and c handles
// it, so the lowest z is not asked.
TEST_F(InputTest, ATouchSinksFromTheTopUntilItIsHandled) {
    addButton(root, here, noting('z', true));
    addButton(root, here, noting('c', true));
    const auto group = root.addGroup();
    group->onTouch = noting('b', false);
    addButton(*group, here, noting('a', false));
    addButton(root, there, noting('z', true));
    addButton(root, here, noting('z', true))->isVisible = false;
    addButton(root, here, noting('z', true))->alpha = 0;
    root.addRect(contentSize, white, contentCentre);

    touch(TouchPhase::began, here);

    EXPECT_EQ(heard, "abc");
}

// Touch 1 gives a the focus, while touch 2 still goes to b by position. Touch 1 then moves and
// ends over b, yet both events go to a. The end drops the focus, so the last move falls to b: a,
// b, a, a, b.
TEST_F(InputTest, FocusBelongsToOneTouchAndEndsWithIt) {
    addButton(root, here, noting('a', true, true));
    addButton(root, there, noting('b', true));

    engine.input.touch({TouchPhase::began, here, 1});
    engine.input.touch({TouchPhase::began, there, 2});
    engine.input.touch({TouchPhase::moved, there, 1});
    engine.input.touch({TouchPhase::ended, there, 1});
    engine.input.touch({TouchPhase::moved, there, 1});

    EXPECT_EQ(heard, "abaab");
}

TEST_F(InputTest, ATouchWhoseObjectHasGoneReachesNothingElse) {
    addButton(root, here, noting('b', true));
    // Lies over b and takes the focus. Once it is removed, the end of the touch must be dropped
    // rather than fall through to b, which would handle it.
    const auto top = addButton(root, here, noting('a', true, true));

    touch(TouchPhase::began, here);
    top.remove();
    touch(TouchPhase::ended, here);

    EXPECT_EQ(heard, "a");
}

TEST_F(InputTest, KeysReachEveryHandlerInOrderWhateverTheyAnswer) {
    const Hold first = engine.input.onBackKey([this] { heard += 'a'; });
    // Not const, because releasing it is what unregisters the handler before a key arrives.
    Hold gone = engine.input.onBackKey([this] { heard += 'z'; });
    const Hold second = engine.input.onBackKey([this] { heard += 'b'; });
    gone.release();

    // Pressing the key down runs nothing and reports false. The handlers run on release, for the
    // menu key too, and in the order they were registered.
    EXPECT_FALSE(engine.input.key({Key::back, KeyPhase::down}));
    EXPECT_FALSE(engine.input.key({Key::other, KeyPhase::up}));
    EXPECT_TRUE(engine.input.key({Key::menu, KeyPhase::up}));
    EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace pookle
