// What a screen reader is told over a short dialogue: at each prompt that
// waits, the lines new since the last prompt (the prompt's line last), and
// the entry as it is typed; prompts that typed-ahead keys answered at once
// pass their lines on.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue_texts.hpp"
#include "korvelin/dialogue.hpp"
#include "scripted_platform.hpp"

namespace korvelin {
namespace {

using test_support::Join;
using test_support::Menu;

// One read as announced: its new lines, then each entry it was told,
// repeats of the same entry left out.
struct AnnouncedRead {
    std::vector<std::string> lines;
    std::vector<std::string> entries;
};

class AnnouncingPlatform : public test_support::ScriptedPlatform {
public:
    void AnnounceLines(std::span<const std::string_view> lines) override {
        reads.push_back({{lines.begin(), lines.end()}, {}});
    }
    void AnnounceEntry(std::string_view entry) override {
        ASSERT_FALSE(reads.empty()) << "an entry before any prompt";
        auto& entries = reads.back().entries;
        if (entries.empty() || entries.back() != entry) {
            entries.emplace_back(entry);
        }
    }

    std::vector<AnnouncedRead> reads;
};

// The keys arrive as the program waits for them, after those typed ahead.
std::vector<AnnouncedRead> Announced(std::string_view keys, std::string_view typedAhead = {}) {
    AnnouncingPlatform platform;
    platform.QueueKeys(keys);
    platform.QueueTypedAhead(typedAhead);
    try {
        RunDialogue(platform);
    } catch (const test_support::ProgramEnded&) {
        // the keys ran out
    }
    return platform.reads;
}

const std::string GmPrompt = "*ENTER FACTORY-FRESH TUBE Gm (375-48,000 uMHOs)";
const std::string MenuPrompt = "*ENTER <1-4> FROM ABOVE";

TEST(AnnouncementsTest, EachPromptTellsItsNewLinesAndTheEntryAsTyped) {
    // Enter; 374, refused with a beep; 5000 with a refused letter and a
    // Backspace; menu 1; X Select 5; the keys run out at the menu.
    const auto reads = Announced("\r374\r50a0\b00\r1\r5\r");
    ASSERT_EQ(reads.size(), 6U);

    // The introduction: every line that is not blank, trailing blanks dropped.
    EXPECT_EQ(reads[0].lines.size(), 11U);
    EXPECT_EQ(reads[0].lines.front(),
              "TT-1B SETUP AND Gm COMPUTATION PROGRAM                    KORVELIN");
    EXPECT_EQ(reads[0].lines[1],
              "This program allows the user to compute proper TT-1B X Select and SIG switch");
    EXPECT_EQ(reads[0].lines.back(), "*PRESS <RET> TO CONTINUE OR ENTER <X> TO EXIT TO WINDOWS");

    const struct {
        std::vector<std::string> lines;
        std::vector<std::string> entries;
    } expected[] = {
        {{GmPrompt}, {"3", "37", "374", ""}},
        // The refused entry stays on the row above the prompt asked again.
        {{GmPrompt + "  374", GmPrompt}, {"5", "50", "500", "50", "500", "5000", ""}},
        // Below the row that did not change: the entry, results and menu.
        {Join({{GmPrompt + "  5000"},
               {"**FACTORY-FRESH TUBE Gm =  5000", "**65% RETMA TUBE REJECT POINT Gm =  3250",
                "**X SELECT SWITCH SETTING =  4", "**SIG SWITCH SETTING =  8",
                "**METER FULL-SCALE Gm =  6000", "**TUBE REJECT POINT METER INDICATION =  1625",
                "**FACTORY-FRESH TUBE Gm % FULL-SCALE METER INDICATION =  83",
                "**PROPORTIONAL uMHO MULTIPLIER =  2.000"},
               Menu,
               {MenuPrompt}}),
         {"1", ""}},
        // The screen cleared and the same results printed again at the top:
        // only the prompt is new.
        {{"*ENTER NEW X SELECT SETTING (0.5/1/2/3/4/5/6/7/8)"}, {"5", ""}},
        // New results: from the first row that changed on.
        {Join({{"**X SELECT SWITCH SETTING =  5", "**SIG SWITCH SETTING =  8",
                "**METER FULL-SCALE Gm =  4800", "**TUBE REJECT POINT METER INDICATION =  2031",
                "**FACTORY-FRESH TUBE Gm % FULL-SCALE METER INDICATION =  104",
                "**PROPORTIONAL uMHO MULTIPLIER =  1.600"},
               Menu,
               {MenuPrompt}}),
         {}},
    };
    for (std::size_t read = 1; read < reads.size(); ++read) {
        SCOPED_TRACE("read " + std::to_string(read + 1));
        EXPECT_EQ(reads[read].lines, expected[read - 1].lines);
        EXPECT_EQ(reads[read].entries, expected[read - 1].entries);
    }
}

TEST(AnnouncementsTest, AfterTheScreenScrollsOnlyTheLinesBelowWhatWasToldAreNew) {
    // 30 refused entries at the Gm prompt, each one row lower: past row 24
    // the screen scrolls at each one.
    std::string keys = "\r";
    for (int entry = 1; entry <= 30; ++entry) {
        keys += std::to_string(entry) + "\r";
    }
    const auto reads = Announced(keys);
    ASSERT_EQ(reads.size(), 32U);
    EXPECT_EQ(reads.back().lines, (std::vector<std::string>{GmPrompt + "  30", GmPrompt}));
}

TEST(AnnouncementsTest, PromptsAnsweredByKeysTypedAheadPassTheirLinesToTheNextThatWaits) {
    // The Gm typed ahead: its prompt never waits, and the menu's prompt
    // tells both prompts' lines.
    const auto reads = Announced("\r", "5000\r");
    ASSERT_EQ(reads.size(), 2U);
    const std::vector<std::string> menuLines = reads[1].lines;
    ASSERT_GE(menuLines.size(), 3U);
    EXPECT_EQ(menuLines[0], GmPrompt);
    EXPECT_EQ(menuLines[1], GmPrompt + "  5000");
    EXPECT_EQ(menuLines[2], "**FACTORY-FRESH TUBE Gm =  5000");
    EXPECT_EQ(menuLines.back(), MenuPrompt);

    // 30 refused entries typed ahead: all their lines, more than a screen
    // holds.
    std::string refused;
    for (int entry = 1; entry <= 30; ++entry) {
        refused += std::to_string(entry) + "\r";
    }
    const auto many = Announced("\r", refused);
    ASSERT_EQ(many.size(), 2U);
    const std::vector<std::string>& held = many[1].lines;
    ASSERT_EQ(held.size(), 61U);
    EXPECT_EQ(held[0], GmPrompt);
    EXPECT_EQ(held[1], GmPrompt + "  1");
    EXPECT_EQ(held[59], GmPrompt + "  30");
    EXPECT_EQ(held[60], GmPrompt);
}

}  // namespace
}  // namespace korvelin
