#include "application_setup.hpp"

#include "app_icon.hpp"

#include <QApplication>

namespace tessaly {

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
    QApplication::setWindowIcon(AppIcon());
    // The form is the program's one window: closing it ends the program.
    application.setQuitOnLastWindowClosed(true);
}

}  // namespace tessaly
