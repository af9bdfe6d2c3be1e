// Writes the programs' icons as PNG files for the desktop's icon theme,
// from the same drawing the form program uses for its window:
//   icon_export form|console SIZE FILE
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app_icon.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_export form|console SIZE FILE\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const auto face =
        std::strcmp(argv[1], "console") == 0 ? tessaly::IconFace::Console : tessaly::IconFace::Form;
    return tessaly::DrawIconImage(std::atoi(argv[2]), face).save(argv[3], "PNG") ? 0 : 1;
}
