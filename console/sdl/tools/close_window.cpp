// Asks an X window to close, as a window manager's close box does: sends it
// the WM_DELETE_WINDOW message. (xdotool's windowclose destroys the window
// instead, which a program never hears about as a close.)
//
//   korvelin_close_window WINDOW_ID    (decimal, or hexadecimal with 0x)
#include <X11/Xlib.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: korvelin_close_window WINDOW_ID\n";
        return 1;
    }
    std::string_view text = argv[1];
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    Window window = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), window, base);
    if (error != std::errc{} || end != text.data() + text.size() || window == 0) {
        std::cerr << "korvelin_close_window: not a window id: " << argv[1] << "\n";
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "korvelin_close_window: cannot open the display\n";
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
