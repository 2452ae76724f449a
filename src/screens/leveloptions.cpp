/*
 * Pauses the running level under a panel of exits, links and switches, then either hands the level
 * back or ends it. show() puts the level into the options status and dims the settings button;
 * resume() reverses both once the panel has slid away. leaveLevel() instead keeps the level
 * paused, slides its groups off as well, and then runs the chosen exit. Both start with close(),
 * and the leaving state it sets refuses further touches until free() clears it.
 */
#include "screens/leveloptions.h"

#include <array>

#include "audio/keysound.h"
#include "play/level.h"
#include "screens/looks.h"

namespace pookle {
namespace {

// From the panel's centre.
constexpr Vec2 otherAppsAt{0, -157};
constexpr Vec2 rateAt{0, -130};
constexpr Vec2 cardAt{0, 200};
constexpr float leftColumnX = -111;
constexpr float rightColumnX = 27;
constexpr float iconSize = 45;

// Both columns share these rows, 50 apart: row 0 is at y = -87 and row 4 at 113. The left column
// holds the exits in rows 0 to 2 and the social links in rows 3 and 4.
constexpr Vec2 iconAt(float x, int row) {
    return {x, -87 + 50 * static_cast<float>(row)};
}

struct SocialLink {
    OutsideLink link;
    const char* image;
    const char* label;
};

constexpr std::array<SocialLink, 2> socialLinks{{
    {{"fb", Link::fb, "Like Orvantis' FB Page"},
     "skins/fblike.png",
     "\"Like\" to get Orvantis News."},
    {{"insta", Link::insta, "go to Orvantis's Instagram"},
     "skins/insta.png",
     "\"Follow\" us in Instagram."},
}};

// Ties a setting to the function that flips it. The two must belong together: `setting` decides
// the first picture, and the result of `flip` decides each later one.
struct Toggle {
    const char* id;
    SwitchLook look;
    const char* label;
    bool AppConfig::*setting;
    bool (KeySound::*flip)();
};

constexpr SwitchLook lightLook{"skins/lighton.png", "skins/lightoff.png"};
constexpr std::array<Toggle, 4> toggles{{
    {"speaker", speakerLook, "All Sound\non/off", &AppConfig::soundstate, &KeySound::mute},
    {"ambience", speakerLook, "Music on/off\nwhile playing", &AppConfig::musicstate,
     &KeySound::muteMusic},
    {"banner", speakerLook, "Banners on/off", &AppConfig::bannerstate, &KeySound::bannermute},
    {"hint", lightLook, "Auto Hints\non/off", &AppConfig::hintstate, &KeySound::hintmute},
}};

}  // namespace

void LevelOptions::show(Handle<Group> settingsbutton) {
    context.level.pausetime();
    context.level.getlevelstatus().status = Status::options;
    settingsbutton_ = std::move(settingsbutton);
    settingsbutton_->alpha = 0.5F;

    // With an empty action, open() registers no back key handler for this panel.
    open(contentCentre, {});
    addBoard({800, 880}, {}, "resume", [this] { resume(); });
    const AppConfig& config = appconfig();
    const TextStyle style = embossed(13, ink::navy);
    addLinkBar("skins/button1.png", otherAppsAt, "Check out other challenging games by Orvantis",
               style, otherAppsLink, config.showotherapp);
    addLinkBar("skins/button1.png", rateAt, "* Review and rate " + config.title + " *", style,
               rateLink, config.showratelink);
    addExits();
    addSocialLinks();
    addToggles();
    offerCard(cardAt);
    dropIn();
}

void LevelOptions::addExits() {
    Level& level = context.level;
    // The returned action keeps a reference to `next`, so it must be given something that lives as
    // long as the panel's buttons, such as a member of ways_, and not a temporary.
    const auto ending = [&level](const Action& next) {
        return [&level, &next] {
            level.free();
            next();
        };
    };
    // The status is copied before the restart, so the mode and level are still those of the game
    // being left. Unlike the other two exits, this one does not call level.free() itself.
    const auto restart = [&level] {
        const LevelStatus status = level.getlevelstatus();
        level.jumpstart(status.levelmode, status.levelid);
    };
    const auto addExit = [this](int row, const char* id, const char* image, const char* label,
                                const Action& next) {
        const Vec2 at = iconAt(leftColumnX, row);
        addButton(image, iconSize, at, id, [this, next] { leaveLevel(next); });
        addLabel(label, at, 120);
    };
    addExit(0, "home", "skins/homebtn.png", "Home Screen", ending(ways_.home));
    addExit(1, "level", "skins/btnlevel.png", "Level Screen", ending(ways_.modes));
    addExit(2, "restart", "skins/btnrestart.png", "Restart\nlevel", restart);
}

void LevelOptions::addSocialLinks() {
    // Continues the left column below the three exits, so another exit would need this start moved
    // down.
    for (int row = 3; const SocialLink& social : socialLinks) {
        const Vec2 at = iconAt(leftColumnX, row++);
        linkControl(group()->addImage(social.image, {iconSize, iconSize}, at), social.link);
        addLabel(social.label, at, 80);
    }
}

void LevelOptions::addToggles() {
    for (int row = 0; const Toggle& toggle : toggles) {
        const Vec2 at = iconAt(rightColumnX, row++);
        addSwitch(toggle.look, iconSize, at, toggle.id, appconfig().*toggle.setting, toggle.flip);
        addLabel(toggle.label, at, 120);
    }
}

void LevelOptions::addLabel(const char* text, Vec2 icon, float wrapWidth) {
    TextStyle style = embossed(13, ink::brown);
    style.wrapWidth = wrapWidth;
    // The text begins at the icon's right edge plus a gap of 4, which is 22.5 + 4 = 26.5 from the
    // icon's centre.
    group()->addText(text, style, icon + Vec2{iconSize / 2 + 4, 0})->anchor.x = 0;
}

// The constructor turns the usual click off, so the select sound for resuming and for the exits is
// played here. The dimming goes at once instead of sliding up with the board, while the shield
// stays and still catches touches.
Transition LevelOptions::close() {
    sound(Cue::select);
    hideBackdrop();
    return lift(-500, 300ms);
}

void LevelOptions::resume() {
    close().then([this] {
        free();
        settingsbutton_->alpha = 1;
        // A game that closed meanwhile may have judged the move that ended under the panel, and
        // the result it reached stands.
        Status& status = context.level.getlevelstatus().status;
        if (status == Status::options) status = Status::playing;
        context.level.resumetime();
    });
}

// The level stays paused until `next` ends it.
void LevelOptions::leaveLevel(Action next) {
    close().then([this, next = std::move(next)] {
        auto layers = context.level.getlevelgroups();
        // Needs at least one level group, and at least one child in the first.
        layers.front()->child(0)->isVisible = false;
        layers.push_back(group());
        for (const auto& layer : layers) transitions.animate(layer).to({.x = -500}, 300ms);

        // The 500 ms outlast the 300 ms slides started above. free() cancels the transitions, so a
        // shorter wait would cut them off.
        exitTimer_ = context.engine.after(500ms, [this, next] {
            free();
            next();
        });
    });
}

}  // namespace pookle
