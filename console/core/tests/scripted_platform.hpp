// A Platform for tests: key presses queued up front (any number), a virtual
// clock that waits without sleeping, and a record of beeps and pauses. A
// queued key arrives when the program waits for one, after the idle times
// queued before it; one queued as typed ahead is already there when the
// program looks (KeyReady). When the program waits for a key and none is left, the
// window is closed: the program ends by throwing ProgramEnded, so a test can
// run a whole dialogue and then look at the last screen shown.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvelin/platform.hpp"
#include "korvelin/screen_buffer.hpp"

namespace korvelin::test_support {

struct ProgramEnded {
    // True when the program itself called ExitProgram; false when it ended
    // because the scripted keys ran out (the window was closed).
    bool byExitProgram = false;
};

class ScriptedPlatform : public Platform {
public:
    // Each byte one key press with that one-byte code.
    void QueueKeys(std::string_view codes);
    void QueueKey(std::uint8_t code);
    // Keys typed ahead (or pasted): there before the program waits for them.
    void QueueTypedAhead(std::string_view codes);
    // A key with a two-byte code (cursor keys, Delete, function keys).
    void QueueExtendedKey(std::uint8_t code);
    // At this point of the script the program waits for a key, and the
    // screen it shows meanwhile is kept in Snapshots().
    void QueueSnapshot();
    // At this point of the script no key arrives for `duration`.
    void QueueIdle(std::chrono::milliseconds duration);

    std::optional<KeyPress> WaitForKey(std::chrono::milliseconds timeout,
                                       const ScreenBuffer& screen) override;
    bool KeyReady() override;
    void Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) override;
    void StartBeep() override;
    [[noreturn]] void ExitProgram() override;

    std::chrono::milliseconds Now() const { return now_; }
    // Virtual time at which each beep started.
    const std::vector<std::chrono::milliseconds>& Beeps() const { return beeps_; }
    // Every wait other than those for a key.
    const std::vector<std::chrono::milliseconds>& Pauses() const { return pauses_; }
    // The screen as it was handed to the latest wait (for a key or not).
    const ScreenBuffer& LastScreen() const { return lastScreen_; }
    const std::vector<ScreenBuffer>& Snapshots() const { return snapshots_; }

private:
    struct ScriptStep {
        enum class Kind { Key, Snapshot, Idle } kind = Kind::Key;
        KeyPress key;
        std::chrono::milliseconds idle{0};
        bool typedAhead = false;
    };
    std::deque<ScriptStep> keys_;
    std::chrono::milliseconds now_{0};
    std::vector<std::chrono::milliseconds> beeps_;
    std::vector<std::chrono::milliseconds> pauses_;
    ScreenBuffer lastScreen_;
    std::vector<ScreenBuffer> snapshots_;
};

// The 80 characters of a screen row (1 to 25), as text.
std::string RowText(const ScreenBuffer& screen, int row);
// A text padded with blanks to a whole row of 80 characters.
std::string WholeRow(std::string_view text);

}  // namespace korvelin::test_support
