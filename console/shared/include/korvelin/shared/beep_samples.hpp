// The tone of the beep as 16-bit stereo samples.
#pragma once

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

}  // namespace korvelin
