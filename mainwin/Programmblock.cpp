// The program block of every edition: start phase, application title and help file, the
// edition's catalogues, the main form, and the message loop, which makes the busy-notice
// window and the input dialog right after the start panel's first painting.
#include "Programmblock.h"

#include "Edition.h"
#include "HelpViewer.h"
#include "Linkfenster.h"
#include "Programmzustand.h"
#include "ZbalertFenster.h"
#include "Zbinput.h"
#include "zbhaupt.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace kvx {

namespace {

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
                AlertForm();
                InputDialog();
            });
        }
        return false;
    }

private:
    bool m_gesehen = false;
};

} // namespace

int Programmblock(QApplication& app, const std::function<void(TKVXFORM&)>& gezeigt)
{
    Zustand.Startphase = 1;
    // The link's messages, busy notice and debug lines get their windows.
    LinkfensterEinrichten();
    QApplication::setApplicationName(QStringLiteral("KELVARO PC-Software"));
    platform::setApplicationHelpFile(HilfeDatei());
    EditionLaden(app);

    TKVXFORM form;
    form.HalloPanel->installEventFilter(new DialogeNachErsterMalung(&form));
    form.show();
    if (gezeigt)
        gezeigt(form);
    return app.exec();
}

} // namespace kvx
