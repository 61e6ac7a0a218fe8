// The busy notice's window TAlertForm, which lives from program start to program end.
#include "ZbalertFenster.h"

#include "Cursor.h"
#include "Numeric.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

namespace kvx {

namespace {
QPointer<TAlertForm> g_alertForm;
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
