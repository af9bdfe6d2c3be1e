// The one seam between the console program and the machine it runs on:
// key presses, waiting (while the screen stays shown, the cursor blinking),
// the beep, what a screen reader is told, and the end of the program. Three
// front-ends implement it for real: the SDL window (sdl/), the terminal
// through ncurses (terminal/) and the browser page (web/, where a wait
// suspends the program until the page wakes it). Tests, benchmarks and fuzz
// targets use a scripted implementation with a virtual clock (core/tests).
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string_view>

#include "korvelin/key_codes.hpp"
#include "korvelin/screen_buffer.hpp"

namespace korvelin {

// A WaitForKey timeout that never runs out.
inline constexpr std::chrono::milliseconds NoTimeout = std::chrono::milliseconds::max();

// When a wait of `timeout` from now ends (never, for NoTimeout).
inline std::chrono::steady_clock::time_point DeadlineAfter(std::chrono::milliseconds timeout) {
    if (timeout == NoTimeout) {
        return std::chrono::steady_clock::time_point::max();
    }
    return std::chrono::steady_clock::now() + timeout;
}

class Platform {
public:
    virtual ~Platform() = default;

    // Takes the oldest press from the key queue (korvelin/key_queue.hpp:
    // keys typed ahead, then pasted text fed behind them). When there is none,
    // sleeps until a press arrives (and takes it at once) or `timeout` has
    // passed (nothing is returned then), while the front-end goes on showing
    // `screen` on its own schedule; NoTimeout waits for as long as it takes.
    // When the user has closed the window (or pressed Ctrl+C in the
    // terminal), the program ends here (ExitProgram) instead of returning.
    virtual std::optional<KeyPress> WaitForKey(std::chrono::milliseconds timeout,
                                               const ScreenBuffer& screen) = 0;

    // Lets about `duration` pass while the front-end goes on showing
    // `screen` on its own schedule; presses that come meanwhile wait in the
    // key queue. When the user has closed the window (or pressed
    // Ctrl+C in the terminal), the program ends here (ExitProgram) instead
    // of returning.
    virtual void Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) = 0;

    // Queues the beep's tone to the sound output and returns at once.
    virtual void StartBeep() = 0;

    // Whether a press is already there, so that WaitForKey would return it
    // at once, without waiting and without showing the screen anew.
    virtual bool KeyReady() = 0;

    // What a screen reader is told, for a platform that has one (the browser
    // page); the window and the terminal show the screen only and ignore it.
    // When a read is about to wait for a key: the screen's lines that are
    // new since the lines were last told, blank ones left out, the prompt's
    // line last; prompts that passed without a wait (keys typed ahead, a
    // paste) add theirs. Each is the row's characters (code page 437),
    // trailing blanks dropped; the views last for the call only.
    virtual void AnnounceLines(std::span<const std::string_view> /*lines*/) {}
    // The entry as typed so far (code page 437), after each key that edits
    // it; empty when a read ends.
    virtual void AnnounceEntry(std::string_view /*entry*/) {}

    // Ends the program with exit status 0: the window closes, the terminal
    // is given back as it was, the page says that the program has ended.
    [[noreturn]] virtual void ExitProgram() = 0;
};

}  // namespace korvelin
