// Writes the form page's markup (FormMarkup) to the file named by its one
// argument; the build runs it and puts the markup into the page.
#include "form_markup.hpp"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: print_form_markup OUTPUT.html\n", stderr);
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string markup = tessaly::FormMarkup();
    const bool written = std::fwrite(markup.data(), 1, markup.size(), file) == markup.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
