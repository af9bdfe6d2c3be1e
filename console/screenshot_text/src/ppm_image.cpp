/*
 * Parses the text header of a binary picture, then takes the pixel bytes in one read and packs
 * each three into a 0xRRGGBB value; a step that fails gives nothing rather than part of a picture.
 */
#include "korvelin/screenshot_text/ppm_image.hpp"

#include <cstddef>
#include <string>

namespace korvelin {

namespace {

// The next number of the header, skipping blanks and # comments.
std::optional<int> ReadHeaderNumber(std::istream& in) {
    for (;;) {
        const int next = in.peek();
        if (next == '#') {
            std::string comment;
            std::getline(in, comment);
        } else if (next == ' ' || next == '\t' || next == '\n' || next == '\r') {
            in.get();
        } else {
            break;
        }
    }
    int value = 0;
    // Zero is refused too, so a picture that is returned has at least one pixel.
    if (!(in >> value) || value <= 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Image> ReadPpm(std::istream& in) {
    char magic[2] = {};
    if (!in.read(magic, 2) || magic[0] != 'P' || magic[1] != '6') {
        return std::nullopt;
    }
    const auto width = ReadHeaderNumber(in);
    const auto height = ReadHeaderNumber(in);
    const auto maximum = ReadHeaderNumber(in);
    // At most 16384 pixels a side, checked before the buffer's size is worked out from them.
    if (!width || !height || !maximum || *maximum != 255 || *width > 1 << 14 || *height > 1 << 14) {
        return std::nullopt;
    }
    // Exactly one byte: the pixel data may itself begin with 0x0A or 0x20, which skipping more
    // blanks would eat.
    in.get();  // the one blank that ends the header

    Image image{*width, *height, {}};
    const auto count = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height);
    std::string bytes(3 * count, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    image.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto channel = [&](std::size_t offset) {
            // Through unsigned char, or 0xAA would turn negative where char is signed and spill
            // into the higher channels.
            return static_cast<Pixel>(static_cast<unsigned char>(bytes[3 * i + offset]));
        };
        image.pixels[i] = (channel(0) << 16) | (channel(1) << 8) | channel(2);
    }
    return image;
}

}  // namespace korvelin
