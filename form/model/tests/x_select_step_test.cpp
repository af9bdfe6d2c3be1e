/*
 * Checks the single X Select step for each switch position, for positions off the switch and for
 * stepper values that are no click.
 */
#include "x_select_step.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace tessaly {
namespace {

// A position with the results expected of a step each way; nullopt means there is no step to take.
struct StepCase {
    float position;
    std::optional<float> up;    // stepper at -1
    std::optional<float> down;  // stepper at 1
};

// Readable test names and failure messages.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.position;
}

class XSelectStep : public testing::TestWithParam<StepCase> {};

TEST_P(XSelectStep, MovesOnePositionAndStopsAtTheEnds) {
    const StepCase& c = GetParam();
    EXPECT_EQ(SteppedXSelect(c.position, StepUpValue), c.up) << c.position;
    EXPECT_EQ(SteppedXSelect(c.position, StepDownValue), c.down) << c.position;
    // Every position, on the switch or off it, must yield nothing for these values.
    for (const int other : {0, -2, 2, 5, -32000, 32000}) {
        EXPECT_EQ(SteppedXSelect(c.position, other), std::nullopt) << c.position << " " << other;
    }
}

// The step from 0.5 to 1 is smaller than the others, so a fixed increment would not do. At the
// ends the result is the same position and not nullopt, which lets a caller still recompute.
INSTANTIATE_TEST_SUITE_P(Positions, XSelectStep,
                         testing::Values(StepCase{0.5f, 1.0f, 0.5f}, StepCase{1, 2.0f, 0.5f},
                                         StepCase{2, 3.0f, 1.0f}, StepCase{3, 4.0f, 2.0f},
                                         StepCase{4, 5.0f, 3.0f}, StepCase{5, 6.0f, 4.0f},
                                         StepCase{6, 7.0f, 5.0f}, StepCase{7, 8.0f, 6.0f},
                                         StepCase{8, 8.0f, 7.0f},
                                         // Off the switch: nothing to step from.
                                         StepCase{0, std::nullopt, std::nullopt},
                                         StepCase{2.5f, std::nullopt, std::nullopt},
                                         StepCase{9, std::nullopt, std::nullopt}));

}  // namespace
}  // namespace tessaly
