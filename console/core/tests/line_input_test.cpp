/*
 * Runs scripted reads of LineInput on a real TextScreen and checks the returned value, the
 * characters left on the screen and the place of the cursor. The keys are queued before the call,
 * because a read takes them from the platform while it runs and returns at Enter. Platform, screen
 * and input live for a whole test, so a second read goes on below the first unless the screen is
 * cleared. Snapshots queued among the keys show the screen in mid-read.
 */
#include "korvelin/line_input.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "korvelin/text_screen.hpp"
#include "scripted_platform.hpp"

namespace korvelin {
namespace {

using namespace std::chrono_literals;
using test_support::RowText;
using test_support::ScriptedPlatform;
using test_support::WholeRow;

constexpr std::string_view Prompt = "*P ";

class LineInputTest : public ::testing::Test {
protected:
    // Types the keys and Enter at a number prompt in row 1.
    float TypeNumber(std::string_view keys) {
        platform.QueueKeys(keys);
        // Without this Enter the read would use up the script, and the platform would throw
        // ProgramEnded instead of letting the read return.
        platform.QueueKeys("\r");
        return input.ReadNumber(Prompt);
    }
    std::string TypeText(std::string_view keys) {
        platform.QueueKeys(keys);
        platform.QueueKeys("\r");
        return input.ReadText(Prompt);
    }
    std::string Row(int row) const { return RowText(screen.Buffer(), row); }
    void ExpectCursor(int row, int column) const {
        EXPECT_EQ(screen.Buffer().cursorRow, row);
        EXPECT_EQ(screen.Buffer().cursorColumn, column);
    }

