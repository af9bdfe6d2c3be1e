// Tessaly: the TT-1B setup and true Gm form.
#include "program.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return tessaly::RunProgram(application);
}
