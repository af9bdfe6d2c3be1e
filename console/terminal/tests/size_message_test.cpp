/*
 * Checks the exact wrapping at three sizes, then only the bounds at sizes too small for the whole
 * message.
 */
#include "korvelin/terminal/size_message.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin {
namespace {

TEST(SizeMessage, WrapsAtBlanksAndKeepsEachSizeWhole) {
    // The first line has 37 characters; "80" alone would just fit in 40, but "80 x 25;" moves down
    // whole.
    EXPECT_EQ(SizeMessageLines(40, 10),
              (std::vector<std::string>{"Korvelin needs a terminal of at least",
                                        "80 x 25; this one is 40 x 10."}));
    EXPECT_EQ(SizeMessageLines(20, 5),
              (std::vector<std::string>{"Korvelin needs a", "terminal of at least",
                                        "80 x 25; this one is", "20 x 5."}));
    EXPECT_EQ(SizeMessageLines(79, 25),
              (std::vector<std::string>{
                  "Korvelin needs a terminal of at least 80 x 25; this one is 79 x 25."}));
}

TEST(SizeMessage, NeverWiderOrTallerThanTheTerminal) {
    // Width 6 cuts "Korvelin" to "Korvel"; with 0 rows the result must be empty, so the inner loop
    // checks nothing.
    for (const auto& [columns, rows] : {std::pair{6, 3}, std::pair{1, 1}, std::pair{12, 0}}) {
        const std::vector<std::string> lines = SizeMessageLines(columns, rows);
        EXPECT_LE(lines.size(), static_cast<std::size_t>(rows)) << columns << " x " << rows;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
        }
    }
}

}  // namespace
}  // namespace korvelin
