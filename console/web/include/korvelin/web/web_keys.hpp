// Which browser keyboard events become which key codes, the same codes as
// the window's: keys that type no character come from `keydown` by their
// `KeyboardEvent.key` name; typed text (from `keydown` of a printable key,
// or from the `input` event of an on-screen keyboard) goes through
// KeysFromText, as the window's does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "korvelin/platform.hpp"

namespace korvelin {

// The code of a key by its `KeyboardEvent.key` name ("Enter", "ArrowUp",
// "F5", or the letter with Ctrl held), or nothing for a key that types text
// or types nothing at all (such as "Shift").
std::optional<KeyPress> KeyFromWebKeyName(std::string_view name, bool control);

// The keys that paste (korvelin/paste_keys.hpp) for the page, as a JSON
// array of { key: a KeyboardEvent.key name, control, shift }, a modifier
// that may be either way left out. The page lets the browser paste on them.
std::string WebPasteKeysJson();

}  // namespace korvelin
