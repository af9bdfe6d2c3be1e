// The expected screens that the window, terminal and soak tests share
// (tests/screens), run here on the scripted platform: a wrong row shows up
// without a display. Each file is 25 lines, the characters of one row each
// with trailing blanks dropped. On a mismatch the screen shown is written
// beside the expected file as NAME-ACTUAL.txt (git ignores it) and kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "dialogue_session.hpp"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using test_support::DialogueSession;
using test_support::RowText;

const fs::path Screens = KORVELIN_SCREENS_DIR;
const std::string ActualSuffix = "-ACTUAL.txt";

// The keys typed to reach each screen, as the window tests type them, and
// where the screen leaves the cursor.
struct ScreenCase {
    std::string file;
    std::string keys;
    int cursorRow;
    int cursorColumn;
};

const ScreenCase ScreenCases[] = {
    {"introduction.txt", "", 13, 59},
    {"gm_prompt.txt", "\r", 1, 50},
    {"gm_rejected_374.txt", "\r374\r", 2, 50},
    {"results_5000.txt", "\r5000\r", 17, 26},
    {"x_select_prompt_5000.txt", "\r5000\r1\r", 10, 51},
    {"x_select_5_for_5000.txt", "\r5000\r1\r5\r", 15, 26},
    {"results_48000.txt", "\r5000\r1\r5\r3\r48000\r", 17, 26},
};

// The screen's characters in the files' format.
std::string ScreenText(const ScreenBuffer& screen) {
    std::string text;
    for (int row = 1; row <= ScreenRows; ++row) {
        std::string line = RowText(screen, row);
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Writes the screen shown to NAME-ACTUAL.txt when it differs from the
// expected file, and removes one left from an earlier run when it does not.
void ExpectScreenText(const std::string& file, const std::string& shown) {
    const fs::path actual = Screens / (fs::path(file).stem().string() + ActualSuffix);
    if (shown == FileText(Screens / file)) {
        fs::remove(actual);
        return;
    }
    std::ofstream(actual, std::ios::binary) << shown;
    ADD_FAILURE() << file << ": the screen differs; it is in " << actual.string() << "\n" << shown;
}

TEST(DialogueScreensTest, EachExpectedScreenWithItsCursorInBrightWhiteOnBlue) {
    for (const ScreenCase& c : ScreenCases) {
        SCOPED_TRACE(c.file);
        const DialogueSession run(c.keys);
        ExpectScreenText(c.file, ScreenText(run.Screen()));
        EXPECT_TRUE(run.Screen().cursorVisible);
        EXPECT_EQ(run.Screen().cursorRow, c.cursorRow);
        EXPECT_EQ(run.Screen().cursorColumn, c.cursorColumn);
        for (const Cell& cell : run.Screen().cells) {
            ASSERT_EQ(cell.attribute, 0x1F);
        }
    }
}

// A screen file that no case reaches is checked by nothing here.
TEST(DialogueScreensTest, EveryExpectedScreenHasItsKeys) {
    std::set<std::string> covered;
    for (const ScreenCase& c : ScreenCases) {
        covered.insert(c.file);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(Screens)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".txt" || file.ends_with(ActualSuffix)) {
            continue;  // the folder's README, or a screen kept from a failed run
        }
        EXPECT_TRUE(covered.contains(file)) << file << " has no keys in this test";
    }
}

}  // namespace
}  // namespace korvelin
