/*
 * Runs the command-line parser on made-up argument lists and KORVELIN_SCALE values, and checks the
 * action, options or error text it returns. Parse builds the argv for each call, and the
 * environment value is passed in as a parameter, so the real environment plays no part. Many
 * parses run in one process, which works because ParseCommandLine resets getopt's global position
 * each time.
 */
#include "korvelin/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin {
namespace {

// The arguments are taken by value because getopt_long needs writable char pointers. They die on
// return, which is fine as the result keeps its error in a string of its own.
CommandLine Parse(std::vector<std::string> arguments, const char* scaleFromEnvironment = nullptr) {
    // The program name goes in before any pointer is taken: inserting moves the strings and would
    // leave earlier pointers dangling.
    arguments.insert(arguments.begin(), "korvelin");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // argv ends with a null pointer by convention, and argc does not count it.
    argv.push_back(nullptr);
    return ParseCommandLine(static_cast<int>(arguments.size()), argv.data(), scaleFromEnvironment);
}

// One line with the scale it must yield; for auto the factor is expected to be 1, the smallest
// scale.
struct ScaleCase {
    std::vector<std::string> arguments;
    const char* environment;
    bool automatic;
    int factor;
};

TEST(CommandLineTest, ReadsTheScaleFromTheOptionElseTheEnvironmentElseOne) {
    const ScaleCase cases[] = {
        {{}, nullptr, false, 1},
        {{}, "", false, 1},
        {{"--scale", "1"}, nullptr, false, 1},
        {{"--scale", "8"}, nullptr, false, 8},
        {{"--scale=3"}, nullptr, false, 3},
        {{"--scale", "auto"}, nullptr, true, 1},
        {{}, "4", false, 4},
        {{}, "auto", true, 1},
        {{"--scale", "2"}, "auto", false, 2},
        {{"--scale", "auto"}, "5", true, 1},
        // The option wins, so a wrong environment value does not matter then.
        {{"--scale", "6"}, "x", false, 6},
    };
    for (const ScaleCase& c : cases) {
        const CommandLine line = Parse(c.arguments, c.environment);
        SCOPED_TRACE(testing::PrintToString(c.arguments) +
                     " KORVELIN_SCALE=" + (c.environment != nullptr ? c.environment : "(unset)"));
        // Fatal, because after a refused line the options say nothing worth comparing.
        ASSERT_EQ(line.action, CommandLineAction::Run) << line.error;
        EXPECT_EQ(line.options.scale.automatic, c.automatic);
        EXPECT_EQ(line.options.scale.factor, c.factor);
        EXPECT_FALSE(line.options.terminal);
    }
}

TEST(CommandLineTest, TerminalComesWithEitherSpellingAndWithOtherOptions) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-t"}, {"--terminal"}, {"--scale", "2", "-t"}}) {
        const CommandLine line = Parse(arguments);
        EXPECT_EQ(line.action, CommandLineAction::Run) << line.error;
        EXPECT_TRUE(line.options.terminal) << testing::PrintToString(arguments);
    }
}

TEST(CommandLineTest, HelpAndVersionAnswerARightLineHelpFirst) {
    EXPECT_EQ(Parse({"--help"}).action, CommandLineAction::ShowHelp);
    EXPECT_EQ(Parse({"-t", "-h"}).action, CommandLineAction::ShowHelp);
    EXPECT_EQ(Parse({"--version"}).action, CommandLineAction::ShowVersion);
    // The bad environment value goes unnoticed: help and version are answered before
    // KORVELIN_SCALE is looked at.
    EXPECT_EQ(Parse({"-V"}, "x").action, CommandLineAction::ShowVersion);
    EXPECT_EQ(Parse({"-V", "--help"}).action, CommandLineAction::ShowHelp);
    EXPECT_EQ(Parse({"-hV"}).action, CommandLineAction::ShowHelp);
    // A wrong line is refused whatever else it asks for, in either order.
    EXPECT_EQ(Parse({"-V", "extra"}).action, CommandLineAction::UsageError);
    // Asking for help doesn't end the parse, so the unknown option after it is still found.
    EXPECT_EQ(Parse({"--help", "--bogus"}).action, CommandLineAction::UsageError);
    EXPECT_EQ(Parse({"--bogus", "--help"}).action, CommandLineAction::UsageError);
}

TEST(CommandLineTest, TheScaleFromTheEnvironmentIsNotReadInTheTerminal) {
    const CommandLine line = Parse({"-t"}, "bad");
    EXPECT_EQ(line.action, CommandLineAction::Run) << line.error;
    EXPECT_TRUE(line.options.terminal);
    // The option is still checked: it is on the command line.
    EXPECT_EQ(Parse({"-t", "--scale", "bad"}).action, CommandLineAction::UsageError);
}

// The cases pin how the parser names the culprit. In "-tx" the argument is a group, so the message
// takes the refused letter and says '-x'; a long option is cut at its '=', so "--bogus=1" is
// reported as '--bogus'. "--scale -1" takes "-1" as the value despite its dash, and "2x" fails
// because the number must fill the whole text.
TEST(CommandLineTest, RefusesWrongLinesWithTheReasonInOneLine) {
    struct Case {
        std::vector<std::string> arguments;
        const char* environment;
        std::string error;
    };
    const Case cases[] = {
        {{"--scale", "0"}, nullptr, "invalid scale '0': give 1 to 8 or auto"},
        {{"--scale", "9"}, nullptr, "invalid scale '9': give 1 to 8 or auto"},
        {{"--scale", "x"}, nullptr, "invalid scale 'x': give 1 to 8 or auto"},
        {{"--scale", "2x"}, nullptr, "invalid scale '2x': give 1 to 8 or auto"},
        {{"--scale", "-1"}, nullptr, "invalid scale '-1': give 1 to 8 or auto"},
        {{"--scale"}, nullptr, "option '--scale' needs a value"},
        {{}, "0", "invalid KORVELIN_SCALE '0': give 1 to 8 or auto"},
        {{"--scale=9"}, nullptr, "invalid scale '9': give 1 to 8 or auto"},
        {{"--bogus"}, nullptr, "unknown option '--bogus'"},
        {{"--bogus=1"}, nullptr, "unknown option '--bogus'"},
        {{"-x"}, nullptr, "unknown option '-x'"},
        {{"-tx"}, nullptr, "unknown option '-x'"},
        {{"-xt"}, nullptr, "unknown option '-x'"},
        {{"--terminal", "-xt"}, nullptr, "unknown option '-x'"},
        // Options named as typed, abbreviations included.
        {{"--help=x"}, nullptr, "option '--help' doesn't allow an argument"},
        {{"--vers=1"}, nullptr, "option '--vers' doesn't allow an argument"},
        {{"-t", "--terminal="}, nullptr, "option '--terminal' doesn't allow an argument"},
        {{"--sc"}, nullptr, "option '--sc' needs a value"},
        {{"extra"}, nullptr, "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments, c.environment);
        EXPECT_EQ(line.action, CommandLineAction::UsageError)
            << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLineTest, HelpNamesEveryOptionAndExitStatus) {
    const std::string help = HelpText();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // help begins with the usage line.
    EXPECT_EQ(help.rfind(UsageText(), 0), 0u);
    // The line break and the spaces around each status keep 1 from being found inside 111.
    for (const char* text : {"--terminal", "--scale", "--help", "--version", "KORVELIN_SCALE",
                             "\n  0 ", "\n  1 ", "\n  2 ", "\n  111 ", "\n  222 "}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace korvelin
