// Saves every screen, panel, manual page and level as a picture, drawn by the real renderer.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/config.h"
#include "common/player.h"
#include "common/studio.h"

namespace pookle {
namespace {

// The defaults here are also those of the command line, since main binds its options straight to
// these fields.
struct Order {
    std::string folder;
    PixelSize window = Studio::usualWindow;
    std::string device = "desktop";
    int levelmode = 3;
};

// A game of its own in front of the camera.
class Shoot {
public:
    explicit Shoot(const Order& order, const LevelList* levels = nullptr)
        : studio(order.window,
                 {.model = order.device, .content = contentSettingsFor(order.device)}),
          game(studio.engine, {.levels = levels}),
          folder_(order.folder) {}

    // The backdrop as the menus leave it.
    void skipMenus() {
        game.startWithoutSplash();
        game.scanim.popTitleLogo(LogoDirection::up);
    }

    // Lets the game run for the given time, then takes the picture. The check for faulty pictures
    // comes after the file is written, so a shot that throws still leaves its PNG to look at.
    void save(std::string_view name, Duration after = {}) {
        studio.run(after);
        studio.save(folder_ / fmt::format("{}.png", name));
        if (!studio.display.faultyPictures().empty()) {
            throw std::runtime_error(fmt::format("{} lacks a picture", name));
        }
    }

    // The order matters: game is built on studio's engine, and player on both.
    Studio studio;
    Game game;
    Player player{studio, game};

private:
    std::filesystem::path folder_;
};

void shootMenus(const Order& order) {
    constexpr Duration settling = 2s;
    Shoot shoot(order);
    Screens& screens = shoot.game.screens;
    // Waits on both sides of the shot: first for the panel to come to rest, then, after the back
    // press, for it to go before the next one opens.
    const auto saveAndClose = [&](std::string_view name) {
        shoot.save(name, settling);
        shoot.studio.pressBack();
        shoot.studio.run(settling);
    };

    shoot.game.start();
    shoot.save("splash");
    shoot.save("backdrop", 5s);
    shoot.save("main-menu", 1s + settling);
    // On the main menu the back button brings up the quit panel; the second press, in
    // saveAndClose, dismisses it.
    shoot.studio.pressBack();
    saveAndClose("quit");
    screens.about.display();
    saveAndClose("about");
    shoot.studio.engine.alerts.show({"Notification", "Internet connectivity is required."});
    saveAndClose("alert");

    screens.howto.show();
    for (int page = 1; page <= HowTo::pages; ++page) {
        // The first page is up already, so "next" is tapped only from page 2 on, before the shot.
        if (page > 1) shoot.studio.tap("next");
        shoot.save(fmt::format("manual-{:02}", page), settling);
    }
    screens.howto.free();

    shoot.studio.tap("menu");
    shoot.save("modes", settling);
    screens.choosemain.free();
    for (const int page : {1, 2, 3}) {
        screens.levelchoose.show(order.levelmode, page, LevelChoose::Side::right);
        shoot.save(fmt::format("grid-{}", page), settling);
    }
}

void shootLevels(const Order& order) {
    Shoot shoot(order);
    shoot.skipMenus();
    // Level ids count from 1, so the last one equals the size of the list.
    for (int level = 1; level <= std::ssize(shoot.game.levellist); ++level) {
        shoot.player.enter(order.levelmode, level);
        shoot.save(fmt::format("objectives-{:02}", level));
        shoot.player.begin();
        shoot.save(fmt::format("level-{:02}", level));
    }
}

void shootPanels(const Order& order) {
    // Chosen for their endings: 500 points in 20 moves is meant to be won, 900'000 in 2 moves to
    // be lost. The list is declared before the Shoot, which receives only a pointer to it.
    const LevelList levels{{.id = "1", .movesleft = 20, .scorecap = 500},
                           {.id = "2", .movesleft = 2, .scorecap = 900'000}};
    Shoot shoot(order, &levels);
    shoot.skipMenus();
    const auto start = [&](int level) {
        shoot.player.enter(order.levelmode, level);
        shoot.player.begin();
    };
    // Ends when move() returns false; each call waits for the board by itself.
    const auto playOut = [&] {
        while (shoot.player.move()) shoot.studio.step();
    };

    start(1);
    // A single move, so that the shot 350 ms later catches the match under way; playOut then
    // finishes the same level.
    shoot.player.move();
    shoot.save("match", 350ms);
    playOut();
    shoot.save("level-complete", 20s);

    start(2);
    shoot.studio.pressBack();
    shoot.save("options", 2s);
    shoot.studio.tap("resume");
    playOut();
    shoot.save("game-over", 4s);
}

}  // namespace
}  // namespace pookle

// The try block spans the whole of main, so anything derived from std::exception, including what
// Shoot::save throws, ends as one line on stderr and a failure code.
int main(int argc, char** argv) try {
    pookle::Order order;
    CLI::App command("Saves every screen, panel and level as a PNG file.", "screenshots");
    // Has to precede the add_option calls, because it applies to options added later; it makes the
    // help text show the defaults.
    command.option_defaults()->always_capture_default();
    command.add_option("DIR", order.folder, "Where the pictures go")->required();
    command.add_option("--width", order.window.width, "In pixels")->check(CLI::Range(160, 4096));
    command.add_option("--height", order.window.height, "In pixels")->check(CLI::Range(240, 4096));
    command.add_option("--device", order.device, "The device model");
    command.add_option("--mode", order.levelmode, "The difficulty")->check(CLI::Range(1, 5));
    // Returns from main by itself on a bad argument or a call for help, so no folder is created
    // then.
    CLI11_PARSE(command, argc, argv);

    std::filesystem::create_directories(order.folder);
    // Each call builds its own Shoot and destroys it on return, which keeps to the limit of one
    // Studio at a time.
    pookle::shootMenus(order);
    pookle::shootPanels(order);
    pookle::shootLevels(order);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "screenshots: {}\n", error.what());
    return EXIT_FAILURE;
}
