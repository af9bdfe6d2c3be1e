/*
 * Decodes and encodes UTF-8 one character at a time. FirstCharacter does the checking: DecodeUtf8
 * applies it again and again from the front, while LastCharacter steps back to a likely start and
 * lets it judge the bytes from there. A malformed sequence still takes one byte, so the decoding
 * loop moves on and ends.
 */
#include "textconv/utf8.hpp"

namespace textconv {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length of the sequence a lead byte opens, 0 when it opens none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could only open overlong forms of values below 0x80, so they open nothing.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    // From 0xF5 on, values would pass U+10FFFF. 0xF4 can still do so, which FirstCharacter checks
    // on the finished value.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

constexpr Utf8Character Malformed{ReplacementCharacter, 1};

}  // namespace

Utf8Character FirstCharacter(std::string_view text) {
    // Both tables are indexed by sequence length: the lead byte's value bits, and the smallest
    // value that needs that many bytes.
    static constexpr char32_t LeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || length > text.size()) {
        return Malformed;
    }
    char32_t character = lead & LeadMasks[length];
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(text[i])) {
            return Malformed;
        }
        // Six more bits from each byte: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        character = (character << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (character < Smallest[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        return Malformed;
    }
    return {character, length};
}

Utf8Character LastCharacter(std::string_view text) {
    // The last lead byte within a character's four bytes; when what follows
    // it is not one whole character, the last byte stands alone.
    std::size_t length = 1;
    while (length < text.size() && length < 4 && IsContinuation(text[text.size() - length])) {
        ++length;
    }
    const Utf8Character last = FirstCharacter(text.substr(text.size() - length));
    // For E2 80 80 80 the walk takes four bytes but the character only three, so the final 80 is
    // judged alone and is malformed.
    return last.length == length ? last : FirstCharacter(text.substr(text.size() - 1));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const Utf8Character character = FirstCharacter(text);
        result.push_back(character.value);
        text.remove_prefix(character.length);
    }
    return result;
}

std::string EncodeUtf8(char32_t character) {
    std::string result;
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (character < 0x80) {
        result += byte(character);
    } else if (character < 0x800) {
        // U+00E9 splits into 0x03 and 0x29, giving C3 A9.
        result += byte(0xC0 | (character >> 6));
        result += byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        result += byte(0xE0 | (character >> 12));
        result += byte(0x80 | ((character >> 6) & 0x3F));
        result += byte(0x80 | (character & 0x3F));
    } else {
        result += byte(0xF0 | (character >> 18));
        result += byte(0x80 | ((character >> 12) & 0x3F));
        result += byte(0x80 | ((character >> 6) & 0x3F));
        result += byte(0x80 | (character & 0x3F));
    }
    return result;
}

}  // namespace textconv
