/*
 * Checks the code page 437 lookup in both directions: from a typed character to its code, and from
 * a code to the character it shows. The first test pins chosen characters, some of which have no
 * code, and the second walks the codes and joins both directions in a round trip.
 */
#include "korvelin/code_page_437.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace korvelin {
namespace {

TEST(CodePage437, TypedCharactersMapToPrintableCodesOnly) {
    struct Case {
        char32_t typed;
        std::optional<std::uint8_t> code;
    };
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
        // insert reports false for a character already in the set, so two codes that share one
        // fail at the later code.
        EXPECT_TRUE(seen.insert(character).second) << "code " << code;
        // Codes below 32 and code 127 show symbols that typing does not give back: 7 shows U'•',
        // yet the table above expects no code for a typed U'•'.
        if (code >= 32 && code != 127) {
            EXPECT_EQ(CodePage437FromTypedCharacter(character), code);
        }
    }
    EXPECT_EQ(CodePage437ToUnicode(0), U' ');
    EXPECT_EQ(CodePage437ToUnicode(1), U'☺');
    EXPECT_EQ(CodePage437ToUnicode(7), U'•');
    EXPECT_EQ(CodePage437ToUnicode(127), U'⌂');
    EXPECT_EQ(CodePage437ToUnicode(196), U'─');
}

}  // namespace
}  // namespace korvelin
