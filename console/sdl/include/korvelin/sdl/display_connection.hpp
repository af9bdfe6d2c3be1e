// The file descriptor of the window's connection to an X server, for
// sleeping in poll() until the server sends an event.
#pragma once

struct SDL_Window;

namespace korvelin {

// The connection's descriptor when the window is on X11, else -1.
int X11ConnectionDescriptor(SDL_Window* window);

}  // namespace korvelin
