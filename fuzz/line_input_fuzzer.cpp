// Line input under random key streams, through the scripted platform: after
// every key the screen shows exactly the prompt and the last valid entry, as
// printing them on a copy of the screen from before the read would show
// them; the entry stays within 255 characters; the cursor stays in the print
// region; each read returns the value of its last valid entry.
//
// Input: a header (destinations of the reads, how much is printed before
// the first read, the prompt's length, two colour pairs), then the keys, one
// byte each. A 0 byte announces a two-byte code (cursor and function keys):
// the byte after it is its second byte, and "0 0" is the one-byte code 0.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fuzz_check.hpp"
#include "korvelin/entry_check.hpp"
#include "korvelin/line_input.hpp"
#include "korvelin/screen_printing.hpp"
#include "korvelin/text_screen.hpp"
#include "scripted_platform.hpp"

namespace {

using fuzzcheck::Require;
using fuzzcheck::Visible;
using korvelin::CheckEntry;
using korvelin::Destination;
using korvelin::Extended;
using korvelin::KeyPress;
using korvelin::Plain;
using korvelin::ScreenBuffer;
using korvelin::ScreenState;
namespace keys = korvelin::keys;

// What a read returns: ReadText's text or ReadNumber's single.
using ReadValue = std::variant<std::string, float>;

constexpr std::size_t HeaderSize = 6;
constexpr std::size_t MaxInput = 1500;
constexpr int MaxLeadIn = 2000;  // enough to scroll and to end anywhere on a row
constexpr int MaxPrompt = 100;   // longer than a row, so prompts wrap too

struct Script {
    std::uint8_t destinations = 0;  // bit (read number mod 8) set: a number read
    int leadIn = 0;
    std::string prompt;
    unsigned leadInColors = 0;
    unsigned readColors = 0;
    std::vector<KeyPress> keys;

    Destination DestinationOf(std::size_t read) const {
        return ((destinations >> (read % 8)) & 1U) != 0 ? Destination::Number : Destination::Text;
    }
};

Script Decode(const std::uint8_t* data, std::size_t size) {
    Script script;
    script.destinations = data[0];
    script.leadIn = (data[1] | (data[2] << 8)) % (MaxLeadIn + 1);
    const int promptLength = data[3] % (MaxPrompt + 1);
    for (int index = 0; index < promptLength; ++index) {
        script.prompt += static_cast<char>('A' + index % 26);
    }
    script.leadInColors = data[4];
    script.readColors = data[5];
    for (std::size_t index = HeaderSize; index < size; ++index) {
        if (data[index] != 0) {
            script.keys.push_back(Plain(data[index]));
        } else if (index + 1 < size) {
            ++index;
            script.keys.push_back(data[index] != 0 ? Extended(data[index]) : Plain(0));
        }
    }
    return script;
}

// The scripted platform, made to check the screen after every key: line
// input hands the screen to the wait for the next key, where it is checked
// before that key is taken.
class CheckingPlatform : public korvelin::test_support::ScriptedPlatform {
public:
    using Check = std::function<void(const ScreenBuffer&)>;
    explicit CheckingPlatform(Check check) : check_(std::move(check)) {}

    std::optional<KeyPress> WaitForKey(std::chrono::milliseconds timeout,
                                       const ScreenBuffer& screen) override {
        if (keyTaken_) {
            check_(screen);
        }
        std::optional<KeyPress> key = ScriptedPlatform::WaitForKey(timeout, screen);
        keyTaken_ = key.has_value();
        return key;
    }

private:
    Check check_;
    bool keyTaken_ = false;
};

// The line input's visible state worked out from the rules: the prompt and
// the last valid entry printed on the screen as it was when the read began.
class Model {
public:
    Model(const Script& script, const ScreenState& start) : script_(script) { StartRead(start); }

