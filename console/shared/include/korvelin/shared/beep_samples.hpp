// The beep: its tone as samples, and the flash that stands in for it where
// there is no sound.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace korvelin {

inline constexpr double BeepFrequency = 783.99;  // hertz
inline constexpr double BeepSeconds = 0.2;
inline constexpr std::int16_t BeepPeak = 32767;

// A triangle wave starting at zero on its way up, the same on the left and
// the right channel (interleaved: left, right, left, ...). It lasts 0.2
// second, cut short at the last sample where the wave crosses zero going up,
// so the tone stops on a whole period instead of with a click.
std::vector<std::int16_t> MakeBeepSamples(int sampleRate);

// The same samples as one channel of levels from -1 to 1 (each sample over
// 32768), for a sound output that takes floats (the page's Web Audio).
std::vector<float> MakeBeepLevels(int sampleRate);

// Where the beep cannot be heard, the screen flashes for this long instead.
inline constexpr std::chrono::milliseconds BeepFlash{120};

}  // namespace korvelin
