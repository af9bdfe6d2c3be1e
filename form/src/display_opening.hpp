// Opening the display without a core dump: Qt ends a program whose display
// cannot be opened with a fatal message and abort().
#pragma once

namespace tessaly {

// While it lives, holds back Qt's messages; if Qt gives up for lack of a
// display, prints one line on standard error naming the reason, DISPLAY and
// WAYLAND_DISPLAY, and ends the program with status 1. Construct it just
// before the QApplication; Release() after it lets the held messages out.
class DisplayOpeningWatch {
public:
    DisplayOpeningWatch();
    ~DisplayOpeningWatch();
    DisplayOpeningWatch(const DisplayOpeningWatch&) = delete;
    DisplayOpeningWatch& operator=(const DisplayOpeningWatch&) = delete;

    void Release();

private:
    bool released_ = false;
};

inline constexpr int ExitNoDisplay = 1;

}  // namespace tessaly
