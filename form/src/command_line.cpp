/*
 * Decides whether the command line already settles the run. A parser complaint or a stray argument
 * becomes an error text, which is answered first; only then are the help and version options
 * looked at. With none of these the result is empty and the caller goes on. Help and version go
 * through PrintAnswer to standard output, usage errors straight to standard error.
 */
#include "command_line.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace tessaly {

namespace {

constexpr const char* UsageText = "Usage: tessaly [OPTION]...\n";

constexpr const char* HelpText =
    "Works out the TT-1B tube tester's X Select and SIG switch settings and the\n"
    "figures that judge a tube from its factory-fresh Gm, in a form, and turns a\n"
    "meter reading into the tube's true Gm.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  the user pressed QUIT or closed the form\n"
    "  1  no display could be opened, or this help or the version could not be\n"
    "     written\n"
    "  2  the command line is wrong\n";

// The option Qt reports as unknown by its bare name, as the user typed it:
// with its dashes, without an "=value".
QString TypedOption(const QStringList& arguments, const QString& name) {
    // mid(1) skips the program's name. For the bare name "foo", the argument "--foo=3" is cut to
    // "--foo" and matches. What follows a lone "--" is positional, so the search ends there.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) {
            break;
        }
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1Char('-') + name || option == QLatin1String("--") + name) {
            return option;
        }
    }
    // No argument matched as typed, so the bare name has to do.
    return name;
}

// The help or the version on standard output; one that can't be written
// whole (a full disk) is a failure, said on standard error.
int PrintAnswer(const std::string& text) {
    // Standard output may be buffered, so a full disk can show up only at the flush; fputs alone
    // proves nothing. The flush runs only if fputs succeeded, so errno comes from the call that
    // failed.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tessaly: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return ExitOutputError;
    }
    return 0;
}

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform" is one unknown option, not the letters p, l, a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("V"), QStringLiteral("version")});
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    QString error;
    // parse() only reports a wrong line, unlike process(), which would print its own text and
    // exit.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        error = unknown.isEmpty() ? parser.errorText()
                                  : QStringLiteral("Unknown option '%1'.")
                                        .arg(TypedOption(arguments, unknown.first()));
    } else if (!parser.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "tessaly: %s\n%sTry 'tessaly --help' for more information.\n",
                     qUtf8Printable(error), UsageText);
        return ExitUsageError;
    }
    // Tested before the version, so "-V -h" prints the help.
    if (parser.isSet(helpOption)) {
        return PrintAnswer(std::string(UsageText) + HelpText);
    }
    if (parser.isSet(versionOption)) {
        return PrintAnswer("tessaly " TESSALY_VERSION "\n");
    }
    return std::nullopt;
}

}  // namespace tessaly
