#include "korvelin/shared/beep_samples.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace korvelin {
namespace {

// The left channel of interleaved stereo samples.
std::vector<int> LeftChannel(const std::vector<std::int16_t>& samples) {
    std::vector<int> left;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        left.push_back(samples[i]);
    }
    return left;
}

// Where the wave crosses zero going up, between samples by straight-line
// interpolation.
std::vector<double> UpwardCrossings(const std::vector<int>& wave) {
    std::vector<double> crossings;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        if (wave[i - 1] < 0 && wave[i] >= 0) {
            crossings.push_back(static_cast<double>(i - 1) +
                                -wave[i - 1] / static_cast<double>(wave[i] - wave[i - 1]));
        }
    }
    return crossings;
}

class BeepSamplesTest : public testing::TestWithParam<int> {};

TEST_P(BeepSamplesTest, IsTheToneOnBothChannels) {
    const int rate = GetParam();
    const std::vector<std::int16_t> samples = MakeBeepSamples(rate);
    ASSERT_EQ(samples.size() % 2, 0u);
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        ASSERT_EQ(samples[i], samples[i + 1]) << "frame " << i / 2;
    }
    const std::vector<int> wave = LeftChannel(samples);

    const std::vector<double> crossings = UpwardCrossings(wave);
    ASSERT_GT(crossings.size(), 100u);
    const double samplesPerPeriod =
        (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
    EXPECT_NEAR(rate / samplesPerPeriod, 783.99, 0.05);

    // Full 16-bit amplitude: the peaks come within one sample's step of
    // +-32767 and never beyond.
    const double step = 4.0 * 783.99 / rate * 32767;
    const auto [lowest, highest] = std::minmax_element(wave.begin(), wave.end());
    EXPECT_LE(*highest, 32767);
    EXPECT_GE(*lowest, -32767);
    EXPECT_GE(*highest, 32767 - step);
    EXPECT_LE(*lowest, -32767 + step);

    // A triangle: the level changes by the same step between any two samples
    // (a sine would change faster through zero).
    for (std::size_t i = 1; i < wave.size(); ++i) {
        ASSERT_LE(std::abs(wave[i] - wave[i - 1]), step + 1) << "frame " << i;
    }
}

TEST_P(BeepSamplesTest, LastsTwoTenthsCutAtAnUpwardZeroCrossing) {
    const int rate = GetParam();
    const std::vector<int> wave = LeftChannel(MakeBeepSamples(rate));
    const double period = rate / 783.99;
    const double frames = static_cast<double>(wave.size());

    // Starts at zero going up; ends on the way up, just before zero.
    EXPECT_EQ(wave.front(), 0);
    EXPECT_GT(wave[1], 0);
    EXPECT_LT(wave.back(), 0);
    EXPECT_GT(wave.back(), wave[wave.size() - 2]);
    // Whole periods: the next sample would be the crossing.
    const double periods = frames / period;
    EXPECT_NEAR(periods, std::round(periods), 1.0 / period + 1e-9);
    // At most 0.2 second, less than one period short of it.
    EXPECT_LE(frames, 0.2 * rate);
    EXPECT_GT(frames, 0.2 * rate - period);
}

TEST_P(BeepSamplesTest, AsLevelsAreOneChannelOverFullScale) {
    const int rate = GetParam();
    const std::vector<int> wave = LeftChannel(MakeBeepSamples(rate));
    const std::vector<float> levels = MakeBeepLevels(rate);
    ASSERT_EQ(levels.size(), wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        ASSERT_EQ(levels[i], static_cast<float>(wave[i]) / 32768.0f) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleRates, BeepSamplesTest, testing::Values(22050, 44100, 48000, 96000));

TEST(BeepSamples, NoRateGivesNoSamples) {
    EXPECT_TRUE(MakeBeepSamples(0).empty());
    EXPECT_TRUE(MakeBeepLevels(0).empty());
}

}  // namespace
}  // namespace korvelin
