// Tests of the teach-in settings through the main form against the simulated sensor: the
// level sensors' release from their group and menu (always the whole F1, nothing for the
// release already set), what a teach-in of a switching sensor sets (the other bits of F1
// kept), the number of measurements with its bounds, the function of the Smin output, the
// undo copy of each change, and the clicks that a polling tick or a transfer keeps out.
#include "OptionenFixture.h"

#include "kvxLesen.h"

#include <QAction>

#include <optional>

using namespace kvx;

namespace {

using F = TKVXFORM;
using Punkt = QAction* TKVXFORM::*;
using platform::MsgAnswer;

// Pair 22: TL (data 1) and F1 (data 2).
void TLF1Setzen(sim::SimSensor& s, std::uint8_t TL, std::uint8_t F1)
{
    s.setPair(22, std::uint16_t(TL << 8 | F1));
}

class Teach : public test::Umschalter {
protected:
    // The level sensor EA1 with these teach registers.
    sim::SimSensor* Pegelsensor(std::uint8_t F1, std::uint8_t TL = 10)
    {
        return Angeschlossen(QStringLiteral("EA1"), [=](sim::SimSensor& s) { TLF1Setzen(s, TL, F1); });
    }

    // The switching sensor CA8 with these teach registers.
    sim::SimSensor* Schaltsensor(std::uint8_t F1, std::uint8_t TL = 10)
    {
        return Angeschlossen(QStringLiteral("CA8"), [=](sim::SimSensor& s) { TLF1Setzen(s, TL, F1); });
    }

    // The release as the group and the "Lernfreigabe" menu show it.
    void FreigabeGezeigt(int item) const
    {
        EXPECT_EQ(form->TeachGroupe->itemIndex(), item);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form->TeachGroupe->button(i)->isChecked(), i == item) << "item " << i;
        EXPECT_EQ(form->M_Pmin->isChecked(), item == 0);
        EXPECT_EQ(form->M_Pmax->isChecked(), item == 1);
        EXPECT_EQ(form->M_Pdis->isChecked(), item == 2);
    }

    // The teach-in menu: shown, with only this item checked.
    void TeachMenueGezeigt(Punkt markiert) const
    {
        EXPECT_TRUE(Sichtbar(form->Mteach));
        for (Punkt p : {&F::MTeachAnf, &F::MTeachEnd, &F::MTeachPoti})
            EXPECT_EQ((form->*p)->isChecked(), p == markiert) << (form->*p)->objectName().toStdString();
    }

    // The whole family-N sequence went out, and pair 22 carried TL and F1.
    void TeachRahmen(const sim::SimSensor* s, std::uint8_t TL, std::uint8_t F1)
    {
        EXPECT_EQ(Schreibrahmen(s).size(), 23u);
        const sim::Frame f = Schreiben(s, 0xB6);
        EXPECT_EQ(f[1], TL);
        EXPECT_EQ(f[2], F1);
        EXPECT_EQ(s->pair(22), std::uint16_t(TL << 8 | F1));
    }

    // Nothing was sent and nothing waits: the polling runs on.
    void NichtsProgrammiert(const sim::SimSensor* s) const
    {
        EXPECT_TRUE(Schreibrahmen(s).empty());
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(form->AbfrageEin());
    }
};

std::function<void(TKVXFORM&)> Gruppe(int item)
{
    return [item](TKVXFORM& f) { f.TeachGroupe->button(item)->click(); };
}

std::function<void(TKVXFORM&)> Menue(Punkt p)
{
    return [p](TKVXFORM& f) { (f.*p)->trigger(); };
}

struct Freigabezeile {
    const char* name;
    std::uint8_t vorher;  // F1; a row that follows its predecessor's F1 runs on
    int gezeigtVorher;    // the item shown for it
    std::function<void(TKVXFORM&)> klick;
    std::uint8_t nachher;
    int gezeigtNachher;
};

