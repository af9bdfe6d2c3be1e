// The sound device that plays the beep, through SDL's audio: the window and
// the terminal open it the same way.
#pragma once

#include <cstdint>
#include <string>

namespace korvelin {

// Exit statuses of the window mode when the sound cannot be set up.
inline constexpr int ExitNoSoundDevice = 111;     // no sound device opens
inline constexpr int ExitSoundNotPlayable = 222;  // the device cannot be set up for playing

struct SoundDeviceOpening {
    std::uint32_t device = 0;  // 0 when it did not open
    int sampleRate = 0;
    int exitStatus = 0;   // ExitNoSoundDevice or ExitSoundNotPlayable when it did not
    std::string message;  // then also why, in one line
};

// Starts SDL's audio part and opens the default device, playing (queued
// samples play at once). On failure SDL's audio part is stopped again.
SoundDeviceOpening OpenSoundDevice();

}  // namespace korvelin