    // Members are built in the order of declaration: screen is initialised with platform and input
    // with screen, so neither may move above what it takes.
    ScriptedPlatform platform;
    TextScreen screen{platform};
    LineInput input{screen};
};

TEST_F(LineInputTest, NumberKeysAreCheckedOneByOne) {
    struct KeyCase {
        std::string keys;
        std::string shown;
        float value;
    };
    // A refused key leaves no trace on the screen, and the keys after it are still taken: "1.E3"
    // loses its E and ends as 1.3. In "3.402824E38" the 8 would pass the largest single, so the
    // entry stays at 3.402824E3, which is 3402.824. An unfinished exponent such as "1E-" counts as
    // if it were absent.
    const KeyCase cases[] = {
        {"1a25", "125", 125},
        {"12,5", "125", 125},
        {" 1 ", "1", 1},
        {"+5", "5", 5},
        {"", "", 0},
        {"-", "-", 0},
        {".", ".", 0},
        {".5", ".5", 0.5f},
        {"5.", "5.", 5},
        {"05", "0", 0},
        {"1E3", "1E3", 1000},
        {"1e3", "1e3", 1000},
        {"1E", "1E", 1},
        {"1E-", "1E-", 1},
        {"1.E3", "1.3", 1.3f},
        {"0.0E1", "0.01", 0.01f},
        {"1E05", "1E0", 1},
        {"1D3", "13", 13},
        {"4.8E4", "4.8E4", 48000},
        {"&H10", "&H10", 16},
        {"&O17", "&O17", 15},
        {"&G", "&", 0},
        {"1234.56789", "1234.5678", 1234.5678f},
        {"123456789", "123456789", 123456792.0f},
        {"123456789.00", "123456789.0", 123456792.0f},
        {"3.402823E38", "3.402823E38", 3.402823E38f},
        {"3.402824E38", "3.402824E3", 3402.824f},
        {"1E38", "1E38", 1E38f},
        {"1E39", "1E3", 1000},
        {"1.401298E-45", "1.401298E-45", std::numeric_limits<float>::denorm_min()},
        {"1.401297E-45", "1.401297E-4", 0.0001401297f},
        {"1E-45", "1E-45", std::numeric_limits<float>::denorm_min()},
        {"1E-46", "1E-4", 0.0001f},
        {"\"375\"1", "\"375\"", 375},
        {"0." + std::string(44, '0'), "0." + std::string(43, '0'), 0},
        {"\x1b"
         "7",
         "7", 7},            // Esc is refused at a number prompt
        {"1\t2", "12", 12},  // Tab's blanks are refused too
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE("keys \"" + c.keys + "\"");
        screen.ClearScreen();
        EXPECT_EQ(TypeNumber(c.keys), c.value);
        EXPECT_EQ(Row(1), WholeRow(std::string(Prompt) + c.shown));
        ExpectCursor(2, 1);
    }
    EXPECT_TRUE(platform.Beeps().empty());  // refusals are silent
}

TEST_F(LineInputTest, TextKeysFollowTheFieldRules) {
    struct KeyCase {
        std::string keys;
        std::string shown;
        std::string value;
    };
    // The screen keeps the quotes of a quoted field, the value drops them. A Tab fills up to a
    // multiple of eight counted from the start of the entry, not of the row: after "ab" it adds 6
    // blanks, although the prompt has already moved the cursor to column 6.
    const KeyCase cases[] = {
        {" 1", " 1", " 1"},
        {"X", "X", "X"},
        {"x", "x", "x"},
        {"a,b", "ab", "ab"},
        {"\"a,b\"", "\"a,b\"", "a,b"},
        {"\"a,b\"c", "\"a,b\"", "a,b"},
        {"ab\"c", "ab\"c", "ab\"c"},
        {"\"", "\"", ""},
        {"", "", ""},
        {"\x1b", "\x1b", "\x1b"},  // Esc is a character of the text; its glyph shows
        {"ab\tc", "ab      c", "ab      c"},
        {"abcdefgh\t", "abcdefgh        ", "abcdefgh        "},
        {"a\n\v\f\x1c\x1d\x1e\x1f"
         "b",
         "ab", "ab"},  // control codes ignored
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE("keys \"" + c.keys + "\"");
        screen.ClearScreen();
        EXPECT_EQ(TypeText(c.keys), c.value);
        EXPECT_EQ(Row(1), WholeRow(std::string(Prompt) + c.shown));
        ExpectCursor(2, 1);
    }
}

TEST_F(LineInputTest, TwoByteKeysDoNothing) {
    platform.QueueKeys("12");
    platform.QueueExtendedKey(keys::Left);
    platform.QueueExtendedKey(keys::Delete);
    platform.QueueExtendedKey(keys::Up);
    platform.QueueExtendedKey(keys::FunctionKey(1));
    platform.QueueKeys("3\r");
    EXPECT_EQ(input.ReadText(Prompt), "123");
    EXPECT_EQ(Row(1), WholeRow("*P 123"));
}

TEST_F(LineInputTest, BackspaceTakesBackAndLeavesTheValueOfTheShorterEntry) {
    EXPECT_EQ(TypeNumber("1E3\b"), 1);
    EXPECT_EQ(Row(1), WholeRow("*P 1E"));
    EXPECT_EQ(TypeNumber("\b\b5"), 5);  // nothing to take back on an empty entry
    // The screen is not cleared between the reads, so the second prompt stands in row 2.
    EXPECT_EQ(Row(2), WholeRow("*P 5"));
    EXPECT_EQ(TypeText("ab\b\b\bc"), "c");
}

TEST_F(LineInputTest, Code7PausesWithoutChangingTheEntry) {
    EXPECT_EQ(TypeText("a\ab"), "ab");
    EXPECT_EQ(Row(1), WholeRow("*P ab"));
    // The pause is the line input's own doing, since TextScreen prints code 7 without waiting.
    EXPECT_EQ(platform.Pauses(), (std::vector{250ms}));
}

TEST_F(LineInputTest, Code7TakesAPendingWrapSoEnterEndsTheLineBelow) {
    // The prompt and 77 characters end in column 80 with the wrap pending;
    // the bell does the pending new line, and Enter then ends that row too.
    const std::string entry(77, 'a');
    EXPECT_EQ(TypeText(entry + "\a"), entry);
    EXPECT_EQ(Row(1), "*P " + entry);
    ExpectCursor(3, 1);
    EXPECT_EQ(platform.Pauses(), (std::vector{250ms}));
}

TEST_F(LineInputTest, EntryStopsAt255Characters) {
    // 3 + 255 characters from column 1 fill rows 1 to 3 and 18 cells of row 4.
    const std::string keys(300, 'a');
    // Of the 300 keys 255 are taken and 45 refused. The Backspace makes room for one more, so the
    // b becomes character 255 and stands in column 18 of row 4.
    std::string value = TypeText(keys + "\bb");
    EXPECT_EQ(value, std::string(254, 'a') + "b");
    EXPECT_EQ(Row(4), WholeRow(std::string(17, 'a') + "b"));
    value = TypeText(keys + "\t");
    EXPECT_EQ(value.size(), MaxEntryLength);
}

TEST_F(LineInputTest, TakeBackAcrossAWrapRestoresThePendingWrapAtColumn80) {
    // The prompt ends in column 78; "1" goes to column 79, "2" to column 80
    // with the wrap pending, the refused "a" would start row 2.
    const std::string prompt(78, '*');
    platform.QueueKeys("12a");
    // Queued behind the a, so it is taken when the read asks for its next key, after the refused
    // key has been undone.
    platform.QueueSnapshot();
    platform.QueueKeys("3\r");
    EXPECT_EQ(input.ReadNumber(prompt), 123);

    ASSERT_EQ(platform.Snapshots().size(), 1U);
    const ScreenBuffer& refused = platform.Snapshots()[0];
    EXPECT_EQ(RowText(refused, 1), prompt + "12");
    EXPECT_EQ(RowText(refused, 2), WholeRow(""));
    EXPECT_EQ(refused.cursorRow, 1);
    // The wrap must be pending again as well. Without it the 3 would overwrite the 2 in column 80
    // instead of starting row 2.
    EXPECT_EQ(refused.cursorColumn, 80);
    EXPECT_TRUE(refused.cursorVisible);

    EXPECT_EQ(Row(1), prompt + "12");
    EXPECT_EQ(Row(2), WholeRow("3"));
    ExpectCursor(3, 1);
    EXPECT_FALSE(screen.Buffer().cursorVisible);
}

TEST_F(LineInputTest, BackspaceAfterColumn80GoesBackToThePendingWrap) {
    // With 79 columns of prompt the 1 fills column 80 and the 2 starts row 2, so the Backspace has
    // to cross the wrap backwards.
    const std::string prompt(79, '*');
    platform.QueueKeys("12\b");
    platform.QueueSnapshot();
    platform.QueueKeys("3\r");
    EXPECT_EQ(input.ReadNumber(prompt), 13);

    const ScreenBuffer& afterBackspace = platform.Snapshots().at(0);
    EXPECT_EQ(RowText(afterBackspace, 1), prompt + "1");
    EXPECT_EQ(RowText(afterBackspace, 2), WholeRow(""));
    EXPECT_EQ(afterBackspace.cursorColumn, 80);
    EXPECT_EQ(afterBackspace.cursorRow, 1);

    // The next key goes to row 2, never over the character in column 80.
    EXPECT_EQ(Row(1), prompt + "1");
    EXPECT_EQ(Row(2), WholeRow("3"));
}

TEST_F(LineInputTest, EnterAtColumn80EndsTheLineOnce) {
    const std::string prompt(79, '*');
    // The 1 leaves a wrap pending in column 80, and Enter has to use it as its line end. Doing the
    // wrap and then a line end of its own would leave the cursor in row 3.
    platform.QueueKeys("1\r");
    EXPECT_EQ(input.ReadNumber(prompt), 1);
    EXPECT_EQ(Row(1), prompt + "1");
    ExpectCursor(2, 1);
    EXPECT_FALSE(screen.PendingWrap());
}

TEST_F(LineInputTest, TakeBackUndoesAScroll) {
    // The prompt starts in row 24; the entry scrolls the screen when it wraps.
    for (int row = 1; row <= 23; ++row) {
        screen.PrintText("row " + std::to_string(row));
        screen.EndLine();
    }
    const ScreenBuffer beforeRead = screen.Buffer();
    // The prompt and "12345" fill row 24 up to column 80. The 6 needs a new row and pushes "row 1"
    // off the top.
    const std::string prompt(75, '*');
    platform.QueueKeys("123456");
    platform.QueueSnapshot();
    platform.QueueKeys("\b");
    platform.QueueSnapshot();
    platform.QueueKeys("\r");
    EXPECT_EQ(input.ReadNumber(prompt), 12345);

    const ScreenBuffer& scrolled = platform.Snapshots().at(0);
    EXPECT_EQ(RowText(scrolled, 1), WholeRow("row 2"));
    EXPECT_EQ(RowText(scrolled, 23), prompt + "12345");
    EXPECT_EQ(RowText(scrolled, 24), WholeRow("6"));

    const ScreenBuffer& takenBack = platform.Snapshots().at(1);
    // This text had left the screen, so the scrolled rows alone cannot give it back: the read has
    // to restore it from something kept before the scroll.
    EXPECT_EQ(RowText(takenBack, 1), WholeRow("row 1"));
    EXPECT_EQ(RowText(takenBack, 24), prompt + "12345");
    EXPECT_EQ(takenBack.cursorRow, 24);
    EXPECT_EQ(takenBack.cursorColumn, 80);
    for (int row = 1; row <= 23; ++row) {
        EXPECT_EQ(RowText(takenBack, row), RowText(beforeRead, row));
    }
}

TEST_F(LineInputTest, CursorIsShownOnlyWhileTheReadWaits) {
    platform.QueueSnapshot();
    platform.QueueKeys("\r");
    (void)input.ReadText(Prompt);
    EXPECT_TRUE(platform.Snapshots().at(0).cursorVisible);
    EXPECT_FALSE(screen.Buffer().cursorVisible);
}

TEST_F(LineInputTest, TakesEachKeyAsItArrivesAndEndsTheProgramWhenTheWindowCloses) {
    // Idle time passes on the virtual clock, however many timeouts the read splits it into, so the
    // 5 s checked below are exact and the test does not sleep.
    platform.QueueIdle(3s);
    platform.QueueKeys("7");
    platform.QueueIdle(2s);
    platform.QueueExtendedKey(keys::Left);
    // No Enter follows: after the 8 the script is empty, and the next wait throws.
    platform.QueueKeys("8");
    try {
        (void)input.ReadNumber(Prompt);
        ADD_FAILURE() << "the read returned";
    } catch (const test_support::ProgramEnded& ended) {
        EXPECT_FALSE(ended.byExitProgram);
    }
    // Each key was shown the moment it came, and the read went on waiting
    // after the cursor key until the window was closed.
    EXPECT_EQ(platform.Now(), 5s);
    EXPECT_EQ(RowText(platform.LastScreen(), 1), WholeRow("*P 78"));
    EXPECT_TRUE(platform.LastScreen().cursorVisible);
}

TEST_F(LineInputTest, EachReadStartsFromAnEmptyDestination) {
    EXPECT_EQ(TypeNumber("42"), 42);
    // If the 42 were still in the destination, an empty entry would return 42 instead of 0.
    EXPECT_EQ(TypeNumber(""), 0);
    EXPECT_EQ(Row(2), WholeRow("*P"));
    EXPECT_EQ(TypeText("abc"), "abc");
    EXPECT_EQ(TypeText(""), "");
}

}  // namespace
}  // namespace korvelin
