// Tessaly: the TT-1B setup and true Gm form.
#include "command_line.hpp"
#include "display_opening.hpp"
#include "program.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    // --help and --version are answered before a display is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (const std::optional<int> status = tessaly::AnswerCommandLine(arguments)) {
        return *status;
    }

    tessaly::DisplayOpeningWatch watch;
    QApplication application(argc, argv);
    watch.Release();
    return tessaly::RunProgram(application);
}
