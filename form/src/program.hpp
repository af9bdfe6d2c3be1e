// The program around the form: application name, version and icon, and the
// run that ends when the form closes.
#pragma once

class QApplication;

namespace tessaly {

inline constexpr const char* ApplicationName = "Tessaly";

// Sets the program's name, version and icon on the application.
void SetUpApplication(QApplication& application);

// Sets up the application, shows the main form and runs until the form is
// closed, by QUIT or by its close box; returns the exit status, 0.
int RunProgram(QApplication& application);

}  // namespace tessaly
