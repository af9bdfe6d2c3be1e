#include "korvelin/terminal/terminal_keys.hpp"

#include <curses.h>

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "korvelin/code_page_437.hpp"
#include "korvelin/key_codes.hpp"
#include "korvelin/text_keys.hpp"
#include "textconv/utf8.hpp"

namespace korvelin {

namespace {

// Characters the terminal sends.
constexpr std::uint32_t Escape = 27;
constexpr std::uint32_t CtrlC = 3;
constexpr std::uint32_t CtrlZ = 26;
constexpr std::uint32_t Delete = 127;
constexpr int FunctionKeysPerSet = 12;

// Shift, Ctrl or Alt with a function key reaches a terminal as a further
// function key number (F13-F24 Shift+F1-F12, and so on); the window gives
// the key itself for them, so the terminal does too.
KeyPress FunctionKey(int number) {
    return Extended(keys::FunctionKey((number - 1) % FunctionKeysPerSet + 1));
}

// The terminfo names of modified cursor keys ("kUP5" is Ctrl+Up): the name
// without its modifier digit.
std::optional<KeyPress> KeyFromName(std::string_view name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) != 0) {
        name.remove_suffix(1);
    }
    struct Named {
        std::string_view name;
        std::uint8_t code;
    };
    static constexpr std::array<Named, 10> Names = {{
        {"kUP", keys::Up},
        {"kDN", keys::Down},
        {"kLFT", keys::Left},
        {"kRIT", keys::Right},
        {"kHOM", keys::Home},
        {"kEND", keys::End},
        {"kIC", keys::Insert},
        {"kDC", keys::Delete},
        {"kPRV", keys::PageUp},
        {"kNXT", keys::PageDown},
    }};
    for (const Named& named : Names) {
        if (named.name == name) {
            return Extended(named.code);
        }
    }
    return std::nullopt;
}

std::optional<KeyPress> KeyFromKeyCode(const TerminalInput& input) {
    const int code = static_cast<int>(input.value);
    switch (code) {
        case KEY_ENTER:
            return Plain(keys::Enter);
        case KEY_BACKSPACE:
            return Plain(keys::Backspace);
        case KEY_BTAB:  // Shift+Tab: the window gives Tab
            return Plain(keys::Tab);
        case KEY_UP:
            return Extended(keys::Up);
        case KEY_DOWN:
            return Extended(keys::Down);
        case KEY_LEFT:
            return Extended(keys::Left);
        case KEY_RIGHT:
            return Extended(keys::Right);
        case KEY_HOME:
        case KEY_FIND:  // some terminals' Home
        case KEY_A1:    // the keypad's
            return Extended(keys::Home);
        case KEY_END:
        case KEY_SELECT:
        case KEY_C1:
            return Extended(keys::End);
        case KEY_IC:
            return Extended(keys::Insert);
        case KEY_DC:
            return Extended(keys::Delete);
        case KEY_PPAGE:
        case KEY_A3:
            return Extended(keys::PageUp);
        case KEY_NPAGE:
        case KEY_C3:
            return Extended(keys::PageDown);
        default:
            break;
    }
    if (code >= KEY_F(1) && code <= KEY_F(63)) {
        return FunctionKey(code - KEY_F0);
    }
    if (code > KEY_MAX) {
        return KeyFromName(input.name);
    }
    return std::nullopt;
}

TerminalKey Pressed(KeyPress key) {
    return {TerminalKey::Kind::Key, key, {}};
}

std::optional<TerminalKey> KeyFromCharacter(std::uint32_t character) {
    switch (character) {
        case '\r':
        case '\n':
            return Pressed(Plain(keys::Enter));
        case '\b':
        case Delete:
            return Pressed(Plain(keys::Backspace));
        case '\t':
            return Pressed(Plain(keys::Tab));
        case Escape:
            return Pressed(Plain(keys::Escape));
        case CtrlC:
            return TerminalKey{TerminalKey::Kind::Interrupt, {}, {}};
        case CtrlZ:
            return TerminalKey{TerminalKey::Kind::Suspend, {}, {}};
        default:
            break;
    }
    // Ctrl with a letter; Ctrl with anything else (codes 0, 28-31) gives
    // nothing, as in the window.
    if (character >= 1 && character <= 26) {
        return Pressed(Plain(static_cast<std::uint8_t>(character)));
    }
    if (const auto code = CodePage437FromTypedCharacter(static_cast<char32_t>(character))) {
        return Pressed(Plain(*code));
    }
    return std::nullopt;
}

// The key of a CSI sequence ("Esc [", then parameters, then a final
// character) or an SS3 one ("Esc O", then one character).
std::optional<KeyPress> KeyFromSequence(std::uint32_t introducer, std::string_view parameters,
                                        std::uint32_t final) {
    if (parameters == "[") {  // the Linux console's F1-F5: "Esc [ [ A" ...
        if (final >= 'A' && final <= 'E') {
            return FunctionKey(static_cast<int>(final - 'A') + 1);
        }
        return std::nullopt;
    }
    switch (final) {
        case 'A':
            return Extended(keys::Up);
        case 'B':
            return Extended(keys::Down);
        case 'C':
            return Extended(keys::Right);
        case 'D':
            return Extended(keys::Left);
        case 'H':
            return Extended(keys::Home);
        case 'F':
            return Extended(keys::End);
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return FunctionKey(static_cast<int>(final - 'P') + 1);
        case 'M':
            if (introducer == 'O') {
                return Plain(keys::Enter);  // the keypad's Enter
            }
            return std::nullopt;
        case '~':
            break;
        default:
            return std::nullopt;
    }
    // "Esc [ n ~" and "Esc [ n ; m ~" (m the modifiers): n names the key.
    const std::string_view number = parameters.substr(0, parameters.find(';'));
    int n = 0;
    for (const char digit : number) {
        if (std::isdigit(static_cast<unsigned char>(digit)) == 0) {
            return std::nullopt;
        }
        n = n * 10 + (digit - '0');
    }
    switch (n) {
        case 1:
        case 7:
            return Extended(keys::Home);
        case 2:
            return Extended(keys::Insert);
        case 3:
            return Extended(keys::Delete);
        case 4:
        case 8:
            return Extended(keys::End);
        case 5:
            return Extended(keys::PageUp);
        case 6:
            return Extended(keys::PageDown);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return FunctionKey(n - 10);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return FunctionKey(n - 11);
        case 23:
        case 24:
            return FunctionKey(n - 12);
        default:
            return std::nullopt;
    }
}

