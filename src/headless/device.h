// A device that only notes what it is asked to do.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/duration.h"
#include "engine/services.h"

namespace pookle {

class HeadlessDevice final : public Device {
public:
    HeadlessDevice(std::string model, std::uint64_t seed, std::function<Duration()> clock)
        : modelName(std::move(model)), seed_(seed), clock_(std::move(clock)) {}

    std::string modelName;
    std::vector<std::string> unhandledSchemes;  // As "fb"; such links fail to open.
    std::vector<std::string> openedUrls;
    bool exitRequested = false;

    [[nodiscard]] std::string model() const override { return modelName; }
    [[nodiscard]] std::string platformName() const override { return "Linux"; }
    // The game reseeds its generator from the calendar, so each seed lives on a day of its own.
    [[nodiscard]] std::int64_t calendarSeconds() const override;
    [[nodiscard]] std::size_t memoryBytes() const override { return 0; }
    bool openUrl(const std::string& url) override;
    void requestExit() override { exitRequested = true; }

private:
    std::uint64_t seed_;
    std::function<Duration()> clock_;
};

}  // namespace pookle
