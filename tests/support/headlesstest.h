// The fixture under all others: an engine without a window, on which a missing asset is a failure.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "headless/headless.h"

namespace pookle {

// For a test that needs more than one machine, or one with other options.
class CheckedHeadless : public Headless {
public:
    using Headless::Headless;

    ~CheckedHeadless() {
        EXPECT_THAT(graphics.missing(), testing::IsEmpty()) << "pictures are missing";
        EXPECT_THAT(mixer.missing(), testing::IsEmpty()) << "sounds are missing";
    }
};

class HeadlessTest : public testing::Test, public CheckedHeadless {
public:
    explicit HeadlessTest(const HeadlessOptions& options = {}) : CheckedHeadless(options) {}
};

}  // namespace pookle
