// What every menu screen and panel shares: its life on the stage, its controls and its way out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "audio/cues.h"
#include "gameconfig/appconfig.h"
#include "gameconfig/links.h"
#include "screens/context.h"

namespace pookle {

// A way out of the game, as one screen offers it.
struct OutsideLink {
    const char* id;
    Link link;
    const char* purpose;  // Completes "Internet connectivity is required to ".
};

struct SwitchLook {
    const char* on;
    const char* off;
};

inline constexpr SwitchLook speakerLook{"skins/speakon.png", "skins/speakoff.png"};

class Screen {
public:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() { group_.remove(); }

    // Takes the screen down at once, with its key handler and all that moves on it.
    virtual void free();
    [[nodiscard]] bool isUp() const { return static_cast<bool>(group_); }

protected:
    // How the controls answer a finger.
    struct Feel {
        float grownScale = 1.4F;
        // With it, a touch belongs to the control that it began on; without, to the one it ends on.
        bool focus = true;
        bool clicks = true;
    };

    Screen(const ScreenContext& screenContext, Feel feel);

    // Frees the screen and starts it anew, empty, on top of the stage.
    void open(Vec2 origin, Action onBackKey);
    [[nodiscard]] const Handle<Group>& group() const { return group_; }
    [[nodiscard]] AppConfig& appconfig() const;
    void sound(Cue cue) const;

    // Makes an object a control. `exec` runs when a touch on it ends.
    void control(const Handle<Node>& object, std::string id, Action exec);
    void linkControl(const Handle<Node>& object, const OutsideLink& link);
    // A round button: a square picture that is a control.
    Handle<Image> addButton(std::string_view image, float size, Vec2 at, std::string id,
                            Action exec);
    // A button with a picture for each state of a setting. `flip` answers the new state.
    Handle<Image> addSwitch(SwitchLook look, float size, Vec2 at, std::string id, bool on,
                            bool (KeySound::*flip)());

    // The promotion card, still a dot; empty when it cannot be built.
    Handle<Group> addCard(Vec2 at);
    // False when it cannot be built.
    bool popCard(Vec2 at);
    // Pops the card in when the promotion is meant for the screens beyond the main menu.
    void offerCard(Vec2 at);

    // Starts the screen's way out; `isLeaving` holds from here until it is freed.
    Transition slideOut(const Pose& to, Duration time);
    // Slides out, frees the screen and then runs `next`. Of two such slides the first wins: its
    // end frees the screen, and the other slide with it.
    void leave(const Pose& to, Duration time, Action next);
    [[nodiscard]] bool isLeaving() const { return leaving_; }

    // While it is false the controls swallow touches and do nothing.
    [[nodiscard]] virtual bool takesTouches() const { return true; }
    virtual void press(Node& control) { control.setScale(feel_.grownScale); }
    // Undoes `press`, however the touch ended.
    virtual void release(Node& control) { control.setScale(1); }
    virtual void act(Node& control);

    const ScreenContext context;
    TransitionList transitions;

private:
    [[nodiscard]] TouchListener listener();
    void begin(const TouchEvent& event);
    void end(const TouchEvent& event);

    Feel feel_;
    Handle<Group> group_;
    Hold backKey_;
    std::map<std::int64_t, Handle<Node>> pressed_;  // By finger.
    bool leaving_ = false;
};

}  // namespace pookle
