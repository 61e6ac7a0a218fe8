// Tests of the option toggles' special cases against the simulated sensor: the cycle-time
// corrections of family A reaching the register TZ through the toggles (and family N never
// corrected), the PWM sensor's return to its switching output with the display rebuilt for
// it after the transfer, the function modes, and the output frequency with its undo.
#include "OptionenFixture.h"

#include "kvxLesen.h"

#include <QAction>
#include <QTabBar>

using namespace kvx;

namespace {

using platform::MsgAnswer;
using Gruppe = decltype(TKVXFORM::AusgangGroup) TKVXFORM::*;

class Sonderfall : public test::Umschalter {
protected:
    QStringList Tabs() const
    {
        QStringList t;
        for (int i = 0; i < form->einsteller->count(); ++i)
            t << form->einsteller->tabText(i);
        return t;
    }
};

struct Taktzeile {
    const char* name;
    Gruppe gruppe;
    int punkt;
    int TZ; // in the frame of pair 7
};

// Family A: the range's corrections in whole steps of TZ (255 units): range 200 A 2805 =
// 11 steps, B 5100 = 20 steps; range 120 B 5610 = 22 steps.
TEST_F(Sonderfall, FamilyACorrectionsReachTheCycleRegister)
{
    struct Fall {
        const char* name;
        const char* typ;
        std::uint8_t GA;
        std::uint8_t TZ;
        std::vector<Taktzeile> zeilen;
    };
    const Fall faelle[] = {
        // Voltage output, compensation on, switching points and analogue range programmable.
        {"range 200, voltage", "BA2", 0x8F, 19,
         {{"compensation off: A and B", &TKVXFORM::TEMPgroup, 1, 19 + 11 + 20},
          {"analogue range by potentiometer: B out", &TKVXFORM::AnalogEinGroup, 0, 19 + 11},
          {"compensation on: A out", &TKVXFORM::TEMPgroup, 0, 19}}},
        // Current output, compensation off, both programmable: both corrections held.
        {"range 120, current", "BA1", 0x8C, 60,
         {{"normally closed: nothing", &TKVXFORM::AusgangGroup, 1, 60},
          {"analogue range by potentiometer: B out", &TKVXFORM::AnalogEinGroup, 0, 60 - 22},
          {"analogue range programmable: B in", &TKVXFORM::AnalogEinGroup, 1, 60}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Angeschlossen(QLatin1String(f.typ), [&f](sim::SimSensor& x) {
            test::FMSetzen(x, 205 + 2);
            test::GASetzen(x, f.GA);
            x.setPair(7, std::uint16_t(f.TZ << 8 | (x.pair(7) & 0xFF)));
        });
        ASSERT_EQ(TypDaten.SensorFamilie, Familie::A);
        for (const Taktzeile& z : f.zeilen) {
            SCOPED_TRACE(z.name);
            Bejahen(s, [&] { static_cast<platform::RadioGroup*>(form->*z.gruppe)->button(z.punkt)->click(); });
            EXPECT_EQ(Schreiben(s, 0xA7)[1], z.TZ);
            EXPECT_EQ(Reg.TZ, z.TZ);
        }
    }
}

// Family N runs its cycle without these corrections.
TEST_F(Sonderfall, FamilyNCycleIsNeverCorrected)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA2"), [](sim::SimSensor& x) { test::FMSetzen(x, 205 + 2); });
    const std::int32_t taktzeit = Anzeige.Taktzeit;
    for (int punkt : {1, 0}) {
        SCOPED_TRACE(punkt ? "compensation off" : "compensation on");
        Bejahen(s, [&] { form->TEMPgroup->button(punkt)->click(); });
        EXPECT_EQ(Schreiben(s, 0xA7)[1], 19);
        EXPECT_EQ(Anzeige.Taktzeit, taktzeit);
    }
}

// "Schaltausgang" in the PWM menu of an M18 PWM sensor: GA without bit 2, and the display
// built for the switching output once the transfer has ended. No leaves the PWM output;
// a running transfer keeps the item out.
TEST_F(Sonderfall, PwmSensorBackToItsSwitchingOutput)
{
    for (const char* typ : {"DA5", "DA7"}) {
        SCOPED_TRACE(typ);
        sim::SimSensor* s = Angeschlossen(QLatin1String(typ));
        ASSERT_EQ(TypDaten.HatPWMAusgang, 1);
        const QStringList pwm = Tabs();
        ASSERT_TRUE(pwm.contains(QStringLiteral("PWM-Ausgang")));
        const std::uint8_t ga = std::uint8_t(s->pair(12) >> 8);
        ASSERT_TRUE(ga & 4);

        Zustand.SensorZugriffAktiv = 1;
        form->MPWMAus->trigger();
        Zustand.SensorZugriffAktiv = 0;
        EXPECT_TRUE(boxen.empty());

        frage = MsgAnswer::No;
        form->MPWMAus->trigger();
        EXPECT_EQ(Fragen(), QStringList{QStringLiteral("Eingestellt: PWM-Ausgang\r\u00c4ndern in:  Schaltausgang ?")});
        EXPECT_TRUE(Schreibrahmen(s).empty());
        EXPECT_EQ(Tabs(), pwm);
        EXPECT_EQ(kvx::Optionen.PWMAusgangGewaehlt, 1);

        Bejahen(s, [this] { form->MPWMAus->trigger(); });
        ASSERT_TRUE(WartenBis([] { return Zustand.NachSendenAufbauen == 0; }));
        EXPECT_EQ(Schreiben(s, 0xAC)[1], ga & ~4);
        EXPECT_EQ(TypDaten.HatPWMAusgang, 0);
        EXPECT_EQ(Tabs(), (QStringList{QStringLiteral("Schaltausgang"), QStringLiteral("Einstellung")}));
        EXPECT_EQ(form->einsteller->tabText(form->einsteller->currentIndex()), QStringLiteral("Schaltausgang"));
        EXPECT_EQ(form->AngezeigteSeite(), QStringLiteral("Schaltausgang"));
        EXPECT_TRUE(Sichtbar(form->M_SA));
        EXPECT_FALSE(Sichtbar(form->M_P_W));
    }
}

// The function modes through their menu items, never asked: GA bits 3 and 4 beside the
// other bits (CE2: 128 + analogue output 4 + compensation 1); the mode set asks nothing.
TEST_F(Sonderfall, FunctionModes)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CE2"));
    ASSERT_TRUE(form->MtxRx->isChecked());
    form->MtxRx->trigger();
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_TRUE(form->MtxRx->isChecked());

    struct Modus {
        const char* name;
        QAction* TKVXFORM::*punkt;
        int GA;
    };
    const Modus modi[] = {
        {"Nur Sender", &TKVXFORM::MTx, 128 + 24 + 5},
        {"Sensor gesperrt", &TKVXFORM::Mlocked, 128 + 16 + 5},
        {"Nur Empfänger", &TKVXFORM::MRx, 128 + 5},
        {"Sender/Empfänger", &TKVXFORM::MtxRx, 128 + 8 + 5},
    };
    for (const Modus& m : modi) {
        SCOPED_TRACE(m.name);
        QAction* punkt = form->*m.punkt;
        Bejahen(s, [&] {
            punkt->trigger();
            // Marked at once; the read-back confirms it.
            EXPECT_TRUE(punkt->isChecked());
        });
        EXPECT_TRUE(Fragen().isEmpty());
        EXPECT_EQ(Schreiben(s, 0xAC)[1], m.GA);
        EXPECT_TRUE(punkt->isChecked());
        int markiert = 0;
        for (QAction* a : {form->MRx, form->MtxRx, form->Mlocked, form->MTx})
            markiert += a->isChecked();
        EXPECT_EQ(markiert, 1);
    }
}

// Low output frequency and back by undo: the undo copy saved before the change gives KA and
// with it the frequency factor back, and the group shows it.
TEST_F(Sonderfall, OutputFrequencyAndItsUndo)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CB1"));
    ASSERT_EQ(TypDaten.Frequenzfaktor, Store40(0.5L));
    Bejahen(s, [this] { form->FOutGroup->button(0)->click(); });
    EXPECT_EQ(Schreiben(s, 0xAC)[2] & 1, 1);
    EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(0.05L));
    EXPECT_EQ(form->FOutGroup->itemIndex(), 0);

    AltwerteHolen();
    form->FormAufbauen(false);
    EXPECT_EQ(Reg.KA & 1, 0);
    EXPECT_EQ(kvx::Optionen.AusgangsfrequenzNiedrig, 0);
    EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(0.5L));
    EXPECT_EQ(form->FOutGroup->itemIndex(), 1);
    EXPECT_TRUE(form->MFoutSchnell->isChecked());
}

} // namespace
