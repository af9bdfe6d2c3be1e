#include "korvelin/terminal/typed_characters.hpp"

#include <cwchar>

namespace korvelin {

std::u32string TypedCharacters::Add(unsigned char byte) {
    pending_ += static_cast<char>(byte);
    std::u32string characters;
    while (!pending_.empty()) {
        std::mbstate_t state{};
        wchar_t character = 0;
        const std::size_t length =
            std::mbrtowc(&character, pending_.data(), pending_.size(), &state);
        if (length == static_cast<std::size_t>(-2)) {
            break;  // the rest of the character is still to come
        }
        if (length == static_cast<std::size_t>(-1)) {
            pending_.erase(0, 1);  // unreadable: drop its first byte, read on from the next
            continue;
        }
        characters += static_cast<char32_t>(character);
        pending_.erase(0, length == 0 ? 1 : length);  // 0: the character was NUL
    }
    return characters;
}

}  // namespace korvelin
