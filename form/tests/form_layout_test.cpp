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
    EXPECT_EQ(TwipsToPixels(TwipRect{360, 600, 2415, 375}), QRect(24, 40, 161, 25));
}

TEST(ControlTable, EveryControlHasItsOwnNameAndTabIndexAndWholePixels) {
    std::set<std::string> names;
    std::set<int> tabIndexes;
    int previousTabIndex = -1;
    for (const ControlSpec& spec : FormControls()) {
        EXPECT_TRUE(names.insert(std::string(spec.name)).second) << spec.name;
        EXPECT_TRUE(tabIndexes.insert(spec.tabIndex).second) << spec.name;
        EXPECT_GT(spec.tabIndex, previousTabIndex) << spec.name << " is out of tab order";
        previousTabIndex = spec.tabIndex;
        for (const int twips :
             {spec.twips.left, spec.twips.top, spec.twips.width, spec.twips.height}) {
            EXPECT_EQ(twips % TwipsPerPixel, 0) << spec.name;
        }
    }
    EXPECT_EQ(names.size(), 35U);  // 19 labels, 10 boxes, 4 buttons, stepper, frame
}

TEST(ControlTable, GuideLinesFitInTheirFrameAndControlsInTheForm) {
    TwipRect frame;
    for (const ControlSpec& spec : FormControls()) {
        if (spec.name == GuideFrameName) {
            frame = spec.twips;
        }
    }
    for (const ControlSpec& spec : FormControls()) {
        const int parentWidth = spec.inFrame ? frame.width : FormClientWidthTwips;
        const int parentHeight = spec.inFrame ? frame.height : FormClientHeightTwips;
        EXPECT_LE(spec.twips.left + spec.twips.width, parentWidth) << spec.name;
        EXPECT_LE(spec.twips.top + spec.twips.height, parentHeight) << spec.name;
    }
}

}  // namespace
}  // namespace tessaly
