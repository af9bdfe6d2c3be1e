// The console core's hot paths: checking a whole entry, one key of a read
// that is refused and taken back, the number texts, and printing a full
// screen that scrolls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "korvelin/entry_check.hpp"
#include "korvelin/line_input.hpp"
#include "korvelin/number_text.hpp"
#include "korvelin/platform.hpp"
#include "korvelin/text_screen.hpp"
#include "scripted_platform.hpp"

namespace {

using korvelin::Destination;

// 255 characters, the longest entry line input keeps: a number field that
// passes every check and is converted.
const std::string LongNumberEntry = "1" + std::string(249, '0') + "E-220";
// A quoted text entry of 255 characters with a comma inside.
const std::string LongTextEntry = "\"" + std::string(126, 'a') + "," + std::string(126, 'b') + "\"";

void EntryCheck(benchmark::State& state, const std::string& entry, Destination destination) {
    if (!korvelin::CheckEntry(entry, destination).valid) {
        state.SkipWithError("the entry is not valid");
    }
    for (auto _ : state) {
        auto result = korvelin::CheckEntry(entry, destination);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(EntryCheck, Number255, LongNumberEntry, Destination::Number);
BENCHMARK_CAPTURE(EntryCheck, Text255, LongTextEntry, Destination::Text);

// Keys for line input: first the ones that build the entry, then the same
// refused key for as long as the benchmark runs (one iteration each), then
// Enter. A key is always there, so the read never waits.
class KeyFeed : public korvelin::Platform {
public:
    KeyFeed(benchmark::State& state, std::string entry, std::uint8_t refusedKey)
        : state_(state), entry_(std::move(entry)), refusedKey_(refusedKey) {}

    std::optional<korvelin::KeyPress> WaitForKey(std::chrono::milliseconds,
                                                 const korvelin::ScreenBuffer&) override {
        if (next_ < entry_.size()) {
            return korvelin::Plain(static_cast<std::uint8_t>(entry_[next_++]));
        }
        if (state_.KeepRunning()) {
            return korvelin::Plain(refusedKey_);
        }
        return korvelin::Plain(korvelin::keys::Enter);
    }
    bool KeyReady() override { return true; }
    void Wait(std::chrono::milliseconds, const korvelin::ScreenBuffer&) override {}
    void StartBeep() override {}
    [[noreturn]] void ExitProgram() override { std::abort(); }

private:
    benchmark::State& state_;
    std::string entry_;
    std::uint8_t refusedKey_;
    std::size_t next_ = 0;
};

// Each iteration is one key that is echoed, found unfit and taken back: the
// entry is printed again on a copy of the screen from before the read, which
// here starts in the bottom row, so the entry scrolls the copy as it wraps.
void RefusedKey(benchmark::State& state, const std::string& entry, std::uint8_t refusedKey,
                Destination destination) {
    if (!korvelin::CheckEntry(entry, destination).valid ||
        korvelin::CheckEntry(entry + static_cast<char>(refusedKey), destination).valid) {
        state.SkipWithError("the entry must be valid and the key refused after it");
    }
    KeyFeed keys(state, entry, refusedKey);
    korvelin::TextScreen screen(keys);
    korvelin::LineInput input(screen);
    screen.SetColors(15, 1);
    screen.ClearScreen();
    for (int row = 1; row < korvelin::LastPrintRow; ++row) {
        screen.PrintText("ROW " + std::to_string(row));
        screen.EndLine();
    }
    if (destination == Destination::Text) {
        auto result = input.ReadText("ENTRY: ");
        benchmark::DoNotOptimize(result);
    } else {
        auto result = input.ReadNumber("ENTRY: ");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["entry_chars"] = static_cast<double>(entry.size());
}
// The longest text entry after which a key is refused: a closed quote.
BENCHMARK_CAPTURE(RefusedKey, AfterQuotedText254, "\"" + std::string(252, 'a') + "\"",
                  std::uint8_t{'x'}, Destination::Text);
// A number at the top of the range: one more digit would pass the largest
// single.
BENCHMARK_CAPTURE(RefusedKey, AfterNumber40, "-3402823" + std::string(32, '0'), std::uint8_t{'0'},
                  Destination::Number);

// Finite singles over the whole range, from their bit patterns.
std::vector<float> AnySingles() {
    std::mt19937 random(12345);
    std::vector<float> values;
    while (values.size() < 4096) {
        const auto bits = static_cast<std::uint32_t>(random());
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    return values;
}

// The values a results block shows: Gm, full scale, multipliers.
std::vector<float> DialogueValues() {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> spread(-100.0f, 48000.0f);
    std::vector<float> values(4096);
    for (float& value : values) {
        value = spread(random);
    }
    return values;
}

// Multipliers for the "##.###" field, and a few that overflow it.
std::vector<float> FieldValues() {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> spread(-20.0f, 120.0f);
    std::vector<float> values(4096);
    for (float& value : values) {
        value = spread(random);
    }
    return values;
}

void NumberText(benchmark::State& state, const std::vector<float>& values) {
    std::size_t index = 0;
    for (auto _ : state) {
        auto result = korvelin::NumberText(values[index]);
        benchmark::DoNotOptimize(result);
        index = (index + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(NumberText, DialogueValues, DialogueValues());
BENCHMARK_CAPTURE(NumberText, AnySingle, AnySingles());

void FormatField(benchmark::State& state, const std::vector<float>& values) {
    std::size_t index = 0;
    for (auto _ : state) {
        auto result = korvelin::FormatField("##.###", values[index]);
        benchmark::DoNotOptimize(result);
        index = (index + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(FormatField, Multipliers, FieldValues());
BENCHMARK_CAPTURE(FormatField, AnySingle, AnySingles());

// A screen that is already full, so that every row printed scrolls the
// print region by one row.
class FullScreen {
public:
    FullScreen() {
        screen_.SetColors(15, 1);
        screen_.ClearScreen();
        for (int row = 1; row <= korvelin::LastPrintRow; ++row) {
            screen_.EndLine();
        }
    }
    korvelin::TextScreen& Screen() { return screen_; }

private:
    korvelin::test_support::ScriptedPlatform platform_;
    korvelin::TextScreen screen_{platform_};
};

// 24 rows of 80 characters, each ended: a whole print region, 24 scrolls.
void FullScreenOfRows(benchmark::State& state) {
    FullScreen full;
    const std::string row(80, '#');
    for (auto _ : state) {
        for (int line = 0; line < korvelin::LastPrintRow; ++line) {
            full.Screen().PrintRaw(row, true);
        }
        const auto* cells = full.Screen().Buffer().cells.data();
        benchmark::DoNotOptimize(cells);
    }
    state.SetItemsProcessed(state.iterations() * korvelin::LastPrintRow);
}
BENCHMARK(FullScreenOfRows);

// 24 dialogue lines, each a text item, a number item and the end of the
// line, as a results block prints them.
void FullScreenOfDialogueLines(benchmark::State& state) {
    FullScreen full;
    for (auto _ : state) {
        for (int line = 0; line < korvelin::LastPrintRow; ++line) {
            full.Screen().PrintText("**FACTORY-FRESH TUBE Gm = ");
            full.Screen().PrintNumber(375.5f + static_cast<float>(line));
            full.Screen().EndLine();
        }
        const auto* cells = full.Screen().Buffer().cells.data();
        benchmark::DoNotOptimize(cells);
    }
    state.SetItemsProcessed(state.iterations() * korvelin::LastPrintRow);
}
BENCHMARK(FullScreenOfDialogueLines);

}  // namespace
