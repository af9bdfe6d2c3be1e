// The beep's tone on the sound device, through SDL's audio alone (no
// window needed): the window's sound, and the terminal mode's.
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

    // Plays on a device that OpenSoundDevice opened, and closes it (and
    // shuts SDL down) at the end.
    SdlToneOutput(std::uint32_t device, int sampleRate);
    SdlToneOutput(const SdlToneOutput&) = delete;
    SdlToneOutput& operator=(const SdlToneOutput&) = delete;
    ~SdlToneOutput() override;

    void PlayTone() override;

private:
    std::uint32_t device_;
    std::vector<std::int16_t> samples_;
};

}  // namespace korvelin
