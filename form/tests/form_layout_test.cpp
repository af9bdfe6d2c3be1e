/*
 * Checks the control table and the twip conversion as plain data, without making a window. One
 * test fixes the scale; the others walk FormControls() to check that names and tab indexes are
 * unique, that measures divide into whole pixels, and that right and bottom edges stay within the
 * parent.
 */
#include "form_layout.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tessaly {
namespace {

TEST(Twips, FifteenMakeOnePixel) {
    EXPECT_EQ(TwipsToPixels(0), 0);
    EXPECT_EQ(TwipsToPixels(15), 1);
    EXPECT_EQ(TwipsToPixels(FormClientWidthTwips), 1082);
    EXPECT_EQ(TwipsToPixels(FormClientHeightTwips), 400);
    // Each member is divided by 15: 360 gives 24, 600 gives 40, 2415 gives 161 and 375 gives 25.
    EXPECT_EQ(TwipsToPixels(TwipRect{360, 600, 2415, 375}), QRect(24, 40, 161, 25));
}

TEST(ControlTable, EveryControlHasItsOwnNameAndTabIndexAndWholePixels) {
    std::set<std::string> names;
    std::set<int> tabIndexes;
    for (const ControlSpec& control : FormControls()) {
        // insert returns false in second for a duplicate, so the message names the later of the
        // two controls.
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
    // Guide lines are measured against the frame, so its size is looked up in a pass of its own,
    // whatever its place in the table.
    TwipRect frame;
    for (const ControlSpec& control : FormControls()) {
        if (control.name == GuideFrameName) {
            frame = control.twips;
        }
    }
    for (const ControlSpec& control : FormControls()) {
        const int parentWidth = control.inFrame ? frame.width : FormClientWidthTwips;
        const int parentHeight = control.inFrame ? frame.height : FormClientHeightTwips;
        EXPECT_LE(control.twips.left + control.twips.width, parentWidth) << control.name;
        EXPECT_LE(control.twips.top + control.twips.height, parentHeight) << control.name;
    }
}

}  // namespace
}  // namespace tessaly
