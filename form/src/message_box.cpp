#include "message_box.hpp"

#include <form_layout.hpp>

#include <QMessageBox>

namespace tessaly {

void ShowMessageBox(QWidget* parent, const QString& message) {
    QMessageBox box(
        QMessageBox::NoIcon,
        QString::fromUtf8(MessageTitle.data(), static_cast<qsizetype>(MessageTitle.size())),
        message, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace tessaly
