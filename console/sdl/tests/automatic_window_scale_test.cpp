#include "korvelin/sdl/automatic_window_scale.hpp"

#include <gtest/gtest.h>

namespace korvelin {
namespace {

TEST(AutomaticWindowScale, TakesTheLargestScaleTheDisplaysSizeAndSharpnessAllow) {
    const struct {
        int usableWidth;
        int usableHeight;
        float dotsPerInch;
        int scale;
    } cases[] = {
        {1920, 1050, 96, 1},     // an ordinary screen
        {1920, 1050, 0, 1},      // a display that does not tell its density
        {3840, 2130, 192, 2},    // 4K at twice the density: sharpness allows 2
        {3840, 2160, 288, 3},    // sharpness allows 3; 4 would fit
        {3840, 2160, 400, 4},    // 4 x 640 = 2560 fits in 3/4 of 3840, 5 x 640 does not
        {3840, 2100, 400, 3},    // 4 x 400 = 1600 does not fit in 3/4 of 2100
        {1280, 800, 220, 1},     // a small dense screen: 1280 x 800 is too small for 2
        {15360, 8640, 1000, 8},  // never beyond 8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutomaticWindowScale(c.usableWidth, c.usableHeight, c.dotsPerInch), c.scale)
            << c.usableWidth << " x " << c.usableHeight << " at " << c.dotsPerInch << " dpi";
    }
}

}  // namespace
}  // namespace korvelin
