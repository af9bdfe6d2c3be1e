// Writes the form page's markup (FormMarkup) and its theme colour, the
// colour of the form's caption bar, to the two files named by its arguments;
// the build runs it and puts the markup into the page, the colour into the
// page's head and its manifest.
#include "form_layout.hpp"
#include "form_markup.hpp"

#include <cstdio>
#include <string>

namespace {

bool Write(const char* path, const std::string& text) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::perror(path);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: print_form_markup OUTPUT.html THEME_COLOR.txt\n", stderr);
        return 2;
    }
    const bool written = Write(argv[1], tessaly::FormMarkup()) &&
                         Write(argv[2], tessaly::CssColour(tessaly::StandInCaptionColour));
    return written ? 0 : 1;
}
