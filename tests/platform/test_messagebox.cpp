// The message box on a window system: the title a window manager shows is the caption as it
// stands ("Harnwick"), under the application name the main program sets, and so are the
// titles of the program's windows. Read back from an X server of the suite's own.
#include "MessageBox.h"

#include "GezeigterTitel.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kvx::platform;

namespace {

TEST(ShownTitles, OnAWindowSystemAreTheCaptionsAsTheyStand)
{
    QString output;
    const int rc = kvx::test::aufEigenemXServer(QStringLiteral("MainProgramOnX11.*"), output);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// The part on the X server; the test above starts it there (with the disabled tests).
TEST(MainProgramOnX11, DISABLED_BoxesAndWindows)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // As the program block of every edition names the application.
    QApplication::setApplicationName(QStringLiteral("KELVARO PC-Software"));

    struct Box {
        const char* name;
        MsgIcon icon;
        MsgButtons buttons;
    };
    const Box kinds[] = {
        {"error", MsgIcon::Error, MsgButtons::Ok},
        {"information", MsgIcon::Information, MsgButtons::Ok},
        {"question", MsgIcon::Question, MsgButtons::YesNo},
        {"ok or cancel", MsgIcon::Question, MsgButtons::OkCancel},
    };
    for (const Box& b : kinds) {
        SCOPED_TRACE(b.name);
        MessageBoxRequest r;
        r.caption = QStringLiteral("Harnwick");
        r.text = QStringLiteral("OPEN Error : COM1 not ready !");
        r.icon = b.icon;
        r.buttons = b.buttons;
        EXPECT_EQ(kvx::test::titelDerBox([&] { showMessageBox(r); }).toStdString(), "Harnwick");
    }

    for (const char* caption : {"KELVARO PC-Software", "Registereditor", "Kommunikation"}) {
        QWidget w;
        w.setWindowTitle(QString::fromUtf8(caption));
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(kvx::test::gezeigterTitel(&w).toStdString(), caption);
    }
}

} // namespace