    void Press(const KeyPress& key) {
        if (key.extended) {
            return;  // cursor and function keys do nothing
        }
        switch (key.code) {
            case keys::Enter:
                break;  // EndRead, by the caller
            case keys::Backspace:
                if (!entry_.empty()) {
                    entry_.pop_back();
                    bellMovedCursor_ = false;
                }
                break;
            case keys::Tab:
                for (std::size_t blanks = 8 - entry_.size() % 8; blanks > 0; --blanks) {
                    Type(' ');
                }
                break;
            case keys::Bell:
                bellMovedCursor_ = true;
                break;
            case 10:
            case 11:
            case 12:
            case 28:
            case 29:
            case 30:
            case 31:
                break;
            default:
                Type(static_cast<char>(key.code));
        }
    }

    // The screen while the read waits for a key.
    ScreenState Expected() const {
        ScreenState state = saved_;
        korvelin::PrintRaw(state, entry_, false);
        // A bell printed while a wrap was pending does the pending new line,
        // as every print that is not empty does; the next typed key then
        // lands where it would have landed anyway.
        if (bellMovedCursor_ && state.pendingWrap) {
            state.pendingWrap = false;
            korvelin::NewLine(state);
        }
        state.buffer.cursorVisible = true;
        return state;
    }

    // Enter: the screen with the line ended and the cursor hidden again,
    // and the value the read returns. The next read starts.
    ScreenState EndRead(ReadValue& value) {
        ScreenState state = Expected();
        korvelin::PrintRaw(state, {}, true);
        state.buffer.cursorVisible = false;
        const korvelin::EntryCheck check = CheckEntry(entry_, destination_);
        Require(check.valid,
                [&] { return "the model's entry " + Visible(entry_) + " is not valid"; });
        if (const auto* text = std::get_if<std::string_view>(&check.value)) {
            value = std::string(*text);
        } else {
            value = std::get<float>(check.value);
        }
        ++read_;
        StartRead(state);
        return state;
    }

    const std::string& Entry() const { return entry_; }

private:
    void StartRead(const ScreenState& start) {
        saved_ = start;
        korvelin::PrintRaw(saved_, script_.prompt, false);
        destination_ = script_.DestinationOf(read_);
        entry_.clear();
        bellMovedCursor_ = false;
    }

    void Type(char character) {
        if (entry_.size() >= korvelin::MaxEntryLength) {
            return;  // a key beyond 255 characters is ignored
        }
        bellMovedCursor_ = false;  // the key is printed, kept or taken back
        if (CheckEntry(entry_ + character, destination_).valid) {
            entry_ += character;
        }
    }

    const Script& script_;
    std::size_t read_ = 0;
    Destination destination_ = Destination::Text;
    ScreenState saved_;
    std::string entry_;
    bool bellMovedCursor_ = false;
};

std::string RowsOf(const ScreenBuffer& screen) {
    std::string rows;
    for (int row = 1; row <= korvelin::ScreenRows; ++row) {
        rows += korvelin::test_support::RowText(screen, row) + "|\n";
    }
    return rows;
}

// One comparison of the whole cell array: comparing cell by cell would have
// libFuzzer trace each of the 2000 comparisons, slowing every run tenfold.
bool SameScreen(const ScreenBuffer& left, const ScreenBuffer& right) {
    static_assert(sizeof(korvelin::Cell) == 2, "cells without padding");
    return std::memcmp(left.cells.data(), right.cells.data(), sizeof left.cells) == 0 &&
           left.cursorColumn == right.cursorColumn && left.cursorRow == right.cursorRow &&
           left.cursorVisible == right.cursorVisible;
}

// `when` makes the text that says when the screen was looked at.
template <typename When>
void RequireSameScreen(const ScreenBuffer& shown, const ScreenBuffer& expected, const When& when) {
    if (SameScreen(shown, expected)) {
        return;
    }
    fuzzcheck::Fail(when() + ": the screen differs from the prompt and the last valid entry\n" +
                    "shown (cursor row " + std::to_string(shown.cursorRow) + ", column " +
                    std::to_string(shown.cursorColumn) + "):\n" + RowsOf(shown) +
                    "expected (cursor row " + std::to_string(expected.cursorRow) + ", column " +
                    std::to_string(expected.cursorColumn) + "):\n" + RowsOf(expected));
}

template <typename When>
void RequireCursorInPrintRegion(const ScreenBuffer& screen, const When& when) {
    Require(screen.cursorRow >= 1 && screen.cursorRow <= korvelin::LastPrintRow &&
                screen.cursorColumn >= 1 && screen.cursorColumn <= korvelin::ScreenColumns,
            [&] { return when() + ": cursor outside the print region"; });
}

bool IsEnter(const KeyPress& key) {
    return !key.extended && key.code == keys::Enter;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HeaderSize || size > MaxInput) {
        return -1;
    }
    const Script script = Decode(data, size);
    std::optional<Model> model;  // follows the keys once the lead-in is printed
    std::size_t keysChecked = 0;
    std::size_t readsEnded = 0;
    std::size_t entersChecked = 0;
    const auto describe = [&script](std::size_t index) {
        const KeyPress& key = script.keys[index];
        return "after key " + std::to_string(index) + " (code " + std::to_string(key.code) +
               (key.extended ? ", two-byte" : "") + ")";
    };

