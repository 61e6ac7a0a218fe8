// The main window's hints and the small windows as the German, English and French
// editions show them: the start panel's two-line hints break their lines in the tool tip
// the user sees; the about box, the big display and the input dialog keep the German
// texts of their forms and show the texts their routines write in the edition's
// language.
#include "HauptformFixture.h"
#include "Kataloge.h"
#include "Zbfinfo.h"
#include "Zbinput.h"

#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>

using namespace kvx;
using namespace kvx::test;

namespace {

struct Edition {
    const char* sprache;
    const char* kCOM1; // the hints of the start panel, as the tool tip shows them
    const char* kCom2;
    const char* kDemo;
    const char* kAuto;
    const char* firma; // the about box's lines written by its show handler
    const char* land;
    const char* abbruch; // the input dialog's cancel button
};

const Edition Editionen[] = {
    {"de", "Interface an der seriellen Schnittstelle COM1 aktivieren.\nEin Sonar-Sensor muß am Interface angeschlossen sein!",
     "Interface an der seriellen Schnittstelle COM2 aktivieren.\nEin Sonar-Sensor muß am Interface angeschlossen sein!",
     "KELVARO im DEMO-MODE starten.\nDatensätze von Disk können gelesen werden.", "Alle Schnittstellen werden geprüft.",
     "Firma: Muster AG", "Land:Schweiz", "Abbruch"},
    {"en", "Activate the interface at the serial port COM1.\nA sonar sensor must be connected to the interface!",
     "Activate the interface at the serial port COM2.\nA sonar sensor must be connected to the interface!",
     "Start KELVARO in DEMO MODE.\nData sets can be read from disk.", "All ports are checked.", "Company: Muster AG",
     "Country:Schweiz", "Cancel"},
    {"fr", "Activer l´interface sur le port série COM1.\nUn DUXO à ultrasons doit être raccordé à l´interface!",
     "Activer l´interface sur le port série COM2.\nUn DUXO à ultrasons doit être raccordé à l´interface!",
     "Démarrer KELVARO en mode DEMO.\nLes jeux de données peuvent être lus sur disque.", "Tous les ports sont testés.",
     "Société: Muster AG", "Pays:Schweiz", "Annuler"},
};

void PrintTo(const Edition& e, std::ostream* os)
{
    *os << e.sprache;
}

class Fenster : public InEdition<Hauptform, Edition> {
protected:
    void TearDown() override
    {
        QToolTip::hideText();
        ZbfinfoZuruecksetzen();
        ZbinputZuruecksetzen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InEdition::TearDown();
    }

    // What the tool tip shows when the mouse rests on the control.
    static QString GezeigterHinweis(QWidget* w)
    {
        QToolTip::hideText();
        const QPoint innen(w->width() / 2, w->height() / 2);
        QHelpEvent e(QEvent::ToolTip, innen, w->mapToGlobal(innen));
        QApplication::sendEvent(w, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QStringLiteral("<no tool tip>");
    }
};

TEST_P(Fenster, DieHinweiseDesStartfeldsBrechenIhreZeilenUm)
{
    const Edition& e = GetParam();
    Starten();
    struct Fall {
        const char* name;
        QWidget* knopf;
        const char* text;
    };
    const Fall faelle[] = {
        {"kCOM1", form->kCOM1, e.kCOM1},
        {"kCom2", form->kCom2, e.kCom2},
        {"kDemo", form->kDemo, e.kDemo},
        {"kAuto", form->kAuto, e.kAuto},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(GezeigterHinweis(f.knopf), QString::fromUtf8(f.text));
    }
}

TEST_P(Fenster, DasInfofensterBehaeltDieTexteSeinesFormulars)
{
    const Edition& e = GetParam();
    Programm.ProgrammVersion = QStringLiteral("V2.32p");
    Programm.ProgrammBuild = QStringLiteral("01/040910");
    Benutzer.Firma = QStringLiteral("Muster AG");
    Benutzer.Land = QStringLiteral("Schweiz");
    TAboutBox* b = AboutBoxErzeugen();
    ASSERT_NE(b, nullptr);
    // The form's texts, German in every edition.
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Infos"));
    EXPECT_EQ(b->ProductName->text(), QStringLiteral("Kelvaro für Windows"));
    EXPECT_EQ(b->Button1->text(), QStringLiteral("OK"));
    EXPECT_EQ(b->Comments->text(),
              QStringLiteral("Harnwick Sensortechnik: Einstellprogramm für DUXO-Ultraschallsensoren"));
    // What its show handler writes, in the edition's language.
    EXPECT_EQ(b->I_fa->text(), QString::fromUtf8(e.firma));
    EXPECT_EQ(b->I_land->text(), QString::fromUtf8(e.land));
    EXPECT_EQ(b->Version->text(), QStringLiteral("Version V2.32p B:01/040910"));
}

TEST_P(Fenster, DieGrosseAnzeigeHatKeineErfundeneUeberschrift)
{
    TAnzeigeForm* f = AnzeigeFormErzeugen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QString());
}

TEST_P(Fenster, DerEingabedialogZeigtDenTitelDesAufrufersUndAbbruchInDerSprache)
{
    const Edition& e = GetParam();
    TInputDialog neu;
    // The form's own caption and OK, before any showing.
    EXPECT_EQ(neu.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(neu.OKBtn->text(), QStringLiteral("OK"));

    Dialog.DialogTitel = QStringLiteral("Blindzone");
    Dialog.DialogText = QStringLiteral("Eingestellt ist : 120 mm");
    Dialog.DialogWert = QStringLiteral("50");
    TInputDialog* d = InputDialog();
    QString titel, abbruch;
    QTimer::singleShot(0, d, [&] {
        titel = d->windowTitle();
        abbruch = d->CancelBtn->text();
        d->done(ModalAbbruch);
    });
    d->exec();
    EXPECT_EQ(titel, QStringLiteral("Blindzone"));
    EXPECT_EQ(abbruch, QString::fromUtf8(e.abbruch));
}

INSTANTIATE_TEST_SUITE_P(Editionen, Fenster, ::testing::ValuesIn(Editionen),
                         [](const ::testing::TestParamInfo<Edition>& info) { return std::string(info.param.sprache); });

} // namespace
