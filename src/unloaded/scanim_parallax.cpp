/*
 * Builds a title scene of a background, four landscape strips that move at different speeds, and a
 * logo. The constructor only prepares the parts; `initialize` fills them and leaves the background
 * and the logo's layer faint, and `fadein` then brings both to full strength. Call them in that
 * order.
 */
#include "unloaded/scanim_parallax.h"

#include <string_view>
#include <vector>

#include "fx/parallax.h"

namespace pookle::unloaded {
namespace {

struct Landscape {
    std::string_view image;
    Size baseSize;
    float top;
    float speed;
};

// Strips are drawn at half their base size: 800 by 359 becomes 400 by 179.5.
constexpr float drawnScale = 0.5F;

// From the farthest to the nearest, which moves fastest.
constexpr std::array landscapes{
    Landscape{"menuscreen/paralax4a.png", {800, 359}, 100, 0.5F},
    Landscape{"menuscreen/paralax3a.png", {800, 122}, 210, 1},
    Landscape{"menuscreen/paralax2a.png", {800, 230}, 157, 2},
    Landscape{"menuscreen/paralax1.png", {800, 86}, 230, 4},
};

}  // namespace

ScAnimParallax::ScAnimParallax(Engine& engine, GameConfig& gameconfig, KeySound& keysound,
                               Particles& particles)
    : root_(engine.stage.root()), logo_({engine, gameconfig, keysound, particles}, Cue::bell) {}

void ScAnimParallax::initialize() {
    background_->addImage("menuscreen/bg2.jpg", {443, 570}, contentCentre);
    background_->alpha = faint;

    std::vector<ParallaxStrip> strips;
    // One index serves both lists, so `strips_` needs a place for each landscape; `at` throws if
    // it is too short.
    for (std::size_t i = 0; i < landscapes.size(); ++i) {
        const auto& [image, baseSize, top, speed] = landscapes.at(i);
        strips.push_back(
            Parallax::createParallax(strips_.at(i), image, baseSize * drawnScale, {0, top}, speed));
    }

    // The strips are captured by value because the local vector ends with this method, while the
    // action may run later.
    logo_.build({250, 70}, {contentCentre.x, 145}, [strips] {
        for (const ParallaxStrip& strip : strips) Parallax::doparallax(strip);
    });
    logo_.layer()->alpha = faint;
}

void ScAnimParallax::fadein(TransitionList& transitions) {
    for (const auto& layer : {logo_.layer(), background_}) {
        transitions.animate(layer).to({.alpha = 1}, fadeInTime);
    }
}

}  // namespace pookle::unloaded
