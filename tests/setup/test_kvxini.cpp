// The settings file as the installer writes it, read by the main program's reader: the
// user's data arrive, the program starts in its defaults, the news hint comes once.
#include "SetupFixture.h"

#include "Dienstfenster.h"
#include "Linkfenster.h"
#include "Programmzustand.h"
#include "kvxDatei.h"

using namespace setuptest;

namespace {

QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// The main program's messages in the boxes of the program's windows.
class InstalledSettings : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        kvx::LinkfensterEinrichten();
    }
    void TearDown() override
    {
        kvx::DienstfensterSetzen(nullptr);
        SetupTest::TearDown();
    }
};

TEST_F(InstalledSettings, MainProgramReadsTheInstallersFile)
{
    kvx::ProgrammzustandZuruecksetzen();
    kvx::kvxDateiZuruecksetzen();
    kvx::Zustand.StillModus = 1;
    const QStringList data = {U("Erika Muster"), U("Müller & Söhne"), U("Entwicklung"), U("Hauptstraße 5"),
                              U("12345 Beispielstadt"), U("Deutschland"), U("+49 30 1234"), U("erika@example.com")};
    QLineEdit* edits[8] = {form->NaEdit,  form->faEdit,   form->abtEdit, form->strEdit,
                           form->ortEdit, form->LandEdit, form->TelEdit, form->EmailEdit};
    for (int i = 0; i < 8; ++i)
        edits[i]->setText(data.at(i));
    // The program reads kvx.ini from its working directory, the install folder.
    zbsetup::IniAnlegen(QDir::currentPath());
    ASSERT_TRUE(boxes.shown.empty());

    kvx::IniLesen();
    EXPECT_EQ(kvx::Benutzer.Firma, U("Müller & Söhne"));
    EXPECT_EQ(kvx::Benutzer.Abt, U("Entwicklung"));
    EXPECT_EQ(kvx::Benutzer.Name, U("Erika Muster"));
    EXPECT_EQ(kvx::Benutzer.Ort, U("12345 Beispielstadt"));
    EXPECT_EQ(kvx::Benutzer.Strasse, U("Hauptstraße 5"));
    EXPECT_EQ(kvx::Benutzer.Land, U("Deutschland"));
    EXPECT_EQ(kvx::Zustand.StillModus, 0);
    EXPECT_EQ(kvx::Einstellung.HinweisDatum, U("07.03.2024"));
    EXPECT_EQ(kvx::Einstellung.AutostartPort, 0);
    EXPECT_EQ(kvx::Einstellung.AutostartService, 0);
    EXPECT_EQ(kvx::DsInfo.Firma, U("Müller & Söhne"));
    // Line 9 is the bare date: the hint comes at the first start and records the month.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(U("Neuigkeiten und Hilfe zu Ultraschall Sensoren\r")));
    EXPECT_EQ(kvx::Einstellung.HinweisMonat, 3);
    QDir().remove(QStringLiteral("KVX.INI"));
}

} // namespace
