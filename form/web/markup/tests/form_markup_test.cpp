// The form page's markup: what it shows stays text, and the operating
// guide's lines come in the order they are read. (The browser tests check
// the page built from it: names, start-up state, focus.)
#include "form_markup.hpp"

#include "form_layout.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <string>
#include <string_view>
#include <utility>

namespace tessaly {
namespace {

TEST(FormMarkup, EscapesEveryCharacterThatHtmlGivesAMeaning) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"a < b > c", "a &lt; b &gt; c"},
        {"\"START\" & 'QUIT'", "&quot;START&quot; &amp; &#39;QUIT&#39;"},
        {"&amp;", "&amp;amp;"},
        {"75-90% (1/2/4/8)", "75-90% (1/2/4/8)"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(EscapeHtml(text), escaped) << text;
    }
}

// The layout table keeps colours as 0x00BBGGRR; CSS and the page's theme
// colour read them the other way round.
TEST(FormMarkup, WritesColoursAsCssHexRedFirst) {
    const std::pair<std::uint32_t, std::string_view> cases[] = {
        {ResultTextColour, "#ff0000"},
        {0x00336699, "#996633"},
        {0x00010203, "#030201"},
        {StandInCaptionColour, "#1f3f8f"},
    };
    for (const auto& [colour, css] : cases) {
        EXPECT_EQ(CssColour(colour), css) << std::hex << colour;
    }
}

TEST(FormMarkup, ShowsEveryCaptionAndTooltipAsText) {
    const std::string markup = FormMarkup();
    for (const ControlRow& row : FormControls()) {
        EXPECT_NE(markup.find("id=\"" + std::string(row.name) + '"'), std::string::npos)
            << row.name;
        if (!row.caption.empty()) {
            EXPECT_NE(markup.find(EscapeHtml(row.caption)), std::string::npos) << row.name;
        }
        if (!row.toolTip.empty()) {
            EXPECT_NE(markup.find("title=\"" + EscapeHtml(row.toolTip) + '"'), std::string::npos)
                << row.name;
        }
    }
    // The guide's captions quote the form's texts.
    EXPECT_EQ(markup.find("\"START\""), std::string::npos);
    EXPECT_NE(markup.find("&quot;START&quot;"), std::string::npos);
}

TEST(FormMarkup, GuideLinesComeInReadingOrder) {
    const std::string markup = FormMarkup();
    std::size_t previous = 0;
    for (const std::string_view line : {">1. ", ">2. ", ">3. ", ">4. ", ">5. ", ">6. ", ">7. "}) {
        const std::size_t at = markup.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
}

}  // namespace
}  // namespace tessaly
