/*
 * Prints through a TextScreen and checks the cells, the cursor and the pending wrap, the state in
 * which column 80 is filled but the new line has not been made yet. Most tests first bring the
 * cursor to a chosen column and then print an item that just fits or just does not. The scripted
 * platform serves the tests of sound, pauses and program end, where its virtual clock and its
 * records are read.
 */
#include "korvelin/text_screen.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "scripted_platform.hpp"

namespace korvelin {
namespace {

using namespace std::chrono_literals;
using test_support::RowText;
using test_support::ScriptedPlatform;
using test_support::WholeRow;

// Background 1 in the high four bits and foreground 15 in the low four, as SetColors(15, 1) gives.
constexpr std::uint8_t WhiteOnBlue = 0x1F;

class TextScreenTest : public ::testing::Test {
protected:
    // Puts the cursor in `column` of row 1 by printing letters up to it.
    void MoveToColumn(int column) {
        // Prints one character fewer than the column, so it counts on the cursor being in column
        // 1: for column 60 it prints 59 dots. The tests find these dots again in their expected
        // rows.
        screen.PrintRaw(std::string(static_cast<std::size_t>(column - 1), '.'), false);
    }
    int Column() const { return screen.Buffer().cursorColumn; }
    int Row() const { return screen.Buffer().cursorRow; }

    ScriptedPlatform platform;
    TextScreen screen{platform};
};

TEST_F(TextScreenTest, TextItemMovesToTheNextRowOnlyWhenItWouldPassColumn80) {
    const std::string item(30, 'A');

    MoveToColumn(60);
    // From column 60 the 30 letters would end in column 89, so the item moves as a whole and the
    // rest of row 1 stays blank.
    screen.PrintText(item);
    EXPECT_EQ(RowText(screen.Buffer(), 1), WholeRow(std::string(59, '.')));
    EXPECT_EQ(RowText(screen.Buffer(), 2), WholeRow(item));
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Column(), 31);

    screen.ClearScreen();
    MoveToColumn(51);
    // From column 51 the last letter falls exactly in column 80, so the item stays. The cursor
    // rests there with the wrap pending.
    screen.PrintText(item);
    EXPECT_EQ(RowText(screen.Buffer(), 1), std::string(50, '.') + item);
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Column(), 80);
    EXPECT_TRUE(screen.PendingWrap());

    screen.EndLine();
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Column(), 1);
    EXPECT_FALSE(screen.PendingWrap());
}

TEST_F(TextScreenTest, NumberItemMovesWholeWithItsTrailingBlank) {
    // " 5000 " is six characters: from column 75 it ends in column 80.
    MoveToColumn(75);
    screen.PrintNumber(5000);
    EXPECT_EQ(RowText(screen.Buffer(), 1), std::string(74, '.') + " 5000 ");
    EXPECT_TRUE(screen.PendingWrap());

    screen.ClearScreen();
    MoveToColumn(76);
    // One column further right the trailing blank alone would fall in column 81, and that is
    // enough to move the item.
    screen.PrintNumber(5000);
    EXPECT_EQ(RowText(screen.Buffer(), 1), WholeRow(std::string(75, '.')));
    EXPECT_EQ(RowText(screen.Buffer(), 2), WholeRow(" 5000 "));
}

TEST_F(TextScreenTest, LongTextWrapsByCharacterFromColumn1) {
    std::string text;
    // 238 characters are two full rows and 78 more, which leaves the cursor in column 79 of row 3.
    // A text longer than a row fits nowhere whole, so it is split.
    for (int index = 0; index < 238; ++index) {
        text += static_cast<char>('a' + index % 26);
    }
    screen.PrintText(text);
    EXPECT_EQ(RowText(screen.Buffer(), 1), text.substr(0, 80));
    EXPECT_EQ(RowText(screen.Buffer(), 2), text.substr(80, 80));
    EXPECT_EQ(RowText(screen.Buffer(), 3), WholeRow(text.substr(160)));
    EXPECT_EQ(Row(), 3);
    EXPECT_EQ(Column(), 79);
}

TEST_F(TextScreenTest, LineOfExactly80CharactersBreaksOnce) {
    const std::string line(80, 'x');

    screen.PrintRaw(line, true);
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Column(), 1);

    // Without end of line the wrap waits; EndLine then breaks once.
    screen.PrintText(line);
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Column(), 80);
    EXPECT_TRUE(screen.PendingWrap());
    screen.EndLine();
    EXPECT_EQ(Row(), 3);
    EXPECT_EQ(Column(), 1);

    // A pending wrap is taken by the next non-empty print.
    screen.PrintText(line);
    screen.PrintText("next");
    EXPECT_EQ(RowText(screen.Buffer(), 4), WholeRow("next"));
    EXPECT_EQ(Column(), 5);
}

