// The console program in a browser page, behind the same seam as the window
// and the terminal: the frame renderer's pixels go to the page's canvas,
// keys come from the page's keyboard events into the type-ahead buffer, a
// wait suspends the program (Asyncify) until a key, the cursor's blink or
// the end of the wait wakes it, the beep plays through Web Audio, what a
// screen reader is to hear goes to the page's live region and input, and the
// end of the program tells the page.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvelin/key_queue.hpp"
#include "korvelin/platform.hpp"
#include "korvelin/shared/redraw_schedule.hpp"

namespace korvelin {

class WebPlatform final : public Platform {
public:
    WebPlatform();

    std::optional<KeyPress> WaitForKey(std::chrono::milliseconds timeout,
                                       const ScreenBuffer& screen) override;
    bool KeyReady() override;
    void Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) override;
    void StartBeep() override;
    void AnnounceLines(std::span<const std::string_view> lines) override;
    void AnnounceEntry(std::string_view entry) override;
    [[noreturn]] void ExitProgram() override;

private:
    // Gives the page the entry, when it has changed since the page had it.
    void TellEntry();
    // Draws what changed since the last frame (the screen's rows, or the
    // cursor's blink), and tells the page the entry.
    void Show(const ScreenBuffer& screen);
    // Moves what the page received into the key queue, oldest first.
    void TakePageInput();
    // Suspends until the page has input, or until `deadline` or the next
    // redraw that matters for `screen`, whichever comes first.
    void Sleep(std::chrono::steady_clock::time_point deadline, const ScreenBuffer& screen);

    KeyQueue keys_;
    std::vector<std::uint32_t> pixels_;  // the frame, as the canvas's bytes R, G, B, A
    // What the canvas shows; the cursor's blink counts from the start.
    RedrawSchedule redraws_{std::chrono::steady_clock::now()};
    // The beep's samples at the page's sound rate, made at the first beep.
    std::vector<float> beepLevels_;
    int beepRate_ = 0;
    std::string entry_;      // the entry as last announced, UTF-8
    std::string toldEntry_;  // the entry as the page has it
};

}  // namespace korvelin
