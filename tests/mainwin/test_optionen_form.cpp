// Tests of the main form's option controls against the simulated sensor: a refused change
// and a click on the option already set send nothing and leave the group and the check
// marks showing the sensor's state; the check marks are the program's, whatever Qt does
// to a checkable item on a click; quiet mode; the potentiometer-error question in quiet
// mode; and the clicks that a running transfer, a polling tick or the open exit question
// keep out.
#include "OptionenFixture.h"

#include <QAction>

using namespace kvx;

namespace {

using F = TKVXFORM;
using Gruppe = decltype(TKVXFORM::AusgangGroup) TKVXFORM::*;
using Punkt = QAction* TKVXFORM::*;
using platform::MsgAnswer;

class Form : public test::Umschalter {
protected:
    static int Schreibrahmenzahl(const sim::SimSensor* s) { return int(Schreibrahmen(s).size()); }
};

// CE2 as it comes: normally open, switching points by potentiometer, latched, normal
// hysteresis, compensation on, normal frequency, rising, analogue range programmable,
// 4..20 mA. The other state: each of these the other way round.
void AndersHerum(sim::SimSensor& s)
{
    test::FMSetzen(s, 2 + 16 + 32);
    test::GASetzen(s, 0x80 + 0x20 + 0x08 + 0x04);
}

struct Gruppenzeile {
    const char* name;
    const char* typ;
    Gruppe gruppe;
    int andere;       // the item that is not set
    const char* frage;
};

TEST_F(Form, RefusedOrAlreadySetSendsNothing)
{
    const Gruppenzeile zeilen[] = {
        {"AusgangGroup", "CE2", &F::AusgangGroup, 1, "Eingestellt: Schließer\rÄndern in: Öffner?"},
        {"EinstGroup", "CE2", &F::EinstGroup, 1, "Eingestellt: Potentiometer\rÄndern in:  Programmierbar ?"},
        {"ZustandGroup", "CE2", &F::ZustandGroup, 1, "Eingestellt: gespeichert\rÄndern in:  nicht gespeichert ?"},
        {"HYEgroup", "CE2", &F::HYEgroup, 1, "Eingestellt: Hysterese normal\rÄndern in: Hysterese erweitert ?"},
        {"TEMPgroup", "CE2", &F::TEMPgroup, 1,
         "Eingestellt: Temperaturkompensation Ein\rÄndern in:  Temperaturkompensation Aus ?"},
        {"KennGroup", "CE2", &F::KennGroup, 1, "Eingestellt: Kennlinie steigend\rÄndern in: Kennlinie fallend ?"},
        {"AnalogEinGroup", "CE2", &F::AnalogEinGroup, 0, "Eingestellt: programmierbar\rÄndern in: Potentiometer ?"},
        {"StromGroup", "CE2", &F::StromGroup, 0, "Eingestellt: 4..20mA\rÄndern in: 0..20mA ?"},
        // A frequency sensor's group is its reaction speed.
        {"FRQGroup", "CB1", &F::FRQGroup, 1,
         "Eingestellt:   Reaktionsgeschwindigkeit   normal\rÄndern in:    Reaktionsgeschwindigkeit   schnell ?"},
        {"FOutGroup", "CB1", &F::FOutGroup, 0,
         "Eingestellt: Ausgangsfrequenz hoch\rÄndern in: Ausgangsfrequenz niedrig ?"},
    };
    frage = MsgAnswer::No;
    QString typ;
    sim::SimSensor* s = nullptr;
    for (const Gruppenzeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        if (typ != QLatin1String(z.typ)) {
            typ = QLatin1String(z.typ);
            s = Angeschlossen(typ);
        }
        platform::RadioGroup* g = form->*z.gruppe;
        const int gesetzt = 1 - z.andere;
        ASSERT_EQ(g->itemIndex(), gesetzt);

        boxen.clear();
        g->button(z.andere)->click();
        EXPECT_EQ(Fragen(), QStringList{QString::fromUtf8(z.frage)});
        EXPECT_EQ(g->itemIndex(), gesetzt);
        EXPECT_TRUE(g->button(gesetzt)->isChecked());

        boxen.clear();
        g->button(gesetzt)->click();
        EXPECT_TRUE(boxen.empty());
        EXPECT_EQ(g->itemIndex(), gesetzt);

        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_EQ(Schreibrahmenzahl(s), 0);
        EXPECT_TRUE(form->AbfrageEin());
    }
}

struct Menuezeile {
    const char* name;
    bool andersHerum;  // the sensor with every option the other way round
    const char* typ;
    Punkt punkt;       // not checked: its toggle asks
    Punkt partner;     // checked: nothing happens
    const char* frage;
};

// Qt turns a checkable item over before its handler runs; the marks stay as the program set
// them, an unchecked item asks its question and a checked one asks nothing.
TEST_F(Form, MenuItemsAskTheirToggleAndKeepTheirCheckMarks)
{
    const Menuezeile zeilen[] = {
        {"moeffner", false, "CE2", &F::moeffner, &F::Mschliesser, "Eingestellt: Schließer\rÄndern in: Öffner?"},
        {"MSprog", false, "CE2", &F::MSprog, &F::MSpoti, "Eingestellt: Potentiometer\rÄndern in:  Programmierbar ?"},
        {"MnotLatched", false, "CE2", &F::MnotLatched, &F::Mlatched,
         "Eingestellt: gespeichert\rÄndern in:  nicht gespeichert ?"},
        {"MHyErweitert", false, "CE2", &F::MHyErweitert, &F::MHynormal,
         "Eingestellt: Hysterese normal\rÄndern in: Hysterese erweitert ?"},
        {"MTempAus", false, "CE2", &F::MTempAus, &F::MTempEin,
         "Eingestellt: Temperaturkompensation Ein\rÄndern in:  Temperaturkompensation Aus ?"},
        {"MFrqSchnell", false, "CE2", &F::MFrqSchnell, &F::MFrqNormal,
         "Eingestellt:   Schaltfrequenz   normal\rÄndern in:    Schaltfrequenz   schnell ?"},
        {"Mfallend", false, "CE2", &F::Mfallend, &F::Msteigend,
         "Eingestellt: Kennlinie steigend\rÄndern in: Kennlinie fallend ?"},
        {"MApoti", false, "CE2", &F::MApoti, &F::MAprog, "Eingestellt: programmierbar\rÄndern in: Potentiometer ?"},
        {"Mnull", false, "CE2", &F::Mnull, &F::Mvier, "Eingestellt: 4..20mA\rÄndern in: 0..20mA ?"},
        {"Mschliesser", true, "CE2", &F::Mschliesser, &F::moeffner, "Eingestellt: Öffner\rÄndern in: Schließer ?"},
        {"MSpoti", true, "CE2", &F::MSpoti, &F::MSprog, "Eingestellt: Programmierbar\rÄndern in:  Potentiometer ?"},
        {"Mlatched", true, "CE2", &F::Mlatched, &F::MnotLatched,
         "Eingestellt: nicht gespeichert\rÄndern in:  gespeichert ?"},
        {"MHynormal", true, "CE2", &F::MHynormal, &F::MHyErweitert,
         "Eingestellt: Hysterese erweitert\rÄndern in: Hysterese normal ?"},
        {"MTempEin", true, "CE2", &F::MTempEin, &F::MTempAus,
         "Eingestellt: Temperaturkompensation Aus\rÄndern in:  Temperaturkompensation Ein ?"},
        {"MFrqNormal", true, "CE2", &F::MFrqNormal, &F::MFrqSchnell,
         "Eingestellt:   Schaltfrequenz   schnell\rÄndern in:    Schaltfrequenz   normal ?"},
        {"Msteigend", true, "CE2", &F::Msteigend, &F::Mfallend,
         "Eingestellt: Kennlinie fallend\rÄndern in: Kennlinie steigend ?"},
        {"MAprog", true, "CE2", &F::MAprog, &F::MApoti, "Eingestellt: Potentiometer\rÄndern in: programmierbar ?"},
        {"Mvier", true, "CE2", &F::Mvier, &F::Mnull, "Eingestellt: 0..20mA\rÄndern in: 4..20mA ?"},
        {"MFoutLangsam", false, "CB1", &F::MFoutLangsam, &F::MFoutSchnell,
         "Eingestellt: Ausgangsfrequenz hoch\rÄndern in: Ausgangsfrequenz niedrig ?"},
        {"MFoutSchnell", true, "CB1", &F::MFoutSchnell, &F::MFoutLangsam,
         "Eingestellt: Ausgangsfrequenz niedrig\rÄndern in: Ausgangsfrequenz hoch ?"},
    };
    frage = MsgAnswer::No;
    QString sensor;
    sim::SimSensor* s = nullptr;
    for (const Menuezeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        const QString dieser = QLatin1String(z.typ) + (z.andersHerum ? QStringLiteral("/andersherum") : QString());
        if (sensor != dieser) {
            sensor = dieser;
            s = Angeschlossen(QLatin1String(z.typ), [&z](sim::SimSensor& x) {
                if (!z.andersHerum)
                    return;
                // The frequency sensor's other way round is its low output frequency.
                if (QLatin1String(z.typ) == QLatin1String("CB1"))
                    test::KASetzen(x, 1);
                else
                    AndersHerum(x);
            });
        }
        QAction* punkt = form->*z.punkt;
        QAction* partner = form->*z.partner;
        ASSERT_FALSE(punkt->isChecked());
        ASSERT_TRUE(partner->isChecked());

        boxen.clear();
        punkt->trigger();
        EXPECT_EQ(Fragen(), QStringList{QString::fromUtf8(z.frage)});
        EXPECT_FALSE(punkt->isChecked());
        EXPECT_TRUE(partner->isChecked());

        boxen.clear();
        partner->trigger();
        EXPECT_TRUE(boxen.empty());
        EXPECT_TRUE(partner->isChecked());
        EXPECT_FALSE(punkt->isChecked());

        EXPECT_EQ(Schreibrahmenzahl(s), 0);
        EXPECT_TRUE(form->AbfrageEin());
    }
}

// Quiet mode: the change goes out at once, through a radio group and a menu item alike.
TEST_F(Form, QuietModeProgramsWithoutAsking)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CE2"));
    Zustand.StillModus = 1;
    form->AusgangGroup->button(1)->click();
    EXPECT_TRUE(boxen.empty());
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(s->pair(14) & 0xFF, 205 - 1);
    EXPECT_EQ(form->AusgangGroup->itemIndex(), 1);

