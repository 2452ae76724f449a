// The desktop as the game's device: its clock, its memory and its way of opening links.
#pragma once

#include <string>
#include <utility>

#include "engine/services.h"

namespace pookle {

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(std::string model) : model_(std::move(model)) {}

    [[nodiscard]] std::string model() const override { return model_; }
    [[nodiscard]] std::string platformName() const override { return "Linux"; }
    [[nodiscard]] std::int64_t calendarSeconds() const override;
    // The process's resident memory.
    [[nodiscard]] std::size_t memoryBytes() const override;

    bool openUrl(const std::string& url) override;

    void requestExit() override { exitRequested_ = true; }
    [[nodiscard]] bool exitRequested() const { return exitRequested_; }

private:
    std::string model_;
    bool exitRequested_ = false;
};

}  // namespace pookle
