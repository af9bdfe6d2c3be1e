/*
 * Works out which part of the screen has to be drawn at a given time and when the next draw is
 * needed. Time is cut into numbered redraws counted from start_, and that number alone sets the
 * cursor's blink phase. Due compares the screen with the one last given to Drawn and changes no
 * state, so a caller draws what Due returned and then hands the same Redraw to Drawn.
 * NextRedrawThatMatters builds on Due to choose between now and the next blink change.
 */
#include "korvelin/shared/redraw_schedule.hpp"

#include <algorithm>
#include <cstddef>

namespace korvelin {

namespace {

constexpr std::uint64_t NanosecondsPerSecond = 1'000'000'000;

bool RowDiffers(const ScreenBuffer& a, const ScreenBuffer& b, int row) {
    // Rows count from 1, cells from 0 and row after row: row 3 begins at 2 * ScreenColumns.
    const auto first = static_cast<std::ptrdiff_t>((row - 1) * ScreenColumns);
    return !std::equal(a.cells.begin() + first, a.cells.begin() + first + ScreenColumns,
                       b.cells.begin() + first);
}

}  // namespace

std::uint64_t RedrawSchedule::RedrawCount(Clock::time_point time) const {
    // The elapsed time is made unsigned below, where a time before start_ would wrap to a huge
    // count.
    if (time <= start_) {
        return 0;
    }
    // Whole seconds and the rest apart, so that no product overflows however
    // long the program runs.
    const auto elapsed = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time - start_).count());
    const std::uint64_t seconds = elapsed / NanosecondsPerSecond;
    const std::uint64_t rest = elapsed % NanosecondsPerSecond;
    return seconds * RedrawsPerSecond + rest * RedrawsPerSecond / NanosecondsPerSecond;
}

RedrawSchedule::Clock::time_point RedrawSchedule::RedrawTime(std::uint64_t redrawCount) const {
    // The first nanosecond at which RedrawCount has reached `redrawCount`.
    const std::uint64_t seconds = redrawCount / RedrawsPerSecond;
    const std::uint64_t rest = redrawCount % RedrawsPerSecond;
    // Adding RedrawsPerSecond - 1 rounds the division up. Rounded down, a wake-up would come while
    // RedrawCount still gives the number before. At 30 redraws a second, redraw 8 is
    // (8'000'000'000 + 29) / 30 = 266'666'667 ns.
    const auto nanoseconds = std::chrono::nanoseconds(static_cast<std::int64_t>(
        seconds * NanosecondsPerSecond +
        (rest * NanosecondsPerSecond + RedrawsPerSecond - 1) / RedrawsPerSecond));
    // Rounds up again for a clock with ticks longer than a nanosecond, for the same reason.
    return start_ + std::chrono::ceil<Clock::duration>(nanoseconds);
}

Redraw RedrawSchedule::Due(Clock::time_point now, const ScreenBuffer& screen) const {
    Redraw redraw;
    // Set before any return, because Drawn stores this phase whatever the part is.
    redraw.cursorBlinkShown = CursorBlinkShown(RedrawCount(now));
    if (!shown_) {
        redraw.part = Redraw::Part::Whole;
        return redraw;
    }
    const ScreenBuffer& shown = *shown_;

    // An empty range: the first row included sets both ends, and lastRow stays 0 while no row is.
    int firstRow = ScreenRows + 1;
    int lastRow = 0;
    const auto include = [&](int row) {
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
    };
    for (int row = 1; row <= ScreenRows; ++row) {
        if (RowDiffers(shown, screen, row)) {
            include(row);
        }
    }
    // Has to be read before the cursor's rows are included below, since they raise lastRow too.
    const bool cellsChanged = lastRow != 0;
    // A cursor hidden both before and now may change its position without a redraw.
    const bool cursorMoved =
        (shown.cursorVisible || screen.cursorVisible) &&
        (shown.cursorVisible != screen.cursorVisible || shown.cursorRow != screen.cursorRow ||
         shown.cursorColumn != screen.cursorColumn);
    const bool blinkChanged = screen.cursorVisible && redraw.cursorBlinkShown != shownBlink_;
    if (cursorMoved || blinkChanged) {
        // The cursor's old cell loses it, its new cell gets it.
        include(shown.cursorRow);
        include(screen.cursorRow);
    }

    if (lastRow == 0) {
        redraw.part = lost_ ? Redraw::Part::Resend : Redraw::Part::Nothing;
    } else if (lost_) {
        redraw.part = Redraw::Part::Whole;  // a window that lost its contents is sent whole
    } else if (!cellsChanged && !cursorMoved) {
        // Only the blink changed, so the cursor is still in the cell where it was drawn.
        redraw.part = Redraw::Part::CursorCell;
        redraw.firstRow = screen.cursorRow;
        redraw.lastRow = screen.cursorRow;
    } else {
        redraw.part = Redraw::Part::Rows;
        redraw.firstRow = firstRow;
        redraw.lastRow = lastRow;
    }
    return redraw;
}

// Takes the blink phase from `redraw` instead of the clock: if the phase turns while the drawing
// goes on, the next Due still sees the difference.
void RedrawSchedule::Drawn(const ScreenBuffer& screen, const Redraw& redraw) {
    shown_ = screen;
    shownBlink_ = redraw.cursorBlinkShown;
    lost_ = false;
}

RedrawSchedule::Clock::time_point RedrawSchedule::NextRedrawThatMatters(
    Clock::time_point now, const ScreenBuffer& screen) const {
    if (Due(now, screen).part != Redraw::Part::Nothing) {
        return now;
    }
    // With nothing due and no cursor to blink, the passing of time alone changes nothing on the
    // screen.
    if (!screen.cursorVisible) {
        return Clock::time_point::max();
    }
    // What is shown is the blink phase of `now`: the next phase's first
    // redraw changes it.
    return RedrawTime((RedrawCount(now) / CursorBlinkRedraws + 1) * CursorBlinkRedraws);
}

// Does not look at the screen. A time exactly on a beat gives the one after it.
RedrawSchedule::Clock::time_point RedrawSchedule::NextBeat(Clock::time_point now) const {
    return RedrawTime(RedrawCount(now) + 1);
}

}  // namespace korvelin
