// What the SDL module (korvelin-sdl.so) offers the program: the window
// platform and the sound output. The program loads the module only when it
// needs one of them, so that SDL and the many libraries under it are not
// mapped at every start. Objects cross as the program's own interfaces; the
// module is built with the same compiler and standard library.
#pragma once

#include <memory>
#include <string>

#include "korvelin/platform.hpp"
#include "korvelin/shared/tone_output.hpp"
#include "korvelin/shared/window_scale_choice.hpp"

namespace korvelin {

// Exit status when the window cannot be made (the sound's are in
// sound_device.hpp).
inline constexpr int ExitNoWindow = 1;

// The window platform when it opened, else the exit status the program ends
// with and one line that says why.
struct WindowOpening {
    std::unique_ptr<Platform> platform;
    int exitStatus = 0;
    std::string message;
};

struct SdlModule {
    // Opens the sound device and the window (see OpenSdlPlatform).
    WindowOpening (*openWindow)(WindowScale scale);
    // The sound device for the tone alone, or nothing when there is none.
    std::unique_ptr<ToneOutput> (*openTone)();
};

// The module's one exported function (extern "C"), found by this name.
inline constexpr char SdlModuleEntryName[] = "korvelin_sdl_module";
using SdlModuleEntry = const SdlModule* (*)();

}  // namespace korvelin