bool IsCharacter(const TerminalInput& input, std::uint32_t character) {
    return !input.isKeyCode && input.value == character;
}

// Characters that type text, line ends and tabs included; the other control
// characters and DEL are keys of their own.
bool IsTextCharacter(std::uint32_t character) {
    return character == '\r' || character == '\n' || character == '\t' ||
           (character >= 0x20 && character != Delete);
}

// Bracketed paste's marks: "Esc [ 200 ~" before the text, "Esc [ 201 ~" after.
constexpr std::string_view PasteStartNumber = "200";
constexpr std::u32string_view PasteEnd = U"\x1b[201~";

// How many inputs from `first` on match the paste's end mark, up to its
// whole length.
std::size_t PasteEndMatched(std::span<const TerminalInput> inputs, std::size_t first) {
    std::size_t matched = 0;
    while (matched < PasteEnd.size() && first + matched < inputs.size() &&
           IsCharacter(inputs[first + matched], PasteEnd[matched])) {
        ++matched;
    }
    return matched;
}

}  // namespace

std::vector<TerminalKey> TerminalKeyReader::Read(std::span<const TerminalInput> newInputs) {
    std::vector<TerminalInput> inputs = std::exchange(carried_, {});
    inputs.insert(inputs.end(), newInputs.begin(), newInputs.end());

    std::vector<TerminalKey> keys;
    std::string text;  // typed characters, or the text pasted so far
    const auto endText = [&] {
        if (text.empty()) {
            return;
        }
        if (pasting_) {
            keys.push_back({TerminalKey::Kind::Pasted, {}, std::move(text)});
        } else {
            for (const KeyPress key : KeysFromText(text)) {
                keys.push_back(Pressed(key));
            }
        }
        text.clear();
    };
    const auto add = [&](std::optional<TerminalKey> key) {
        endText();
        if (key) {
            keys.push_back(*key);
        }
    };
    const auto addKey = [&](std::optional<KeyPress> key) {
        add(key ? std::optional(Pressed(*key)) : std::nullopt);
    };
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const TerminalInput& input = inputs[i];
        if (pasting_) {
            if (IsCharacter(input, Escape)) {
                const std::size_t matched = PasteEndMatched(inputs, i);
                if (matched == PasteEnd.size()) {
                    endText();
                    pasting_ = false;
                    i += matched - 1;
                    continue;
                }
                if (i + matched == inputs.size()) {
                    carried_.assign(inputs.begin() + static_cast<std::ptrdiff_t>(i), inputs.end());
                    break;  // the mark may end in the next read
                }
            }
            if (!input.isKeyCode) {
                text += textconv::EncodeUtf8(static_cast<char32_t>(input.value));
            }
            continue;
        }
        if (input.isKeyCode) {
            addKey(KeyFromKeyCode(input));
            continue;
        }
        if (IsTextCharacter(input.value)) {
            text += textconv::EncodeUtf8(static_cast<char32_t>(input.value));
            continue;
        }
        const bool moreFollows = i + 1 < inputs.size() && !inputs[i + 1].isKeyCode;
        if (input.value != Escape || !moreFollows || IsCharacter(inputs[i + 1], Escape)) {
            add(KeyFromCharacter(input.value));  // Esc alone is the Esc key
            continue;
        }
        const std::uint32_t introducer = inputs[++i].value;
        if (introducer == '[' || introducer == 'O') {
            // Parameters and intermediates (0x20-0x3F) up to the final
            // character (0x40-0x7E); a sequence cut short gives nothing.
            std::string parameters;
            while (i + 1 < inputs.size() && !inputs[i + 1].isKeyCode) {
                const std::uint32_t next = inputs[++i].value;
                if (next >= 0x40 && next <= 0x7E &&
                    !(introducer == '[' && parameters.empty() && next == '[')) {
                    if (introducer == '[' && next == '~' && parameters == PasteStartNumber) {
                        endText();
                        pasting_ = true;
                    } else {
                        addKey(KeyFromSequence(introducer, parameters, next));
                    }
                    break;
                }
                if (next < 0x20 || next > 0x7E) {
                    break;
                }
                parameters += static_cast<char>(next);
            }
            continue;
        }
        // Alt with a key: the key, as in the window.
        add(KeyFromCharacter(introducer));
    }
    endText();
    return keys;
}

std::vector<TerminalKey> KeysFromTerminalInput(std::span<const TerminalInput> inputs) {
    TerminalKeyReader reader;
    return reader.Read(inputs);
}

}  // namespace korvelin
