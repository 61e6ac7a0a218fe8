// Message boxes on QMessageBox.
#include "MessageBox.h"

#include "Cursor.h"
#include "LineBreaks.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace kvx::platform {

namespace {
MessageBoxAnswerer g_answerer;
}

MessageBoxAnswerer setMessageBoxAnswerer(MessageBoxAnswerer answerer)
{
    MessageBoxAnswerer previous = std::move(g_answerer);
    g_answerer = std::move(answerer);
    return previous;
}

MsgAnswer showMessageBox(const MessageBoxRequest& request)
{
    // Whoever answers the box, the user reads it and moves the mouse to a button: no
    // hourglass over it, and the program's cursor back once it is answered.
    const NormalCursorWhileWaiting normalCursor;
    if (g_answerer)
        return g_answerer(request);
    // Nobody could ever press a button on the offscreen platform (headless tests), and
    // without a widget application there is no box at all: rather than wait for ever or
    // fail, the box reports that no button was pressed.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())
        || QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qWarning("message box that nobody can answer (no answerer, no screen): %s",
                 qUtf8Printable(request.text));
        return MsgAnswer::None;
    }

    QMessageBox box;
    box.setWindowTitle(request.caption);
    box.setText(shownLineBreaks(request.text));
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    switch (request.icon) {
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::None: break;
    }
    switch (request.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::None;
    }
}

} // namespace kvx::platform
