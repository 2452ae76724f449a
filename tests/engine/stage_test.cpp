/*
 * Checks the tree of stage objects and the random generator. The stage tests build small trees
 * under root and look at lifetime, stacking and geometry; objects are reached through handles,
 * which turn false when their object is removed. The generator tests pin down its numbers and
 * their spread.
 */
#include "support/headlesstest.h"

namespace pookle {
namespace {

using testing::ElementsAre;

class StageTest : public HeadlessTest {
protected:
    Group& root = engine.stage.root();
};

TEST_F(StageTest, RemovingAGroupEndsAllThatHangsOnIt) {
    const int nodes = engine.stage.liveNodes();
    const auto group = root.addGroup();
    const auto child = group->addRect({10, 10}, white);
    int ticks = 0;
    // The timer is stored in the child's own field, so it ends with the child when the group goes.
    child->lightuptimer = engine.every(10ms, [&] { ++ticks; });

    group.remove();
    // Removing an object again, or a child that went with its group, does nothing. Reaching
    // through such a handle throws instead.
    group.remove();
    child.remove();
    run(100ms);

    EXPECT_FALSE(child);
    EXPECT_THROW(child->toFront(), StaleHandle);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(engine.stage.liveNodes(), nodes);
    EXPECT_EQ(engine.scheduler.liveJobs(), 0);
}

TEST_F(StageTest, AnObjectMayRemoveItselfFromItsOwnCallbacks) {
    // Too long for the usual in-place storage of a string, so the copies captured below lie on the
    // heap. Using them after the removal checks that a running callback is kept alive until it
    // returns.
    const std::string note(100, 'x');
    std::string heard;
    const auto touched = root.addRect({10, 10}, white, {50, 50});
    touched->onTouch = [&heard, note](const TouchEvent& event) {
        event.target.remove();
        heard += note;
        return true;
    };
    const auto timed = root.addGroup();
    // The timer belongs to the object it removes, so it fires once although 100 ms would hold ten
    // rounds.
    timed->lightuptimer = engine.every(10ms, [&heard, timed, note] {
        timed.remove();
        heard += note;
    });

    tap(Vec2{50, 50});
    run(100ms);

    EXPECT_EQ(heard, note + note);
}

TEST_F(StageTest, StackingFollowsInsertionAndRestacking) {
    const auto group = root.addGroup();
    const auto a = group->addText("a", {});
    const auto b = group->addText("b", {});
    const auto c = root.addText("c", {});
    engine.stage.overlay().addText("dialog", {});
    root.addText("late", {});

    // The group holds a, b and receives c on top. Sending c to the back gives c, a, b, and raising
    // a gives c, b, a. The overlay stays above root, even above late, which was added after it.
    group->insert(c);
    c->toBack();
    a->toFront();

    EXPECT_THAT(texts(), ElementsAre("c", "b", "a", "late", "dialog"));
    EXPECT_EQ(c->parent(), group);
}

TEST_F(StageTest, ContentBoundsFollowAnchorsScaleAndRotation) {
    const auto group = root.addGroup({100, 200});
    group->setScale(2);
    group->rotation = 90;
    const auto bar = group->addRect({30, 10}, white, {5, 0});
    bar->anchor = {0, 1};
    const auto expectBounds = [&](Rect expected) {
        const Rect found = bar->contentBounds();
        for (const auto side : {&Rect::left, &Rect::top, &Rect::right, &Rect::bottom}) {
            EXPECT_NEAR(found.*side, expected.*side, 0.001);
        }
    };
    // Anchored at its bottom left, the bar spans x 5 to 35 and y -10 to 0. Doubled, that is 10 to
    // 70 and -20 to 0; turned by 90 degrees, x 0 to 20 and y 10 to 70. The group's place adds 100
    // and 200.
    expectBounds({100, 210, 120, 270});

    // Now the contents are centred on the group's position: the bar spans -15 to 15 by -5 to 5
    // before scaling, which moves the result by -10 and -40.
    group->anchorChildren = true;
    expectBounds({90, 170, 110, 230});
}

TEST(RandomTest, GivesTheSameNumbersEverywhere) {
    Random random(1);
    // Braces evaluate their items from left to right, so the order of the draws is certain.
    const std::array draws{random.upTo(100), random.upTo(100), random.upTo(100)};
    EXPECT_THAT(draws, ElementsAre(66, 20, 91));
}

TEST(RandomTest, CoversItsRangeEvenlyWithBothEnds) {
    Random random(7);
    std::map<int, int> counts;
    for (int i = 0; i < 5000; ++i) ++counts[random.between(-2, 2)];

    // The map is sorted, so five entries from -2 to 2 mean that both ends occur and nothing lies
    // outside.
    EXPECT_THAT(counts,
                ElementsAre(testing::Key(-2), testing::_, testing::_, testing::_, testing::Key(2)));
    for (const auto& [number, count] : counts) EXPECT_NEAR(count, 1000, 120) << number;
}

}  // namespace
}  // namespace pookle