    s->clearRecords();
    form->Mfallend->trigger();
    EXPECT_TRUE(boxen.empty());
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(s->pair(14) & 0xFF, 205 - 1 + 16);
    EXPECT_TRUE(form->Mfallend->isChecked());
    EXPECT_FALSE(form->Msteigend->isChecked());
    EXPECT_FALSE(Pruefsummefehler());
}

// A sensor that reports a potentiometer setting error: in quiet mode the way to
// programmable asks all the same, and No leaves the option and the group as they were.
TEST_F(Form, PotentiometerErrorIsAskedInQuietMode)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CE2"), [](sim::SimSensor& x) {
        test::FMSetzen(x, 205 - 8);
        x.setPair(18, std::uint16_t(0x40 << 8 | (x.pair(18) & 0xFF)));
    });
    ASSERT_EQ(kvx::Optionen.PotiEinstellfehler, 1);
    Zustand.StillModus = 1;
    frage = MsgAnswer::No;
    const QStringList poti{QStringLiteral("Potentiometer Einstellfehler\rSensor programmieren ?")};

    struct Weg {
        const char* name;
        std::function<void()> klick;
        std::function<bool()> unveraendert;
    };
    const Weg wege[] = {
        {"EinstGroup", [this] { form->EinstGroup->button(1)->click(); },
         [this] { return form->EinstGroup->itemIndex() == 0; }},
        {"AnalogEinGroup", [this] { form->AnalogEinGroup->button(1)->click(); },
         [this] { return form->AnalogEinGroup->itemIndex() == 0; }},
        {"MSprog", [this] { form->MSprog->trigger(); },
         [this] { return form->MSpoti->isChecked() && !form->MSprog->isChecked(); }},
        {"MAprog", [this] { form->MAprog->trigger(); },
         [this] { return form->MApoti->isChecked() && !form->MAprog->isChecked(); }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        boxen.clear();
        w.klick();
        EXPECT_EQ(Fragen(), poti);
        EXPECT_TRUE(w.unveraendert());
        EXPECT_EQ(kvx::Optionen.SchaltpunkteProgrammierbar, 0);
        EXPECT_EQ(kvx::Optionen.AnalogProgrammierbar, 0);
        EXPECT_EQ(Schreibrahmenzahl(s), 0);
    }

    // Yes to it in quiet mode asks nothing more and programs.
    boxen.clear();
    frage = MsgAnswer::Yes;
    form->EinstGroup->button(1)->click();
    EXPECT_EQ(Fragen(), poti);
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(s->pair(14) & 0xFF, 205 - 8 + 2);
    EXPECT_EQ(form->EinstGroup->itemIndex(), 1);
}

