#include "korvelin/web/web_keys.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "korvelin/shared/key_codes.hpp"

namespace korvelin {
namespace {

struct NamedKeyCase {
    std::string_view name;
    bool control;
    std::optional<KeyPress> expected;
};

TEST(WebKeys, NamedKeysGiveTheWindowsCodes) {
    const NamedKeyCase cases[] = {
        {"Enter", false, KeyPress{keys::Enter, false}},
        {"Backspace", false, KeyPress{keys::Backspace, false}},
        {"Tab", false, KeyPress{keys::Tab, false}},
        {"Escape", false, KeyPress{keys::Escape, false}},
        {"ArrowLeft", false, KeyPress{keys::Left, true}},
        {"Delete", false, KeyPress{keys::Delete, true}},
        {"PageDown", false, KeyPress{keys::PageDown, true}},
        {"F1", false, KeyPress{keys::FunctionKey(1), true}},
        {"F10", false, KeyPress{keys::FunctionKey(10), true}},
        {"F12", false, KeyPress{keys::FunctionKey(12), true}},
        {"g", true, KeyPress{keys::ControlWithLetter('g'), false}},  // code 7
        {"J", true, KeyPress{keys::ControlWithLetter('j'), false}},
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

TEST(WebKeys, TypedTextBecomesCodePage437AndDropsWhatItLacks) {
    const std::vector<KeyPress> expected = {{'5', false}, {0x82, false}, {'x', false}};
    EXPECT_EQ(KeysFromWebText("5\xC3\xA9\xE2\x82\xACx"), expected);  // "5é€x": no euro sign
}

}  // namespace
}  // namespace korvelin
