/*
 * Draws one mode's level grid, a page of twenty boxes at a time, and slides it in and out
 * sideways. show() builds the page anew on each call: the boxes from the stats in GameConfig, the
 * arrows to the neighbouring pages and a dot for each page. Home, back, a level and another page
 * all go through leaveTowards(), which lets the grid slide off and frees the screen before the
 * chosen action runs. Turning a page therefore ends in a fresh show() on the same object.
 */
#include "screens/levelchoose.h"

#include <string>

#include "gameconfig/format.h"
#include "promo/xad.h"
#include "screens/looks.h"
#include "screens/modes.h"

namespace pookle {
namespace {

constexpr int pages = 3;
constexpr int columns = 5;
constexpr int levelsPerPage = 20;

constexpr Duration slideTime = 200ms;
constexpr float restX = -5;
// The group comes to rest at x = -5, so its local middle lies 5 to the right of the content's
// centre and the two cancel out.
constexpr float middleX = contentCentre.x - restX;

constexpr Vec2 firstBoxAt{54, 103};
constexpr float boxPitch = 55;
constexpr Size boxSize{53, 53};

constexpr float dotsY = 310;
constexpr float dotPitch = 20;
constexpr float buttonsY = 355;
constexpr float buttonSize = 60;
constexpr float arrowReach = 117;
constexpr Vec2 cardAt{170, 433};

// One content width to either side; the same distance serves as the start of the slide in and the
// end of the slide out.
constexpr float offScreenX(LevelChoose::Side side) {
    return side == LevelChoose::Side::right ? contentSize.width : -contentSize.width;
}

}  // namespace

void LevelChoose::show(int levelmode, int page, Side from) {
    context.xad.Prepare();
    open({offScreenX(from), 0}, [this] {
        sound(Cue::select);
        leaveTowards(Side::left, ways_.back);
    });

    group()->addImage("skins/menubacklevel.png", {310, 340}, {middleX, 172});
    group()->addText(modeLooks.at(levelmode - 1).title, embossed(30, ink::red), {middleX, 27});
    group()->addText("Choose level box.", plain(15, ink::brown), {middleX, 65});
    addBoxes(levelmode, page);
    addPaging(levelmode, page);
    addButton("skins/homebtn.png", buttonSize, {middleX, buttonsY}, "home",
              [this] { leaveTowards(Side::left, ways_.home); });

    transitions.animate(group()).to({.x = restX}, slideTime);
    offerCard(cardAt);
}

void LevelChoose::press(Node& control) {
    // The boxes stand too close together to grow.
    const bool isBox = control.id.find_first_not_of("0123456789") == std::string::npos;
    // An id made of digits alone marks a level box, so other controls here need an id with some
    // other character in it.
    if (!isBox) Screen::press(control);
}

void LevelChoose::addBoxes(int levelmode, int page) {
    const LevelMenuStats stats = context.gameconfig.getGamelevels();
    for (int place = 0; place < levelsPerPage; ++place) {
        // Level ids run on across the pages. On page 2, place 7 is level 20 + 7 + 1 = 28; it falls
        // in row 1, column 2, at x = 54 + 110 = 164 and y = 103 + 55 = 158.
        const int levelid = (page - 1) * levelsPerPage + place + 1;
        const int row = place / columns;
        const Vec2 at =
            firstBoxAt +
            Vec2{static_cast<float>(place % columns), static_cast<float>(row)} * boxPitch;
        if (const LevelProgress progress = stats.at(levelmode, levelid); progress.unlocked) {
            addOpenBox(at, levelmode, levelid, progress.score);
        } else {
            group()->addImage("skins/tlocked.png", boxSize, at);
        }
    }
}

void LevelChoose::addOpenBox(Vec2 at, int levelmode, int levelid, int score) {
    constexpr Color shade{0, 0, 0, 0.8F};
    const std::string number = std::to_string(levelid);
    const std::string pattern =
        "skins/pat" + std::to_string(context.engine.random.upTo(6)) + ".png";

    // The parts sit in a group of their own, so their offsets count from the box's centre and the
    // whole box answers as one control.
    const auto box = group()->addGroup(at);
    box->addImage("skins/tunlocked3.png", boxSize);
    box->addImage(pattern, {43, 37}, {0, -3})->alpha = 0.3F;
    box->addText(number, plain(30, shade), {0, -5});
    box->addText(number, plain(27, white), {0, -7});
    // Just clear of the number's shadow.
    if (score > 0) box->addText(comma_value(score), plain(10, shade), {0, 11});

    // press() tells the boxes from the buttons by this bare number.
    control(box, number, [this, levelmode, levelid] {
        leaveTowards(Side::left, [this, levelmode, levelid] { ways_.level(levelmode, levelid); });
    });
}

void LevelChoose::addPaging(int levelmode, int page) {
    // The old page makes room on the side opposite to the one that the new page comes from.
    const auto turningTo = [this, levelmode](int next, Side from) {
        return [this, levelmode, next, from] {
            leaveTowards(from == Side::left ? Side::right : Side::left,
                         [this, levelmode, next, from] { show(levelmode, next, from); });
        };
    };
    if (page > 1) {
        addButton("skins/homebtn2.png", buttonSize, {middleX - arrowReach, buttonsY}, "left",
                  turningTo(page - 1, Side::left));
    }
    if (page < pages) {
        addButton("skins/rightarrow.png", buttonSize, {middleX + arrowReach, buttonsY}, "right",
                  turningTo(page + 1, Side::right));
    }
    for (int dot = 1; dot <= pages; ++dot) {
        // The 2 is the middle one of three dots, which land at -20, 0 and 20 from the centre. It
        // has to change along with `pages`.
        group()->addImage(dot == page ? "skins/dot.png" : "skins/dot_gray.png", {20, 20},
                          {middleX + dotPitch * static_cast<float>(dot - 2), dotsY});
    }
}

void LevelChoose::leaveTowards(Side side, Action next) {
    leave({.x = offScreenX(side)}, slideTime, std::move(next));
}

}  // namespace pookle