TEST_F(Teach, LevelReleaseProgramsTheWholeF1)
{
    const Freigabezeile zeilen[] = {
        {"Voll Smax on a locked sensor", 0x00, 2, Gruppe(1), 0x09, 1},
        {"Leermeldung Smin from the menu", 0x09, 1, Menue(&F::M_Pmin), 0x11, 0},
        {"gesperrt from the group", 0x11, 0, Gruppe(2), 0x00, 2},
        {"Leer Smin from the group", 0x00, 2, Gruppe(0), 0x11, 0},
        {"gesperrt from the menu", 0x11, 0, Menue(&F::M_Pdis), 0x00, 2},
        // 0D shows "Voll Smax" and checks its item, which programs all the same: bit 2 goes.
        {"Vollmeldung Smax overwrites bit 2", 0x0D, 1, Menue(&F::M_Pmax), 0x09, 1},
        {"both teach bits show Voll Smax", 0x19, 1, Gruppe(1), 0x09, 1},
    };
    sim::SimSensor* s = nullptr;
    for (const Freigabezeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        if (!s || s->pair(22) != (10 << 8 | z.vorher))
            s = Pegelsensor(z.vorher);
        FreigabeGezeigt(z.gezeigtVorher);

        Bejahen(s, [&] { z.klick(*form); });
        EXPECT_TRUE(Fragen().empty());
        TeachRahmen(s, 10, z.nachher);
        // The undo copy gives back the release from before.
        EXPECT_EQ(Altwerte.F1, z.vorher);
        EXPECT_EQ(Reg.F1, z.nachher);
        FreigabeGezeigt(z.gezeigtNachher);
        EXPECT_TRUE(form->AbfrageEin());
    }
}

struct Gesetztzeile {
    const char* name;
    std::uint8_t F1;
    int gezeigt;
    std::function<void(TKVXFORM&)> klick;
};

TEST_F(Teach, TheReleaseAlreadySetProgramsNothing)
{
    const Gesetztzeile zeilen[] = {
        {"Voll Smax, group", 0x09, 1, Gruppe(1)},
        {"Voll Smax, menu", 0x09, 1, Menue(&F::M_Pmax)},
        {"Leer Smin, group", 0x11, 0, Gruppe(0)},
        {"Leer Smin, menu", 0x11, 0, Menue(&F::M_Pmin)},
        {"gesperrt, group", 0x00, 2, Gruppe(2)},
        {"gesperrt, menu", 0x00, 2, Menue(&F::M_Pdis)},
    };
    sim::SimSensor* s = nullptr;
    for (const Gesetztzeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        if (!s || Reg.F1 != z.F1)
            s = Pegelsensor(z.F1);
        boxen.clear();
        const SensorRegister undo = Altwerte;
        z.klick(*form);
        EXPECT_TRUE(boxen.empty());
        NichtsProgrammiert(s);
        EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), undo);
        FreigabeGezeigt(z.gezeigt);
    }
}

struct Teachzeile {
    const char* name;
    std::uint8_t vorher; // a row that follows its predecessor's F1 runs on
    Punkt gezeigtVorher;
    Punkt punkt;
    std::uint8_t nachher;
};

// The teach-in menu changes bits 3 and 4 alone: the release (bit 0) and the other bits stay.
TEST_F(Teach, TeachInMenuSetsStartEndOrPotentiometer)
{
    const Teachzeile zeilen[] = {
        {"both bits show the end; start clears it", 0x19, &F::MTeachEnd, &F::MTeachAnf, 0x09},
        {"potentiometer after start", 0x09, &F::MTeachAnf, &F::MTeachPoti, 0x01},
        {"end after potentiometer", 0x01, &F::MTeachPoti, &F::MTeachEnd, 0x11},
        {"start keeps bits 1, 2, 5 to 7", 0xE7, &F::MTeachPoti, &F::MTeachAnf, 0xEF},
        {"end keeps them too", 0xEF, &F::MTeachAnf, &F::MTeachEnd, 0xF7},
    };
    sim::SimSensor* s = nullptr;
    for (const Teachzeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        if (!s || s->pair(22) != (10 << 8 | z.vorher))
            s = Schaltsensor(z.vorher);
        TeachMenueGezeigt(z.gezeigtVorher);

        Bejahen(s, [&] { (form->*z.punkt)->trigger(); });
        EXPECT_TRUE(Fragen().empty());
        TeachRahmen(s, 10, z.nachher);
        // The choice before this one is not taken back along with it.
        EXPECT_EQ(Altwerte.F1, z.vorher);
        TeachMenueGezeigt(z.punkt);
        EXPECT_TRUE(form->AbfrageEin());
    }
}

