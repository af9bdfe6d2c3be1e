// Tessaly: the TT-1B setup and true Gm form.
#include "app_icon.hpp"
#include "application_setup.hpp"
#include "main_form.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tessaly::SetUpApplication(application);

    tessaly::MainForm form;
    form.setWindowIcon(tessaly::AppIcon());
    // QUIT and the close box both close the form, and that ends the program.
    QObject::connect(&form, &QDialog::finished, &application, &QApplication::quit);
    form.show();
    return QApplication::exec();
}
