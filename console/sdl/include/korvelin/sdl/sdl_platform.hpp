// The console program's platform in an SDL2 window: the screen drawn through
// the window surface (no OpenGL), key presses from the window's events, the
// beep queued to the sound device. Everything runs on the caller's thread:
// the waits handle the events and redraw.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "korvelin/platform.hpp"
#include "korvelin/screen_buffer.hpp"
#include "korvelin/sdl/palette.hpp"
#include "korvelin/sdl/sdl_module.hpp"
#include "korvelin/sdl/sdl_tone_output.hpp"
#include "korvelin/sdl/sound_device.hpp"
#include "korvelin/sdl/window_scale.hpp"
#include "korvelin/type_ahead_buffer.hpp"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace korvelin {

class SdlPlatform;
struct SdlPlatformOpening;

// Makes the window (640 x 400 times the scale, "Untitled", not resizable,
// with the program's icon), then opens the sound device, then shows the
// window with a blank screen; so a missing display is reported before a
// missing sound device. The window must be on a real display: a video driver
// that shows nothing ("offscreen", "dummy") counts only when SDL_VIDEODRIVER
// asks for it. On failure nothing is shown and SDL is shut down again.
SdlPlatformOpening OpenSdlPlatform(WindowScale scale = {});

class SdlPlatform final : public Platform {
public:
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    std::optional<KeyPress> WaitForKey(std::chrono::milliseconds timeout,
                                       const ScreenBuffer& screen) override;
    void Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) override;
    void StartBeep() override;
    [[noreturn]] void ExitProgram() override;

private:
    using Clock = std::chrono::steady_clock;

    friend SdlPlatformOpening OpenSdlPlatform(WindowScale scale);
    SdlPlatform() = default;

    // Makes the window, hidden, with a blank screen drawn: why it can't be
    // made, or nothing when it was.
    std::optional<std::string> OpenWindow(WindowScale scale);
    // Shows the window made hidden and waits (briefly) until it is on screen.
    void ShowWindow();
    bool MakeWindowAndSurface();
    void WaitUntilExposed();
    // Handles events and redraws until `deadline`, or until a key is in the
    // type-ahead buffer when `untilKey`; sleeps whenever nothing is due.
    void WaitUntil(Clock::time_point deadline, const ScreenBuffer& screen, bool untilKey);
    void HandleEvent(const SDL_Event& event);
    void RedrawIfChanged(const ScreenBuffer& screen);
    // When the window next has to be drawn again if no event comes: at the
    // next redraw when `screen` is not what it shows, at the cursor's next
    // blink, or never.
    Clock::time_point NextRedrawThatMatters(const ScreenBuffer& screen) const;
    // Sleeps until an event may have come or `wake` has passed.
    void SleepUntilEvent(Clock::time_point wake) const;
    // Draws the screen and shows it; with cursorCellOnly just the cursor's
    // cell, for a change of the blink alone.
    bool Present(const ScreenBuffer& screen, bool cursorBlinkShown, bool cursorCellOnly);
    void CloseWindow();  // the window and SDL's video part; the sound stays
    void Close();

    std::unique_ptr<SdlToneOutput> tone_;
    SDL_Window* window_ = nullptr;
    int x11Connection_ = -1;  // the X server's socket, when on X11
    int scale_ = 1;
    // A frame of our own, only when the window's surface has another layout.
    SDL_Surface* frameSurface_ = nullptr;
    std::vector<Pixel> frame_;

    TypeAheadBuffer typeAhead_;
    bool closeRequested_ = false;

    // What the window shows now, to present only when that changes.
    ScreenBuffer shownScreen_;
    bool shownCursorBlink_ = false;
    bool redrawNeeded_ = true;  // the window lost its contents (exposed)
    Clock::time_point nextRedraw_;
    std::uint64_t redrawCount_ = 0;
};

// The platform when it opened, else the exit status the program ends with
// and one line that says why.
struct SdlPlatformOpening {
    std::unique_ptr<SdlPlatform> platform;
    int exitStatus = 0;
    std::string message;
};

}  // namespace korvelin
