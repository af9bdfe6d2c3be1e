/*
 * Converts between UTF-8 and code points. Decoding does not fail: a malformed sequence costs one
 * byte and yields one ReplacementCharacter, then reading resumes at the very next byte, so valid
 * text after an error is kept. Encoding handles one character and picks the length by its value.
 */
#include "korvelin/shared/utf8.hpp"

#include <cstddef>
#include <cstdint>

namespace korvelin {

namespace {

// Continuation bytes have the top bits 10, which leaves six bits for the character.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte opens, 0 when it opens none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out: they could only open overlong forms of characters below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    // Leads above 0xF4 would give values past U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    // Both tables are indexed by sequence length: the lead byte's payload bits, and the smallest
    // value that needs that length. Entry 0 only fills the place of "no sequence".
    static constexpr char32_t LeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string result;
    std::size_t position = 0;
    while (position < text.size()) {
        const auto lead = static_cast<unsigned char>(text[position]);
        const std::size_t length = SequenceLength(lead);
        // The length is checked against the end of the text first, so the loop below never reads
        // past it.
        bool wellFormed = length != 0 && position + length <= text.size();
        char32_t character = wellFormed ? (lead & LeadMasks[length]) : 0;
        for (std::size_t i = 1; wellFormed && i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[position + i]);
            wellFormed = IsContinuation(byte);
            character = (character << 6) | (byte & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (wellFormed && (character < Smallest[length] || character > 0x10FFFF ||
                           (character >= 0xD800 && character <= 0xDFFF))) {
            wellFormed = false;
        }
        if (wellFormed) {
            result.push_back(character);
            position += length;
        } else {
            result.push_back(ReplacementCharacter);
            // Steps over one byte, not `length`: in E2 82 41 the bytes E2 and 82 are each replaced
            // and the 'A' survives.
            ++position;
        }
    }
    return result;
}

std::string EncodeUtf8(char32_t character) {
    std::string result;
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (character < 0x80) {
        result += byte(character);
    } else if (character < 0x800) {
        result += byte(0xC0 | (character >> 6));
        result += byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then 6 and 6.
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

}  // namespace korvelin