// While a transfer or a polling tick runs, and for the radio groups while the exit
// question is open, a click programs nothing and the controls show the sensor's state.
TEST_F(Form, BusyClicksProgramNothing)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CE2"));
    frage = MsgAnswer::Yes;
    for (const test::Sperre& sp : test::Sperren) {
        SCOPED_TRACE(sp.name);
        boxen.clear();
        Zustand.*sp.flag = 1;
        form->AusgangGroup->button(1)->click();
        form->TEMPgroup->button(1)->click();
        EXPECT_EQ(form->AusgangGroup->itemIndex(), 0);
        EXPECT_TRUE(form->AusgangGroup->button(0)->isChecked());
        EXPECT_EQ(form->TEMPgroup->itemIndex(), 0);
        if (sp.menue) {
            form->moeffner->trigger();
            form->MTx->trigger();
            EXPECT_TRUE(form->Mschliesser->isChecked());
            EXPECT_FALSE(form->moeffner->isChecked());
            EXPECT_TRUE(form->MtxRx->isChecked());
            EXPECT_FALSE(form->MTx->isChecked());
        }
        Zustand.*sp.flag = 0;
        EXPECT_TRUE(boxen.empty());
        EXPECT_EQ(Schreibrahmenzahl(s), 0);
        EXPECT_EQ(kvx::Optionen.Schliesser, 1);
        EXPECT_EQ(kvx::Optionen.Temperaturkompensation, 1);
    }
}

// The exit question is open (Beenden) when a radio item is clicked: the click is ignored,
// and after No the program goes on as before.
TEST_F(Form, RadioClickDuringTheExitQuestionIsIgnored)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CE2"));
    frage = MsgAnswer::No;
    bool geklickt = false;
    beiFrage = [&](const platform::MessageBoxRequest&) {
        if (geklickt)
            return;
        geklickt = true;
        form->AusgangGroup->button(1)->click();
        EXPECT_EQ(form->AusgangGroup->itemIndex(), 0);
    };
    form->Mende->trigger();
    ASSERT_TRUE(geklickt);
    ASSERT_EQ(Fragen().size(), 1);
    EXPECT_TRUE(Fragen().front().contains(QStringLiteral("Programm beenden")));
    EXPECT_EQ(Zustand.ProgrammEnde, 0);
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_EQ(form->AusgangGroup->itemIndex(), 0);
    EXPECT_EQ(kvx::Optionen.Schliesser, 1);
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_EQ(Schreibrahmenzahl(s), 0);
}

} // namespace
