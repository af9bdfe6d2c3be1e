// What the terminal's description (terminfo, named by TERM) offers.
#pragma once

#include <string>

namespace korvelin {

// Why the terminal named by TERM cannot show the screen, as one line; empty
// when it can. ncurses needs the terminal's description, and without cursor
// addressing it would leave the user in front of a blank screen.
std::string WhyTerminalUnfit();

// A string capability of the current terminal ("Ss", "cup" ...), or null
// when its description has none. Valid once ncurses has started.
const char* TerminalCapability(const char* name);

}  // namespace korvelin
