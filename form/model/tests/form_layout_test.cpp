#include "form_layout.hpp"

#include "form_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace tessaly {
namespace {

TEST(Twips, FifteenMakeOnePixel) {
    EXPECT_EQ(TwipsToPixels(0), 0);
    EXPECT_EQ(TwipsToPixels(15), 1);
    EXPECT_EQ(TwipsToPixels(FormClientWidthTwips), 1082);
    EXPECT_EQ(TwipsToPixels(FormClientHeightTwips), 400);
}

TEST(ControlTable, EveryControlHasItsOwnNameAndTabIndexAndWholePixels) {
    std::set<std::string> names;
    std::set<int> tabIndexes;
    for (const ControlRow& control : FormControls()) {
        EXPECT_TRUE(names.insert(std::string(control.name)).second) << control.name;
        EXPECT_TRUE(tabIndexes.insert(control.tabIndex).second) << control.name;
        for (const int twips :
             {control.twips.left, control.twips.top, control.twips.width, control.twips.height}) {
            EXPECT_EQ(twips % TwipsPerPixel, 0) << control.name;
        }
    }
    EXPECT_EQ(names.size(), 35U);  // 19 labels, 10 boxes, 4 buttons, stepper, frame
}

TEST(ControlTable, GuideLinesFitInTheirFrameAndControlsInTheForm) {
    TwipRect frame;
    for (const ControlRow& control : FormControls()) {
        if (control.name == GuideFrameName) {
            frame = control.twips;
        }
    }
    for (const ControlRow& control : FormControls()) {
        const int parentWidth = control.inFrame ? frame.width : FormClientWidthTwips;
        const int parentHeight = control.inFrame ? frame.height : FormClientHeightTwips;
        EXPECT_LE(control.twips.left + control.twips.width, parentWidth) << control.name;
        EXPECT_LE(control.twips.top + control.twips.height, parentHeight) << control.name;
    }
}

// The views find their boxes, buttons and stepper by these names.
TEST(ControlTable, HoldsEveryControlTheViewsLookUpWithItsKind) {
    const auto kindOf = [](std::string_view name) -> std::optional<ControlKind> {
        const auto rows = FormControls();
        const auto row = std::ranges::find(rows, name, &ControlRow::name);
        return row == rows.end() ? std::nullopt : std::optional(row->kind);
    };
    for (std::size_t i = 0; i < BoxCount; ++i) {
        const std::string_view name = ControlName(static_cast<Box>(i));
        EXPECT_EQ(kindOf(name), ControlKind::TextBox) << name;
    }
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        const std::string_view name = ControlName(static_cast<Button>(i));
        EXPECT_EQ(kindOf(name), ControlKind::PushButton) << name;
    }
    EXPECT_EQ(kindOf(StepperName), ControlKind::Stepper);
    EXPECT_EQ(kindOf(GuideFrameName), ControlKind::Frame);
    for (const ControlRow& control : FormControls()) {
        if (control.kind == ControlKind::TextBox) {
            EXPECT_EQ(kindOf(control.captionLabel), ControlKind::Label) << control.name;
        }
    }
}

}  // namespace
}  // namespace tessaly
