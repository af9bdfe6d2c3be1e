#include "korvelin/sdl/sdl_platform.hpp"

#include <SDL.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "korvelin/sdl/automatic_window_scale.hpp"
#include "korvelin/sdl/display_connection.hpp"
#include "korvelin/sdl/key_mapping.hpp"
#include "korvelin/sdl/quiet_standard_error.hpp"
#include "korvelin/sdl/sound_device.hpp"
#include "korvelin/sdl/window_icon.hpp"
#include "korvelin/shared/frame_renderer.hpp"
#include "korvelin/text_keys.hpp"

namespace korvelin {

namespace {

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(name) + "=" + value : std::string(name) + "=unset";
}

std::string NoWindowMessage(std::string_view reason) {
    std::string settings = Setting("DISPLAY") + ", " + Setting("WAYLAND_DISPLAY");
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) {
        settings += ", " + Setting("SDL_VIDEODRIVER");
    }
    return "cannot open the window: " + std::string(reason) + " (" + settings + ")";
}

// Whether SDL_VIDEODRIVER names the driver (it may list several).
bool AskedForVideoDriver(std::string_view driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked == nullptr) {
        return false;
    }
    std::string_view names = asked;
    while (!names.empty()) {
        const std::size_t comma = std::min(names.find(','), names.size());
        if (SDL_strncasecmp(names.data(), driver.data(), comma) == 0 && comma == driver.size()) {
            return true;
        }
        names.remove_prefix(std::min(comma + 1, names.size()));
    }
    return false;
}

// SDL's drivers that put nothing on any screen; SDL falls back to
// "offscreen" by itself when no display answers.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

int ScaleFor(WindowScale scale) {
    if (!scale.automatic) {
        return std::clamp(scale.factor, MinWindowScale, MaxWindowScale);
    }
    SDL_Rect usable{};
    float dotsPerInch = 0;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
        SDL_GetDisplayDPI(0, &dotsPerInch, nullptr, nullptr) != 0) {
        return MinWindowScale;  // a display that can't say counts as ordinary
    }
    return AutomaticWindowScale(usable.w, usable.h, dotsPerInch);
}

}  // namespace

SdlPlatformOpening OpenSdlPlatform(WindowScale scale) {
    // The window's identity for the desktop, whatever the program's file is
    // called: the X11 class is the desktop entry's StartupWMClass, the
    // Wayland application id the entry's name. (SDL takes them only from
    // these variables; one the user set stays.)
    setenv("SDL_VIDEO_X11_WMCLASS", "korvelin", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "org.tt1b.Korvelin", 0);

    // The display first: without one nothing else matters, and its message
    // (with the hint to use the terminal) is the one the user needs,
    // whatever the sound would have said. Then the sound, so that its
    // failure too ends the program before any window is shown; then the
    // window.
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    if (std::optional<std::string> whyNot = platform->StartVideo()) {
        platform.reset();  // shuts SDL down
        return {nullptr, ExitNoWindow, std::move(*whyNot)};
    }
    SoundDeviceOpening sound = OpenSoundDevice();
    if (sound.device == 0) {
        platform.reset();
        return {nullptr, sound.exitStatus, std::move(sound.message)};
    }
    platform->tone_ = std::make_unique<SdlToneOutput>(sound.device, sound.sampleRate);
    if (std::optional<std::string> whyNot = platform->OpenWindow(scale)) {
        platform.reset();  // closes the sound device and shuts SDL down
        return {nullptr, ExitNoWindow, std::move(*whyNot)};
    }
    return {std::move(platform), 0, {}};
}

SdlPlatform::~SdlPlatform() {
    Close();
}

std::optional<std::string> SdlPlatform::StartVideo() {
    // The window is drawn through its surface, which keeps SDL from loading
    // OpenGL (drawn in software where there is no GPU): far less memory and a
    // faster first frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    {
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return NoWindowMessage(SDL_GetError());
        }
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (ShowsNothing(driver) && !AskedForVideoDriver(driver)) {
        return NoWindowMessage("no display answers");
    }
    return std::nullopt;
}

