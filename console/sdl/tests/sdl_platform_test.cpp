// The SDL platform with SDL's dummy video driver and dummy or disk sound
// driver: events pushed into SDL's queue
// stand for the user's presses and the window's close.
#include "korvelin/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "korvelin/shared/beep_samples.hpp"

namespace korvelin {
namespace {

using std::chrono::milliseconds;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// SDL's dummy drivers: no display or sound card needed. The tests set them
// themselves, so the test program runs the same from CTest and by hand.
class SdlPlatformTest : public testing::Test {
private:
    ScopedEnvironment video_{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnvironment audio_{"SDL_AUDIODRIVER", "dummy"};
};

std::unique_ptr<SdlPlatform> Open() {
    SdlPlatformOpening opening = OpenSdlPlatform();
    EXPECT_EQ(opening.exitStatus, 0) << SDL_GetError();
    return std::move(opening.platform);
}

void PushKeyDown(SDL_Keycode key, std::uint16_t modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

// Typed text goes to the platform as SDL would deliver it, not through
// SDL's queue: SDL 2 over SDL 3 (sdl2-compat) crashes on a text event that an
// application pushes.
void TypeText(SdlPlatform& platform, const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    platform.HandleEvent(event);
}

std::vector<KeyPress> TakeAll(Platform& platform) {
    std::vector<KeyPress> keys;
    while (const auto key = platform.WaitForKey(milliseconds(0), ScreenBuffer{})) {
        keys.push_back(*key);
    }
    return keys;
}

TEST_F(SdlPlatformTest, QueuesPressesFromKeysAndTextUntilTheyAreTaken) {
    auto platform = Open();
    ASSERT_TRUE(platform);
    const ScreenBuffer screen;

    TypeText(*platform, "5\xC3\xA9");  // "5é"
    PushKeyDown(SDLK_5);               // the same press as a key: no second code
    PushKeyDown(SDLK_RETURN);
    PushKeyDown(SDLK_g, KMOD_LCTRL);
    PushKeyDown(SDLK_F1);
    platform->Wait(milliseconds(0), screen);

    EXPECT_EQ(
        TakeAll(*platform),
        (std::vector<KeyPress>{{'5', false}, {130, false}, {13, false}, {7, false}, {59, true}}));
}

TEST_F(SdlPlatformTest, KeepsFifteenPressesAndLosesTheRest) {
    auto platform = Open();
    ASSERT_TRUE(platform);
    TypeText(*platform, "ABCDEFGHIJKLMNOPQ");
    platform->Wait(milliseconds(0), ScreenBuffer{});

    const std::vector<KeyPress> keys = TakeAll(*platform);
    ASSERT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys.front().code, 'A');
    EXPECT_EQ(keys.back().code, 'O');
}

TEST_F(SdlPlatformTest, WaitLastsAboutItsDuration) {
    auto platform = Open();
    ASSERT_TRUE(platform);
    const auto start = std::chrono::steady_clock::now();
    platform->Wait(milliseconds(120), ScreenBuffer{});
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, milliseconds(120));
}

TEST_F(SdlPlatformTest, WaitForKeyReturnsTheKeyThatComesOrNothingAtTheTimeout) {
    auto platform = Open();
    ASSERT_TRUE(platform);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform->WaitForKey(milliseconds(120), ScreenBuffer{}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(120));

    TypeText(*platform, "7");
    EXPECT_EQ(platform->WaitForKey(NoTimeout, ScreenBuffer{}), (KeyPress{'7', false}));
}

using SdlPlatformDeathTest = SdlPlatformTest;

TEST_F(SdlPlatformDeathTest, ClosingTheWindowEndsTheProgramWithStatusZeroAtTheNextWait) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto platform = Open();
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_CLOSE;
            SDL_PushEvent(&event);
            platform->Wait(milliseconds(10), ScreenBuffer{});
            std::exit(3);  // not reached
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            auto platform = Open();
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
            platform->Wait(milliseconds(10), ScreenBuffer{});
            std::exit(3);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(Open()->ExitProgram(), testing::ExitedWithCode(0), "");
}

TEST_F(SdlPlatformTest, EndsWithTheStatusForWhatCannotBeOpened) {
    {
        ScopedEnvironment audio("SDL_AUDIODRIVER", "nonexistent");
        const SdlPlatformOpening opening = OpenSdlPlatform();
        EXPECT_FALSE(opening.platform);
        EXPECT_EQ(opening.exitStatus, ExitNoSoundDevice);
    }
    {
        ScopedEnvironment video("SDL_VIDEODRIVER", "nonexistent");
        const SdlPlatformOpening opening = OpenSdlPlatform();
        EXPECT_FALSE(opening.platform);
        EXPECT_EQ(opening.exitStatus, ExitNoWindow);
    }
    {
        // Neither: the window is what is reported, so that the user hears
        // of the display (and of the terminal mode) first.
        ScopedEnvironment video("SDL_VIDEODRIVER", "nonexistent");
        ScopedEnvironment audio("SDL_AUDIODRIVER", "nonexistent");
        const SdlPlatformOpening opening = OpenSdlPlatform();
        EXPECT_FALSE(opening.platform);
        EXPECT_EQ(opening.exitStatus, ExitNoWindow);
    }
    // Afterwards it opens again: every failure shut SDL down cleanly.
    EXPECT_TRUE(Open());
}

// The disk driver writes what the device plays to a file, silence included,
// at the pace of a real device.
TEST_F(SdlPlatformTest, PlaysTheBeepsSamplesOnTheSoundDevice) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("korvelin-beep-" + std::to_string(::getpid()) + ".raw");
    {
        ScopedEnvironment audio("SDL_AUDIODRIVER", "disk");
        ScopedEnvironment output("SDL_DISKAUDIOFILE", file.c_str());
        auto platform = Open();
        ASSERT_TRUE(platform);
        platform->StartBeep();
        platform->Wait(milliseconds(500), ScreenBuffer{});  // the tone lasts 0.2 s
    }                                                       // closing the device finishes the file

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    std::vector<std::int16_t> played(bytes.size() / 2);
    std::memcpy(played.data(), bytes.data(), played.size() * 2);

    const std::vector<std::int16_t> beep = MakeBeepSamples(48000);
    ASSERT_FALSE(beep.empty());
    // The tone starts at zero; find its first non-zero sample and compare.
    auto first = std::find_if(played.begin(), played.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_GE(first - played.begin(), 2);
    first -= 2;  // back to the zero of the first left, right pair
    ASSERT_GE(played.end() - first, static_cast<std::ptrdiff_t>(beep.size()));
    EXPECT_TRUE(std::equal(beep.begin(), beep.end(), first));
    EXPECT_TRUE(std::all_of(first + static_cast<std::ptrdiff_t>(beep.size()), played.end(),
                            [](std::int16_t s) { return s == 0; }));
}

}  // namespace
}  // namespace korvelin
