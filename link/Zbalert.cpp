// The message box, the busy wait and the busy notice that every unit of the main program
// uses; the notice window TAlertForm lives from program start to program end.
#include "Zbalert.h"

#include "Cursor.h"
#include "EventPump.h"
#include "Hauptfenster.h"
#include "MessageBox.h"
#include "Numeric.h"
#include "Programmzustand.h"
#include "Zbdebug.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

namespace kvx {

namespace {
QPointer<TAlertForm> g_alertForm;
}

std::uint16_t Meldung(const QString& Text, std::uint8_t Typ, std::uint16_t Knoepfe)
{
    platform::MessageBoxRequest box;
    box.caption = QStringLiteral("Harnwick");
    box.text = Text;

    // A box that fails or is closed without a button gives the answer that changes
    // nothing (Cancel, No), since callers take any other result as the other answer.
    if (Typ == 1 || Typ == 2) {
        // The settings-file reader passes type 2 with button set 3 and gets OK alone.
        box.icon = Typ == 1 ? platform::MsgIcon::Error : platform::MsgIcon::Information;
        box.buttons = platform::MsgButtons::Ok;
        platform::showMessageBox(box);
        return 1;
    }
    if (Typ == 0 && Knoepfe == 12) {
        box.icon = platform::MsgIcon::Question;
        box.buttons = platform::MsgButtons::OkCancel;
        return platform::showMessageBox(box) == platform::MsgAnswer::Ok ? 1 : 2;
    }
    if (Typ == 0 && Knoepfe == 3) {
        box.icon = platform::MsgIcon::Question;
        box.buttons = platform::MsgButtons::YesNo;
        return platform::showMessageBox(box) == platform::MsgAnswer::Yes ? 6 : 7;
    }
    // Type 0 with OK alone; no caller passes another combination, which is shown the
    // same way rather than not at all.
    box.icon = Typ == 0 ? platform::MsgIcon::Question : platform::MsgIcon::Information;
    box.buttons = platform::MsgButtons::Ok;
    platform::showMessageBox(box);
    return 1;
}

void Warte(std::int32_t ms)
{
    if (Zustand.DebugModus && ms > 10)
        DebugMemoZeile(QStringLiteral("Warte :") + QString::number(ms) + QStringLiteral("ms"));

    // Sleeps in the event loop, so it dispatches messages without spinning a core.
    platform::waitTicks(ms);

    if (Hauptfenster* h = HauptfensterHolen())
        h->RedAlertFeldVerbergen();
}

void RedAlertAn(const QString& Text)
{
    ProtokollZeile(QStringLiteral("RedAlertAn"));
    Timer1Schalten(false);
    TAlertForm* f = AlertForm();
    f->show();
    f->AlertFeld->setText(Text);
    platform::setHourglassCursor();
}

void RedAlertAus()
{
    ProtokollZeile(QStringLiteral("RedAlertAus"));
    AlertForm()->hide();
    Timer1Schalten(true);
    platform::setDefaultCursor();
}

TAlertForm::TAlertForm(QWidget* parent)
    // Single border without system menu, minimise or maximise box, always on top.
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AlertForm"));
    setWindowTitle(tr("Kommunikation"));
    setFont(QFont(QStringLiteral("Arial")));

    AlertFeld = new QLabel(this);
    AlertFeld->setObjectName(QStringLiteral("AlertFeld"));
    AlertFeld->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    AlertFeld->setFont(font);
    QPalette pal = AlertFeld->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    AlertFeld->setPalette(pal);
}

void TAlertForm::FormShow()
{
    setFixedSize(400, 100);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect Bildschirm = s ? s->geometry() : QRect(0, 0, 640, 480);
    const auto Links = static_cast<int>(Round(static_cast<Real>(Bildschirm.width() - width()) / 2));
    const auto Oben = static_cast<int>(Round(static_cast<Real>(Bildschirm.height() - height()) / 2)) + 50;
    move(Bildschirm.x() + Links, Bildschirm.y() + Oben);
    const auto Mitte = static_cast<int>(Round(static_cast<Real>(height()) / 2));
    AlertFeld->setGeometry(0, Mitte - 10, width(), 20);
    setWindowTitle(tr("Kommunikation"));
}

void TAlertForm::showEvent(QShowEvent* e)
{
    // A restore by the window manager is no new showing.
    if (!e->spontaneous())
        FormShow();
    QWidget::showEvent(e);
}

TAlertForm* AlertForm()
{
    if (!g_alertForm)
        g_alertForm = new TAlertForm();
    return g_alertForm;
}

void ZbalertZuruecksetzen()
{
    if (g_alertForm)
        g_alertForm->hide();
    platform::setDefaultCursor();
}

} // namespace kvx
