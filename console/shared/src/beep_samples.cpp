#include "korvelin/shared/beep_samples.hpp"

#include <cmath>
#include <cstddef>

namespace korvelin {

namespace {

// The triangle wave at a point of its period (0 to 1): zero at 0, rising to
// +1 at a quarter, falling through zero at a half to -1 at three quarters.
double Triangle(double phase) {
    if (phase < 0.25) {
        return 4.0 * phase;
    }
    if (phase < 0.75) {
        return 2.0 - 4.0 * phase;
    }
    return 4.0 * phase - 4.0;
}

}  // namespace

std::vector<std::int16_t> MakeBeepSamples(int sampleRate) {
    if (sampleRate <= 0) {
        return {};
    }
    const auto frames = static_cast<std::size_t>(std::lround(BeepSeconds * sampleRate));
    std::vector<std::int16_t> wave(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double cycles = static_cast<double>(i) * BeepFrequency / sampleRate;
        const double level = Triangle(cycles - std::floor(cycles)) * BeepPeak;
        wave[i] = static_cast<std::int16_t>(std::lround(level));
    }

    // Cut at the last upward zero crossing: the tone ends on the sample
    // before the one where the wave would start another period.
    std::size_t kept = frames;
    for (std::size_t i = frames; i-- > 1;) {
        if (wave[i - 1] < 0 && wave[i] >= 0) {
            kept = i;
            break;
        }
    }

    std::vector<std::int16_t> samples;
    samples.reserve(2 * kept);
    for (std::size_t i = 0; i < kept; ++i) {
        samples.push_back(wave[i]);  // left
        samples.push_back(wave[i]);  // right
    }
    return samples;
}

std::vector<float> MakeBeepLevels(int sampleRate) {
    const std::vector<std::int16_t> samples = MakeBeepSamples(sampleRate);
    std::vector<float> levels;
    levels.reserve(samples.size() / 2);
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        levels.push_back(static_cast<float>(samples[i]) / 32768.0f);  // the left channel
    }
    return levels;
}

}  // namespace korvelin
