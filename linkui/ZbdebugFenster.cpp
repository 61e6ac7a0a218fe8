// The debug window TDebug: its memo takes the log's memo lines while it exists.
#include "ZbdebugFenster.h"

#include "Programmzustand.h"
#include "Zbdebug.h"

#include <QHideEvent>
#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kvx {

namespace {

QPointer<TDebug> g_debug;

// The memo keeps the newest lines; a service session of a day stays well inside.
constexpr int MemoZeilenHoechstens = 20000;

} // namespace

TDebug::TDebug(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Debug"));
    setWindowTitle(QStringLiteral("Debug"));
    DebugTxt = new QPlainTextEdit(this);
    DebugTxt->setObjectName(QStringLiteral("DebugTxt"));
    DebugTxt->setReadOnly(true);
    DebugTxt->setMaximumBlockCount(MemoZeilenHoechstens);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(12);
    DebugTxt->setFont(font);
    QPalette pal = DebugTxt->palette();
    pal.setColor(QPalette::Text, Qt::black);
    DebugTxt->setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DebugTxt);
    g_debug = this;
}

TDebug::~TDebug()
{
    // A window destroyed while shown (its owner went first) gets no hide event of its
    // own: the debug mode ends with it all the same.
    if (m_gezeigt)
        Zustand.DebugModus = 0;
    if (g_debug == this)
        g_debug = nullptr;
}

void TDebug::FormShow()
{
    move(0, 100);
    resize(230, 480);
    DebugFensterGezeigt();
}

void TDebug::FormHide()
{
    DebugFensterVerborgen();
    // No more memo lines for a window on its way out; it goes after its pending messages.
    if (g_debug == this)
        g_debug = nullptr;
    m_gezeigt = false;
    deleteLater();
}

void TDebug::showEvent(QShowEvent* e)
{
    // A restore by the window manager is no new showing.
    if (!e->spontaneous() && !m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
    QWidget::showEvent(e);
}

void TDebug::hideEvent(QHideEvent* e)
{
    // Minimising is no hiding.
    if (!e->spontaneous() && m_gezeigt)
        FormHide();
    QWidget::hideEvent(e);
}

TDebug* Debug()
{
    return g_debug;
}

} // namespace kvx
