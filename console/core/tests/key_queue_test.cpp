// The one way in for keys: keyboard presses fill the type-ahead buffer of
// 15 and are lost beyond it; fed text waits behind it and arrives whole.
#include "korvelin/key_queue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "korvelin/dialogue.hpp"
#include "korvelin/text_keys.hpp"
#include "scripted_platform.hpp"

namespace korvelin {
namespace {

std::vector<KeyPress> TakeAll(KeyQueue& queue) {
    std::vector<KeyPress> taken;
    while (const auto key = queue.Pop()) {
        taken.push_back(*key);
    }
    return taken;
}

std::vector<KeyPress> Keys(std::string_view codes) {
    std::vector<KeyPress> keys;
    for (const char code : codes) {
        keys.push_back(Plain(static_cast<std::uint8_t>(code)));
    }
    return keys;
}

TEST(KeyQueueTest, PressesBeyondTheBufferAreLostFedKeysAreNot) {
    KeyQueue pressed;
    for (const char code : std::string("abcdefghijklmnopq")) {
        pressed.Press(Plain(static_cast<std::uint8_t>(code)));
    }
    EXPECT_EQ(TakeAll(pressed), Keys("abcdefghijklmno"));

    // A key pressed while fed keys wait comes after them, not lost.
    KeyQueue fed;
    fed.FeedText("0123456789abcdefghij");
    EXPECT_TRUE(fed.Feeding());
    EXPECT_TRUE(fed.Press(Plain('!')));
    EXPECT_EQ(TakeAll(fed), Keys("0123456789abcdefghij!"));
    EXPECT_FALSE(fed.Feeding());
}

// A platform whose keys all come through a queue that was fed the text.
class FedPlatform : public test_support::ScriptedPlatform {
public:
    std::optional<KeyPress> WaitForKey(std::chrono::milliseconds timeout,
                                       const ScreenBuffer& screen) override {
        if (auto key = queue.Pop()) {
            taken.push_back(*key);
            return key;
        }
        return ScriptedPlatform::WaitForKey(timeout, screen);  // none left: the window closes
    }
    bool KeyReady() override { return !queue.Empty(); }

    KeyQueue queue;
    std::vector<KeyPress> taken;
};

TEST(KeyQueueTest, TwoHundredPastedCharactersReachTheDialogueWholeOnceAndInOrder) {
    // An entry with a letter and a tab that line input refuses, then many
    // overrides, the last ones setting X Select 8 and SIG 1. A key lost or
    // doubled on the way makes some reply unfit: a beep.
    std::string rounds;
    for (int round = 0; round < 46; ++round) {
        rounds += round % 2 == 0 ? "1\n5\n" : "2\n4\n";
    }
    const std::string text = "\n50a0\t0\n" + rounds + "1\n8\n2\n1\n";
    ASSERT_EQ(text.size(), 200U);

    FedPlatform platform;
    platform.queue.FeedText(text);
    try {
        RunDialogue(platform);
    } catch (const test_support::ProgramEnded&) {
        // the keys ran out at the menu
    }
    EXPECT_EQ(platform.taken, KeysFromText(text));
    EXPECT_TRUE(platform.Beeps().empty());
    std::vector<std::string> rows;
    for (int row = 1; row <= ScreenRows; ++row) {
        rows.push_back(test_support::RowText(platform.LastScreen(), row));
    }
    for (const std::string_view line :
         {"**FACTORY-FRESH TUBE Gm =  5000 ", "**X SELECT SWITCH SETTING =  8 ",
          "**SIG SWITCH SETTING =  1 ", "**PROPORTIONAL uMHO MULTIPLIER =  0.125",
          "*ENTER <1-4> FROM ABOVE  "}) {
        EXPECT_NE(std::find(rows.begin(), rows.end(), test_support::WholeRow(line)), rows.end())
            << line;
    }
}

}  // namespace
}  // namespace korvelin