TEST_F(Teach, TheCheckedTeachInItemDoesNothing)
{
    const struct {
        const char* name;
        std::uint8_t F1;
        Punkt punkt;
    } zeilen[] = {
        {"end", 0x19, &F::MTeachEnd},
        {"start", 0x09, &F::MTeachAnf},
        {"potentiometer", 0x01, &F::MTeachPoti},
    };
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z.name);
        sim::SimSensor* s = Schaltsensor(z.F1);
        (form->*z.punkt)->trigger();
        EXPECT_TRUE(boxen.empty());
        NichtsProgrammiert(s);
        TeachMenueGezeigt(z.punkt);
    }
}

struct Anzahlzeile {
    const char* name;
    std::optional<QString> eingabe; // nullopt: Cancel
    int programmiert;               // the TL sent; -1 nothing
    const QString* meldung;         // the notice of a refused entry, or null
};

TEST_F(Teach, NumberOfMeasurements)
{
    // The refused entries first: they leave the sensor as it was for the next row.
    const Anzahlzeile zeilen[] = {
        {"zero", QStringLiteral("0"), -1, &test::Bereich},
        {"256", QStringLiteral("256"), -1, &test::Bereich},
        {"negative", QStringLiteral("-1"), -1, &test::Bereich},
        // Cut to 16 bits it would be 1.
        {"beyond 16 bits", QStringLiteral("65537"), -1, &test::Bereich},
        {"a letter", QStringLiteral("1x"), -1, &test::Falsch},
        {"empty", QString(), -1, &test::Falsch},
        {"cancelled", std::nullopt, -1, nullptr},
        {"lowest", QStringLiteral("1"), 1, nullptr},
        {"highest, with blanks and a sign", QStringLiteral("  +255"), 255, nullptr},
    };
    sim::SimSensor* s = nullptr;
    for (const Anzahlzeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        if (!s || Reg.TL != 10)
            s = Pegelsensor(0x11, 10);
        const SensorRegister undo = Altwerte;
        boxen.clear();
        dialoge.clear();
        Dialogantwort(z.eingabe);
        form->M_Panz->trigger();

        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0].DialogTitel, QStringLiteral("Anzahl der Messungen"));
        EXPECT_EQ(dialoge[0].DialogText,
                  QStringLiteral("Eingestellt ist : 10\rGeben Sie einen Wert \rzwischen 1 und 255 ein."));
        EXPECT_EQ(dialoge[0].DialogWert, QStringLiteral("1"));
        EXPECT_EQ(BoxTexte(), z.meldung ? QStringList{*z.meldung} : QStringList{});

        if (z.programmiert < 0) {
            NichtsProgrammiert(s);
            EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), undo);
            EXPECT_EQ(Reg.TL, 10);
            continue;
        }
        ASSERT_TRUE(ProgrammierungAbwarten());
        EXPECT_FALSE(Pruefsummefehler());
        TeachRahmen(s, std::uint8_t(z.programmiert), 0x11);
        EXPECT_EQ(Altwerte.TL, 10);
        EXPECT_TRUE(form->AbfrageEin());
    }
}

