// What the terminal shows while it is smaller than the screen: the size
// needed and its own size, wrapped at blanks to the terminal's width so
// that both stay readable on a terminal as small as 20 x 5.
#pragma once

#include <string>
#include <vector>

namespace korvelin {

// The message's lines for a terminal of `columns` x `rows`: none wider than
// `columns`, no more than `rows` of them. A size ("80 x 25") is never split
// over two lines.
std::vector<std::string> SizeMessageLines(int columns, int rows);

}  // namespace korvelin
