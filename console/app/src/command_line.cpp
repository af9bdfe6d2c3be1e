#include "korvelin/command_line.hpp"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace korvelin {

namespace {

constexpr int ScaleOption = 256;  // long-only: no short letter

constexpr option LongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"terminal", no_argument, nullptr, 't'},
    {"scale", required_argument, nullptr, ScaleOption},
    {nullptr, 0, nullptr, 0},
};

// ':' first: a missing argument is reported as ':' rather than '?'; '+' stops
// at the first operand instead of reordering argv.
constexpr const char* ShortOptions = "+:hVt";

CommandLine UsageError(std::string error) {
    CommandLine result;
    result.action = CommandLineAction::UsageError;
    result.error = std::move(error);
    return result;
}

// The option getopt_long just refused, as the user typed it (a long one
// without its "=value"). `argument` is the one getopt_long was reading.
std::string TypedOption(std::string_view argument) {
    if (argument.starts_with("--")) {
        return std::string(argument.substr(0, argument.find('=')));
    }
    return std::string("-") + static_cast<char>(optopt);
}

}  // namespace

bool ReadWindowScale(std::string_view text, WindowScale& scale) {
    if (text == "auto") {
        scale = WindowScale{.automatic = true, .factor = MinWindowScale};
        return true;
    }
    int factor = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, factor);
    if (error != std::errc{} || stop != end || factor < MinWindowScale || factor > MaxWindowScale) {
        return false;
    }
    scale = WindowScale{.automatic = false, .factor = factor};
    return true;
}

CommandLine ParseCommandLine(int argc, char* argv[], const char* scaleFromEnvironment) {
    CommandLine result;
    bool scaleGiven = false;
    bool helpAsked = false;
    bool versionAsked = false;
    optind = 0;  // GNU getopt: start afresh, so the parser can run more than once
    opterr = 0;  // the messages are ours, in one line
    for (;;) {
        // The argument being read: optind moves past it only when getopt_long
        // has finished with it (not inside a group such as "-tx").
        const int reading = std::max(optind, 1);
        const int option = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr);
        if (option == -1) {
            break;
        }
        const std::string_view argument = argv[optind > reading ? optind - 1 : reading];
        switch (option) {
            case 'h':
                helpAsked = true;
                break;
            case 'V':
                versionAsked = true;
                break;
            case 't':
                result.options.terminal = true;
                break;
            case ScaleOption:
                if (!ReadWindowScale(optarg, result.options.scale)) {
                    return UsageError("invalid scale '" + std::string(optarg) +
                                      "': give 1 to 8 or auto");
                }
                scaleGiven = true;
                break;
            case ':':
                return UsageError("option '" + TypedOption(argument) + "' needs a value");
            default:
                // getopt_long names the option it knows but was given a value.
                if (optopt != 0 && argument.starts_with("--")) {
                    return UsageError("option '" + TypedOption(argument) +
                                      "' doesn't allow an argument");
                }
                return UsageError("unknown option '" + TypedOption(argument) + "'");
        }
    }
    if (optind < argc) {
        return UsageError("unexpected argument '" + std::string(argv[optind]) + "'");
    }
    // Only a line that is right as a whole is answered, --help first.
    if (helpAsked || versionAsked) {
        result.action = helpAsked ? CommandLineAction::ShowHelp : CommandLineAction::ShowVersion;
        return result;
    }
    // The scale is the window's: in the terminal KORVELIN_SCALE does not apply.
    if (!result.options.terminal && !scaleGiven && scaleFromEnvironment != nullptr &&
        *scaleFromEnvironment != '\0' &&
        !ReadWindowScale(scaleFromEnvironment, result.options.scale)) {
        return UsageError("invalid KORVELIN_SCALE '" + std::string(scaleFromEnvironment) +
                          "': give 1 to 8 or auto");
    }
    return result;
}

std::string UsageText() {
    return "Usage: korvelin [OPTION]...\n";
}

std::string HelpText() {
    return UsageText() +
           "Works out the TT-1B tube tester's X Select and SIG switch settings and the\n"
           "figures that judge a tube from its factory-fresh Gm, on an 80 x 25 screen.\n"
           "\n"
           "Options:\n"
           "  -t, --terminal      run in this terminal instead of opening a window\n"
           "      --scale N|auto  enlarge the window N times (1 to 8), or as much as the\n"
           "                      display allows; default: $KORVELIN_SCALE (not read\n"
           "                      with --terminal), else 1\n"
           "  -h, --help          show this help and exit\n"
           "  -V, --version       show the version and exit\n"
           "\n"
           "Exit status:\n"
           "  0    the user left the program or closed its window\n"
           "  1    no window could be opened (no display), or with --terminal no terminal,\n"
           "       or this help or the version could not be written\n"
           "  2    the command line is wrong\n"
           "  111  no sound output device could be opened\n"
           "  222  the sound output device could not be set up for playing\n";
}

std::string VersionText() {
    return "korvelin " KORVELIN_VERSION "\n";
}

}  // namespace korvelin
