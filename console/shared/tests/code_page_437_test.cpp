/*
 * Checks the code page 437 tables in both directions and the UTF-8 functions. Fixed cases pin
 * single mappings, and a pass over the codes checks that no two share a character and that
 * printable ones map back to themselves. The UTF-8 tests cover malformed input and a round trip.
 */
#include "korvelin/shared/code_page_437.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "korvelin/shared/utf8.hpp"

namespace korvelin {
namespace {

TEST(CodePage437, TypedCharactersMapToPrintableCodesOnly) {
    struct Case {
        char32_t typed;
        std::optional<std::uint8_t> code;
    };
    // An empty code means the typed character gives no key.
    const Case cases[] = {
        {U' ', 32},
        {U'A', 65},
        {U'~', 126},
        {U'Ç', 128},
        {U'é', 130},
        {U'£', 156},
        {U'ƒ', 159},
        {U'░', 176},
        {U'█', 219},
        {U'ß', 225},
        {U'µ', 230},
        {U'²', 253},
        {U'\u00A0', 255},
        {U'€', std::nullopt},
        {U'Ł', std::nullopt},
        // Control codes come from their own keys, never from typed text.
        {U'\t', std::nullopt},
        {U'\r', std::nullopt},
        {0x7F, std::nullopt},
        {U'☺', std::nullopt},
        {U'•', std::nullopt},
        {U'⌂', std::nullopt},
        {0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePage437FromTypedCharacter(c.typed), c.code)
            << "U+" << std::hex << static_cast<unsigned>(c.typed);
    }
}

TEST(CodePage437, EachCodeShowsItsOwnCharacter) {
    std::set<char32_t> seen;  // code 0 is a blank like 32
    for (int code = 1; code < 256; ++code) {
        const char32_t character = CodePage437ToUnicode(static_cast<std::uint8_t>(code));
        // insert reports false in `second` when an earlier code already gave this character.
        EXPECT_TRUE(seen.insert(character).second) << "code " << code;
        // Codes below 32 and 127 have a picture but cannot be typed as text, so they have no way
        // back.
        if (code >= 32 && code != 127) {
            EXPECT_EQ(CodePage437FromTypedCharacter(character), code);
        }
    }
    // Code 0 is kept out of the loop because its blank would collide with code 32.
    EXPECT_EQ(CodePage437ToUnicode(0), U' ');
    EXPECT_EQ(CodePage437ToUnicode(1), U'☺');
    EXPECT_EQ(CodePage437ToUnicode(7), U'•');
    EXPECT_EQ(CodePage437ToUnicode(127), U'⌂');
    EXPECT_EQ(CodePage437ToUnicode(196), U'─');
}

TEST(Utf8, DecodesCharactersAndReplacesMalformedBytes) {
    struct Case {
        const char* text;
        std::u32string characters;
    };
    // One literal is split before "A" because a hex escape takes in all hex digits that follow:
    // \x82A would be read as a single number.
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
    // Covers each encoded length, one to four bytes. U+FFFD is here as a proper character, not as
    // the sign of an error.
    for (const char32_t character : {U'A', U'é', U'─', U'\uFFFD', U'😀'}) {
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(character)), std::u32string(1, character));
    }
    // Pins the actual bytes, since a mistake shared by both directions would pass the round trip.
    EXPECT_EQ(EncodeUtf8(U'é'), "\xC3\xA9");
}

}  // namespace
}  // namespace korvelin
