/*
 * Checks the layout table and the helpers that views draw from it. The first tests cover the
 * conversions of twips and colours and the accessible names. The others walk the whole table for
 * rules that hold between rows: unique names and tab indexes, controls that fit their parent, and
 * a row of the right kind behind each name the form model hands out.
 */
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
    // Each of the four numbers is divided by 15: 2880 gives 192, 5160 gives 344, 255 gives 17 and
    // 615 gives 41. The parentheses around PixelRect keep the macro from splitting at its commas.
    EXPECT_EQ(TwipsToPixels(TwipRect{2880, 5160, 255, 615}), (PixelRect{192, 344, 17, 41}));
}

TEST(Colours, AreRedGreenBlueOrADesktopColourByIndex) {
    EXPECT_FALSE(IsDesktopColour(ResultTextColour));
    EXPECT_EQ(RgbOf(ResultTextColour), (Rgb{255, 0, 0}));
    // Red sits in the lowest byte and blue in the third. Three different bytes show a swapped
    // order, which white could not.
    EXPECT_EQ(RgbOf(0x00336699), (Rgb{0x99, 0x66, 0x33}));
    EXPECT_EQ(RgbOf(ResultBackground), (Rgb{255, 255, 255}));
    EXPECT_TRUE(IsDesktopColour(ReadOutGrey));
    EXPECT_EQ(DesktopColourIndex(ReadOutGrey), 10);
}

// Screen readers name a box by its caption, read as one line.
TEST(ControlTable, NamesTheBoxesByTheirCaptionsAndTheStepperByItsOwnName) {
    // The result of the search is dereferenced unchecked, so ask only for names that are in the
    // table.
    const auto nameOf = [](std::string_view name) {
        const auto rows = FormControls();
        return AccessibleName(*std::ranges::find(rows, name, &ControlRow::name));
    };
    EXPECT_EQ(nameOf("txt_FfTubeGm"), "Factory-Fresh Tube Gm");
    EXPECT_EQ(nameOf("txt_FsMtrFfTube"), "% FS uMho Meter Reading for Factory-Fresh Tube");
    EXPECT_EQ(nameOf("txt_XSwSet"), "X-Select Switch Setting (0.5/1/2/3/4/5/6/7/8 )");
    EXPECT_EQ(nameOf("txt_MtrUMhoMult"), "Meter Proportional uMho Multiplier");
    EXPECT_EQ(nameOf(StepperName), StepperAccessibleName);
    EXPECT_EQ(nameOf("btn_Start"), "");  // named by its caption
    EXPECT_EQ(nameOf("Label1"), "");
}

TEST(ControlTable, EveryControlHasItsOwnNameAndTabIndexAndWholePixels) {
    std::set<std::string> names;
    std::set<int> tabIndexes;
    for (const ControlRow& control : FormControls()) {
        EXPECT_TRUE(names.insert(std::string(control.name)).second) << control.name;
        EXPECT_TRUE(tabIndexes.insert(control.tabIndex).second) << control.name;
        for (const int twips :
             {control.twips.left, control.twips.top, control.twips.width, control.twips.height}) {
            // A size of 20 twips, for instance, would leave a remainder of 5 and fall between
            // pixels.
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
    // A second pass, because the frame's row may come after the rows inside it. Those rows are
    // measured from the frame's own corner, so its size alone is their limit.
    for (const ControlRow& control : FormControls()) {
        const int parentWidth = control.inFrame ? frame.width : FormClientWidthTwips;
        const int parentHeight = control.inFrame ? frame.height : FormClientHeightTwips;
        EXPECT_LE(control.twips.left + control.twips.width, parentWidth) << control.name;
        EXPECT_LE(control.twips.top + control.twips.height, parentHeight) << control.name;
    }
}

// The views find their boxes, buttons and stepper by these names.
TEST(ControlTable, HoldsEveryControlTheViewsLookUpWithItsKind) {
    // A name with no row gives an empty optional, so the comparison fails with the name instead of
    // reading past the table.
    const auto kindOf = [](std::string_view name) -> std::optional<ControlKind> {
        const auto rows = FormControls();
        const auto row = std::ranges::find(rows, name, &ControlRow::name);
        return row == rows.end() ? std::nullopt : std::optional(row->kind);
    };
    // The cast relies on the enumerators running from 0 without gaps, and BoxCount must grow with
    // them or the last box goes unchecked.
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
