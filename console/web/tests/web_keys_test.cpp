/*
 * Checks the translation of browser key names into key codes, and the exact JSON that tells the
 * page which keys paste.
 */
#include "korvelin/web/web_keys.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "korvelin/key_codes.hpp"

namespace korvelin {
namespace {

struct NamedKeyCase {
    std::string_view name;
    bool control;
    // Empty when the name must give no code, which the page's text input then has to cover if the
    // key types something.
    std::optional<KeyPress> expected;
};

// The rows without a code mark the limits: Ctrl counts only with a letter, so "1" stays without
// one, and "F", "Fx" and "F13" look like function keys but are none.
TEST(WebKeys, NamedKeysGiveTheWindowsCodes) {
    const NamedKeyCase cases[] = {
        {"Enter", false, Plain(keys::Enter)},
        {"Backspace", false, Plain(keys::Backspace)},
        {"Tab", false, Plain(keys::Tab)},
        {"Escape", false, Plain(keys::Escape)},
        {"ArrowLeft", false, Extended(keys::Left)},
        {"Delete", false, Extended(keys::Delete)},
        {"PageDown", false, Extended(keys::PageDown)},
        {"F1", false, Extended(keys::FunctionKey(1))},
        {"F10", false, Extended(keys::FunctionKey(10))},
        {"F12", false, Extended(keys::FunctionKey(12))},
        {"g", true, Plain(keys::ControlWithLetter('g'))},  // code 7
        {"J", true, Plain(keys::ControlWithLetter('j'))},
        // Keys that type text, or nothing.
        {"a", false, std::nullopt},
        {"1", true, std::nullopt},
        {"Shift", false, std::nullopt},
        {"F13", false, std::nullopt},
        {"F", false, std::nullopt},
        {"Fx", false, std::nullopt},
    };
    for (const NamedKeyCase& c : cases) {
        EXPECT_EQ(KeyFromWebKeyName(c.name, c.control), c.expected) << c.name;
    }
}

TEST(WebKeys, ThePageIsToldTheKeysThatPaste) {
    // Compared as text, so the order of the entries and of their members counts. The letter leaves
    // "shift" out because either state will do.
    EXPECT_EQ(WebPasteKeysJson(), R"([{"key":"v","control":true},{"key":"V","control":true},)"
                                  R"({"key":"Insert","control":false,"shift":true}])");
}

}  // namespace
}  // namespace korvelin
