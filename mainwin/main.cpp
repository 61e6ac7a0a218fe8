// The program block of every edition: the start phase, the application's title and help
// file, the edition's text catalogues, the main form, then the message loop, which makes
// the busy-notice window and the input dialog right after the start panel's first
// painting. The benchmark's two environment hooks stop or drive the program right after
// its first showing.
#include "Edition.h"
#include "HelpViewer.h"
#include "MessageBox.h"
#include "Programmzustand.h"
#include "Zbalert.h"
#include "Zbinput.h"
#include "zbhaupt.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

// KVX_BENCH_EXIT_AFTER_SHOW ends the program once the start panel has been painted;
// KVX_BENCH_DEMO=<demo button> starts that demo type with measuring on, every notice
// answered with OK.
class ErsteMalung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::puts("shown");
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }
};

// The busy-notice window and the input dialog come up on first use anyway; made right
// after the start panel's first painting, they are ready before the first click without
// holding up the start.
class DialogeNachErsterMalung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_gesehen) {
            m_gesehen = true;
            QTimer::singleShot(0, this, [] {
                kvx::AlertForm();
                kvx::InputDialog();
            });
        }
        return false;
    }

private:
    bool m_gesehen = false;
};

void BenchHaken(kvx::TKVXFORM& form)
{
    if (qEnvironmentVariableIsSet("KVX_BENCH_EXIT_AFTER_SHOW"))
        form.HalloPanel->installEventFilter(new ErsteMalung(&form));
    const QString demo = qEnvironmentVariable("KVX_BENCH_DEMO");
    if (!demo.isEmpty()) {
        QTimer::singleShot(0, &form, [&form, demo] {
            kvx::platform::setMessageBoxAnswerer([](const kvx::platform::MessageBoxRequest&) {
                return kvx::platform::MsgAnswer::Ok;
            });
            form.kDemo->click();
            if (auto* knopf = form.findChild<QPushButton*>(demo))
                knopf->click();
            form.sbMeEin->click();
            std::puts(kvx::Zustand.MessenAktiv ? "measuring" : "not measuring");
            std::fflush(stdout);
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    kvx::Zustand.Startphase = 1;
    QApplication::setApplicationName(QStringLiteral("KELVARO PC-Software"));
    kvx::platform::setApplicationHelpFile(kvx::HilfeDatei());
    kvx::EditionLaden(app);

    kvx::TKVXFORM form;
    form.HalloPanel->installEventFilter(new DialogeNachErsterMalung(&form));
    form.show();
    BenchHaken(form);
    return app.exec();
}
