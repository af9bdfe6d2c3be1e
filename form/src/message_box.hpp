// How the form tells the user about a refused entry.
#pragma once

#include <QString>

class QWidget;

namespace tessaly {

// A modal message box over `parent` with the message as its text, one OK
// button, no icon and the form's message title; returns when OK is pressed.
void ShowMessageBox(QWidget* parent, const QString& message);

}  // namespace tessaly
