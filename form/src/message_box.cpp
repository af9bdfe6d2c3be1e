#include "message_box.hpp"

#include <QMessageBox>

namespace tessaly {

void ShowMessageBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(MessageTitle), message,
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace tessaly
