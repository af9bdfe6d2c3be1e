/*
 * Checks that typed text gives keys in order, é as 130 and ½ as 171, and that a euro sign gives
 * none, whether among other characters or alone.
 */
#include "korvelin/shared/typed_text.hpp"

#include <gtest/gtest.h>

namespace korvelin {
namespace {

TEST(TypedText, GivesCodePage437CodesAndDropsTheRest) {
    EXPECT_EQ(KeysFromTypedText("5"), std::vector<KeyPress>{Plain('5')});
    EXPECT_EQ(KeysFromTypedText("A \xC3\xA9\xE2\x82\xAC\xC2\xBD"),  // "A é€½": no euro sign
              (std::vector<KeyPress>{Plain('A'), Plain(' '), Plain(130), Plain(171)}));
    EXPECT_TRUE(KeysFromTypedText("\xE2\x82\xAC").empty());
}

}  // namespace
}  // namespace korvelin
