/*
 * Looks codes up in two tables, and typed characters in the upper one alone. A character's
 * position in its table gives its code, so the order of the literals must not change.
 */
#include "korvelin/code_page_437.hpp"

#include <string_view>

namespace korvelin {

namespace {

// Codes 0-31 and 127: the pictures their glyphs show.
constexpr std::u32string_view ControlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t DeletePicture = U'⌂';

// Codes 128-255.
constexpr std::u32string_view UpperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// The lookups index without a bounds check and rely on these sizes.
static_assert(ControlPictures.size() == 32);
static_assert(UpperHalf.size() == 128);

}  // namespace

char32_t CodePage437ToUnicode(std::uint8_t code) {
    if (code < 32) {
        return ControlPictures[code];
    }
    if (code == 127) {
        return DeletePicture;
    }
    if (code < 127) {
        return code;
    }
    return UpperHalf[code - 128u];
}

std::optional<std::uint8_t> CodePage437FromTypedCharacter(char32_t character) {
    if (character >= 32 && character < 127) {
        return static_cast<std::uint8_t>(character);
    }
    // The position gives the code: é is at index 2, so 128 + 2 = 130. ControlPictures is not
    // searched, so a typed ☺ gives nothing.
    const auto position = UpperHalf.find(character);
    if (character == 0 || position == std::u32string_view::npos) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(128 + position);
}

}  // namespace korvelin
