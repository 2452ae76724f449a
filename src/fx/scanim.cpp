/*
 * Builds a layered meadow with drifting clouds, turning sun rays, hopping rabbits and butterflies,
 * and keeps it moving with timers. initialize fills the layers and leaves them faint; fadein then
 * brings them up, and the rays and rabbits follow once the sky is done. The logo's callback drives
 * the clouds and the rays, while each rabbit and butterfly has a timer of its own. toggleanimators
 * switches the logo's animation and the butterflies' timers.
 */
#include "fx/scanim.h"

#include <algorithm>
#include <cmath>

#include "fx/animate.h"
#include "fx/particles.h"

namespace pookle {
namespace {

constexpr Vec2 fromCentre(float x, float y) {
    return contentCentre + Vec2{x, y};
}

constexpr float sceneWidth = 443;
constexpr int butterflyCount = 2;
constexpr int butterflyLeft = 50;
constexpr int butterflyRight = 300;
constexpr int butterflyTop = 320;

}  // namespace

// The layers' initialisers in the header read engine_, so it must stay declared ahead of them. The
// layers are made in their order of declaration there, so moving a member changes what covers
// what.
ScAnim::ScAnim(Engine& engine, GameConfig& gameconfig, KeySound& keysound, Particles& particles,
               Animate& animate)
    : engine_(engine),
      particles_(particles),
      animate_(animate),
      logo_({engine, gameconfig, keysound, particles}, Cue::parrotfly) {}

void ScAnim::initialize() {
    sky_->addImage("menuscreen/skyblue.jpg", {sceneWidth, 450}, fromCentre(0, -120));
    sunrays_ = sky_->addImage("menuscreen/sunray.png", {sceneWidth, sceneWidth}, contentCentre);
    sunrays_->tint = yellow;
    sunrays_->alpha = faint;
    // The strip is 443 wide and stands at x = 100, so a copy goes to the back at -543, which the
    // first one reaches after 724 steps of 0.75.
    const ParallaxStrip clouds = Animate::createParallax(clouds_, "menuscreen/clouds.png",
                                                         {sceneWidth, 100}, {100, 10}, 0.75F);
    ground_->addImage("menuscreen/ground.png", {sceneWidth, 400}, fromCentre(0, -20));
    flowers_->addImage("menuscreen/flowers.png", {sceneWidth, 380}, fromCentre(0, 220));

    // The strip is captured by value because the local variable is gone when the callback runs.
    logo_.build({270, 90}, {contentCentre.x, 100}, [this, clouds] {
        sunrays_->rotation += 1;
        Animate::doparallax(clouds);
    });
    // With periods of 3 and 3.5 seconds the two rabbits hop at the same moment only every 21
    // seconds.
    addCreature("menuscreen/rabbit1.png", 3000ms);
    addCreature("menuscreen/rabbit2.png", 3500ms);
    particles_.setPookleGroup(*logo_.layer());
    for (int i = 0; i < butterflyCount; ++i) addButterfly();

    for (const auto& layer : layers()) layer->alpha = faint;
}

void ScAnim::fadein(TransitionList& transitions) {
    for (const auto& layer : layers()) {
        Transition fade = transitions.animate(layer).to({.alpha = 1}, fadeInTime);
        // Only the sky's fade gets the follow-up, so the second stage runs once and not once per
        // layer. Its callback keeps a reference to the list, which must still exist when the fade
        // ends.
        if (layer != sky_) continue;
        fade.then([this, &transitions] {
            transitions.animate(sunrays_).to({.alpha = 0.7F}, fadeInTime);
            for (const auto& creature : creatures_) creature->alpha = 1;
        });
    }
}

void ScAnim::toggleanimators(bool on) {
    logo_.toggleanimators(on);
    for (const auto& butterfly : fliers_) {
        butterfly->lightuptimer.setRunning(on);
        // The first child carries a second timer, so both have to be switched together. This
        // relies on the butterfly group having a child.
        butterfly->child(0)->lightuptimer.setRunning(on);
    }
}

// Both the initial dimming and the fade-in go through this list, so a layer left out of it would
// be visible from the start. The order here is not the stacking order.
std::vector<Handle<Group>> ScAnim::layers() const {
    return {logo_.layer(), sky_, flowers_, ground_, clouds_, butterflies_};
}

void ScAnim::addCreature(std::string_view image, Duration period) {
    const auto creature = logo_.layer()->addImage(image, {60, 100}, fromCentre(110, 150));
    creature->alpha = faint;
    creature->lightuptimer = engine_.every(period, [this, creature] { hop(creature); });
    creatures_.push_back(creature);
}

void ScAnim::addButterfly() {
    constexpr int wingset = 5;
    Random& random = engine_.random;
    const auto butterfly = butterflies_->addGroup(
        {random.amount(butterflyLeft, butterflyRight), random.amount(butterflyTop, 370)});
    const float size = random.amount(40, 70);
    animate_.butterfly(butterfly, size, random.amount(1, 16), wingset);
    // The random part gives each butterfly its own period, so they do not wander in step.
    butterfly->lightuptimer =
        engine_.every(2000ms + random.millis(10000), [this, butterfly] { wander(butterfly); });
    fliers_.push_back(butterfly);
}

void ScAnim::hop(const Handle<Node>& creature) {
    // The jump lasts 1300 ms, well under the shortest period of 3000 ms, so the creature is back
    // on the ground when the next hop reads its height.
    const float rest = creature->y;
    creature->x = engine_.random.amount(1, 300);
    // In the middle, under the menu, it keeps its head down.
    const bool central = std::abs(creature->x - contentCentre.x) <= 60;
    const float height = central ? 110 : engine_.random.amount(140, 160);
    // The spray goes off after the sideways move and before the jump, so it marks the spot where
    // the creature takes off.
    particles_.poop("grasspop1", creature->position());
    engine_.animate(creature)
        .to({.y = rest - height}, 300ms)
        .to({.y = rest}, 1000ms, Easing::inOutBack);
}

void ScAnim::wander(const Handle<Node>& butterfly) {
    // The step is relative but held to the limits: from 290, a step of 25 would give 315 and ends
    // at 300. The height is drawn afresh each time.
    const float x = std::clamp<float>(butterfly->x + engine_.random.amount(-30, 30), butterflyLeft,
                                      butterflyRight);
    const float y = engine_.random.amount(butterflyTop, 350);
    engine_.animate(butterfly).to({.x = x, .y = y}, 1000ms, Easing::inOutBack);
}

}  // namespace pookle
