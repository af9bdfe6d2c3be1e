// What the program sets on the application before its form opens.
#pragma once

class QApplication;

namespace tessaly {

inline constexpr const char* ApplicationName = "Tessaly";

// Sets the program's name, version and icon on the application.
void SetUpApplication(QApplication& application);

}  // namespace tessaly
