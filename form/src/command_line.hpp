// Tessaly's command line, read with QCommandLineParser before any display is
// opened: --help, --version, and the answer to a wrong command line.
#pragma once

#include <QStringList>

#include <optional>

namespace tessaly {

inline constexpr int ExitUsageError = 2;
inline constexpr int ExitOutputError = 1;  // the help or version could not be written

// Prints the help or the version on standard output, or what is wrong and the
// usage on standard error, and returns the exit status (0, 1 or 2); returns
// nothing when the program should run. A wrong line is refused whatever else
// it asks for; on a right one --help wins over --version. Options are named
// as typed. arguments[0] is the program's name.
std::optional<int> AnswerCommandLine(const QStringList& arguments);

}  // namespace tessaly
