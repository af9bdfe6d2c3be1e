// Reads a screenshot of the console window (a binary PPM of 640 x 400 pixels
// times the window's scale, for example from
// `xwd -id WINDOW | convert xwd:- ppm:-`) back into the 80 x 25 characters
// and colours it shows.
//
//   korvelin_screenshot_text [--text | --attributes | --cursor] [FILE | -]
//
//   --text        (default) 25 rows of 80 characters, UTF-8
//   --attributes  25 rows of 80 cells, each as two hex digits: background,
//                 then foreground, "?" for a foreground that a one-colour
//                 cell does not show (a blank "1?" on blue)
//   --cursor      "ROW COLUMN" of a visible underline cursor, or "none"
//
// Exit status: 0 when every cell matched a glyph, 2 when some did not (they
// print as U+FFFD and "??"), 1 when the picture cannot be read.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "korvelin/code_page_437.hpp"
#include "korvelin/screenshot_text/ppm_image.hpp"
#include "korvelin/screenshot_text/read_screenshot.hpp"
#include "textconv/utf8.hpp"

namespace {

using korvelin::ReadCell;
using korvelin::ScreenshotReading;

char HexDigit(int value) {
    return "0123456789ABCDEF"[value & 0xF];
}

void PrintText(const ScreenshotReading& reading) {
    for (int row = 1; row <= korvelin::ScreenRows; ++row) {
        std::string line;
        for (int column = 1; column <= korvelin::ScreenColumns; ++column) {
            const ReadCell& cell = reading.At(row, column);
            line +=
                textconv::EncodeUtf8(cell.matched ? korvelin::CodePage437ToUnicode(cell.character)
                                                  : textconv::ReplacementCharacter);
        }
        std::cout << line << '\n';
    }
}

void PrintAttributes(const ScreenshotReading& reading) {
    for (int row = 1; row <= korvelin::ScreenRows; ++row) {
        std::string line;
        for (int column = 1; column <= korvelin::ScreenColumns; ++column) {
            const ReadCell& cell = reading.At(row, column);
            if (!cell.matched) {
                line += "??";
                continue;
            }
            line += HexDigit(cell.background);
            line += cell.foreground ? HexDigit(*cell.foreground) : '?';
        }
        std::cout << line << '\n';
    }
}

void PrintCursor(const ScreenshotReading& reading) {
    if (reading.cursor) {
        std::cout << reading.cursor->row << ' ' << reading.cursor->column << '\n';
    } else {
        std::cout << "none\n";
    }
}

int Usage() {
    std::cerr << "usage: korvelin_screenshot_text [--text | --attributes | --cursor] [FILE | -]\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view mode = "--text";
    std::string_view file = "-";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--text" || argument == "--attributes" || argument == "--cursor") {
            mode = argument;
        } else if (argument.starts_with("--") || i != argc - 1) {
            return Usage();
        } else {
            file = argument;
        }
    }

    std::optional<korvelin::Image> image;
    if (file == "-") {
        image = korvelin::ReadPpm(std::cin);
    } else {
        std::ifstream in{std::string(file), std::ios::binary};
        image = korvelin::ReadPpm(in);
    }
    if (!image) {
        std::cerr << "korvelin_screenshot_text: " << file << " is not a binary PPM picture\n";
        return 1;
    }
    const auto frame = korvelin::UnscaledFrame(image->pixels, image->width, image->height);
    if (!frame) {
        std::cerr << "korvelin_screenshot_text: the picture is " << image->width << " x "
                  << image->height << ", not " << korvelin::FrameWidth << " x "
                  << korvelin::FrameHeight
                  << " times a whole scale with every scaled pixel of one colour\n";
        return 1;
    }

    const ScreenshotReading reading = korvelin::ReadScreenshot(
        std::span<const korvelin::Pixel, korvelin::FramePixelCount>(*frame));
    if (mode == "--attributes") {
        PrintAttributes(reading);
    } else if (mode == "--cursor") {
        PrintCursor(reading);
    } else {
        PrintText(reading);
    }
    if (reading.unmatchedCells > 0) {
        std::cerr << "korvelin_screenshot_text: " << reading.unmatchedCells
                  << " cells match no glyph\n";
        return 2;
    }
    return 0;
}
