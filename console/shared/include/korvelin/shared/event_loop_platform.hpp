// What the window and the terminal have in common: they run on the
// program's own thread and sleep on their input between turns. A wait for a
// key or a pause is a loop of turns, each taking what came in and showing
// the screen, then sleeping until input may have come, the next moment the
// screen must change, or the wait's end. Every key goes through one key
// queue.
#pragma once

#include <chrono>
#include <optional>

#include "korvelin/key_queue.hpp"
#include "korvelin/platform.hpp"
#include "korvelin/screen_buffer.hpp"

namespace korvelin {

class EventLoopPlatform : public Platform {
public:
    std::optional<KeyPress> WaitForKey(std::chrono::milliseconds timeout,
                                       const ScreenBuffer& screen) final;
    bool KeyReady() final { return !keys_.Empty(); }
    void Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) final;

protected:
    using Clock = std::chrono::steady_clock;

    // One turn: takes the input that came (its keys into Keys()), ends the
    // program when that was asked, and shows `screen`. Returns when the next
    // turn is due even if no input comes: Clock::time_point::max() for
    // never, a time already past for at once.
    virtual Clock::time_point Turn(const ScreenBuffer& screen) = 0;
    // Sleeps until input may have come or `wake` has passed.
    virtual void SleepUntilInput(Clock::time_point wake) = 0;

    KeyQueue& Keys() { return keys_; }

private:
    // Turns until `deadline`, or until a key is there when `untilKey`.
    void WaitUntil(Clock::time_point deadline, const ScreenBuffer& screen, bool untilKey);

    KeyQueue keys_;
};

}  // namespace korvelin
