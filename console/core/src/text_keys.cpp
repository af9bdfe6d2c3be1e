/*
 * Turns UTF-8 text into key presses: line ends become Enter, tabs become Tab, and other characters
 * become the code CodePage437FromTypedCharacter gives, or are dropped when it gives none.
 */
#include "korvelin/text_keys.hpp"

#include "korvelin/code_page_437.hpp"
#include "textconv/utf8.hpp"

namespace korvelin {

std::vector<KeyPress> KeysFromText(std::string_view utf8Text) {
    std::vector<KeyPress> keys;
    bool afterReturn = false;  // a "\n" right after "\r" ends the same line
    for (const char32_t character : textconv::DecodeUtf8(utf8Text)) {
        const bool lineFeedOfReturn = afterReturn && character == U'\n';
        // Set anew for each character, so "\r\n\n" gives two Enters: only the first "\n" is
        // skipped.
        afterReturn = character == U'\r';
        if (lineFeedOfReturn) {
            continue;
        }
        if (character == U'\r' || character == U'\n') {
            keys.push_back(Plain(keys::Enter));
        } else if (character == U'\t') {
            keys.push_back(Plain(keys::Tab));
        } else if (const auto code = CodePage437FromTypedCharacter(character)) {
            keys.push_back(Plain(*code));
        }
    }
    return keys;
}

}  // namespace korvelin
