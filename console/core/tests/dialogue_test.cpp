/*
 * Types scripted keys into whole runs of the dialogue and compares the screen each run leaves, row
 * by row, with expected texts. A Session plays its keys in its constructor and stops when the
 * program exits or the keys run out, so a test reaches a state by typing everything from the
 * start: Enter for the introduction, the Gm, then menu replies. Results holds the expected figures
 * as text, and ExpectRows places its lines at fixed rows, counted from 1.
 */
#include "korvelin/dialogue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_session.hpp"
#include "dialogue_texts.hpp"

namespace korvelin {
namespace {

using test_support::Join;
using test_support::Menu;
using test_support::WholeRow;

// The prompts keep their trailing blanks because the typed reply follows directly: GmPrompt +
// "5000" is the row after that entry.
const std::string GmPrompt = "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)  ";
const std::string ContinuePrompt = "*PRESS <RET> TO CONTINUE OR ENTER <X> TO EXIT TO WINDOWS  ";
const std::string MenuPrompt = "*ENTER <1-4> FROM ABOVE  ";
const std::string XSelectPrompt = "*ENTER NEW X SELECT SETTING (0.5/1/2/3/4/5/6/7/8) ";
const std::string SigPrompt = "*ENTER NEW SIG SWITCH SETTING (1/2/4/8) ";

// The eight lines of a results block; number lines end in one blank.
struct Results {
    // Each value carries its own leading blank, and 0.5 is shown as " .5". The multiplier fills
    // six places, so " 2.000" has a blank where "16.000" has a digit.
    std::string gm, retma, xSelect, sig, fullScale, rejectIndication, percent, multiplier;

