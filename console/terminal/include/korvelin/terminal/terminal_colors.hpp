// The colours of a screen cell in a terminal: the CGA colours of its
// attribute as the terminal's colour numbers.
#pragma once

#include <cstdint>

namespace korvelin {

struct TerminalCellColors {
    short foreground = 0;  // a terminal colour number (0-15)
    short background = 0;  // 0-7
    bool bold = false;     // stands in for the bright half of the colours

    friend bool operator==(const TerminalCellColors&, const TerminalCellColors&) = default;
};

// A terminal with 16 colours or more shows the bright colours 8-15 as its
// own colours 8-15; one with 8 shows them as the dark colour in bold, which
// such terminals draw bright. Blink (bit 7) is not shown.
TerminalCellColors CellColors(std::uint8_t attribute, int terminalColors);

}  // namespace korvelin
