#include "korvelin/sdl/sound_device.hpp"

#include <SDL.h>

#include <string_view>

#include "korvelin/sdl/quiet_standard_error.hpp"

namespace korvelin {

namespace {

constexpr int PreferredSampleRate = 48000;

// SDL's error names the sound system that failed ("ALSA: ...").
SoundDeviceOpening Failure(int exitStatus, std::string_view what) {
    SoundDeviceOpening failure;
    failure.exitStatus = exitStatus;
    failure.message =
        std::string(what) + ": " + SDL_GetError() + " (SDL_AUDIODRIVER chooses the sound system)";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failure;
}

}  // namespace

SoundDeviceOpening OpenSoundDevice() {
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = 0;
    {
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return Failure(ExitNoSoundDevice, "cannot open a sound output device");
        }
        SDL_AudioSpec wanted{};
        wanted.freq = PreferredSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        // The rate may be the device's own; SDL converts format and channels.
        device =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (device == 0) {
        return Failure(ExitNoSoundDevice, "cannot open a sound output device");
    }
    // Queued samples are played at once: a new device starts paused.
    SDL_PauseAudioDevice(device, 0);
    if (obtained.freq <= 0 || SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) {
        SDL_CloseAudioDevice(device);
        return Failure(ExitSoundNotPlayable,
                       "the sound output device cannot be set up for playing");
    }
    return {device, obtained.freq, 0, {}};
}

}  // namespace korvelin
