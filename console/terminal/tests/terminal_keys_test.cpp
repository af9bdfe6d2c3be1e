/*
 * Runs made-up terminal input through the key translation and compares the keys that come out with
 * those in a table. Small helpers build the input as characters or as ncurses key codes, so the
 * tests open no curses screen. The first test hands each input list over in one call of
 * KeysFromTerminalInput; the second splits the input into reads for a TerminalKeyReader, which has
 * to remember an unfinished paste from one read to the next. In both, the order and the number of
 * keys count.
 */
#include "korvelin/terminal/terminal_keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace korvelin {
namespace {

// The leading flag tells a character (false) from an ncurses key code (true). The number alone
// cannot: KEY_UP is octal 403, which is also the character U+0103.
TerminalInput Char(char32_t character) {
    return {false, static_cast<std::uint32_t>(character), {}};
}
TerminalInput Code(int keyCode, std::string_view name = {}) {
    return {true, static_cast<std::uint32_t>(keyCode), name};
}
// Each character becomes an input of its own, so U"\x1b[A" gives three: 27, '[' and 'A', none of
// them marked as a key code.
std::vector<TerminalInput> Chars(std::u32string_view text) {
    std::vector<TerminalInput> inputs;
    for (const char32_t character : text) {
        inputs.push_back(Char(character));
    }
    return inputs;
}

TerminalKey Pressed(KeyPress key) {
    return {TerminalKey::Kind::Key, key, {}};
}
// Neither carries a key code. Ctrl+C (character 3) and Ctrl+Z (26) must come out as these kinds,
// while other control characters such as Ctrl+G stay plain keys with their own number.
const TerminalKey Interrupt{TerminalKey::Kind::Interrupt, {}, {}};
const TerminalKey Suspend{TerminalKey::Kind::Suspend, {}, {}};

TEST(TerminalKeys, EachInputGivesTheWindowsCode) {
    struct Case {
        const char* what;
        std::vector<TerminalInput> inputs;
        std::vector<TerminalKey> keys;
    };
    // The expected codes are mostly bare numbers, so this table does not follow a change to the
    // shared key constants. Codes above KEY_MAX have no fixed meaning in ncurses; in those rows
    // the name decides, and the offsets 10 to 12 are arbitrary. An Esc sequence is consumed up to
    // its final character even when it is unknown: in "\x1b[99~7" only the 7 is left to type. One
    // that breaks off gives nothing, not even the Esc, which counts as a key when it stands alone.
    const std::vector<Case> cases = {
        {"a digit", {Char(U'5')}, {Pressed(Plain('5'))}},
        {"a character of code page 437", {Char(U'é')}, {Pressed(Plain(130))}},
        {"a character it lacks", {Char(U'€')}, {}},
        {"CR", {Char(U'\r')}, {Pressed(Plain(13))}},
        {"LF", {Char(U'\n')}, {Pressed(Plain(13))}},
        {"keypad Enter", {Code(KEY_ENTER)}, {Pressed(Plain(13))}},
        {"DEL", {Char(0x7F)}, {Pressed(Plain(8))}},
        {"^H", {Char(U'\b')}, {Pressed(Plain(8))}},
        {"KEY_BACKSPACE", {Code(KEY_BACKSPACE)}, {Pressed(Plain(8))}},
        {"Tab", {Char(U'\t')}, {Pressed(Plain(9))}},
        {"Shift+Tab", {Code(KEY_BTAB)}, {Pressed(Plain(9))}},
        {"Esc alone", {Char(0x1B)}, {Pressed(Plain(27))}},
        {"Esc twice", {Char(0x1B), Char(0x1B)}, {Pressed(Plain(27)), Pressed(Plain(27))}},
        {"Ctrl+G", {Char(7)}, {Pressed(Plain(7))}},
        {"Ctrl+S (no flow control)", {Char(19)}, {Pressed(Plain(19))}},
        {"Ctrl+Space", {Char(0)}, {}},
        {"Ctrl+backslash", {Char(28)}, {}},
        {"Ctrl+C", {Char(3)}, {Interrupt}},
        {"Ctrl+Z", {Char(26)}, {Suspend}},
        {"cursor keys",
         {Code(KEY_UP), Code(KEY_DOWN), Code(KEY_LEFT), Code(KEY_RIGHT)},
         {Pressed(Extended(72)), Pressed(Extended(80)), Pressed(Extended(75)),
          Pressed(Extended(77))}},
        {"Home, End, Insert, Delete",
         {Code(KEY_HOME), Code(KEY_END), Code(KEY_IC), Code(KEY_DC)},
         {Pressed(Extended(71)), Pressed(Extended(79)), Pressed(Extended(82)),
          Pressed(Extended(83))}},
        {"Page Up, Page Down",
         {Code(KEY_PPAGE), Code(KEY_NPAGE)},
         {Pressed(Extended(73)), Pressed(Extended(81))}},
        {"Find and Select as Home and End",
         {Code(KEY_FIND), Code(KEY_SELECT)},
         {Pressed(Extended(71)), Pressed(Extended(79))}},
        {"F1, F10, F11, F12",
         {Code(KEY_F(1)), Code(KEY_F(10)), Code(KEY_F(11)), Code(KEY_F(12))},
         {Pressed(Extended(59)), Pressed(Extended(68)), Pressed(Extended(133)),
          Pressed(Extended(134))}},
        {"Shift+F1 (F13)", {Code(KEY_F(13))}, {Pressed(Extended(59))}},
        {"Ctrl+Up by its terminfo name", {Code(KEY_MAX + 10, "kUP5")}, {Pressed(Extended(72))}},
        {"Shift+Delete by its terminfo name",
         {Code(KEY_MAX + 11, "kDC2")},
         {Pressed(Extended(83))}},
        {"an unknown named key", {Code(KEY_MAX + 12, "kxIN")}, {}},
        {"a resize", {Code(KEY_RESIZE)}, {}},
        {"a mouse report", {Code(KEY_MOUSE)}, {}},
        // Sequences ncurses did not know arrive as Esc and their characters.
        {"Esc [ A", Chars(U"\x1b[A"), {Pressed(Extended(72))}},
        {"Esc O P", Chars(U"\x1bOP"), {Pressed(Extended(59))}},
        {"Esc O M (keypad Enter)", Chars(U"\x1bOM"), {Pressed(Plain(13))}},
        {"Esc [ 1 ; 5 D", Chars(U"\x1b[1;5D"), {Pressed(Extended(75))}},
        {"Esc [ 3 ~", Chars(U"\x1b[3~"), {Pressed(Extended(83))}},
        {"Esc [ 6 ; 2 ~", Chars(U"\x1b[6;2~"), {Pressed(Extended(81))}},
        {"Esc [ 24 ~", Chars(U"\x1b[24~"), {Pressed(Extended(134))}},
        {"Esc [ [ B (Linux console F2)", Chars(U"\x1b[[B"), {Pressed(Extended(60))}},
        {"an unknown sequence types nothing", Chars(U"\x1b[99~7"), {Pressed(Plain('7'))}},
        {"a sequence cut short", Chars(U"\x1b[1;"), {}},
        {"Alt+x", Chars(U"\x1bx"), {Pressed(Plain('x'))}},
        {"keys after a sequence",
         Chars(U"\x1b[B12"),
         {Pressed(Extended(80)), Pressed(Plain('1')), Pressed(Plain('2'))}},
        {"Esc before a key code",
         {Char(0x1B), Code(KEY_UP)},
         {Pressed(Plain(27)), Pressed(Extended(72))}},
        {"pasted text",
         Chars(U"4.8E4\r"),
         {Pressed(Plain('4')), Pressed(Plain('.')), Pressed(Plain('8')), Pressed(Plain('E')),
          Pressed(Plain('4')), Pressed(Plain(13))}},
        {"a line end CR LF is one Enter, CR CR two",
         Chars(U"1\r\n2\r\r"),
         {Pressed(Plain('1')), Pressed(Plain(13)), Pressed(Plain('2')), Pressed(Plain(13)),
          Pressed(Plain(13))}},
    };
    // Whole lists are compared, so a surplus key fails a row as a wrong one does. EXPECT_EQ lets
    // the later rows run after a failure, and the row's description tells which one failed.
    for (const Case& c : cases) {
        EXPECT_EQ(KeysFromTerminalInput(c.inputs), c.keys) << c.what;
    }
}

TerminalKey Pasted(std::string text) {
    return {TerminalKey::Kind::Pasted, {}, std::move(text)};
}

// A paste runs from "\x1b[200~" to "\x1b[201~", and each read hands over the text it has so far.
// Characters that may begin the end mark are held back: after "7\x1b[2" only "7" is given. If
// "01~8" follows, the mark is complete and 8 is a key; if "x" follows, the held characters were
// text after all and come out as "\x1b[2x".
TEST(TerminalKeys, BracketedPasteIsTextOverAsManyReadsAsItTakes) {
    struct Case {
        const char* what;
        std::vector<std::u32string> reads;
        std::vector<TerminalKey> keys;  // of all the reads
    };
    // One literal is split before its "b" because a hex escape takes in every hex digit after it:
    // "\x1ab" would be a single character, not Ctrl+Z and a b.
    const std::vector<Case> cases = {
        {"a paste between keys",
         {U"1\x1b[200~5000\r\x1b[201~2"},
         {Pressed(Plain('1')), Pasted("5000\r"), Pressed(Plain('2'))}},
        // Ctrl+C, Esc and sequences inside a paste are its text.
        {"keys' characters in a paste",
         {U"\x1b[200~a\x03\x1b[A\x1a"
          U"b\x1b[201~"},
         {Pasted("a\x03\x1b[A\x1a"
                 "b")}},
        {"a paste over three reads",
         {U"\x1b[200~12", U"34", U"5\x1b[201~\r"},
         {Pasted("12"), Pasted("34"), Pasted("5"), Pressed(Plain(13))}},
        {"the end mark cut by a read",
         {U"\x1b[200~7\x1b[2", U"01~8"},
         {Pasted("7"), Pressed(Plain('8'))}},
        {"an end mark's start that was text",
         {U"\x1b[200~7\x1b[2", U"x\x1b[201~"},
         {Pasted("7"), Pasted("\x1b[2x")}},
    };
    for (const Case& c : cases) {
        // One reader serves all the reads of a row, as the open paste and a half-received end mark
        // live in it. Each row needs a new one, or a paste left open would spill into the next
        // row.
        TerminalKeyReader reader;
        std::vector<TerminalKey> keys;
        for (const std::u32string& read : c.reads) {
            const std::vector<TerminalKey> more = reader.Read(Chars(read));
            keys.insert(keys.end(), more.begin(), more.end());
        }
        // Compared only after the last read, so a row fixes the order and the pieces of the keys
        // but not which read gave them.
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

}  // namespace
}  // namespace korvelin
