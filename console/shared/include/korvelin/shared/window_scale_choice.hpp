// The choice of how large the window draws the 640 x 400 screen: every pixel
// as a block of N x N pixels, or the largest N that suits the display. The
// command line reads it; the window applies it.
#pragma once

namespace korvelin {

inline constexpr int MinWindowScale = 1;
inline constexpr int MaxWindowScale = 8;

// The scale asked for: a factor, or the automatic choice for the display.
struct WindowScale {
    bool automatic = false;
    int factor = 1;
};

}  // namespace korvelin
