// Typed text as key presses: what a window's or a page's text-input event
// delivers (UTF-8) becomes the code page 437 codes that line input reads.
#pragma once

#include <string_view>
#include <vector>

#include "korvelin/key_codes.hpp"

namespace korvelin {

// The codes of the text's characters; characters that code page 437 lacks
// are dropped.
std::vector<KeyPress> KeysFromTypedText(std::string_view utf8Text);

}  // namespace korvelin
