// The title a window manager shows for a window. Qt composes it from the window's title and
// the application's display name when it hands the window to the window system; QWidget's
// windowTitle() and QWindow::title() keep the requested caption, and the offscreen platform
// shows no title at all. So the shown title is read back from an X server: the suite runs
// the tests that look at it once more on a virtual X server of its own (Xvfb, the xcb
// platform), where _NET_WM_NAME of a window is the title every window manager displays.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace kvx::test {

// The _NET_WM_NAME of the widget's window on the X server (empty when it has none).
inline QString gezeigterTitel(QWidget* widget)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !widget->windowHandle())
        return QStringLiteral("<not a window on an X server>");
    xcb_connection_t* c = x11->connection();
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    // Qt's requests travel on the same connection, ahead of this one.
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, static_cast<xcb_window_t>(widget->winId()), atom("_NET_WM_NAME"),
                         atom("UTF8_STRING"), 0, 4096),
        nullptr);
    if (!r)
        return QString();
    const QString title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)),
                                            xcb_get_property_value_length(r));
    std::free(r);
    return title;
}

// Runs show, which opens a message box and waits in its modal loop, and returns the title
// the window manager shows for that box once it is on the screen; the box is then answered
// with its first button.
inline QString titelDerBox(const std::function<void()>& show)
{
    QString title = QStringLiteral("<no box was shown>");
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                continue;
            title = gezeigterTitel(box);
            poll.stop();
            const QList<QAbstractButton*> buttons = box->buttons();
            box->done(buttons.isEmpty() ? 0 : box->standardButton(buttons.first()));
            return;
        }
    });
    poll.start();
    show();
    return title;
}

// Runs the tests of this executable that match filter (disabled ones included: they are the
// part that needs the X server) on an X server of its own, and returns their exit code; -1
// when no X server could be started. What they printed goes to output.
inline int aufEigenemXServer(const QString& filter, QString& output)
{
    QProcess xvfb;
    // The server picks a free display itself and names it on its standard output.
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("1024x768x24")});
    if (!xvfb.waitForStarted(10000)) {
        output = QStringLiteral("Xvfb does not start (Debian package xvfb)");
        return -1;
    }
    QByteArray display;
    while (!display.contains('\n') && xvfb.waitForReadyRead(30000))
        display += xvfb.readAllStandardOutput();
    if (!display.contains('\n')) {
        output = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(xvfb.readAllStandardError());
        xvfb.kill();
        xvfb.waitForFinished(5000);
        return -1;
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter});
    const bool finished = child.waitForFinished(300000);
    if (!finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    output = QString::fromLocal8Bit(child.readAll());
    xvfb.terminate();
    if (!xvfb.waitForFinished(10000)) {
        xvfb.kill();
        xvfb.waitForFinished(5000);
    }
    if (!finished || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

} // namespace kvx::test
