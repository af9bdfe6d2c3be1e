#include "program.hpp"

#include "app_icon.hpp"
#include "main_form.hpp"

#include <QApplication>

namespace tessaly {

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
    // Lets the desktop match the window with the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tt1b.Tessaly"));
    QApplication::setWindowIcon(AppIcon());
    application.setQuitOnLastWindowClosed(true);
}

int RunProgram(QApplication& application) {
    SetUpApplication(application);
    MainForm form;
    form.setWindowIcon(AppIcon());
    // The form is the program's one window: QUIT and the close box both
    // close it, and that ends the program.
    QObject::connect(&form, &QDialog::finished, &application, [] { QApplication::exit(0); });
    form.show();
    return QApplication::exec();
}

}  // namespace tessaly
