#include "korvelin/terminal/terminal_colors.hpp"

#include <curses.h>
#include <gtest/gtest.h>

namespace korvelin {
namespace {

TEST(TerminalColors, CgaColorsAsTheTerminalsColorNumbers) {
    struct Case {
        std::uint8_t attribute;
        TerminalCellColors sixteen;
        TerminalCellColors eight;
    };
    const Case cases[] = {
        // bright white on blue: the program's screen
        {0x1F, {15, COLOR_BLUE, false}, {COLOR_WHITE, COLOR_BLUE, true}},
        // light grey on black: the colours at start
        {0x07, {COLOR_WHITE, COLOR_BLACK, false}, {COLOR_WHITE, COLOR_BLACK, false}},
        {0x00, {COLOR_BLACK, COLOR_BLACK, false}, {COLOR_BLACK, COLOR_BLACK, false}},
        // CGA's brown (6) is the terminal's yellow; its red (4) the red
        {0x46, {COLOR_YELLOW, COLOR_RED, false}, {COLOR_YELLOW, COLOR_RED, false}},
        {0x23, {COLOR_CYAN, COLOR_GREEN, false}, {COLOR_CYAN, COLOR_GREEN, false}},
        {0x5C, {8 + COLOR_RED, COLOR_MAGENTA, false}, {COLOR_RED, COLOR_MAGENTA, true}},
        {0x08, {8 + COLOR_BLACK, COLOR_BLACK, false}, {COLOR_BLACK, COLOR_BLACK, true}},
        // the blink bit is not shown
        {0x9F, {15, COLOR_BLUE, false}, {COLOR_WHITE, COLOR_BLUE, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellColors(c.attribute, 16), c.sixteen) << int{c.attribute};
        EXPECT_EQ(CellColors(c.attribute, 256), c.sixteen) << int{c.attribute};
        EXPECT_EQ(CellColors(c.attribute, 8), c.eight) << int{c.attribute};
    }
}

}  // namespace
}  // namespace korvelin
