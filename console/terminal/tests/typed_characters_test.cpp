#include "korvelin/terminal/typed_characters.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <string_view>

namespace korvelin {
namespace {

// Reads the bytes under the locale `locale`, one at a time, as they come
// from the terminal.
std::u32string Typed(const char* locale, std::string_view bytes) {
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    EXPECT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale;
    TypedCharacters typed;
    std::u32string characters;
    for (const char byte : bytes) {
        characters += typed.Add(static_cast<unsigned char>(byte));
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return characters;
}

TEST(TypedCharacters, AnUnreadableByteDropsOnlyItself) {
    struct Case {
        const char* locale;
        std::string_view bytes;
        std::u32string characters;
    };
    const Case cases[] = {
        {"C", "5000", U"5000"},
        {"C",
         "\xC3\xA9"
         "5000",
         U"5000"},  // a key of UTF-8 under LANG=C
        {"C",
         "\x80\xFF"
         "12",
         U"12"},
        {"C.UTF-8",
         "\xC3\xA9"
         "5",
         U"\u00E9"
         "5"},
        {"C.UTF-8",
         "\xC3"
         "5000",
         U"5000"},  // a character broken off
        {"C.UTF-8",
         "\xA9\xE2\x82"
         "1",
         U"1"},  // a stray continuation byte, then a cut one
        {"C.UTF-8",
         "\xE2\x94\x80"
         "\x1B[A",
         U"\u2500\x1B[A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Typed(c.locale, c.bytes), c.characters) << c.locale << " " << c.bytes;
    }
}

TEST(TypedCharacters, ACharacterSplitOverTwoReadsIsWhole) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    TypedCharacters typed;
    EXPECT_EQ(typed.Add(0xC3), U"");
    EXPECT_EQ(typed.Add(0xA9), U"\u00E9");
    EXPECT_EQ(typed.Add(0xC3), U"");
    typed.DropIncomplete();
    EXPECT_EQ(typed.Add('7'), U"7");
    std::setlocale(LC_CTYPE, "C");
}

}  // namespace
}  // namespace korvelin