std::optional<std::string> SdlPlatform::OpenWindow(WindowScale scale) {
    scale_ = ScaleFor(scale);
    if (!MakeWindowAndSurface()) {
        // Some drivers (Wayland) have no surface of their own and give one
        // only through a texture, which the hint forbids. SDL decides that
        // once per start of its video part, so start that again without it.
        // (A Wayland window shows nothing before its first frame.)
        CloseWindow();
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !MakeWindowAndSurface()) {
            return NoWindowMessage(SDL_GetError());
        }
    }
    SetWindowIcon(window_);
    x11Connection_ = X11ConnectionDescriptor(window_);
    // The first frame is the dialogue's first screen, drawn at its first
    // wait (at once, not a redraw interval later); the window asks to be
    // drawn again when it comes on screen.
    redraws_ = RedrawSchedule(Clock::now());
    return std::nullopt;
}

bool SdlPlatform::MakeWindowAndSurface() {
    const Frame frame{{}, scale_};
    // Shown at once: the window system puts it on screen while the program
    // goes on to its first frame.
    window_ = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               frame.Width(), frame.Height(), 0);
    if (window_ == nullptr) {
        return false;
    }
    SDL_Surface* windowSurface = SDL_GetWindowSurface(window_);
    if (windowSurface == nullptr) {
        return false;
    }
    // Frames are drawn straight into the window's surface when it has their
    // layout (as usual); otherwise into a frame of our own, copied over.
    const bool sameLayout = windowSurface->format->format == SDL_PIXELFORMAT_XRGB8888 &&
                            windowSurface->w == frame.Width() &&
                            windowSurface->h == frame.Height() &&
                            windowSurface->pitch == frame.Width() * static_cast<int>(sizeof(Pixel));
    if (!sameLayout) {
        frame_.resize(Frame::PixelCount(scale_));
        frameSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(
            frame_.data(), frame.Width(), frame.Height(), 32,
            frame.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_XRGB8888);
        if (frameSurface_ == nullptr) {
            return false;
        }
    }
    return true;
}

SdlPlatform::Clock::time_point SdlPlatform::Turn(const ScreenBuffer& screen) {
    const bool drawn = RedrawIfChanged(screen);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
    if (closeRequested_) {
        ExitProgram();
    }
    const Clock::time_point now = Clock::now();
    if (redrawNeeded_) {
        return now;  // a window that lost its contents is drawn again at once
    }
    // A frame that could not be drawn is tried again at the next beat, not
    // in a busy loop.
    return drawn ? redraws_.NextRedrawThatMatters(now, screen) : redraws_.NextBeat(now);
}

void SdlPlatform::SleepUntilInput(Clock::time_point wake) {
    int timeoutMs = -1;  // no end
    if (wake != Clock::time_point::max()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now());
        if (left.count() <= 0) {
            return;
        }
        timeoutMs = static_cast<int>(std::min<std::chrono::milliseconds::rep>(
            left.count(), std::numeric_limits<int>::max()));
    }
    if (x11Connection_ >= 0) {
        // On X11 the program sleeps on the server's socket itself.
        // (SDL_WaitEventTimeout is not used there: it wakes itself with a
        // message sent to the window over a second connection, which can
        // reach the server after the window is gone when the program ends,
        // and Xlib then ends the process with status 1.) The events were
        // all taken just before, so nothing waits unseen in Xlib's queue. A
        // signal (Ctrl+C, SIGTERM) ends the sleep too; SDL turns it into a
        // quit event.
        pollfd connection{x11Connection_, POLLIN, 0};
        ::poll(&connection, 1, timeoutMs);
        return;
    }
    // Other video drivers wake without a second connection.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closeRequested_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                redrawNeeded_ = true;
            }
            break;
        case SDL_KEYDOWN:
            if (IsPasteKey(event.key.keysym.sym, event.key.keysym.mod)) {
                Paste(SDL_GetClipboardText());
            } else if (const auto key =
                           KeyFromKeyDown(event.key.keysym.sym, event.key.keysym.mod)) {
                Keys().Press(*key);  // a press that finds the buffer full is lost
            }
            break;
        case SDL_TEXTINPUT:
            for (const KeyPress key : KeysFromText(event.text.text)) {
                Keys().Press(key);
            }
            break;