TEST_F(TextScreenTest, PrintingPastRow24ScrollsRows1To24Only) {
    screen.SetColors(15, 1);
    for (int row = 1; row <= 24; ++row) {
        screen.PrintText("line " + std::to_string(row));
        screen.EndLine();
    }
    EXPECT_EQ(Row(), 24);
    EXPECT_EQ(RowText(screen.Buffer(), 1), WholeRow("line 2"));
    EXPECT_EQ(RowText(screen.Buffer(), 23), WholeRow("line 24"));
    for (int column = 1; column <= ScreenColumns; ++column) {
        EXPECT_EQ(screen.Buffer().At(24, column), (Cell{' ', WhiteOnBlue}));
        // Row 25 keeps the colours it was cleared with.
        EXPECT_EQ(screen.Buffer().At(25, column), (Cell{' ', 0x07}));
    }
    EXPECT_EQ(screen.Buffer().At(1, 1).attribute, WhiteOnBlue);

    screen.PrintText("line 25");
    EXPECT_EQ(RowText(screen.Buffer(), 24), WholeRow("line 25"));
    EXPECT_EQ(RowText(screen.Buffer(), 25), WholeRow(""));
}

TEST_F(TextScreenTest, ClearScreenTakesTheCurrentColoursAndSetColorsAloneChangesNoCell) {
    screen.PrintText("text");
    const ScreenBuffer before = screen.Buffer();
    screen.SetColors(15, 1);
    EXPECT_EQ(screen.Buffer(), before);

    screen.ClearScreen();
    for (const Cell& cell : screen.Buffer().cells) {
        EXPECT_EQ(cell, (Cell{' ', WhiteOnBlue}));
    }
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Column(), 1);

    screen.PrintText("A");
    EXPECT_EQ(screen.Buffer().At(1, 1), (Cell{'A', WhiteOnBlue}));
}

TEST_F(TextScreenTest, SetColorsKeepsThreeBackgroundBitsAndBlinkFromForeground16) {
    screen.SetColors(14, 9);
    screen.PrintText("a");
    screen.SetColors(17, 0);
    screen.PrintText("b");
    // Background 9 keeps its low three bits, 1, which with foreground 14 gives 0x1E. Foreground 17
    // is 16 + 1: the 16 becomes the blink bit 0x80 and the 1 stays as the colour, so 0x81.
    EXPECT_EQ(screen.Buffer().At(1, 1).attribute, 0x1E);
    EXPECT_EQ(screen.Buffer().At(1, 2).attribute, 0x81);
}

TEST_F(TextScreenTest, Code7WritesNoCellAndLeavesThePauseToTheCaller) {
    screen.PrintRaw("a\ab", false);
    EXPECT_EQ(RowText(screen.Buffer(), 1), WholeRow("ab"));
    EXPECT_EQ(Column(), 3);
    EXPECT_TRUE(platform.Pauses().empty());

    // At a pending wrap it still counts as a non-empty print.
    screen.ClearScreen();
    screen.PrintRaw(std::string(80, 'x'), false);
    screen.PrintRaw("\a", false);
    // The bell makes the waiting new line but fills no cell, so the cursor stops in column 1 of
    // row 2.
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Column(), 1);
    EXPECT_FALSE(screen.PendingWrap());
}

TEST_F(TextScreenTest, PrintFormattedEndsTheLineWithoutMakeFit) {
    MoveToColumn(78);
    // The field gives " 2.000", six characters with three columns left. It is split after the
    // point, where PrintNumber would have moved its item whole, and the line end then leads from
    // row 2 to row 3.
    screen.PrintFormatted("##.###", 2);
    EXPECT_EQ(RowText(screen.Buffer(), 1), std::string(77, '.') + " 2.");
    EXPECT_EQ(RowText(screen.Buffer(), 2), WholeRow("000"));
    EXPECT_EQ(Row(), 3);
    EXPECT_EQ(Column(), 1);
}

TEST_F(TextScreenTest, SoundBeepStartsTheToneAndReturnsAfterAQuarterSecond) {
    screen.SoundBeep();
    EXPECT_EQ(platform.Beeps(), (std::vector{0ms}));
    // The tone is recorded at 0 ms and the clock stands at 250 ms, so the quarter second is waited
    // after the start of the tone, not before it.
    EXPECT_EQ(platform.Now(), 250ms);
}

TEST_F(TextScreenTest, ExitProgramEndsThroughThePlatform) {
    try {
        screen.ExitProgram();
    } catch (const test_support::ProgramEnded& ended) {
        EXPECT_TRUE(ended.byExitProgram);
        return;
    }
    ADD_FAILURE() << "ExitProgram returned";
}

}  // namespace
}  // namespace korvelin
