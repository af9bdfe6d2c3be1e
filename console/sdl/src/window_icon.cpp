#include "korvelin/sdl/window_icon.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <vector>

namespace korvelin {

namespace {

// _NET_WM_ICON: for each image its width, its height, then its ARGB pixels,
// each as a 32-bit item that Xlib takes in a long.
bool SetEveryIconSizeOnX11(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    std::vector<unsigned long> items;
    for (const IconImage& image : WindowIconImages) {
        items.push_back(static_cast<unsigned long>(image.size));
        items.push_back(static_cast<unsigned long>(image.size));
        items.insert(items.end(), image.argb.begin(), image.argb.end());
    }
    Display* display = info.info.x11.display;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    XChangeProperty(display, info.info.x11.window, icon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()),
                    static_cast<int>(items.size()));
    return true;
}

}  // namespace

void SetWindowIcon(SDL_Window* window) {
    if (SetEveryIconSizeOnX11(window)) {
        return;
    }
    const IconImage& largest = WindowIconImages.back();
    // SDL copies the pixels; it only reads them here.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(largest.argb.data()), largest.size, largest.size, 32,
        largest.size * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

}  // namespace korvelin
