/*
 * Decodes UTF-8 text and makes one key press, in order, of each character that has a typed code;
 * the others are dropped, so the result can be empty.
 */
#include "korvelin/shared/typed_text.hpp"

#include "korvelin/shared/code_page_437.hpp"
#include "textconv/utf8.hpp"

namespace korvelin {

std::vector<KeyPress> KeysFromTypedText(std::string_view utf8Text) {
    std::vector<KeyPress> keys;
    for (const char32_t character : textconv::DecodeUtf8(utf8Text)) {
        if (const auto code = CodePage437FromTypedCharacter(character)) {
            keys.push_back(Plain(*code));
        }
    }
    return keys;
}

}  // namespace korvelin
