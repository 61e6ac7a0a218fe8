// The installer ZBSETUP: the wizard is the main window, the registration window waits
// hidden until the installation asks for it. It finds the distribution files in its working
// directory or, started from a file manager or a menu, in its own folder.
#include "ZBSetma.h"
#include "ZBSetreg.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zbsetup::AnwendungstitelSetzen();
    zbsetup::TSetForm setForm;
    zbsetup::TRegForm regForm;
    setForm.show();
    return app.exec();
}
