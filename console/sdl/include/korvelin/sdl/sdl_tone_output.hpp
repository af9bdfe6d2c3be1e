// The beep's tone on the sound device, through SDL's audio alone (no
// window): the sound of the terminal mode.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "korvelin/shared/tone_output.hpp"

namespace korvelin {

class SdlToneOutput final : public ToneOutput {
public:
    // The device when it opens and plays, else nothing and `whyNot` says
    // why in one line. Whatever the sound libraries print meanwhile is kept
    // off the terminal.
    static std::unique_ptr<SdlToneOutput> Open(std::string& whyNot);

    SdlToneOutput(const SdlToneOutput&) = delete;
    SdlToneOutput& operator=(const SdlToneOutput&) = delete;
    ~SdlToneOutput() override;

    void PlayTone() override;

private:
    SdlToneOutput(std::uint32_t device, int sampleRate);

    std::uint32_t device_;
    std::vector<std::int16_t> samples_;
};

}  // namespace korvelin
