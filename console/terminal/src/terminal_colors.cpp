#include "korvelin/terminal/terminal_colors.hpp"

#include <array>

namespace korvelin {

namespace {

// CGA's order is blue, green, red in bits 0-2; a terminal's (ANSI) order is
// red, green, blue.
constexpr std::array<short, 8> TerminalColorOfCga = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int Bright = 8;

}  // namespace

TerminalCellColors CellColors(std::uint8_t attribute, int terminalColors) {
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    TerminalCellColors colors;
    colors.foreground = TerminalColorOfCga[static_cast<std::size_t>(foreground & 7)];
    colors.background = TerminalColorOfCga[static_cast<std::size_t>(background)];
    if ((foreground & Bright) != 0) {
        if (terminalColors >= 16) {
            colors.foreground = static_cast<short>(colors.foreground + Bright);
        } else {
            colors.bold = true;
        }
    }
    return colors;
}

}  // namespace korvelin
