#include "korvelin/text_screen.hpp"

#include <chrono>
#include <cstdlib>
#include <string>

#include "korvelin/number_text.hpp"

namespace korvelin {
namespace {

constexpr std::chrono::milliseconds BeepPause{250};

}  // namespace

TextScreen::TextScreen(Platform& platform) : platform_(platform) {
    ClearCells(state_);
}

void TextScreen::SetColors(unsigned foreground, unsigned background) {
    state_.attribute = AttributeOf(foreground, background);
}

void TextScreen::ClearScreen() {
    ClearCells(state_);
}

void TextScreen::PrintRaw(std::string_view text, bool endOfLine) {
    korvelin::PrintRaw(state_, text, endOfLine);
}

void TextScreen::PrintText(std::string_view text) {
    MakeFit(state_, text.size());
    PrintRaw(text, false);
}

void TextScreen::PrintNumber(float value) {
    PrintText(NumberText(value) + ' ');
}

void TextScreen::PrintFormatted(std::string_view format, float value) {
    PrintRaw(FormatField(format, value), true);
}

void TextScreen::EndLine() {
    PrintRaw({}, true);
}

void TextScreen::SoundBeep() {
    platform_.StartBeep();
    platform_.Wait(BeepPause, state_.buffer);
}

void TextScreen::ExitProgram() {
    platform_.ExitProgram();
    std::abort();  // not reached: a platform whose ExitProgram returns is broken
}

void TextScreen::ShowCopy(const ScreenState& copy) {
    state_.buffer.cells = copy.buffer.cells;
    state_.buffer.cursorColumn = copy.buffer.cursorColumn;
    state_.buffer.cursorRow = copy.buffer.cursorRow;
    state_.pendingWrap = copy.pendingWrap;
}

}  // namespace korvelin