// The level sensor's "Ausgang Smin" is the normally-open option, with its question.
TEST_F(Teach, SminOutputFunction)
{
    const QString oeffner = QStringLiteral("Eingestellt: Schließer\rÄndern in: Öffner?");
    struct Zeile {
        const char* name;
        bool still;
        MsgAnswer antwort;
        Punkt punkt;
        QStringList fragen;
        bool programmiert;
    };
    // The refused ones first: they leave the sensor as it was for the next row.
    const Zeile zeilen[] = {
        {"Öffner, No", false, MsgAnswer::No, &F::M_ASOE, {oeffner}, false},
        {"Schließer checked", false, MsgAnswer::Yes, &F::M_ASS, {}, false},
        {"Öffner, Yes", false, MsgAnswer::Yes, &F::M_ASOE, {oeffner}, true},
        {"Öffner in quiet mode", true, MsgAnswer::No, &F::M_ASOE, {}, true},
    };
    sim::SimSensor* s = nullptr;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        if (!s || kvx::Optionen.Schliesser != 1)
            s = Pegelsensor(0x00);
        boxen.clear();
        ASSERT_TRUE(form->M_ASS->isChecked());
        Zustand.StillModus = z.still ? 1 : 0;
        frage = z.antwort;
        (form->*z.punkt)->trigger();
        EXPECT_EQ(Fragen(), z.fragen);
        if (!z.programmiert) {
            NichtsProgrammiert(s);
            EXPECT_TRUE(form->M_ASS->isChecked());
            EXPECT_FALSE(form->M_ASOE->isChecked());
            continue;
        }
        ASSERT_TRUE(ProgrammierungAbwarten());
        EXPECT_FALSE(Pruefsummefehler());
        EXPECT_EQ(Schreiben(s, 0xAE)[2], 205 - 1);
        EXPECT_FALSE(form->M_ASS->isChecked());
        EXPECT_TRUE(form->M_ASOE->isChecked());
    }
}

// While a transfer or a polling tick runs, and for the group while the exit question is
// open, a click programs nothing, opens nothing, and the group shows the sensor's release
// again instead of the item clicked.
TEST_F(Teach, BusyClicksProgramNothing)
{
    frage = MsgAnswer::Yes;
    // Leer Smin released: the teach-in menu is shown too, with the end checked.
    sim::SimSensor* s = Pegelsensor(0x11);
    for (const test::Sperre& sp : test::Sperren) {
        SCOPED_TRACE(sp.name);
        boxen.clear();
        Zustand.*sp.flag = 1;
        for (int item : {1, 2}) {
            form->TeachGroupe->button(item)->click();
            FreigabeGezeigt(0);
        }
        if (sp.menue) {
            for (Punkt p : {&F::M_Pmax, &F::M_Pdis, &F::M_Panz, &F::M_ASOE, &F::MTeachAnf, &F::MTeachPoti})
                (form->*p)->trigger();
            FreigabeGezeigt(0);
            TeachMenueGezeigt(&F::MTeachEnd);
            EXPECT_TRUE(form->M_ASS->isChecked());
        }
        Zustand.*sp.flag = 0;
        EXPECT_TRUE(boxen.empty());
        EXPECT_TRUE(dialoge.empty());
        EXPECT_TRUE(Schreibrahmen(s).empty());
        EXPECT_EQ(Reg.F1, 0x11);
        EXPECT_EQ(kvx::Optionen.Schliesser, 1);
    }
}

// An F1 that names no release: a refused click leaves no item chosen.
TEST_F(Teach, BusyClickOnAReleaseNamedByNoItemShowsNone)
{
    sim::SimSensor* s = Pegelsensor(0x05);
    ASSERT_EQ(form->TeachGroupe->itemIndex(), -1);
    Zustand.SensorZugriffAktiv = 1;
    form->TeachGroupe->button(1)->click();
    Zustand.SensorZugriffAktiv = 0;
    EXPECT_EQ(form->TeachGroupe->itemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(form->TeachGroupe->button(i)->isChecked()) << "item " << i;
    EXPECT_TRUE(Schreibrahmen(s).empty());
}

} // namespace