    CheckingPlatform platform([&](const ScreenBuffer& shown) {
        Require(keysChecked < script.keys.size(), "a check without a key");
        const std::size_t index = keysChecked++;
        const KeyPress& key = script.keys[index];
        if (IsEnter(key)) {
            ++entersChecked;
            Require(readsEnded == entersChecked,
                    [&] { return describe(index) + ": the read did not end"; });
        } else {
            model->Press(key);
        }
        Require(model->Entry().size() <= korvelin::MaxEntryLength, "entry too long");
        const auto when = [&] { return describe(index); };
        RequireSameScreen(shown, model->Expected().buffer, when);
        RequireCursorInPrintRegion(shown, when);
    });
    korvelin::TextScreen screen(platform);
    korvelin::LineInput input(screen);

    screen.SetColors(script.leadInColors & 0x1FU, script.leadInColors >> 5);
    std::string leadIn;
    for (int index = 0; index < script.leadIn; ++index) {
        leadIn += static_cast<char>('a' + index % 26);
    }
    screen.PrintRaw(leadIn, false);
    screen.SetColors(script.readColors & 0x1FU, script.readColors >> 5);
    model.emplace(script, screen.State());

    for (const KeyPress& key : script.keys) {
        if (key.extended) {
            platform.QueueExtendedKey(key.code);
        } else {
            platform.QueueKey(key.code);
        }
    }
    try {
        for (std::size_t read = 0;; ++read) {
            const ReadValue value = script.DestinationOf(read) == Destination::Number
                                        ? ReadValue(input.ReadNumber(script.prompt))
                                        : ReadValue(input.ReadText(script.prompt));
            // The key that ended the read is taken but not yet checked.
            Require(keysChecked < script.keys.size() && IsEnter(script.keys[keysChecked]),
                    "a read ended without Enter");
            const std::size_t enter = keysChecked;
            const auto when = [&] { return describe(enter) + ", the read ended"; };
            ReadValue expectedValue;
            const ScreenState ended = model->EndRead(expectedValue);
            RequireSameScreen(screen.Buffer(), ended.buffer, when);
            RequireCursorInPrintRegion(screen.Buffer(), when);
            Require(screen.Buffer().cursorColumn == 1,
                    [&] { return when() + ": not at the start of a row"; });
            Require(value == expectedValue, [&] { return when() + ": it returned another value"; });
            if (const auto* text = std::get_if<std::string>(&value)) {
                Require(text->size() <= korvelin::MaxEntryLength,
                        [&] { return when() + ": text too long"; });
            }
            ++readsEnded;
        }
    } catch (const korvelin::test_support::ProgramEnded& ended) {
        Require(!ended.byExitProgram, "line input ended the program");
    }
    Require(keysChecked == script.keys.size(), "not every key was checked");
    return 0;
}
