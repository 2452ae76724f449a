/*
 * Lays out the panel from top to bottom: the board, lines of text, link bars and a row of icons,
 * with a promotion card offered at the end. `display` sets the shared `modaled` flag, and both
 * closing handlers it installs end in `dismiss`, which clears the flag and frees the panel.
 */
#include "screens/about.h"

#include <array>

#include "screens/looks.h"

namespace pookle {
namespace {

constexpr Vec2 lineAt(float y) {
    return {contentCentre.x, y};
}

constexpr Vec2 cardAt{160, 320};
constexpr float iconsY = 396;

// Shared by the first link bar and the last icon, so that both lead to the same place.
constexpr OutsideLink websiteLink{"website", Link::website, "go to App's Website"};

// Icons are square, so `size` serves as width and height; the whole row shares `iconsY`.
struct Icon {
    OutsideLink link;
    const char* image;
    float size;
    float x;
};

constexpr std::array<Icon, 4> icons{{
    {{"insta", Link::insta, "go to App's Instagram"}, "skins/insta.png", 50, 70},
    {{"fb", Link::fb, "go to App's FaceBook Page"}, "skins/fblike.png", 50, 127},
    {{"twit", Link::twit, "go to App's Twitter Page"}, "skins/twit.png", 50, 184},
    {websiteLink, "skins/orvantis3.png", 60, 246},
}};

}  // namespace

void About::display() {
    open({}, [this] { dismiss(); });
    appconfig().modaled = true;
    addBoard({700, 780}, contentCentre, "mainmenu", [this] {
        hideBackdrop();
        // The panel must outlive its slide, so `dismiss` waits for the 200 ms to end.
        lift(-600, 200ms).then([this] { dismiss(); });
    });
    addLines();
    addIcons();
    dropIn();
    offerCard(cardAt);
}

void About::addLines() {
    const AppConfig& config = appconfig();
    Group& panel = *group();
    panel.addText(config.title + " v" + config.appversion, embossed(25, ink::red), lineAt(83));
    panel.addText(config.company, embossed(12, ink::brown), lineAt(110));
    panel.addText("Exercise your brain!", embossed(12, ink::brown), lineAt(127));

    constexpr auto bar = "skins/button2.png";
    addLinkBar(bar, lineAt(158), "Dev Page : " + config.url,
               embossed(14, ink::navy, fonts::condensed), websiteLink);
    addLinkBar(bar, lineAt(188), "Check out other Apps by Orvantis", embossed(12, ink::navy),
               otherAppsLink, config.showotherapp);
    addLinkBar(bar, lineAt(218), "Review and rate " + config.title, embossed(12, ink::navy),
               rateLink, config.showratelink);

    // Support gets a plate of the bars' size but no link: it looks like one more bar, yet is only
    // text.
    addPlate(panel, "skins/indent.png", barSize, lineAt(248));
    panel.addText("Support : " + config.email, embossed(12, ink::brown, fonts::condensed),
                  lineAt(248));
}

void About::addIcons() {
    for (const Icon& icon : icons) {
        linkControl(group()->addImage(icon.image, {icon.size, icon.size}, {icon.x, iconsY}),
                    icon.link);
    }
}

void About::dismiss() {
    appconfig().modaled = false;
    // This comes last, so that nothing here uses the panel after it has been given up.
    free();
}

}  // namespace pookle
