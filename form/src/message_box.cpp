/*
 * Builds the message box on the stack and blocks in exec() until the user answers.
 */
#include "message_box.hpp"

#include "qt_text.hpp"

#include <form_layout.hpp>

#include <QMessageBox>

namespace tessaly {

void ShowMessageBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, Text(MessageTitle), message, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace tessaly
