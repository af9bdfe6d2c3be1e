// The expected screens that the window, terminal, page and soak tests share
// (tests/screens), reached by the keys of its sessions.tsv on the scripted
// platform: a wrong row of either shows up without a display. Each file is 25 lines, the characters
// of one row each with trailing blanks dropped. On a mismatch the screen shown is written beside
// the expected file as NAME-ACTUAL.txt (git ignores it) and kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue_session.hpp"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using test_support::DialogueSession;
using test_support::RowText;

const fs::path Screens = KORVELIN_SCREENS_DIR;
const std::string ActualSuffix = "-ACTUAL.txt";

// A row of sessions.tsv: a screen, where it leaves the cursor, and the
// keys typed from the start to reach it ("/" for each Enter).
struct ScreenCase {
    std::string file;
    int cursorRow = 0;
    int cursorColumn = 0;
    std::string keys;
};

// The rows of the table that every test typing the dialogue reads: one a
// line, fields separated by tabs, "#" lines comments.
std::vector<ScreenCase> ScreenCases() {
    std::vector<ScreenCase> cases;
    std::ifstream table(Screens / "sessions.tsv");
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::istringstream fields(line);
        ScreenCase c;
        std::string row;
        std::string column;
        std::getline(fields, c.file, '\t');
        std::getline(fields, row, '\t');
        std::getline(fields, column, '\t');
        std::getline(fields, c.keys, '\t');
        c.cursorRow = std::stoi(row);
        c.cursorColumn = std::stoi(column);
        cases.push_back(c);
    }
    return cases;
}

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
    const std::vector<ScreenCase> cases = ScreenCases();
    ASSERT_FALSE(cases.empty()) << "no rows in " << (Screens / "sessions.tsv").string();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.file + " after \"" + c.keys + "\"");
        std::string keys = c.keys;
        std::ranges::replace(keys, '/', '\r');
        const DialogueSession run(keys);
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
    for (const ScreenCase& c : ScreenCases()) {
        covered.insert(c.file);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(Screens)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".txt" || file.ends_with(ActualSuffix)) {
            continue;  // the README, this table, or a screen kept from a failed run
        }
        EXPECT_TRUE(covered.contains(file)) << file << " has no row in sessions.tsv";
    }
}

}  // namespace
}  // namespace korvelin
