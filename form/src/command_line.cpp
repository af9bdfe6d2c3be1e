#include "command_line.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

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
    "  1  no display could be opened\n"
    "  2  the command line is wrong\n";

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(
        QStringList{QStringLiteral("V"), QStringLiteral("version")});
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    QString error;
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "tessaly: %s\n%sTry 'tessaly --help' for more information.\n",
                     qUtf8Printable(error), UsageText);
        return ExitUsageError;
    }
    if (parser.isSet(helpOption)) {
        std::fputs(UsageText, stdout);
        std::fputs(HelpText, stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::fputs("tessaly " TESSALY_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

}  // namespace tessaly
