/*
 * Runs entrance effects on a child turned by 30 and checks how long each takes and that it ends at
 * (100, 200) with an xScale of 1.
 */
#include "unloaded/effects.h"

#include "support/headlesstest.h"

namespace pookle::unloaded::effects {
namespace {

struct Entrances : HeadlessTest {
    Entrances() { child->rotation = 30; }

    // Pins the length to the millisecond: for 1200ms, something still moves at 1199 and nothing at
    // 1200.
    void expectRestAfter(Duration time, float rotation) {
        run(time - 1ms);
        EXPECT_FALSE(transitions.idle());
        run(1ms);
        EXPECT_TRUE(transitions.idle());
        EXPECT_EQ(child->position(), (Vec2{100, 200}));
        EXPECT_EQ(child->xScale, 1);
        EXPECT_EQ(child->rotation, rotation);
    }

    Handle<Group> group = engine.stage.root().addGroup();
    Handle<Group> child = group->addGroup({100, 200});
    TransitionList transitions{engine.scheduler};
};

TEST_F(Entrances, TheGroupFormsKeepAChildsRotationButDropitSetsItUpright) {
    dropit_custom(transitions, *group, engine.random);
    expectRestAfter(1200ms, 30);
    droppov(*group, transitions, engine.random);
    EXPECT_EQ(child->xScale, 3);
    expectRestAfter(625ms, 30);
    // Comes last, since it loses the 30 that the two above must find.
    dropit(transitions, child, engine.random);
    expectRestAfter(950ms, 0);
}

TEST_F(Entrances, TheSlidesOvershootInOppositeDirections) {
    for (const auto& [slide, firstTurn] : {std::pair{&showup, 185}, std::pair{&showdown, 215}}) {
        // With 15 to overshoot by and 200 to rest at, showup first turns at 185 and showdown at
        // 215.
        slide(transitions, child, -50, 15);
        EXPECT_EQ(child->y, -50);
        run(200ms);
        EXPECT_EQ(child->y, firstTurn);
        expectRestAfter(200ms, 30);
    }
}

}  // namespace
}  // namespace pookle::unloaded::effects
