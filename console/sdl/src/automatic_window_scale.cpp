/*
 * Tries the factors upwards from 2 and keeps the last that passes both tests; each test only gets
 * harder as the factor grows.
 */
#include "korvelin/sdl/automatic_window_scale.hpp"

#include "korvelin/shared/frame_renderer.hpp"

namespace korvelin {

namespace {

constexpr float DotsPerInchPerScale = 96.0f;

}  // namespace

int AutomaticWindowScale(int usableWidth, int usableHeight, float dotsPerInch) {
    int scale = MinWindowScale;
    for (int next = MinWindowScale + 1; next <= MaxWindowScale; ++next) {
        // Whole-number form of the three-quarters rule: factor 2 needs 640 * 2 * 4 = 5120 <=
        // usableWidth * 3, so a width of at least 1707.
        const bool fits =
            FrameWidth * next * 4 <= usableWidth * 3 && FrameHeight * next * 4 <= usableHeight * 3;
        if (!fits || dotsPerInch < DotsPerInchPerScale * static_cast<float>(next)) {
            break;
        }
        scale = next;
    }
    return scale;
}

}  // namespace korvelin
