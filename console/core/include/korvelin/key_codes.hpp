// The codes that the window's and the terminal's keyboards deliver for keys
// that type no character, so both front-ends give a key the same code.
// Two-byte keys (cursor and function keys) are named by their second byte,
// as the PC keyboard sends it after a zero.
#pragma once

#include <cstdint>

namespace korvelin::keys {

// One-byte codes.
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

}  // namespace korvelin::keys
