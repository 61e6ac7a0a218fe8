// The message box: the cursor over a box that waits for the user, whatever the program set
// before or while it is open; and on a window system the title a window manager shows is
// the caption as it stands ("Harnwick"), under the application name the main program sets,
// and so are the titles of the program's windows (read back from an X server of the
// suite's own).
#include "MessageBox.h"

#include "Cursor.h"
#include "GezeigterTitel.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace kvx::platform;

namespace {

// The cursor on the screen: the platform layer's word and Qt's override cursor agree.
struct Zeiger {
    bool sanduhr;
    bool ueberschrieben;
    Qt::CursorShape form;
};

Zeiger Jetzt()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return {hourglassCursorShown(), c != nullptr, c ? c->shape() : Qt::ArrowCursor};
}

void Normal(const Zeiger& z)
{
    EXPECT_FALSE(z.sanduhr);
    EXPECT_FALSE(z.ueberschrieben);
}

void Sanduhr(const Zeiger& z)
{
    EXPECT_TRUE(z.sanduhr);
    EXPECT_TRUE(z.ueberschrieben);
    EXPECT_EQ(z.form, Qt::WaitCursor);
}

MessageBoxRequest Anfrage(const char* text)
{
    MessageBoxRequest r;
    r.caption = QStringLiteral("Harnwick");
    r.text = QString::fromUtf8(text);
    r.icon = MsgIcon::Error;
    r.buttons = MsgButtons::Ok;
    return r;
}

// A box waits for the user under the normal cursor; when it is answered the cursor is
// what the program last set: the hourglass from before it, or what a tick set meanwhile.
TEST(MessageBoxCursor, NormalWhileTheBoxIsOpenThenTheProgramsCursor)
{
    struct Fall {
        const char* name;
        bool sanduhrVorher;
        std::function<void()> waehrend; // what the program does while the box is open
        bool sanduhrNachher;
    };
    const Fall faelle[] = {
        {"normal cursor before", false, {}, false},
        {"hourglass before", true, {}, true},
        {"hourglass ended while open", true, [] { setDefaultCursor(); }, false},
        {"hourglass set while open", false, [] { setHourglassCursor(); }, true},
        {"a second box over the first",
         true,
         [] { showMessageBox(Anfrage("OPEN Error : COM1 not ready !")); },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Zeiger> offen; // at each box's opening, and the first box's end
        int tiefe = 0;
        setMessageBoxAnswerer([&](const MessageBoxRequest&) {
            offen.push_back(Jetzt());
            if (++tiefe == 1 && f.waehrend) {
                f.waehrend();
                offen.push_back(Jetzt());
            }
            --tiefe;
            return MsgAnswer::Ok;
        });
        if (f.sanduhrVorher)
            setHourglassCursor();
        EXPECT_EQ(showMessageBox(Anfrage("Prüfsummefehler<101>")), MsgAnswer::Ok);
        ASSERT_FALSE(offen.empty());
        for (const Zeiger& z : offen)
            Normal(z);
        if (f.sanduhrNachher)
            Sanduhr(Jetzt());
        else
            Normal(Jetzt());
        setMessageBoxAnswerer({});
        setDefaultCursor();
    }
}

// The one value stays one value: a default cursor after the box ends the hourglass that
// came back, however many hourglasses were set before.
TEST(MessageBoxCursor, OneDefaultCursorAfterTheBoxEndsTheHourglass)
{
    setMessageBoxAnswerer([](const MessageBoxRequest&) { return MsgAnswer::Ok; });
    setHourglassCursor();
    setHourglassCursor();
    showMessageBox(Anfrage("Sensor fehlt"));
    Sanduhr(Jetzt());
    setDefaultCursor();
    Normal(Jetzt());
    setMessageBoxAnswerer({});
}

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
