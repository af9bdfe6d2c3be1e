// Reads one reply from the keyboard: prints the prompt, echoes each accepted
// key, checks the whole entry after every key and takes back at once a key
// that would make it unfit for its destination, so Enter always ends the
// read with a valid entry. It tells the platform what a screen reader is
// to hear: the new lines at each prompt, and the entry as it is typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "korvelin/entry_check.hpp"
#include "korvelin/screen_printing.hpp"
#include "korvelin/text_screen.hpp"

namespace korvelin {

inline constexpr std::size_t MaxEntryLength = 255;

inline namespace suspendable_in_a_wait {  // see text_screen.hpp

class LineInput {
public:
    // The screen copies that a take-back needs and the room for the longest
    // entry are made here, once: reading keys allocates nothing, so no key
    // can fail for lack of memory. Only ReadText's reply is a new string.
    explicit LineInput(TextScreen& screen);

    LineInput(const LineInput&) = delete;
    LineInput& operator=(const LineInput&) = delete;

    // Both print the prompt as it is (no make fit, nothing added) and return
    // after Enter with the cursor in column 1 of the next row. When the
    // window is closed during the read, the program ends instead.
    [[nodiscard]] std::string ReadText(std::string_view prompt);
    [[nodiscard]] float ReadNumber(std::string_view prompt);

private:
    // Leaves the value of the entry as last checked in value_.
    void Read(std::string_view prompt, Destination destination);
    std::uint8_t WaitForKey();
    // Drops the entry's last character and shows the entry again as if that
    // character had never been typed, wherever wraps and scrolls had put it.
    void TakeBack();
    void CheckEntryAfterChange();

    TextScreen& screen_;
    ScreenState saved_;  // the screen just after the prompt
    ScreenState work_;   // where a shortened entry is printed again
    std::string entry_;  // reserved for MaxEntryLength characters: never grows
    Destination destination_ = Destination::Text;
    FieldValue value_;       // a text value views entry_
    int pendingBlanks_ = 0;  // blanks a Tab has still to add
};

}  // namespace suspendable_in_a_wait
}  // namespace korvelin
