/*
 * Turns a stepper value into the neighbouring X Select position by moving one place in the
 * switch's table, holding at either end.
 */
#include "x_select_step.hpp"

#include <calc/tube_setup.hpp>

#include <algorithm>
#include <iterator>

namespace tessaly {

std::optional<float> SteppedXSelect(float position, int stepperValue) {
    const auto& positions = calc::XSelectPositions;
    // The match is exact: 2.5 lies between two positions and is not found.
    const auto found = std::find(positions.begin(), positions.end(), position);
    if (found == positions.end()) {
        return std::nullopt;
    }
    const auto index = std::distance(positions.begin(), found);
    const auto last = std::ssize(positions) - 1;
    if (stepperValue == StepUpValue) {
        return positions[static_cast<std::size_t>(std::min(index + 1, last))];
    }
    if (stepperValue == StepDownValue) {
        // The index is signed, so at the first position it becomes -1 and is raised to 0 before
        // the cast.
        return positions[static_cast<std::size_t>(std::max<std::ptrdiff_t>(index - 1, 0))];
    }
    return std::nullopt;
}

}  // namespace tessaly
