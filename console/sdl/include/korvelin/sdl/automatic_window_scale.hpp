// The automatic window scale for a display.
#pragma once

#include "korvelin/shared/window_scale_choice.hpp"

namespace korvelin {

// The automatic scale: the largest N (1 to 8) for which the window fits in
// about three quarters of the display's usable area and the display has at
// least 96 N dots per inch; 1 on ordinary screens.
int AutomaticWindowScale(int usableWidth, int usableHeight, float dotsPerInch);

}  // namespace korvelin
