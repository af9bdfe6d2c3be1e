// Which terminal inputs become which key codes: the same codes as the
// window's keyboard gives for the same keys.
//
// ncurses (with the keypad on) turns the escape sequences it knows into key
// codes (KEY_UP ...), some of them known only by a terminfo name such as
// "kUP5" (Ctrl+Up); a sequence it does not know arrives as Esc followed by
// its characters, all in one read. Such a sequence is read here, so that it
// never types its characters into an entry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "korvelin/platform.hpp"

namespace korvelin {

// One input as ncurses' get_wch reports it.
struct TerminalInput {
    bool isKeyCode = false;   // a KEY_* code (get_wch returned KEY_CODE_YES)
    std::uint32_t value = 0;  // the character, or the key code
    // For a key code above KEY_MAX: its terminfo name (keyname()).
    std::string_view name;
};

// What an input asks of the program.
struct TerminalKey {
    enum class Kind { Key, Interrupt, Suspend } kind = Kind::Key;
    KeyPress key;

    friend bool operator==(const TerminalKey&, const TerminalKey&) = default;
};

// The keys of the inputs that arrived together (one read of everything the
// terminal had sent). Ctrl+C asks to end the program, Ctrl+Z to suspend it;
// inputs that are no key of the keyboard (a mouse report, KEY_RESIZE, a
// character code page 437 lacks, an unknown sequence) give nothing.
std::vector<TerminalKey> KeysFromTerminalInput(std::span<const TerminalInput> inputs);

}  // namespace korvelin
