#include "korvelin/text_keys.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace korvelin {
namespace {

TEST(TextKeys, LineEndsAndTabsAreKeysOtherCharactersTheirCodes) {
    const KeyPress enter = Plain(keys::Enter);
    const KeyPress tab = Plain(keys::Tab);
    const struct {
        std::string_view text;
        std::vector<KeyPress> keys;
    } cases[] = {
        {"5", {Plain('5')}},
        // "A é€½": no euro sign in code page 437.
        {"A \xC3\xA9\xE2\x82\xAC\xC2\xBD", {Plain('A'), Plain(' '), Plain(130), Plain(171)}},
        {"\xE2\x82\xAC", {}},
        // Every kind of line end is one Enter; two line ends are two.
        {"1\r\n2\r3\n4", {Plain('1'), enter, Plain('2'), enter, Plain('3'), enter, Plain('4')}},
        {"\n\r\r\n\n", {enter, enter, enter, enter}},
        {"a\tb", {Plain('a'), tab, Plain('b')}},
        // Other control characters are no keys of their own in text: a
        // pasted Ctrl+G, Backspace or Esc neither rings nor edits.
        {"x\a\b\x1b\x03y", {Plain('x'), Plain('y')}},
    };
    for (const auto& [text, keys] : cases) {
        EXPECT_EQ(KeysFromText(text), keys) << text;
    }
}

}  // namespace
}  // namespace korvelin
