// The console program's platform in an SDL2 window: the screen drawn through
// the window surface (no OpenGL), key presses from the window's events, the
// beep queued to the sound device. Everything runs on the caller's thread:
// the waits handle the events and redraw.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "korvelin/screen_buffer.hpp"
#include "korvelin/sdl/sdl_module.hpp"
#include "korvelin/sdl/sdl_tone_output.hpp"
#include "korvelin/sdl/sound_device.hpp"
#include "korvelin/shared/event_loop_platform.hpp"
#include "korvelin/shared/palette.hpp"
#include "korvelin/shared/redraw_schedule.hpp"
#include "korvelin/shared/window_scale_choice.hpp"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace korvelin {

class SdlPlatform;
struct SdlPlatformOpening;

// Connects to the display, opens the sound device, then opens the window
// (640 x 400 times the scale, "Untitled", not resizable, with the program's
// icon), whose first frame is the first screen the program waits on. A
// missing display is reported before a missing sound device, and either
// ends the start before a window is shown. The display must be a real one: a
// video driver that shows nothing ("offscreen", "dummy") counts only when
// SDL_VIDEODRIVER asks for it. On failure SDL is shut down again.
SdlPlatformOpening OpenSdlPlatform(WindowScale scale = {});

class SdlPlatform final : public EventLoopPlatform {
public:
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    void StartBeep() override;
    [[noreturn]] void ExitProgram() override;

    // What the event loop does with each event SDL delivers. Tests also
    // hand it text events directly: SDL 2 over SDL 3 (sdl2-compat) crashes
    // on a text event that an application pushes into SDL's queue.
    void HandleEvent(const SDL_Event& event);

private:
    friend SdlPlatformOpening OpenSdlPlatform(WindowScale scale);
    SdlPlatform() = default;

    // Each says why it failed, or nothing when it succeeded: SDL's video
    // part on a display that shows something, then the window on it.
    std::optional<std::string> StartVideo();
    std::optional<std::string> OpenWindow(WindowScale scale);
    bool MakeWindowAndSurface();
    // Redraws what is due and handles the events that came; the next turn
    // is due at the next redraw that matters.
    Clock::time_point Turn(const ScreenBuffer& screen) override;
    // Draws what the redraw schedule says is due; false when the window
    // could not be drawn.
    bool RedrawIfChanged(const ScreenBuffer& screen);
    void SleepUntilInput(Clock::time_point wake) override;
    // Draws `redraw` into the frame and shows it in the window.
    bool Present(const ScreenBuffer& screen, Redraw redraw);
    void CloseWindow();  // the window and SDL's video part; the sound stays
    void Close();

    std::unique_ptr<SdlToneOutput> tone_;
    SDL_Window* window_ = nullptr;
    int x11Connection_ = -1;  // the X server's socket, when on X11
    int scale_ = 1;
    // A frame of our own, only when the window's surface has another layout.
    SDL_Surface* frameSurface_ = nullptr;
    std::vector<Pixel> frame_;

    // Pasted text (the clipboard, the primary selection) is fed.
    void Paste(char* text);

    bool closeRequested_ = false;

    // What the window shows, to present only what changes; its beat starts
    // when the window opens.
    RedrawSchedule redraws_{Clock::time_point()};
    const SDL_Surface* drawnSurface_ = nullptr;  // what the last frame was drawn into
    bool redrawNeeded_ = true;                   // the window lost its contents (exposed)
};

// The platform when it opened, else the exit status the program ends with
// and one line that says why.
struct SdlPlatformOpening {
    std::unique_ptr<SdlPlatform> platform;
    int exitStatus = 0;
    std::string message;
};

}  // namespace korvelin
