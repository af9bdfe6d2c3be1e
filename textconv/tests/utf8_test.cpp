/*
 * Checks decoding, encoding and the search from the end against tables of raw bytes, with
 * malformed sequences beside whole characters of each length from one to four bytes.
 */
#include "textconv/utf8.hpp"

#include <gtest/gtest.h>

namespace textconv {
namespace {

TEST(Utf8, DecodesCharactersAndReplacesMalformedBytes) {
    struct Case {
        const char* text;
        std::u32string characters;
    };
    // The literal before "A" is split because a hex escape takes in every hex digit that follows,
    // and A is one.
    const Case cases[] = {
        {"", U""},
        {"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"Aé€😀"},
        {"\xC3", U"\uFFFD"},  // cut short
        {"\xE2\x82"
         "A",
         U"\uFFFD\uFFFDA"},                                 // cut short before a character
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\x80z", U"\uFFFDz"},                              // stray continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.characters) << c.text;
    }
}

TEST(Utf8, EncodesWhatItDecodes) {
    // These encode to one, two, three, three and four bytes, so each branch of EncodeUtf8 runs.
    for (const char32_t character : {U'A', U'é', U'─', U'\uFFFD', U'😀'}) {
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(character)), std::u32string(1, character));
    }
    // A round trip alone would miss a mistake shared by both directions, so the bytes are also
    // checked directly.
    EXPECT_EQ(EncodeUtf8(U'é'), "\xC3\xA9");
}

TEST(Utf8, FindsTheCharacterThatEndsAText) {
    struct Case {
        const char* text;
        char32_t last;
        std::size_t length;
    };
    // In the row of four 0x80 bytes the step back stops at its limit without meeting a lead byte.
    const Case cases[] = {
        {"5 ", U' ', 1},
        {"5\xC2\xA0", U'\u00A0', 2},
        {"5\xE3\x80\x80", U'\u3000', 3},
        {"\xF0\x9F\x98\x80", U'😀', 4},
        {"5\xC0\xA0", ReplacementCharacter, 1},         // an overlong blank is no blank
        {"5\xE3\x80", ReplacementCharacter, 1},         // cut short
        {"\xE2\x80\x80\x80", ReplacementCharacter, 1},  // one continuation byte too many
        {"\x80\x80\x80\x80", ReplacementCharacter, 1},
        {"5\xC3", ReplacementCharacter, 1},
    };
    for (const Case& c : cases) {
        const Utf8Character last = LastCharacter(c.text);
        EXPECT_EQ(last.value, c.last) << c.text;
        EXPECT_EQ(last.length, c.length) << c.text;
    }
}

}  // namespace
}  // namespace textconv
