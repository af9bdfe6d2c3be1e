// Kept apart because SDL_syswm.h brings in Xlib's headers and their macros.
#include "korvelin/sdl/display_connection.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

namespace korvelin {

int X11ConnectionDescriptor(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
    return -1;
}

}  // namespace korvelin
