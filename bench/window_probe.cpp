// Starts a window program under the current X display and measures it as a
// user would see it:
//   startup_ms   from the start of the process to the first frame drawn
//                (the window's top-left pixels no longer black)
//   key_ms       median time from a key press (XTest) to a change on screen
//   idle_cpu     per cent of one core used while left alone (--idle SECONDS)
//   exit_ms      from the window manager's close request to the process end
//   peak_rss_kb  the process's peak resident memory
// Usage: window_probe [--idle SECONDS] [--keys N] [--watch WINDOW] -- PROGRAM [ARGS...]
// With --watch, the program's window is not an X window of its own (it is on
// a Wayland compositor whose output is the X window WINDOW): the first frame
// is the first change of WINDOW's pixels, the close request is SIGTERM (which
// SDL turns into a quit), and keys are not pressed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "window_probe: %s\n", what);
    std::exit(2);
}

// CPU time (user + system) of a process in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto afterName = text.rfind(')');
    if (afterName == std::string::npos) {
        return 0;
    }
    // Fields after the command name: state is field 3; utime 14, stime 15.
    std::vector<std::string> fields;
    std::size_t pos = afterName + 2;
    while (pos < text.size()) {
        const auto next = text.find(' ', pos);
        fields.push_back(text.substr(pos, next - pos));
        if (next == std::string::npos) {
            break;
        }
        pos = next + 1;
    }
    return std::stol(fields.at(11)) + std::stol(fields.at(12));
}

Window WaitForMappedWindow(Display* display, pid_t pid) {
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return event.xmap.window;
            }
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            Fail("the program ended before it showed a window");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::vector<char> Snapshot(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::vector<char> pixels(
        image->data,
        image->data + static_cast<std::ptrdiff_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return pixels;
}

bool CornerDrawn(Display* display, Window window) {
    XImage* image = XGetImage(display, window, 0, 0, 8, 8, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool drawn = false;
    for (int y = 0; y < 8 && !drawn; ++y) {
        for (int x = 0; x < 8 && !drawn; ++x) {
            drawn = XGetPixel(image, x, y) != 0;
        }
    }
    XDestroyImage(image);
    return drawn;
}

double KeyLatency(Display* display, Window window, KeySym key) {
    const std::vector<char> before = Snapshot(display, window);
    const KeyCode code = XKeysymToKeycode(display, key);
    const auto pressed = Clock::now();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    while (Snapshot(display, window) == before) {
        if (MillisecondsSince(pressed) > 2000) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return MillisecondsSince(pressed);
}

void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    int idleSeconds = 0;
    int keys = 0;
    Window watched = 0;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--idle") == 0 && first + 1 < argc) {
            idleSeconds = std::atoi(argv[++first]);
        } else if (std::strcmp(argv[first], "--keys") == 0 && first + 1 < argc) {
            keys = std::atoi(argv[++first]);
        } else if (std::strcmp(argv[first], "--watch") == 0 && first + 1 < argc) {
            watched = std::strtoul(argv[++first], nullptr, 0);
        }
    }
    if (first + 1 >= argc) {
        Fail(
            "usage: window_probe [--idle SECONDS] [--keys N] [--watch WINDOW] -- PROGRAM "
            "[ARGS...]");
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        Fail("no X display");
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const std::vector<char> watchedBefore =
        watched != 0 ? Snapshot(display, watched) : std::vector<char>{};

    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }
    const Window window = watched != 0 ? watched : WaitForMappedWindow(display, pid);
    const auto firstFrameShown = [&] {
        return watched != 0 ? Snapshot(display, watched) != watchedBefore
                            : CornerDrawn(display, window);
    };
    while (!firstFrameShown()) {
        if (MillisecondsSince(started) > 20000) {
            Fail("no frame within 20 s");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    const double startup = MillisecondsSince(started);

    // Let start-up settle (a blinking cursor aside) before looking at keys;
    // with no window manager the keyboard focus must be given by hand.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<double> latencies;
    if (watched == 0) {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
    }
    for (int i = 0; i < keys && watched == 0; ++i) {
        latencies.push_back(KeyLatency(display, window, i % 2 == 0 ? XK_1 : XK_BackSpace));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::sort(latencies.begin(), latencies.end());

    double idleCpu = 0;
    if (idleSeconds > 0) {
        const long before = CpuTicks(pid);
        const auto idleStart = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        const long ticks = CpuTicks(pid) - before;
        idleCpu = 100.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
                  (MillisecondsSince(idleStart) / 1000.0);
    }

    const auto closing = Clock::now();
    if (watched != 0) {
        kill(pid, SIGTERM);
    } else {
        RequestClose(display, window);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double exitTime = MillisecondsSince(closing);

    std::printf(
        "startup_ms=%.1f exit_ms=%.1f peak_rss_kb=%ld idle_cpu=%.2f key_ms=%.1f status=%d\n",
        startup, exitTime, usage.ru_maxrss, idleCpu,
        latencies.empty() ? 0.0 : latencies[latencies.size() / 2],
        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    XCloseDisplay(display);
    return 0;
}