    std::vector<std::string> Lines() const {
        return {
            "**FACTORY-FRESH TUBE Gm = " + gm + " ",
            "**65% RETMA TUBE REJECT POINT Gm = " + retma + " ",
            "**X SELECT SWITCH SETTING = " + xSelect + " ",
            "**SIG SWITCH SETTING = " + sig + " ",
            "**METER FULL-SCALE Gm = " + fullScale + " ",
            "**TUBE REJECT POINT METER INDICATION = " + rejectIndication + " ",
            "**FACTORY-FRESH TUBE Gm % FULL-SCALE METER INDICATION = " + percent + " ",
            "**PROPORTIONAL uMHO MULTIPLIER = " + multiplier,
        };
    }
};

// The figures follow from multiplier = SIG / X and full scale = 3000 x multiplier. Here 8 / 4 = 2
// gives 6000; 65% of 5000 is 3250, which reads 3250 / 2 = 1625 on the meter; 5000 / 6000 is 83%.
const Results For5000{" 5000", " 3250", " 4", " 8", " 6000", " 1625", " 83", " 2.000"};
// The same tube with X Select raised to 5: 8 / 5 = 1.6 gives a full scale of 4800, so the tube
// reads 104%. An override may push the reading past full scale.
const Results For5000XSelect5{" 5000", " 3250", " 5", " 8", " 4800", " 2031", " 104", " 1.600"};

using Session = test_support::DialogueSession;

// Checks whole rows from `firstRow` on against the texts.
void ExpectRows(const Session& run, int firstRow, const std::vector<std::string>& texts) {
    int row = firstRow;
    for (const std::string& text : texts) {
        // A wrong row does not stop the loop, so one run reports every row that differs. Rows
        // after the last text are not looked at.
        EXPECT_EQ(run.Row(row), WholeRow(text)) << "row " << row;
        ++row;
    }
}

TEST(DialogueTest, IntroductionFillsRows1To13InBrightWhiteOnBlue) {
    // With no keys the run stops at the first wait, which leaves the introduction on the screen
    // and does not count as an exit by the program.
    const Session run("");
    EXPECT_FALSE(run.exitedByProgram);
    ExpectRows(
        run, 1,
        {
            "TT-1B SETUP AND Gm COMPUTATION PROGRAM                    KORVELIN",
            "",
            "This program allows the user to compute proper TT-1B X Select and SIG switch    ",
            "settings for most tubes.  The user is first prompted to enter the tube factory- ",
            "fresh Gm value.  The program then computes recommended X Select and SIG switch",
            "settings.  It also computes the tube RETMA 65% reject point (R.P.) Gm, meter    ",
            "full-scale Gm, tube reject point meter indication, meter full-scale Gm, factory-",
            "fresh tube Gm as a percentage of meter full-scale, and the Proportional Micro-",
            "mho multiplier that converts the meter reading to actual Gm.  An action menu is ",
            "then presented that allows the user to specify different X Select or SIG switch ",
            "values if desired.",
            "",
            ContinuePrompt,
            "",
        });
    const ScreenBuffer& screen = run.platform.LastScreen();
    for (const Cell& cell : screen.cells) {
        ASSERT_EQ(cell.attribute, 0x1F);
    }
    EXPECT_EQ(screen.cursorRow, 13);
    // Columns count from 1, so the cursor stands one past the length of the prompt, where the
    // reply will appear.
    EXPECT_EQ(screen.cursorColumn, static_cast<int>(ContinuePrompt.size()) + 1);
    EXPECT_TRUE(screen.cursorVisible);
}

TEST(DialogueTest, ContinuePromptEndsOnlyOnXAlone) {
    for (const std::string reply : {"X", "x"}) {
        const Session run(reply + "\r");
        EXPECT_TRUE(run.exitedByProgram) << reply;
    }
    // Any other reply goes on to the Gm prompt on a fresh screen. " x" shows that blanks are not
    // trimmed, and "XX" that the first letter alone does not decide.
    for (const std::string reply : {"", "XX", " x", "N"}) {
        const Session run(reply + "\r");
        EXPECT_FALSE(run.exitedByProgram) << reply;
        ExpectRows(run, 1, {GmPrompt, ""});
    }
}

TEST(DialogueTest, ResultsBlockAndMenuFor5000) {
    const Session run("\r5000\r");
    // Rows of this layout: prompt 1, results 3 to 10, menu 12 to 16, menu prompt 17. The checks of
    // menu replies below start at row 12 for this reason.
    ExpectRows(run, 1,
               Join({{GmPrompt + "5000", ""}, For5000.Lines(), {""}, Menu, {MenuPrompt, ""}}));
    EXPECT_EQ(run.Beeps(), 0U);
}

TEST(DialogueTest, GmLimitsAreInclusiveAndOtherEntriesBeepOneRowLower) {
    struct GmCase {
        std::string entry;
        bool accepted;
        std::string shownGm;
    };
    // CheckEntry reads an empty entry as 0 and 3.4028239E38 as infinity, and both lie outside the
    // limits. 4.8E4 is echoed as typed but shown as 48000 in the results.
    const GmCase cases[] = {
        {"375", true, " 375"}, {"48000", true, " 48000"}, {"4.8E4", true, " 48000"},
        {"374.99", false, ""}, {"48000.5", false, ""},    {"0", false, ""},
        {"", false, ""},       {"-5000", false, ""},      {"3.4028239E38", false, ""},
    };
    for (const GmCase& c : cases) {
        SCOPED_TRACE("entry " + c.entry);
        const Session run("\r" + c.entry + "\r");
        if (c.accepted) {
            EXPECT_EQ(run.Beeps(), 0U);
            ExpectRows(run, 1,
                       {GmPrompt + c.entry, "", "**FACTORY-FRESH TUBE Gm = " + c.shownGm + " "});
        } else {
            EXPECT_EQ(run.Beeps(), 1U);
            // A refused Gm brings the prompt back on the very next row, with no blank row between.
            ExpectRows(run, 1, {GmPrompt + c.entry, GmPrompt, ""});
        }
    }
}

TEST(DialogueTest, FiguresForTheEdgesOfTheRange) {
    struct FigureCase {
        std::string gm;
        Results results;
    };
    // At 375.5 the full scale of 375 (X 8, SIG 1) is just too small, so X drops to 7: 3000 / 7 is
    // 429. The meter indication comes from unrounded figures: 244.075 x 7 gives 1709, while the
    // rounded 244 would give 1708. A Gm of 3000 would also fit X 4 with SIG 4, but 8 with 8 is
    // expected.
    const FigureCase cases[] = {
        {"375.5", {" 375.5", " 244", " 7", " 1", " 429", " 1709", " 88", " 0.143"}},
        {"48000", {" 48000", " 31200", " .5", " 8", " 48000", " 1950", " 100", "16.000"}},
        {"375", {" 375", " 244", " 8", " 1", " 375", " 1950", " 100", " 0.125"}},
        {"3000", {" 3000", " 1950", " 8", " 8", " 3000", " 1950", " 100", " 1.000"}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE("Gm " + c.gm);
        const Session run("\r" + c.gm + "\r");
        ExpectRows(run, 3, c.results.Lines());
    }
}

TEST(DialogueTest, XSelectOverrideShowsThePromptBelowTheBlockThenTheNewFigures) {
    // Choosing 1 moves the results to the top of the screen and puts the prompt at row 10 in place
    // of the menu. The block still shows the old setting until a new one is accepted.
    Session during("\r5000\r1\r");
    ExpectRows(during, 1, Join({For5000.Lines(), {"", XSelectPrompt, ""}}));

    const Session after("\r5000\r1\r5\r");
    ExpectRows(after, 1, Join({For5000XSelect5.Lines(), {""}, Menu, {MenuPrompt, ""}}));
    EXPECT_EQ(after.Beeps(), 0U);
}

TEST(DialogueTest, XSelectOverrideEntries) {
    struct OverrideCase {
        std::string entry;
        bool accepted;
        std::string shown;
    };
    // The value counts, not its spelling, so "0.50" is taken as .5. Values between the listed
    // settings are refused, and so is an empty entry.
    const OverrideCase cases[] = {
        {"0.5", true, " .5"}, {".5", true, " .5"}, {"0.50", true, " .5"},
        {"8", true, " 8"},    {"0", false, ""},    {"9", false, ""},
        {"2.5", false, ""},   {"0.75", false, ""}, {"", false, ""},
    };
    for (const OverrideCase& c : cases) {
        SCOPED_TRACE("X Select " + c.entry);
        const Session run("\r5000\r1\r" + c.entry + "\r");
        if (c.accepted) {
            EXPECT_EQ(run.Beeps(), 0U);
            EXPECT_EQ(run.Row(3), WholeRow("**X SELECT SWITCH SETTING = " + c.shown + " "));
            // With the block at rows 1 to 8 and the menu at 10 to 14, the menu prompt is at row
            // 15, two rows higher than after a first Gm entry.
            EXPECT_EQ(run.Row(15), WholeRow(MenuPrompt));
        } else {
            EXPECT_EQ(run.Beeps(), 1U);
            // Unlike the Gm and menu prompts, this one comes back with a blank row between, and
            // row 3 keeps the setting from before.
            ExpectRows(run, 9, {"", XSelectPrompt + c.entry, "", XSelectPrompt, ""});
            EXPECT_EQ(run.Row(3), WholeRow("**X SELECT SWITCH SETTING =  4 "));
        }
    }
}

TEST(DialogueTest, SigOverrideEntries) {
    struct OverrideCase {
        std::string entry;
        bool accepted;
    };
    const OverrideCase cases[] = {{"1", true},  {"2", true},  {"4", true},  {"8", true},
                                  {"3", false}, {"0", false}, {"16", false}};
    for (const OverrideCase& c : cases) {
        SCOPED_TRACE("SIG " + c.entry);
        const Session run("\r5000\r2\r" + c.entry + "\r");
        if (c.accepted) {
            EXPECT_EQ(run.Beeps(), 0U);
            EXPECT_EQ(run.Row(4), WholeRow("**SIG SWITCH SETTING =  " + c.entry + " "));
            // Changing SIG must leave X Select as it was; the program does not search for a new
            // pair.
            EXPECT_EQ(run.Row(3), WholeRow("**X SELECT SWITCH SETTING =  4 "));
            ExpectRows(run, 9, Join({{""}, Menu, {MenuPrompt, ""}}));
        } else {
            EXPECT_EQ(run.Beeps(), 1U);
            ExpectRows(run, 9, {"", SigPrompt + c.entry, "", SigPrompt, ""});
        }
    }
}

TEST(DialogueTest, OverridesGiveTheExtremeMultipliers) {
    // The second override works on the result of the first: X 8 with SIG 1 gives 1 / 8 = 0.125,
    // and X .5 with SIG 8 gives 8 / .5 = 16, the two ends of the range.
    const Session low("\r5000\r1\r8\r2\r1\r");
    EXPECT_EQ(low.Row(8), WholeRow("**PROPORTIONAL uMHO MULTIPLIER =  0.125"));
    const Session high("\r5000\r1\r.5\r2\r8\r");
    EXPECT_EQ(high.Row(8), WholeRow("**PROPORTIONAL uMHO MULTIPLIER = 16.000"));
}

TEST(DialogueTest, TwoOverridesInARowCombine) {
    const Session run("\r5000\r1\r5\r2\r4\r");
    // SIG 4 with X 5 means a full scale of 2400, well below this tube's 5000, and is still taken.
    ExpectRows(
        run, 1,
        Join({{"**FACTORY-FRESH TUBE Gm =  5000 ", "**65% RETMA TUBE REJECT POINT Gm =  3250 ",
               "**X SELECT SWITCH SETTING =  5 ", "**SIG SWITCH SETTING =  4 "}}));
    EXPECT_EQ(run.Row(15), WholeRow(MenuPrompt));
}

TEST(DialogueTest, MenuActsOnlyOnTheExactReplies1To4) {
    // "1.0" and " 1" equal 1 as numbers but are refused, so the reply is matched as text.
    for (const std::string reply : {"5", "0", "1.0", " 1", "", "a"}) {
        SCOPED_TRACE("reply \"" + reply + "\"");
        const Session run("\r5000\r" + reply + "\r");
        EXPECT_EQ(run.Beeps(), 1U);
        ExpectRows(run, 12, Join({Menu, {MenuPrompt + reply, MenuPrompt, ""}}));
    }
    const Session exit("\r5000\r4\r");
    EXPECT_TRUE(exit.exitedByProgram);
}

TEST(DialogueTest, AnotherRunStartsAFreshTubeAtRow1) {
    // SIG overridden to 1 first; the new tube's search starts again from 8.
    const Session run("\r5000\r2\r1\r3\r5000\r");
    // Had SIG stayed at 1, X .5 would give the same full scale of 6000 and multiplier of 2.000, so
    // the two switch rows are what would reveal it.
    ExpectRows(run, 1,
               Join({{GmPrompt + "5000", ""}, For5000.Lines(), {""}, Menu, {MenuPrompt, ""}}));

    const Session prompt("\r5000\r3\r");
    ExpectRows(prompt, 1, {GmPrompt, ""});
}

TEST(DialogueTest, LongRunOfRejectedEntriesScrolls) {
    std::string keys = "\r";
    for (int entry = 0; entry < 30; ++entry) {
        keys += "1\r";
    }
    // Each refused entry takes one row, so 30 of them run past the bottom. The waiting prompt
    // settles at row 24 with row 25 blank below it, and that scrolled-in row must carry the
    // screen's colours too.
    const Session waiting(keys);
    EXPECT_EQ(waiting.Beeps(), 30U);
    for (int row = 1; row <= 23; ++row) {
        EXPECT_EQ(waiting.Row(row), WholeRow(GmPrompt + "1")) << "row " << row;
    }
    EXPECT_EQ(waiting.Row(24), WholeRow(GmPrompt));
    EXPECT_EQ(waiting.Row(25), WholeRow(""));
    EXPECT_EQ(waiting.platform.LastScreen().At(25, 1).attribute, 0x1F);

    const Session accepted(keys + "5000\r");
    // The results and menu need 16 more rows, which lifts the prompt from row 24 to row 8 and
    // leaves one refused entry checked above it at row 7.
    ExpectRows(accepted, 7,
               Join({{GmPrompt + "1", GmPrompt + "5000", ""},
                     For5000.Lines(),
                     {""},
                     Menu,
                     {MenuPrompt, ""}}));
}

}  // namespace
}  // namespace korvelin
