// Binary PPM (P6) pictures, as ImageMagick's convert writes them.
#pragma once

#include <istream>
#include <optional>
#include <vector>

#include "korvelin/shared/palette.hpp"

namespace korvelin {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row by row, top left first
};

// Reads a P6 picture with a maximum value of 255; nothing when it is not one.
std::optional<Image> ReadPpm(std::istream& in);

}  // namespace korvelin
