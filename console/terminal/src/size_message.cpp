/*
 * Builds the notice for a terminal too small for the screen, filling each line with as many words
 * as fit, then dropping the lines beyond its rows.
 */
#include "korvelin/terminal/size_message.hpp"

#include <algorithm>
#include <cstddef>

#include "korvelin/screen_buffer.hpp"

namespace korvelin {

namespace {

std::string SizeText(int columns, int rows) {
    return std::to_string(columns) + " x " + std::to_string(rows);
}

}  // namespace

std::vector<std::string> SizeMessageLines(int columns, int rows) {
    // Each size is a single entry, blanks included, so wrapping cannot split it.
    const std::vector<std::string> words = {
        "Korvelin", "needs", "a",     "terminal",
        "of",       "at",    "least", SizeText(ScreenColumns, ScreenRows) + ";",
        "this",     "one",   "is",    SizeText(columns, rows) + "."};
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    std::vector<std::string> lines;
    for (const std::string& word : words) {
        // The 1 is the joining blank: at width 20, "terminal of at" (14) still takes "least" (5).
        if (!lines.empty() && lines.back().size() + 1 + word.size() <= width) {
            lines.back() += ' ' + word;
        } else {
            lines.push_back(word.substr(0, width));  // cut only when one word is too wide
        }
    }
    lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(rows, 0))));
    return lines;
}

}  // namespace korvelin
