#include "korvelin/line_input.hpp"

#include <chrono>

#include "korvelin/key_codes.hpp"

namespace korvelin {
namespace {

constexpr int TabWidth = 8;
constexpr std::chrono::milliseconds BellPause{250};

// What each pending blank of a Tab types.
constexpr std::uint8_t Blank = ' ';

bool IsIgnoredControlCode(std::uint8_t code) {
    return code == 10 || code == 11 || code == 12 || (code >= 28 && code <= 31);
}

FieldValue EmptyValue(Destination destination) {
    if (destination == Destination::Text) {
        return std::string_view();
    }
    return 0.0f;
}

}  // namespace

inline namespace suspendable_in_a_wait {

LineInput::LineInput(TextScreen& screen) : screen_(screen) {
    entry_.reserve(MaxEntryLength);
}

std::string LineInput::ReadText(std::string_view prompt) {
    Read(prompt, Destination::Text);
    return std::string(std::get<std::string_view>(value_));
}

float LineInput::ReadNumber(std::string_view prompt) {
    Read(prompt, Destination::Number);
    return std::get<float>(value_);
}

void LineInput::Read(std::string_view prompt, Destination destination) {
    screen_.PrintRaw(prompt, false);
    screen_.NoteNewLines();
    Platform& platform = screen_.GetPlatform();
    destination_ = destination;
    value_ = EmptyValue(destination);
    saved_ = screen_.State();
    const bool cursorWasVisible = screen_.Buffer().cursorVisible;
    screen_.SetCursorVisible(true);
    entry_.clear();
    pendingBlanks_ = 0;

    for (;;) {
        const std::uint8_t code = WaitForKey();
        if (code == keys::Enter) {
            break;
        }
        if (code == keys::Backspace) {
            TakeBack();
            platform.AnnounceEntry(entry_);
        } else if (code == keys::Tab) {
            pendingBlanks_ = TabWidth - static_cast<int>(entry_.size() % TabWidth);
        } else if (code == keys::Bell) {
            // Printed like any key, so that it takes a pending wrap, though it
            // writes no cell; then the bell's pause, the screen still shown.
            screen_.PrintRaw("\a", false);
            platform.Wait(BellPause, screen_.Buffer());
        } else if (IsIgnoredControlCode(code)) {
            continue;
        } else if (entry_.size() < MaxEntryLength) {
            const char character = static_cast<char>(code);
            entry_ += character;
            screen_.PrintRaw(std::string_view(&character, 1), false);
            CheckEntryAfterChange();
            platform.AnnounceEntry(entry_);
        }
    }

    screen_.EndLine();
    screen_.SetCursorVisible(cursorWasVisible);
    platform.AnnounceEntry({});
}

std::uint8_t LineInput::WaitForKey() {
    if (pendingBlanks_ > 0) {
        --pendingBlanks_;
        return Blank;
    }
    Platform& platform = screen_.GetPlatform();
    for (;;) {
        // The screen reader hears a prompt's lines when the read waits on
        // it; prompts that keys typed ahead or a paste answer at once pass
        // theirs on to the next one that waits.
        if (!platform.KeyReady()) {
            screen_.TellNotedLines();
        }
        const auto key = platform.WaitForKey(NoTimeout, screen_.Buffer());
        if (key && !key->extended) {
            return key->code;
        }
        // cursor and function keys do nothing
    }
}

void LineInput::CheckEntryAfterChange() {
    const EntryCheck check = CheckEntry(entry_, destination_);
    if (check.valid) {
        value_ = check.value;
    } else {
        TakeBack();
    }
}

void LineInput::TakeBack() {
    if (entry_.empty()) {
        return;
    }
    entry_.pop_back();
    work_ = saved_;
    PrintRaw(work_, entry_, false);
    screen_.ShowCopy(work_);
    CheckEntryAfterChange();
}

}  // namespace suspendable_in_a_wait
}  // namespace korvelin