#if SDL_VERSION_ATLEAST(2, 26, 0)
        case SDL_MOUSEBUTTONDOWN:
            // X11's and Wayland's middle click: the primary selection.
            if (event.button.button == SDL_BUTTON_MIDDLE) {
                Paste(SDL_GetPrimarySelectionText());
            }
            break;
#endif
        default:
            break;
    }
}

void SdlPlatform::Paste(char* text) {
    // SDL gives an empty string when there is nothing to paste or the
    // clipboard cannot be read; the string is SDL's to free either way.
    if (text != nullptr) {
        Keys().FeedText(text);
        SDL_free(text);
    }
}

bool SdlPlatform::RedrawIfChanged(const ScreenBuffer& screen) {
    if (redrawNeeded_) {
        redraws_.Lost();
        redrawNeeded_ = false;
    }
    const Redraw redraw = redraws_.Due(Clock::now(), screen);
    if (redraw.part == Redraw::Part::Nothing) {
        return true;
    }
    if (!Present(screen, redraw)) {
        return false;
    }
    redraws_.Drawn(screen, redraw);
    return true;
}

bool SdlPlatform::Present(const ScreenBuffer& screen, Redraw redraw) {
    SDL_Surface* windowSurface = SDL_GetWindowSurface(window_);
    if (windowSurface == nullptr) {
        return false;
    }
    SDL_Surface* target = frameSurface_ != nullptr ? frameSurface_ : windowSurface;
    if (target != drawnSurface_) {
        // SDL made the window's surface anew: nothing is drawn in it.
        redraw = {Redraw::Part::Whole, redraw.cursorBlinkShown, 1, ScreenRows};
        drawnSurface_ = target;
    }
    if (redraw.part != Redraw::Part::Resend) {
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
            return false;
        }
        const Frame frame{{static_cast<Pixel*>(target->pixels), Frame::PixelCount(scale_)}, scale_};
        if (redraw.part == Redraw::Part::CursorCell) {
            RenderCell(screen, redraw.cursorBlinkShown, screen.cursorRow, screen.cursorColumn,
                       frame);
        } else {
            RenderRows(screen, redraw.cursorBlinkShown, redraw.firstRow, redraw.lastRow, frame);
        }
        if (SDL_MUSTLOCK(target)) {
            SDL_UnlockSurface(target);
        }
    }
    if (frameSurface_ != nullptr &&
        SDL_BlitSurface(frameSurface_, nullptr, windowSurface, nullptr) != 0) {
        return false;
    }
    // Only what was drawn goes to the screen: the cursor's cell for a blink,
    // the changed rows for an echo.
    const int cellWidth = GlyphWidth * scale_;
    const int rowHeight = GlyphHeight * scale_;
    switch (redraw.part) {
        case Redraw::Part::CursorCell: {
            const SDL_Rect cell{(screen.cursorColumn - 1) * cellWidth,
                                (screen.cursorRow - 1) * rowHeight, cellWidth, rowHeight};
            return SDL_UpdateWindowSurfaceRects(window_, &cell, 1) == 0;
        }
        case Redraw::Part::Rows: {
            const SDL_Rect rows{0, (redraw.firstRow - 1) * rowHeight, ScreenColumns * cellWidth,
                                (redraw.lastRow - redraw.firstRow + 1) * rowHeight};
            return SDL_UpdateWindowSurfaceRects(window_, &rows, 1) == 0;
        }
        default:
            return SDL_UpdateWindowSurface(window_) == 0;
    }
}

void SdlPlatform::StartBeep() {
    tone_->PlayTone();
}

void SdlPlatform::ExitProgram() {
    Close();
    std::exit(EXIT_SUCCESS);
}

void SdlPlatform::CloseWindow() {
    if (frameSurface_ != nullptr) {
        SDL_FreeSurface(frameSurface_);
        frameSurface_ = nullptr;
    }
    frame_.clear();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    x11Connection_ = -1;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPlatform::Close() {
    CloseWindow();
    tone_.reset();  // closes the sound device
    SDL_Quit();
}

}  // namespace korvelin
