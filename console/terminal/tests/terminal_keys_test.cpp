#include "korvelin/terminal/terminal_keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin {
namespace {

TerminalInput Char(char32_t character) {
    return {false, static_cast<std::uint32_t>(character), {}};
}
TerminalInput Code(int keyCode, std::string_view name = {}) {
    return {true, static_cast<std::uint32_t>(keyCode), name};
}
std::vector<TerminalInput> Chars(std::u32string_view text) {
    std::vector<TerminalInput> inputs;
    for (const char32_t character : text) {
        inputs.push_back(Char(character));
    }
    return inputs;
}

TerminalKey Plain(std::uint8_t code) {
    return {TerminalKey::Kind::Key, KeyPress{code, false}};
}
TerminalKey Extended(std::uint8_t code) {
    return {TerminalKey::Kind::Key, KeyPress{code, true}};
}
constexpr TerminalKey Interrupt{TerminalKey::Kind::Interrupt, {}};
constexpr TerminalKey Suspend{TerminalKey::Kind::Suspend, {}};

TEST(TerminalKeys, EachInputGivesTheWindowsCode) {
    struct Case {
        const char* what;
        std::vector<TerminalInput> inputs;
        std::vector<TerminalKey> keys;
    };
    const std::vector<Case> cases = {
        {"a digit", {Char(U'5')}, {Plain('5')}},
        {"a character of code page 437", {Char(U'é')}, {Plain(130)}},
        {"a character it lacks", {Char(U'€')}, {}},
        {"CR", {Char(U'\r')}, {Plain(13)}},
        {"LF", {Char(U'\n')}, {Plain(13)}},
        {"keypad Enter", {Code(KEY_ENTER)}, {Plain(13)}},
        {"DEL", {Char(0x7F)}, {Plain(8)}},
        {"^H", {Char(U'\b')}, {Plain(8)}},
        {"KEY_BACKSPACE", {Code(KEY_BACKSPACE)}, {Plain(8)}},
        {"Tab", {Char(U'\t')}, {Plain(9)}},
        {"Shift+Tab", {Code(KEY_BTAB)}, {Plain(9)}},
        {"Esc alone", {Char(0x1B)}, {Plain(27)}},
        {"Esc twice", {Char(0x1B), Char(0x1B)}, {Plain(27), Plain(27)}},
        {"Ctrl+G", {Char(7)}, {Plain(7)}},
        {"Ctrl+S (no flow control)", {Char(19)}, {Plain(19)}},
        {"Ctrl+Space", {Char(0)}, {}},
        {"Ctrl+backslash", {Char(28)}, {}},
        {"Ctrl+C", {Char(3)}, {Interrupt}},
        {"Ctrl+Z", {Char(26)}, {Suspend}},
        {"cursor keys",
         {Code(KEY_UP), Code(KEY_DOWN), Code(KEY_LEFT), Code(KEY_RIGHT)},
         {Extended(72), Extended(80), Extended(75), Extended(77)}},
        {"Home, End, Insert, Delete",
         {Code(KEY_HOME), Code(KEY_END), Code(KEY_IC), Code(KEY_DC)},
         {Extended(71), Extended(79), Extended(82), Extended(83)}},
        {"Page Up, Page Down", {Code(KEY_PPAGE), Code(KEY_NPAGE)}, {Extended(73), Extended(81)}},
        {"Find and Select as Home and End",
         {Code(KEY_FIND), Code(KEY_SELECT)},
         {Extended(71), Extended(79)}},
        {"F1, F10, F11, F12",
         {Code(KEY_F(1)), Code(KEY_F(10)), Code(KEY_F(11)), Code(KEY_F(12))},
         {Extended(59), Extended(68), Extended(133), Extended(134)}},
        {"Shift+F1 (F13)", {Code(KEY_F(13))}, {Extended(59)}},
        {"Ctrl+Up by its terminfo name", {Code(KEY_MAX + 10, "kUP5")}, {Extended(72)}},
        {"Shift+Delete by its terminfo name", {Code(KEY_MAX + 11, "kDC2")}, {Extended(83)}},
        {"an unknown named key", {Code(KEY_MAX + 12, "kxIN")}, {}},
        {"a resize", {Code(KEY_RESIZE)}, {}},
        {"a mouse report", {Code(KEY_MOUSE)}, {}},
        // Sequences ncurses did not know arrive as Esc and their characters.
        {"Esc [ A", Chars(U"\x1b[A"), {Extended(72)}},
        {"Esc O P", Chars(U"\x1bOP"), {Extended(59)}},
        {"Esc O M (keypad Enter)", Chars(U"\x1bOM"), {Plain(13)}},
        {"Esc [ 1 ; 5 D", Chars(U"\x1b[1;5D"), {Extended(75)}},
        {"Esc [ 3 ~", Chars(U"\x1b[3~"), {Extended(83)}},
        {"Esc [ 6 ; 2 ~", Chars(U"\x1b[6;2~"), {Extended(81)}},
        {"Esc [ 24 ~", Chars(U"\x1b[24~"), {Extended(134)}},
        {"Esc [ [ B (Linux console F2)", Chars(U"\x1b[[B"), {Extended(60)}},
        {"an unknown sequence types nothing", Chars(U"\x1b[99~7"), {Plain('7')}},
        {"a sequence cut short", Chars(U"\x1b[1;"), {}},
        {"Alt+x", Chars(U"\x1bx"), {Plain('x')}},
        {"keys after a sequence", Chars(U"\x1b[B12"), {Extended(80), Plain('1'), Plain('2')}},
        {"Esc before a key code", {Char(0x1B), Code(KEY_UP)}, {Plain(27), Extended(72)}},
        {"pasted text",
         Chars(U"4.8E4\r"),
         {Plain('4'), Plain('.'), Plain('8'), Plain('E'), Plain('4'), Plain(13)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeysFromTerminalInput(c.inputs), c.keys) << c.what;
    }
}

}  // namespace
}  // namespace korvelin
