// How large the window is drawn: every pixel of the 640 x 400 screen as a
// block of N x N pixels, nothing blurred.
#pragma once

namespace korvelin {

inline constexpr int MinWindowScale = 1;
inline constexpr int MaxWindowScale = 8;

// The scale asked for: a factor, or the automatic choice for the display.
struct WindowScale {
    bool automatic = false;
    int factor = 1;
};

// The automatic scale: the largest N (1 to 8) for which the window fits in
// about three quarters of the display's usable area and the display has at
// least 96 N dots per inch; 1 on ordinary screens.
int AutomaticWindowScale(int usableWidth, int usableHeight, float dotsPerInch);

}  // namespace korvelin
