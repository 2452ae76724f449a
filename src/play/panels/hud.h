// The head-up display: the title, a box for each limit and goal, and the settings button.
#pragma once

#include "play/board/playfield.h"

namespace pookle {

class GoalBox {
public:
    GoalBox() = default;
    GoalBox(Playfield& field, Handle<Group> layer, Vec2 at, std::string_view label,
            std::string value);

    // Whether the level has this box.
    explicit operator bool() const { return field_ != nullptr; }

    void show(std::string value) { value_->setText(std::move(value)); }
    // A ticked box unticks when its goal grows again.
    void tickgoal(bool met);
    // A limit is running out.
    void warnbox();

private:
    Playfield* field_ = nullptr;
    Handle<Group> layer_;
    Handle<Image> image_;
    Handle<Text> value_;
    Handle<Text> label_;
    Handle<Image> check_;
};

class Hud {
public:
    // Builds it all; `openOptions` is what the settings button does.
    Hud(Playfield& field, const Action& openOptions);

    // Recounts a goal on the board. Harmless for a goal that the level does not have.
    void update(Goal goal);
    void updateAll();

    void countmove();

    GoalBox scorebox;
    GoalBox timebox;
    GoalBox movesbox;
    GoalBox scorecapbox;

private:
    GoalBox addBox(const Handle<Group>& layer, std::string_view label, std::string value);
    void addTitleAndButton(const Action& openOptions);
    void show(Goal goal, int left);

    Playfield& field_;
    PerGoal<GoalBox> goalboxes_;
    int boxes_ = 0;
};

}  // namespace pookle
