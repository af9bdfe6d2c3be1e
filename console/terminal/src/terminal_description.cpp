#include "korvelin/terminal/terminal_description.hpp"

// term.h defines a macro for every capability name (lines, columns ...), so
// it is kept to this file.
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace korvelin {

const char* TerminalCapability(const char* name) {
    char* value = tigetstr(name);
    return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

std::string WhyTerminalUnfit() {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
        return "cannot use the terminal: its type (TERM) is not set";
    }
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
        return "cannot use the terminal: its type TERM=" + std::string(type) + " is not known";
    }
    const bool addressable = TerminalCapability("cup") != nullptr;
    del_curterm(cur_term);  // ncurses reads the description again when it starts
    if (!addressable) {
        return "cannot use the terminal: its type TERM=" + std::string(type) +
               " cannot move the cursor to a place on the screen (cursor addressing is needed)";
    }
    return {};
}

}  // namespace korvelin
