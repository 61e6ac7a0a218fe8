// The German edition as the start benchmark runs it: the same program block, libraries
// and edition unit as kvxde, with two hooks of its own. `--exit-after-show` ends the
// program once the start panel has been painted; `--demo <demo button>` starts that demo
// type with measuring on, every notice answered with OK, and prints whether it measures.
// The shipped programs have neither.
#include "ErsteMalung.h"
#include "MessageBox.h"
#include "Programmblock.h"
#include "Programmzustand.h"
#include "zbhaupt.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void DemoStarten(kvx::TKVXFORM& form, const QString& demo)
{
    kvx::platform::setMessageBoxAnswerer(
        [](const kvx::platform::MessageBoxRequest&) { return kvx::platform::MsgAnswer::Ok; });
    form.kDemo->click();
    if (auto* knopf = form.findChild<QPushButton*>(demo))
        knopf->click();
    form.sbMeEin->click();
    std::puts(kvx::Zustand.MessenAktiv ? "measuring" : "not measuring");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    bool endeNachMalung = false;
    QString demo;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-after-show") == 0)
            endeNachMalung = true;
        else if (std::strcmp(argv[i], "--demo") == 0 && i + 1 < argc)
            demo = QString::fromLocal8Bit(argv[++i]);
    }

    QApplication app(argc, argv);
    return kvx::Programmblock(app, [&](kvx::TKVXFORM& form) {
        if (endeNachMalung)
            form.HalloPanel->installEventFilter(new ErsteMalung(&form));
        if (!demo.isEmpty())
            QTimer::singleShot(0, &form, [&form, demo] { DemoStarten(form, demo); });
    });
}
