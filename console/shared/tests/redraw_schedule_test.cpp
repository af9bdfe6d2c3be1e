/*
 * Runs RedrawSchedule through a table of situations, with times given as offsets from Start. For
 * each case a new schedule is told of an earlier drawing, or none, and perhaps of a loss; then the
 * screen changes and Due is checked. After that redraw is reported to Drawn, nothing may be left
 * to do at the same time, and the next wake-up must match. Separate tests cover the blink's phases
 * and the plain beat.
 */
#include "korvelin/shared/redraw_schedule.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace korvelin {
namespace {

using Clock = RedrawSchedule::Clock;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using Part = Redraw::Part;
using namespace std::chrono_literals;

// The beat starts an hour into the clock: redraw 8, where the blink first
// hides the cursor, comes 8/30 s later (266.67 ms), redraw 16 at 533.33 ms.
const Clock::time_point Start = Clock::time_point(hours(1));
// 8/30 s is 266'666'666.67 ns, rounded up to the first whole nanosecond at which the redraw has
// come; likewise 16/30 s below.
constexpr nanoseconds Redraw8{266'666'667};
constexpr nanoseconds Redraw16{533'333'334};
// A marker that is compared with time_point::max() and not added to Start, which would overflow.
constexpr nanoseconds Never = nanoseconds::max();

// A prompt: a line of text, the cursor in row 5.
ScreenBuffer Prompt() {
    ScreenBuffer screen;
    screen.At(3, 1).character = 'A';
    screen.cursorRow = 5;
    screen.cursorColumn = 10;
    screen.cursorVisible = true;
    return screen;
}

void Same(ScreenBuffer&) {}
// The position stays, so the row to clear is still row 5.
void HideCursor(ScreenBuffer& screen) {
    screen.cursorVisible = false;
}
void TypeInRow12(ScreenBuffer& screen) {
    screen.At(12, 40).character = 'X';
}
// Changes the attribute and no character: a difference in colour alone must redraw the row too.
void TypeInRow20(ScreenBuffer& screen) {
    screen.At(20, 1).attribute = 0x1F;
}
void MoveCursorDown(ScreenBuffer& screen) {
    screen.cursorRow = 6;
    screen.cursorColumn = 1;
}

struct Case {
    const char* what;
    void (*first)(ScreenBuffer&);  // the prompt as first drawn
    // Empty when nothing has been drawn yet, so that Due has no screen to compare with.
    std::optional<milliseconds> drawnAt;
    bool lost;                      // then the window lost what it showed
    void (*change)(ScreenBuffer&);  // the screen now
    nanoseconds now;
    // Rows and CursorCell set the row range; for the other parts it keeps its default of 1 to 25.
    Redraw due;
    nanoseconds next;  // the next redraw that matters once `due` is drawn
};

// clang-format off
const Case Cases[] = {
    {"the first screen whole, the cursor shown",
     Same, std::nullopt, false, Same, 0ms, {Part::Whole, true, 1, 25}, Redraw8},
    {"nothing changed within the blink's phase",
     Same, 0ms, false, Same, 266ms, {Part::Nothing, true, 1, 25}, Redraw8},
    {"the blink hides the cursor: its cell alone",
     Same, 0ms, false, Same, 267ms, {Part::CursorCell, false, 5, 5}, Redraw16},
    {"nothing in the hidden phase",
     Same, 300ms, false, Same, 500ms, {Part::Nothing, false, 1, 25}, Redraw16},
    {"a changed row alone",
     Same, 0ms, false, TypeInRow12, 100ms, {Part::Rows, true, 12, 12}, Redraw8},
    {"a moved cursor: its old and new rows",
     Same, 0ms, false, MoveCursorDown, 100ms, {Part::Rows, true, 5, 6}, Redraw8},
    {"a change and the blink: the rows between them",
     Same, 0ms, false, TypeInRow20, 300ms, {Part::Rows, false, 5, 20}, Redraw16},
    {"the cursor gone: its row, then no blink",
     Same, 0ms, false, HideCursor, 100ms, {Part::Rows, true, 5, 5}, Never},
    {"a hidden cursor does not blink",
     HideCursor, 0ms, false, Same, 300ms, {Part::Nothing, false, 1, 25}, Never},
    {"uncovered, the frame still right: sent again",
     Same, 0ms, true, Same, 100ms, {Part::Resend, true, 1, 25}, Redraw8},
    {"uncovered, the blink changed: drawn whole",
     Same, 0ms, true, Same, 300ms, {Part::Whole, false, 1, 25}, Redraw16},
    {"an hour on, the blink on the same beat",
     Same, 0ms, false, Same, 1h + 300ms, {Part::CursorCell, false, 5, 5}, 1h + Redraw16},
};
// clang-format on

TEST(CursorBlink, ShowsForEightRedrawsThenHidesForEight) {
    // Both edges of each phase: redraw / 8 is even while the cursor shows and odd while it is
    // hidden, as for 24 / 8 = 3.
    const struct {
        std::uint64_t redraw;
        bool shown;
    } cases[] = {{0, true},  {7, true},  {8, false}, {15, false},
                 {16, true}, {23, true}, {24, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CursorBlinkShown(c.redraw), c.shown) << c.redraw;
    }
}

TEST(RedrawSchedule, DrawsWhatChangedAndWakesForTheNextRedrawThatMatters) {
    // In the case an hour on, 3600 * 30 = 108'000 redraws make 13'500 phases, an even number, so
    // the blink stands where it stood at Start.
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        RedrawSchedule schedule(Start);
        ScreenBuffer screen = Prompt();
        c.first(screen);
        if (c.drawnAt) {
            // Due is asked at the time of the first drawing so that its blink phase is stored:
            // drawn at 300 ms the cursor is already hidden, and at 500 ms nothing is due.
            schedule.Drawn(screen, schedule.Due(Start + *c.drawnAt, screen));
        }
        // Comes after Drawn, which clears the loss.
        if (c.lost) {
            schedule.Lost();
        }
        c.change(screen);
        const Clock::time_point now = Start + c.now;

        const Redraw due = schedule.Due(now, screen);
        EXPECT_EQ(due.part, c.due.part);
        EXPECT_EQ(due.cursorBlinkShown, c.due.cursorBlinkShown);
        EXPECT_EQ(due.firstRow, c.due.firstRow);
        EXPECT_EQ(due.lastRow, c.due.lastRow);
        if (due.part != Part::Nothing) {
            EXPECT_TRUE(schedule.NextRedrawThatMatters(now, screen) == now)
                << "a redraw is due now";
        }

        // Reporting the redraw must settle everything at once: changed cells, cursor, blink phase
        // and a loss.
        schedule.Drawn(screen, due);
        EXPECT_EQ(schedule.Due(now, screen).part, Part::Nothing) << "drawn, nothing is left";
        const Clock::time_point next = schedule.NextRedrawThatMatters(now, screen);
        if (c.next == Never) {
            EXPECT_TRUE(next == Clock::time_point::max());
        } else {
            EXPECT_EQ((next - Start).count(), c.next.count());
        }
    }
}

TEST(RedrawSchedule, NextBeatIsTheNextThirtiethOfASecond) {
    const RedrawSchedule schedule(Start);
    // Start is itself beat 0, so the next one is beat 1, at 1/30 s rounded up.
    EXPECT_EQ((schedule.NextBeat(Start) - Start).count(), 33'333'334);
    // 100 ms is exactly beat 3; the answer must be beat 4, not the same moment again.
    EXPECT_EQ((schedule.NextBeat(Start + milliseconds(100)) - Start).count(), 133'333'334);
}

}  // namespace
}  // namespace korvelin
