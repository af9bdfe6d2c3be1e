// Text as key presses: what a keyboard's text events, a paste or an
// on-screen keyboard deliver (UTF-8) becomes the keys that line input reads,
// the same way in every front-end.
#pragma once

#include <string_view>
#include <vector>

#include "korvelin/key_codes.hpp"

namespace korvelin {

// Each line end ("\r\n", "\r" or "\n") is Enter and each tab Tab; every
// other character is its code page 437 code, and characters that code page
// 437 lacks (other control characters included) are dropped.
std::vector<KeyPress> KeysFromText(std::string_view utf8Text);

}  // namespace korvelin
