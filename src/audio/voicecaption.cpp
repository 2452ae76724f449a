/*
 * Speaks a line picked at random from a category and flies its caption across the screen.
 * Preloading sorts the fixed table into clips by category; saying a line picks a clip, plays it on
 * the voice channel and builds a banner that removes itself when its flight ends. The hush is
 * checked between the pick and the first sound.
 */
#include "audio/voicecaption.h"

#include <fmt/core.h>

#include <array>

#include "audio/channels.h"
#include "gameconfig/fonts.h"

namespace pookle {
namespace {

struct Line {
    VoiceCategory category;
    std::string_view file;
    std::string_view caption;
};

using enum VoiceCategory;

// Several rows of one category are the choices for it; reshuffle has a single row, so its line is
// the same each time.
constexpr auto lines = std::to_array<Line>({
    {reshuffle, "reshuffle", "Reshuffling"},
    {intro, "verypookle", "A very pookle day."},
    {intro, "hugskisses", "Hugs kisses & spring time wishes."},
    {intro, "huntingwe", "A hunting we will go!"},
    {intro, "eggchickpookle", "Egg chick or pookle?"},
    {intro, "basketful", "Basketful of easter wishes"},
    {intro, "easterbasket", "Easter basket of wishes!"},
    {one, "eggcelent", "Eggcelent!"},
    {one, "eggceptional", "Eggceptional!"},
    {one, "eggciting", "Eggciting!"},
    {one, "eggstraordinary", "Eggstraordinary!"},
    {two, "hophop", "Hop hop hooray!"},
    {two, "pookleknows", "Pookle knows best!"},
    {two, "hipity", "Hippity Happity!"},
    {outtro, "sweeter", "Sweeter than jellybeans"},
    {outtro, "sweetheart", "You are my easter sweetheart"},
    {outtro, "somepookle", "Some pookle loves you."},
    {outtro, "colorme", "Color me happy!"},
});

constexpr float voiceVolume = 0.8F;

constexpr Size barSize{contentSize.width, 30};
constexpr float barCorner = 5;
constexpr Size trimSize{contentSize.width, 10};
constexpr Vec2 shadowOffset{50, 50};
// Heights grow downwards, so a negative one lies above the top edge. The banner starts and ends
// its flight here.
constexpr float aboveScreen = -50;
constexpr int tiltRange = 10;

Handle<Group> buildBanner(Group& parent, std::string_view caption) {
    const auto banner = parent.addGroup({contentCentre.x, aboveScreen});

    const auto bar = banner->addRect(barSize, white);
    bar->alpha = 0.8F;
    bar->cornerRadius = barCorner;
    bar->stroke = black;
    bar->strokeWidth = 3;

    banner->addImage("skins/dropbar.png", trimSize, {0, -15});
    // The same picture, turned half round, trims the lower edge.
    banner->addImage("skins/dropbar.png", trimSize, {0, 12})->rotation = 180;

    const auto shadow = banner->addRect(barSize, black, shadowOffset);
    shadow->alpha = 0.5F;
    shadow->cornerRadius = barCorner;

    banner->addText(std::string(caption), {.font = fonts::ui, .size = 20, .color = {0.8F, 0, 0}});
    return banner;
}

// The flight takes 300 + 500 + 200 ms, one second in all: down to the centre, a slow drift 10
// higher with a new tilt, then straight and up out of sight.
void flyBanner(Engine& engine, const Handle<Group>& banner) {
    banner->rotation = engine.random.jitter(tiltRange);
    const auto hover = [&engine](const Node&) {
        return Pose{.y = contentCentre.y - 10, .rotation = engine.random.jitter(tiltRange)};
    };
    engine.animate(banner)
        .to({.y = contentCentre.y}, 300ms)
        .to(hover, 500ms)
        .to({.y = aboveScreen, .rotation = 0}, 200ms)
        .thenRemove();
}

}  // namespace

void VoiceCaption::preload() {
    for (const auto& [category, file, caption] : lines) {
        clips_[category].push_back(
            {engine_.mixer.load(fmt::format("voices/{}.mp3", file)), caption});
    }
}

void VoiceCaption::say(VoiceCategory category) {
    const auto clips = clips_.find(category);
    // Before preload there are no clips, so the call ends here without touching the random
    // numbers.
    if (clips == clips_.end()) return;

    // The random numbers belong to the engine, so other draws that follow are reseeded too. Two
    // calls in the same calendar second start from the same seed and pick the same line of a
    // category.
    engine_.random.reseed(static_cast<std::uint64_t>(engine_.device.calendarSeconds()));
    const Clip& clip = engine_.random.pick(clips->second);
    // The pick stands before this check, so a hushed call has reseeded and drawn just as a spoken
    // one has by this point.
    if (hushes_.count() > 0) return;

    Mixer& mixer = engine_.mixer;
    mixer.stop(channel::voice);
    mixer.setVolume(channel::voice, voiceVolume);
    // A clip whose sound did not load still shows its caption.
    if (clip.sound) mixer.play(*clip.sound, {.channel = channel::voice});

    flyBanner(engine_, buildBanner(engine_.stage.root(), clip.caption));
}

}  // namespace pookle
