// The program's icon on its window: the same drawing as the installed icons,
// rendered at 16, 32 and 48 pixels when building.
#pragma once

#include <cstdint>
#include <span>

struct SDL_Window;

namespace korvelin {

struct IconImage {
    int size = 0;                         // width and height in pixels
    std::span<const std::uint32_t> argb;  // 0xAARRGGBB, row by row, top left first
};

// Smallest first; defined by the source made from the drawing.
extern const std::span<const IconImage> WindowIconImages;

// Gives the window its icon. On X11 the window carries every size, so that
// task switchers and title bars each take the one that suits them; elsewhere
// the largest as SDL passes it on.
void SetWindowIcon(SDL_Window* window);

}  // namespace korvelin
