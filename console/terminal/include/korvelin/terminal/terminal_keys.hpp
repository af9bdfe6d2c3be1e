// Which terminal inputs become which key codes: the same codes as the
// window's keyboard gives for the same keys.
//
// ncurses (with the keypad on) turns the escape sequences it knows into key
// codes (KEY_UP ...), some of them known only by a terminfo name such as
// "kUP5" (Ctrl+Up); a sequence it does not know arrives as Esc followed by
// its characters, all in one read. Such a sequence is read here, so that it
// never types its characters into an entry.
//
// A terminal in bracketed-paste mode sends pasted text between "Esc [ 200 ~"
// and "Esc [ 201 ~", over as many reads as it takes: that text is given as
// text, never as keys of the keyboard (a pasted Ctrl+C ends nothing).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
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
    enum class Kind { Key, Interrupt, Suspend, Pasted } kind = Kind::Key;
    KeyPress key;
    std::string pasted;  // Pasted: the text (UTF-8), to be fed whole

    friend bool operator==(const TerminalKey&, const TerminalKey&) = default;
};

// Reads the inputs of one read after another (one read is everything the
// terminal had sent): Ctrl+C asks to end the program, Ctrl+Z to suspend it;
// inputs that are no key of the keyboard (a mouse report, KEY_RESIZE, a
// character code page 437 lacks, an unknown sequence) give nothing. Typed
// characters become keys as any text does (KeysFromText: "\r\n" is one
// Enter). A paste, and the end of one that a read cut off, carry over to
// the next read.
class TerminalKeyReader {
public:
    std::vector<TerminalKey> Read(std::span<const TerminalInput> inputs);

private:
    bool pasting_ = false;
    std::vector<TerminalInput> carried_;  // the start of a paste's end mark
};

// The keys of the inputs of one read, with no read before or after it.
std::vector<TerminalKey> KeysFromTerminalInput(std::span<const TerminalInput> inputs);

}  // namespace korvelin
