// The installer ZBSETUP: the wizard is the main window, the registration window waits
// hidden until the installation asks for it. Start it in the distribution folder.
#include "ZBSetma.h"
#include "ZBSetreg.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Setup"));
    zbsetup::TSetForm setForm;
    zbsetup::TRegForm regForm;
    setForm.show();
    return app.exec();
}
