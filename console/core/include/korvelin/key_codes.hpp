// Key presses and the codes of the keys: one vocabulary for line input, the
// window's and the terminal's keyboards and the tests, so that every
// front-end gives a key the same code.
//
// A key press is a one-byte code (Enter 13, Backspace 8, Tab 9, Esc 27, a
// character its code page 437 code) or a two-byte code (cursor keys, Home,
// End, Insert, Delete, Page Up/Down, function keys), named by its second
// byte as the PC keyboard sends it after a zero.
#pragma once

#include <cstdint>

namespace korvelin {

struct KeyPress {
    std::uint8_t code = 0;
    bool extended = false;  // a two-byte code

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// A key with a one-byte code.
constexpr KeyPress Plain(std::uint8_t code) {
    return KeyPress{code, false};
}

// A key with a two-byte code, given by its second byte.
constexpr KeyPress Extended(std::uint8_t code) {
    return KeyPress{code, true};
}

namespace keys {

// One-byte codes.
inline constexpr std::uint8_t Bell = 7;  // Ctrl+G
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Escape = 27;

// Ctrl with a letter (either case): Ctrl+A 1 ... Ctrl+Z 26.
constexpr std::uint8_t ControlWithLetter(char letter) {
    const char lower =
        letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return static_cast<std::uint8_t>(lower - 'a' + 1);
}

// Second bytes of the two-byte codes.
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PageUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PageDown = 81;
inline constexpr std::uint8_t Insert = 82;
inline constexpr std::uint8_t Delete = 83;

// F1 to F12 (F1-F10 59-68, F11 133, F12 134); 0 for any other number.
constexpr std::uint8_t FunctionKey(int number) {
    if (number >= 1 && number <= 10) {
        return static_cast<std::uint8_t>(58 + number);
    }
    if (number == 11 || number == 12) {
        return static_cast<std::uint8_t>(122 + number);
    }
    return 0;
}

}  // namespace keys

}  // namespace korvelin
