/*
 * Plays a queue of steps to the program under test. A wait for a key hands over the next key and
 * on its way takes snapshots and lets idle time pass. The clock moves only in WaitForKey and Wait,
 * by adding to a counter. An empty queue and ExitProgram both end the program by an exception that
 * unwinds to the test.
 */
#include "scripted_platform.hpp"

namespace korvelin::test_support {

void ScriptedPlatform::QueueKeys(std::string_view codes) {
    for (const char code : codes) {
        QueueKey(static_cast<std::uint8_t>(code));
    }
}

void ScriptedPlatform::QueueKey(std::uint8_t code) {
    keys_.push_back({ScriptStep::Kind::Key, Plain(code), {}});
}

void ScriptedPlatform::QueueTypedAhead(std::string_view codes) {
    for (const char code : codes) {
        keys_.push_back({ScriptStep::Kind::Key, Plain(static_cast<std::uint8_t>(code)), {}, true});
    }
}

void ScriptedPlatform::QueueExtendedKey(std::uint8_t code) {
    keys_.push_back({ScriptStep::Kind::Key, Extended(code), {}});
}

void ScriptedPlatform::QueueSnapshot() {
    keys_.push_back({ScriptStep::Kind::Snapshot, KeyPress{}, {}});
}

void ScriptedPlatform::QueueIdle(std::chrono::milliseconds duration) {
    keys_.push_back({ScriptStep::Kind::Idle, KeyPress{}, duration});
}

std::optional<KeyPress> ScriptedPlatform::WaitForKey(std::chrono::milliseconds timeout,
                                                     const ScreenBuffer& screen) {
    // Stored before the queue is looked at, so the last screen can still be read after the throw
    // below.
    lastScreen_ = screen;
    for (;;) {
        if (keys_.empty()) {
            throw ProgramEnded{false};  // the window was closed
        }
        ScriptStep& step = keys_.front();
        switch (step.kind) {
            case ScriptStep::Kind::Key: {
                const KeyPress key = step.key;
                keys_.pop_front();
                return key;
            }
            case ScriptStep::Kind::Snapshot:
                snapshots_.push_back(screen);
                keys_.pop_front();
                break;
            case ScriptStep::Kind::Idle:
                // Idle time longer than the timeout is used up in parts: 3 s at a timeout of 500
                // ms gives five empty returns, and the sixth call passes the last 500 ms and
                // delivers the key behind it. Equal times count as arrival.
                if (step.idle > timeout) {
                    step.idle -= timeout;
                    now_ += timeout;
                    return std::nullopt;
                }
                now_ += step.idle;
                timeout -= step.idle;
                keys_.pop_front();
                break;
        }
    }
}

bool ScriptedPlatform::KeyReady() {
    // Only the front step counts, so a snapshot or idle time queued earlier hides typed-ahead keys
    // until a wait has consumed it.
    return !keys_.empty() && keys_.front().kind == ScriptStep::Kind::Key &&
           keys_.front().typedAhead;
}

void ScriptedPlatform::Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) {
    lastScreen_ = screen;
    pauses_.push_back(duration);
    now_ += duration;
}

void ScriptedPlatform::StartBeep() {
    beeps_.push_back(now_);
}

void ScriptedPlatform::ExitProgram() {
    throw ProgramEnded{true};
}

std::string RowText(const ScreenBuffer& screen, int row) {
    std::string text;
    for (int column = 1; column <= ScreenColumns; ++column) {
        text += static_cast<char>(screen.At(row, column).character);
    }
    return text;
}

std::string WholeRow(std::string_view text) {
    std::string row(text);
    row.resize(ScreenColumns, ' ');
    return row;
}

}  // namespace korvelin::test_support
