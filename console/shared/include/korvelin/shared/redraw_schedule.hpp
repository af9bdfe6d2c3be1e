// When a front-end draws the screen again and how much of it, the same for
// the window and the page: a changed screen as soon as the front-end is
// about to wait, only the rows that changed; the cursor's blink on a steady
// beat of redraws, only the cursor's cell; otherwise nothing, so that an
// idle front-end sleeps until the next redraw that matters.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "korvelin/screen_buffer.hpp"

namespace korvelin {

inline constexpr std::uint64_t RedrawsPerSecond = 30;
// The cursor blinks by redraws of the beat: shown for 8, hidden for the next 8.
inline constexpr std::uint64_t CursorBlinkRedraws = 8;

constexpr bool CursorBlinkShown(std::uint64_t redrawCount) {
    return (redrawCount / CursorBlinkRedraws) % 2 == 0;
}

// What to draw so that the window shows the screen: the rows firstRow to
// lastRow (from 1) are drawn with the cursor in the blink phase
// cursorBlinkShown.
struct Redraw {
    enum class Part {
        Nothing,     // the window shows the screen already
        CursorCell,  // only the cursor's blink changed: its cell (firstRow is its row)
        Rows,        // cells changed, or the cursor moved, appeared or went
        Whole,       // nothing was shown yet, or the window lost it and something changed since
        Resend,      // the window lost what it showed, and the frame drawn last is still right
    };
    Part part = Part::Nothing;
    bool cursorBlinkShown = true;
    int firstRow = 1;
    int lastRow = ScreenRows;
};

class RedrawSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // The beat starts at `start`: redraw n falls n / RedrawsPerSecond
    // seconds later, the blink shown from there.
    explicit RedrawSchedule(Clock::time_point start) : start_(start) {}

    // What to draw at `now` for the window to show `screen`.
    Redraw Due(Clock::time_point now, const ScreenBuffer& screen) const;
    // Records that what Due gave for `screen` is drawn and shown.
    void Drawn(const ScreenBuffer& screen, const Redraw& redraw);
    // The window lost what it showed (it was uncovered): it is sent again.
    void Lost() { lost_ = true; }
    bool NothingShown() const { return !shown_.has_value(); }

    // When the window must be drawn again if `screen` stays as it is: now
    // while Due has something to draw, else at the cursor's next blink, or
    // never (time_point::max()) when no cursor is shown.
    Clock::time_point NextRedrawThatMatters(Clock::time_point now,
                                            const ScreenBuffer& screen) const;
    // The beat's first redraw after `now`: when a redraw that could not be
    // made is tried again.
    Clock::time_point NextBeat(Clock::time_point now) const;

private:
    std::uint64_t RedrawCount(Clock::time_point time) const;
    Clock::time_point RedrawTime(std::uint64_t redrawCount) const;

    Clock::time_point start_;
    std::optional<ScreenBuffer> shown_;
    bool shownBlink_ = true;
    bool lost_ = false;
};

}  // namespace korvelin
