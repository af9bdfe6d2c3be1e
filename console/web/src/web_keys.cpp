#include "korvelin/web/web_keys.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "korvelin/shared/code_page_437.hpp"
#include "korvelin/shared/key_codes.hpp"
#include "korvelin/shared/utf8.hpp"

namespace korvelin {

namespace {

struct NamedKey {
    std::string_view name;
    KeyPress key;
};

constexpr std::array NamedKeys = {
    NamedKey{"Enter", {keys::Enter, false}},   NamedKey{"Backspace", {keys::Backspace, false}},
    NamedKey{"Tab", {keys::Tab, false}},       NamedKey{"Escape", {keys::Escape, false}},
    NamedKey{"ArrowUp", {keys::Up, true}},     NamedKey{"ArrowDown", {keys::Down, true}},
    NamedKey{"ArrowLeft", {keys::Left, true}}, NamedKey{"ArrowRight", {keys::Right, true}},
    NamedKey{"Home", {keys::Home, true}},      NamedKey{"End", {keys::End, true}},
    NamedKey{"Insert", {keys::Insert, true}},  NamedKey{"Delete", {keys::Delete, true}},
    NamedKey{"PageUp", {keys::PageUp, true}},  NamedKey{"PageDown", {keys::PageDown, true}},
};

// "F1" to "F12"; 0 for any other name.
int FunctionKeyNumber(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name.front() != 'F') {
        return 0;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    return error == std::errc{} && end == name.data() + name.size() ? number : 0;
}

}  // namespace

std::optional<KeyPress> KeyFromWebKeyName(std::string_view name, bool control) {
    for (const NamedKey& named : NamedKeys) {
        if (named.name == name) {
            return named.key;
        }
    }
    if (const std::uint8_t code = keys::FunctionKey(FunctionKeyNumber(name)); code != 0) {
        return KeyPress{code, true};
    }
    // Ctrl with a letter gives the letter's control code, as in the window.
    if (control && name.size() == 1 &&
        ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        return KeyPress{keys::ControlWithLetter(name[0]), false};
    }
    return std::nullopt;
}

std::vector<KeyPress> KeysFromWebText(std::string_view utf8Text) {
    std::vector<KeyPress> keys;
    for (const char32_t character : DecodeUtf8(utf8Text)) {
        if (const auto code = CodePage437FromTypedCharacter(character)) {
            keys.push_back(KeyPress{*code, false});
        }
    }
    return keys;
}

}  // namespace korvelin
