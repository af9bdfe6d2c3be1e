// One step of the X Select setting by the stepper's arrows.
#pragma once

#include <optional>

namespace tessaly {

// The stepper's value after one click from rest: the upper arrow gives -1
// (a step up the switch), the lower arrow 1 (a step down).
inline constexpr int StepUpValue = -1;
inline constexpr int StepDownValue = 1;

// The X Select position that a step from `position` with the stepper at
// `stepperValue` leads to. At the ends of the switch (8 up, 0.5 down) the
// position stays. No step for any other value or a position off the switch.
[[nodiscard]] std::optional<float> SteppedXSelect(float position, int stepperValue);

}  // namespace tessaly
