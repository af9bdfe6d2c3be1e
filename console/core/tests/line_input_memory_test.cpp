// Line input allocates nothing while keys are read, so that no key can fail
// for lack of memory: every allocation of this program is counted while a
// read takes long entries, refused keys and take-backs that rewrap and
// scroll. Its own executable, since it replaces the global operator new.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "korvelin/line_input.hpp"
#include "korvelin/text_screen.hpp"
#include "scripted_platform.hpp"

namespace {
std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace korvelin {
namespace {

using test_support::ScriptedPlatform;

// A screen that ends in the last print row, so that a long entry wraps and
// scrolls, and a line input made before anything is counted.
struct ReadAtTheBottom {
    ReadAtTheBottom() {
        screen.SetColors(15, 1);
        screen.ClearScreen();
        for (int row = 1; row < LastPrintRow; ++row) {
            screen.EndLine();
        }
    }
    ScriptedPlatform platform;
    TextScreen screen{platform};
    LineInput input{screen};
};

// A prompt that leaves three columns on the row, so the entry wraps.
const std::string Prompt(77, 'P');

TEST(LineInputMemoryTest, ANumberReadAllocatesNothing) {
    ReadAtTheBottom read;
    // A number longer than any short string: 40 zeros after the point and
    // eight digits, a ninth refused 200 times, a take-back, a letter and Esc
    // refused, an exponent, and a Tab's blanks refused.
    read.platform.QueueKeys("-0." + std::string(40, '0') + "12345678" + std::string(200, '9') +
                            "\ba\x1b" + "E3\t\r");
    const std::size_t before = allocations;
    const float value = read.input.ReadNumber(Prompt);
    EXPECT_EQ(allocations - before, 0U);
    EXPECT_EQ(value, -1.234567e-38f);
}

TEST(LineInputMemoryTest, ATextReadAllocatesOnlyItsReply) {
    ReadAtTheBottom read;
    // A quoted field with a comma, keys refused after the closing quote, the
    // quote taken back, a Tab's blanks, and keys beyond 255 characters.
    const std::string entry = "\"" + std::string(200, 'a') + ",\"";
    read.platform.QueueKeys(entry + "xyz\b\t" + std::string(100, 'b') + "\r");
    const std::size_t before = allocations;
    const std::string reply = read.input.ReadText(Prompt);
    EXPECT_LE(allocations - before, 1U);
    EXPECT_EQ(reply.size(), 254U);  // 255 characters less the opening quote
}

}  // namespace
}  // namespace korvelin
