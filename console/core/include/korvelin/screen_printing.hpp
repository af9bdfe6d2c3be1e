// How printed text is placed on the 80 x 25 screen: wrap at column 80, the
// pending wrap of a line that ended exactly in column 80, new lines and the
// scroll of the print region (rows 1 to 24; row 25 is never printed on).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "korvelin/screen_buffer.hpp"

namespace korvelin {

inline constexpr int LastPrintRow = 24;
inline constexpr std::uint8_t BellCode = 7;

// Everything printing reads and changes. A plain value, so that line input
// can keep copies of it and print on a copy.
struct ScreenState {
    ScreenBuffer buffer;
    // Set when a print ended exactly in column 80: the cursor stays there and
    // the next non-empty print starts on the next row.
    bool pendingWrap = false;
    // Current colours as an attribute byte, taken by every character
    // written and every cell blanked.
    std::uint8_t attribute = 0x07;
};

// Attribute byte of a foreground (0 to 31; 16 to 31 blink) and a background
// (only its low 3 bits count).
[[nodiscard]] std::uint8_t AttributeOf(unsigned foreground, unsigned background);

// Blanks all 25 rows in the current colours; cursor to column 1 of row 1.
void ClearCells(ScreenState& state);

// Row + 1, column 1; past row 24 the print region scrolls up by one row and
// row 24 is blanked in the current colours.
void NewLine(ScreenState& state);

// Moves to the next row first when a text item of `length` characters would
// not fit on the rest of the row (unless a wrap is pending or the cursor is
// in column 1).
void MakeFit(ScreenState& state, std::size_t length);

// Writes the text byte by byte from the cursor, wrapping at column 80, then
// ends the line when asked. Code 7 writes no cell and does not move the
// cursor, but like any character it takes a pending wrap; the pause that
// goes with it is the caller's (line input's bell).
void PrintRaw(ScreenState& state, std::string_view text, bool endOfLine);

}  // namespace korvelin
