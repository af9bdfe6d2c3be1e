/*
 * Turns browser key names into key codes, and writes the list of paste keys as JSON for the page.
 * A name is looked up in a fixed table, then tried as a function key, then as a letter with Ctrl;
 * the first match wins, and no match means that the key gives no code here.
 */
#include "korvelin/web/web_keys.hpp"

#include <array>
#include <charconv>
#include <span>
#include <utility>

#include "korvelin/key_codes.hpp"
#include "korvelin/paste_keys.hpp"

namespace korvelin {

namespace {

struct NamedKey {
    std::string_view name;
    KeyPress key;
};

constexpr std::array NamedKeys = {
    NamedKey{"Enter", Plain(keys::Enter)},       NamedKey{"Backspace", Plain(keys::Backspace)},
    NamedKey{"Tab", Plain(keys::Tab)},           NamedKey{"Escape", Plain(keys::Escape)},
    NamedKey{"ArrowUp", Extended(keys::Up)},     NamedKey{"ArrowDown", Extended(keys::Down)},
    NamedKey{"ArrowLeft", Extended(keys::Left)}, NamedKey{"ArrowRight", Extended(keys::Right)},
    NamedKey{"Home", Extended(keys::Home)},      NamedKey{"End", Extended(keys::End)},
    NamedKey{"Insert", Extended(keys::Insert)},  NamedKey{"Delete", Extended(keys::Delete)},
    NamedKey{"PageUp", Extended(keys::PageUp)},  NamedKey{"PageDown", Extended(keys::PageDown)},
};

// "F1" to "F12"; 0 for any other name.
int FunctionKeyNumber(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name.front() != 'F') {
        return 0;
    }
    int number = 0;
    // The end is compared too, since from_chars stops quietly at the first character that is no
    // digit: "F1x" would otherwise pass as F1.
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    return error == std::errc{} && end == name.data() + name.size() ? number : 0;
}

}  // namespace

std::optional<KeyPress> KeyFromWebKeyName(std::string_view name, bool control) {
    // Names match exactly, case included, and Ctrl makes no difference to them: Ctrl with Enter
    // gives the same code as Enter.
    for (const NamedKey& named : NamedKeys) {
        if (named.name == name) {
            return named.key;
        }
    }
    // The number's upper limit is applied by keys::FunctionKey, whose 0 means no such key: "F13"
    // is read as 13 and gets no code.
    if (const std::uint8_t code = keys::FunctionKey(FunctionKeyNumber(name)); code != 0) {
        return Extended(code);
    }
    // Ctrl with a letter gives the letter's control code, as in the window.
    if (control && name.size() == 1 &&
        ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        return Plain(keys::ControlWithLetter(name[0]));
    }
    return std::nullopt;
}

std::string WebPasteKeysJson() {
    std::string json;
    // Writes its own leading comma, so it may only follow a member already written, here "key".
    const auto modifier = [&json](std::string_view name, Held held) {
        if (held != Held::Either) {
            json += ",\"" + std::string(name) + "\":" + (held == Held::Yes ? "true" : "false");
        }
    };
    for (const PasteKey& paste : PasteKeys) {
        // A letter's name is the character it types: "v", or "V" with Shift
        // or Caps Lock.
        static constexpr std::array<std::string_view, 1> InsertNames = {"Insert"};
        static constexpr std::array<std::string_view, 2> LetterVNames = {"v", "V"};
        // Any paste key other than Insert is written as the letter V, so a new PasteKeyName needs
        // a branch here.
        const std::span<const std::string_view> names =
            paste.key == PasteKeyName::Insert ? std::span<const std::string_view>(InsertNames)
                                              : std::span<const std::string_view>(LetterVNames);
        for (const std::string_view name : names) {
            // The text is empty only before the first object, which therefore brings the opening
            // bracket. PasteKeys must hold at least one entry, or the result would be a lone "]".
            // Names go in unescaped and must contain no quote or backslash.
            json += json.empty() ? "[" : ",";
            json += "{\"key\":\"" + std::string(name) + "\"";
            modifier("control", paste.control);
            modifier("shift", paste.shift);
            json += "}";
        }
    }
    return json + "]";
}

}  // namespace korvelin
