// Korvelin's command line: options read with getopt_long into a plain
// record, and the texts of --help, --version and a usage error. Nothing here
// opens a window, a terminal or sound.
#pragma once

#include <string>
#include <string_view>

#include "korvelin/shared/window_scale_choice.hpp"

namespace korvelin {

struct Options {
    bool terminal = false;  // run in the terminal instead of a window
    WindowScale scale;
};

// What main does with the command line.
enum class CommandLineAction {
    Run,          // run the program with the options
    ShowHelp,     // print HelpText() on standard output, status 0
    ShowVersion,  // print VersionText() on standard output, status 0
    UsageError,   // print the error and UsageText() on standard error, status 2
};

inline constexpr int ExitUsageError = 2;

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    Options options;
    std::string error;  // UsageError only: what is wrong, in one line
};

// Reads argv with getopt_long. A wrong line is a UsageError whatever else it
// asks for; on a right one --help wins over --version, and both over running.
// scaleFromEnvironment is the value of KORVELIN_SCALE (nullptr or empty when
// unset); --scale wins over it, and with --terminal it is not read at all.
CommandLine ParseCommandLine(int argc, char* argv[], const char* scaleFromEnvironment);

// Reads a scale: "auto" or a whole number from 1 to 8; false if it is neither.
bool ReadWindowScale(std::string_view text, WindowScale& scale);

std::string UsageText();    // the one-line usage
std::string HelpText();     // usage, what the program does, options, exit statuses
std::string VersionText();  // "korvelin VERSION"

}  // namespace korvelin
