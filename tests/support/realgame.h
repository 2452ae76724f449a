// The real executable on an X server of its own, worked from outside as a player would.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/geometry.h"
#include "support/process.h"

namespace pookle {

// The whole screen of a RealGame, read by points of the content area.
class Screenshot {
public:
    static constexpr int pixelsPerPoint = 2;
    static constexpr int width = 640;
    static constexpr int height = 960;

    // The pixels close an X window dump: blue, green, red and a spare byte each.
    explicit Screenshot(const std::string& dump)
        : pixels_(dump.substr(dump.size() - std::size_t{4} * width * height)) {}

    [[nodiscard]] Color at(Vec2 point) const {
        const auto whole = [](float points) {
            return static_cast<std::size_t>(points * pixelsPerPoint);
        };
        const auto level = [&](std::size_t channel) {
            const char byte = pixels_.at(4 * (whole(point.y) * width + whole(point.x)) + channel);
            return static_cast<float>(static_cast<unsigned char>(byte)) / 255;
        };
        return {level(2), level(1), level(0)};
    }

    // The share of the area, from 0 to 1, that has about this colour.
    [[nodiscard]] float shareOf(Color color, const Rect& area, float tolerance = 0.05F) const {
        float found = 0;
        for (int y = 0; y < static_cast<int>(area.height()); ++y) {
            for (int x = 0; x < static_cast<int>(area.width()); ++x) {
                const Color seen =
                    at({area.left + static_cast<float>(x), area.top + static_cast<float>(y)});
                if (std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g),
                              std::abs(seen.b - color.b)}) <= tolerance) {
                    ++found;
                }
            }
        }
        return found / (area.width() * area.height());
    }

private:
    std::string pixels_;
};

// A patch of colour that only one screen has in its place.
struct Landmark {
    Color color;
    Rect area;

    bool operator()(const Screenshot& screen) const {
        return screen.shareOf(color, area, 0.18F) > 0.15F;
    }
};

// Two patches that only one screen has together.
struct LandmarkPair {
    Landmark one;
    Landmark other;

    bool operator()(const Screenshot& screen) const { return one(screen) && other(screen); }
};

namespace landmarks {
inline constexpr Landmark mainMenu{{0.85F, 0.12F, 0.15F}, {11, 11, 31, 31}};   // The exit icon.
inline constexpr Landmark modes{{0.35F, 0.75F, 0.18F}, {17, 17, 47, 47}};      // The back arrow.
inline constexpr Landmark levelGrid{{1, 0.55F, 0.15F}, {140, 335, 180, 375}};  // The home button.
inline constexpr Landmark levelOptions{{0.87F, 0.1F, 0.14F}, {282, 40, 300, 58}};  // Its close.
// The paper under a clear sky: the options panel and the end panels have paper there too, but
// they dim the sky.
inline constexpr LandmarkPair objectives{{{1, 0.96F, 0.86F}, {100, 390, 130, 400}},
                                         {{0.17F, 0.61F, 0.96F}, {0, 1, 320, 12}}};
}  // namespace landmarks

// Its window fills the screen. It makes no sound and reaches no network. A launcher, such as
// nohup, may stand before it in the command. The documents folder may be given files before the
// game starts, by their names and contents.
class RealGame {
public:
    using Documents = std::map<std::string, std::string>;

    explicit RealGame(const std::vector<std::string>& flags = {},
                      const std::vector<std::string>& launcher = {}, const Documents& files = {})
        : game_(command(flags, launcher, files)) {}

    [[nodiscard]] Process& process() { return game_; }
    [[nodiscard]] std::filesystem::path documents() const { return folder_.path() / "documents"; }
    [[nodiscard]] Screenshot screenshot() const {
        return Screenshot(contentsOf(folder_.path() / "Xvfb_screen0"));
    }
    // Whether the screen comes to look like this.
    bool comesToShow(const std::function<bool(const Screenshot&)>& look) const {
        return eventually([&] { return look(screenshot()); });
    }

    void tap(Vec2 point) const { swipe(point, point); }
    // Once the screen shows the landmark; false when it never does.
    bool tapOn(const Landmark& screen, Vec2 point) const {
        const bool shown = comesToShow(screen);
        std::this_thread::sleep_for(500ms);  // For the controls to come to their places.
        tap(point);
        return shown;
    }
    void swipe(Vec2 from, Vec2 to) const {
        const auto pixel = [](float points) {
            return std::to_string(std::lround(points * Screenshot::pixelsPerPoint));
        };
        xdotool({"mousemove", pixel(from.x), pixel(from.y), "mousedown", "1", "sleep", "0.05",
                 "mousemove", pixel(to.x), pixel(to.y), "sleep", "0.05", "mouseup", "1"});
    }
    void pressBack() const { xdotool({"key", "Escape"}); }

private:
    [[nodiscard]] std::string awaitDisplay() const {
        if (!eventually([this] { return server_.output().ends_with('\n'); })) {
            throw std::runtime_error("Xvfb did not start: " + server_.errors());
        }
        return fmt::format("DISPLAY=:{}", std::stoi(server_.output()));
    }

    [[nodiscard]] std::vector<std::string> command(const std::vector<std::string>& flags,
                                                   std::vector<std::string> launcher,
                                                   const Documents& files) const {
        if (!files.empty()) std::filesystem::create_directories(documents());
        for (const auto& [name, contents] : files) std::ofstream(documents() / name) << contents;
        auto words = std::move(launcher);
        words.insert(words.end(), {"env", display_, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                   "LSAN_OPTIONS=suppressions=" POOKLE_KNOWN_LEAKS,
                                   POOKLE_EXECUTABLE, "--documents", documents(), "--web-host",
                                   "http://127.0.0.1:1", "--probe", "127.0.0.1:1"});
        words.insert(words.end(), flags.begin(), flags.end());
        return words;
    }

    void xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), {"env", display_, "xdotool"});
        Process tool(std::move(words));
        if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
    }

    TempFolder folder_;
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x960x24", "-nolisten", "tcp",
                     "-noreset", "-nocursor", "-fbdir", folder_.path()}};
    std::string display_ = awaitDisplay();
    Process game_;
};

}  // namespace pookle
