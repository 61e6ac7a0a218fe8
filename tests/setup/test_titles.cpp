// The titles a window manager shows for the installer's windows: the wizard "Setup", every
// message box "KELVARO for WINDOWS", the registration window its caption by language, with
// nothing added by the window system. Read back from an X server of the suite's own, after
// the program start's own title setting.
#include "SetupFixture.h"

#include "GezeigterTitel.h"

#include <QApplication>

using namespace setuptest;

namespace {

QString U(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(ShownTitles, OnAWindowSystemAreTheCaptionsAsTheyStand)
{
    QString output;
    const int rc = kvx::test::aufEigenemXServer(QStringLiteral("InstallerOnX11.*"), output);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// The part on the X server; the test above starts it there (with the disabled tests).
class InstallerOnX11 : public SetupTest {};

TEST_F(InstallerOnX11, DISABLED_WindowsAndBoxes)
{
    ASSERT_EQ(QGuiApplication::platformName(), U("xcb"));
    zbsetup::AnwendungstitelSetzen();
    // The real boxes, answered from the screen.
    kvx::platform::setMessageBoxAnswerer({});
    QApplication::processEvents();

    EXPECT_EQ(kvx::test::gezeigterTitel(form.get()), U("Setup"));

    struct Box {
        const char* name;
        std::uint8_t typ;
        std::uint16_t knoepfe;
    };
    const Box kinds[] = {{"information", 2, 4}, {"error", 1, 4}, {"question", 0, 3}};
    for (const Box& b : kinds) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(kvx::test::titelDerBox([&] { zbsetup::InstMeldung(U("KELVARO Diskette 1 einlegen !"), b.typ, b.knoepfe); }),
                  U("KELVARO for WINDOWS"));
    }

    struct Window {
        int lang;
        const char* caption;
    };
    const Window captions[] = {{0, "Registrierung"}, {1, "Registration"}, {4, "Registrar"}, {6, "Registration"}};
    for (const Window& w : captions) {
        SCOPED_TRACE(w.lang);
        zbsetup::SprachNr = static_cast<std::int16_t>(w.lang);
        reg->show();
        QApplication::processEvents();
        EXPECT_EQ(kvx::test::gezeigterTitel(reg.get()), U(w.caption));
        reg->hide();
    }
}

} // namespace
