/*
 * Runs both waits as one loop over the derived class's Turn and SleepUntilInput; they differ only
 * in whether a queued key ends the loop early.
 */
#include "korvelin/shared/event_loop_platform.hpp"

#include <algorithm>

namespace korvelin {

std::optional<KeyPress> EventLoopPlatform::WaitForKey(std::chrono::milliseconds timeout,
                                                      const ScreenBuffer& screen) {
    WaitUntil(DeadlineAfter(timeout), screen, true);
    return keys_.Pop();
}

void EventLoopPlatform::Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) {
    WaitUntil(DeadlineAfter(duration), screen, false);
}

void EventLoopPlatform::WaitUntil(Clock::time_point deadline, const ScreenBuffer& screen,
                                  bool untilKey) {
    for (;;) {
        const Clock::time_point nextTurn = Turn(screen);
        // Tested after the turn, so even a zero wait takes pending input and shows the screen
        // once.
        if ((untilKey && !keys_.Empty()) || Clock::now() >= deadline) {
            return;
        }
        SleepUntilInput(std::min(deadline, nextTurn));
    }
}

}  // namespace korvelin
