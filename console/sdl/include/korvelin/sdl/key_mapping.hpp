// Which SDL keyboard events become which key codes.
//
// Printable characters arrive as text-input events (UTF-8) and only there;
// the keys that type no character (Enter, Backspace, Tab, Esc, Ctrl with a
// letter, cursor and function keys) arrive as key-down events and only
// there. SDL sends no text for control characters, so each press takes one
// path and is never entered twice.
#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "korvelin/platform.hpp"

namespace korvelin {

// The code of a key-down event, or nothing for a key that types text (or
// types nothing at all, such as Shift alone).
std::optional<KeyPress> KeyFromKeyDown(SDL_Keycode key, std::uint16_t modifiers);

// Whether a key-down pastes the clipboard instead (Ctrl+V, Shift+Insert),
// as in the page and in the desktop's other programs.
bool IsPasteKey(SDL_Keycode key, std::uint16_t modifiers);

}  // namespace korvelin
