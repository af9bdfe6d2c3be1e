/*
 * Computes the beep's samples once, at the device's own rate, and queues that same buffer for
 * every tone.
 */
#include "korvelin/sdl/sdl_tone_output.hpp"

#include <SDL.h>

#include "korvelin/sdl/sound_device.hpp"
#include "korvelin/shared/beep_samples.hpp"

namespace korvelin {

std::unique_ptr<SdlToneOutput> SdlToneOutput::Open(std::string& whyNot) {
    SoundDeviceOpening opening = OpenSoundDevice();
    if (opening.device == 0) {
        whyNot = std::move(opening.message);
        // A failed OpenSoundDevice has stopped only SDL's audio part; this shuts down the rest.
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlToneOutput>(new SdlToneOutput(opening.device, opening.sampleRate));
}

SdlToneOutput::SdlToneOutput(std::uint32_t device, int sampleRate)
    : device_(device), samples_(MakeBeepSamples(sampleRate)) {}

// Ends all of SDL, not just the sound, so a window must be destroyed before this object.
SdlToneOutput::~SdlToneOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_Quit();
}

// Returns without waiting for the sound: SDL copies the samples, and a tone queued during another
// plays after it.
void SdlToneOutput::PlayTone() {
    // A tone that cannot be queued is not played; the program goes on.
    SDL_QueueAudio(device_, samples_.data(),
                   static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)));
}

}  // namespace korvelin
