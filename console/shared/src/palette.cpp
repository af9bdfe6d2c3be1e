/*
 * Scans CgaPalette for the entry with the smallest sum of squared red, green and blue differences
 * from a pixel. Bits above the low 24 do not affect the choice.
 */
#include "korvelin/shared/palette.hpp"

#include <cstddef>
#include <limits>

namespace korvelin {

namespace {

int Channel(Pixel pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

int SquaredDistance(Pixel a, Pixel b) {
    int sum = 0;
    for (const int shift : {16, 8, 0}) {
        const int difference = Channel(a, shift) - Channel(b, shift);
        // The sum is at most 3 * 255 * 255 = 195075, well within int.
        sum += difference * difference;
    }
    return sum;
}

}  // namespace

int NearestPaletteIndex(Pixel pixel) {
    int nearest = 0;
    int nearestDistance = std::numeric_limits<int>::max();
    for (std::size_t index = 0; index < CgaPalette.size(); ++index) {
        const int distance = SquaredDistance(pixel & 0xFFFFFF, CgaPalette[index]);
        // Strictly less, so the lower index wins a tie.
        if (distance < nearestDistance) {
            nearest = static_cast<int>(index);
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace korvelin
