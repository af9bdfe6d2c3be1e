#include "scripted_platform.hpp"

namespace korvelin::testing {

namespace {
constexpr std::chrono::milliseconds KeyPoll{10};
}

void ScriptedPlatform::QueueKeys(std::string_view codes) {
    for (const char code : codes) {
        QueueKey(static_cast<std::uint8_t>(code));
    }
}

void ScriptedPlatform::QueueKey(std::uint8_t code) {
    keys_.push_back({KeyPress{code, false}});
}

void ScriptedPlatform::QueueExtendedKey(std::uint8_t code) {
    keys_.push_back({KeyPress{code, true}});
}

void ScriptedPlatform::QueueSnapshot() {
    keys_.push_back({KeyPress{}, true});
}

std::optional<KeyPress> ScriptedPlatform::TakeKey() {
    if (keys_.empty()) {
        pollFoundNothing_ = true;
        return std::nullopt;
    }
    const ScriptStep step = keys_.front();
    keys_.pop_front();
    if (step.snapshot) {
        snapshotDue_ = true;
        return std::nullopt;
    }
    return step.key;
}

void ScriptedPlatform::Wait(std::chrono::milliseconds duration, const ScreenBuffer& screen) {
    lastScreen_ = screen;
    if (snapshotDue_) {
        snapshots_.push_back(screen);
        snapshotDue_ = false;
    }
    if (pollFoundNothing_ && keys_.empty()) {
        throw ProgramEnded{false};
    }
    if (duration != KeyPoll) {
        pauses_.push_back(duration);
    }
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

}  // namespace korvelin::testing
