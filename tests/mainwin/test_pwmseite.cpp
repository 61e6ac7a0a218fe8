// Tests of the PWM page's edit fields, its value menu items, its option groups and the
// range choice, on the simulated PWM sensor DA5: what each field refuses and with which
// message, what it hands to its setter, Esc, every value menu item opening its setter's
// dialog, and what "Default" and "User" do to the fields and to the sensor.
#include "FelderFixture.h"

#include "RadioGroup.h"
#include "kvxAnzeige.h"
#include "kvxProg.h"

#include <QAction>

using namespace kvx;

namespace {

const QString Falsch = QStringLiteral("\rFalsche Eingabe! Nur Zahlen sind erlaubt !");
const QString Ueber = QStringLiteral("\rBereichs\u00fcberschreitung !\rm\u00f6glich: ");

class PwmSeite_ : public test::Felder {
protected:
    sim::SimSensor* DA5() { return Angeschlossen(QStringLiteral("DA5")); }

    static QString Zahl(int v) { return QString::number(v); }
};

// Every field refuses a text that is no number and a value beyond its bounds, with its own
// title and unit, and leaves sensor, registers and undo copy as they were.
TEST_F(PwmSeite_, FieldsRefuseWithTheirMessage)
{
    sim::SimSensor* s = DA5();
    const AnzeigeWerte& a = Anzeige;
    struct Zeile {
        const char* name;
        const char* feld;
        QString text;
        QString meldung;
        std::uint16_t aktuell;
    };
    const Zeile zeilen[] = {
        {"start: letters", "anfPedit", QStringLiteral("abc"), QStringLiteral("Anfang PWM Wert") + Falsch, a.PwmAnfangWert},
        {"start: end less 9", "anfPedit", Zahl(a.PwmEndeWert - 9),
         QStringLiteral("Anfang PWM Wert") + Ueber + Zahl(a.BereichAnfangMM + 1) + QStringLiteral(" mm .. ")
             + Zahl(a.PwmEndeWert - 10) + QStringLiteral(" mm"),
         a.PwmAnfangWert},
        {"end: start plus 9", "endPedit", Zahl(a.PwmAnfangWert + 9),
         QStringLiteral("Ende PWM Wert") + Ueber + Zahl(a.PwmAnfangWert + 10) + QStringLiteral(" mm .. ")
             + Zahl(a.BereichEndeMM - 1) + QStringLiteral(" mm"),
         a.PwmEndeWert},
        {"min PWM: at the blind zone", "MinPedit", Zahl(a.BereichAnfangMM),
         QStringLiteral("Min PWM") + Ueber + Zahl(a.BereichAnfangMM + 1) + QStringLiteral(" mm .. ")
             + Zahl(a.PwmSEWert - 10) + QStringLiteral(" mm"),
         a.PwmSAWert},
        {"max PWM: at the detection range end", "MaxPedit", Zahl(a.BereichEndeMM),
         QStringLiteral("Max.PWM") + Ueber + Zahl(a.PwmSAWert + 10) + QStringLiteral(" mm .. ")
             + Zahl(a.BereichEndeMM - 1) + QStringLiteral(" mm"),
         a.PwmSEWert},
        {"max PWM: a blank after the digits", "MaxPedit", QStringLiteral("500 "), QStringLiteral("Max.PWM") + Falsch,
         a.PwmSEWert},
        {"frequency: 14 Hz", "frqPedit", QStringLiteral("14"),
         QStringLiteral("PWM Frequenz") + Ueber + QStringLiteral("15 Hz bis 65535 Hz"), a.PwmFrequenz},
        {"frequency: beyond 16 bits, never cut", "frqPedit", Zahl(65536 + 1000),
         QStringLiteral("PWM Frequenz") + Ueber + QStringLiteral("15 Hz bis 65535 Hz"), a.PwmFrequenz},
        {"min%: 0", "minProEdit", QStringLiteral("0"),
         QStringLiteral("Min%") + Ueber + QStringLiteral("1 % bis ") + Zahl(a.PwmMaxProzent - 10) + QStringLiteral(" %"),
         a.PwmMinProzent},
        {"max%: 101", "MaxProEdit", QStringLiteral("101"),
         QStringLiteral("Max%") + Ueber + Zahl(a.PwmMinProzent + 10) + QStringLiteral(" % bis 100 %"), a.PwmMaxProzent},
        {"max%: negative", "MaxProEdit", QStringLiteral("-95"),
         QStringLiteral("Max%") + Ueber + Zahl(a.PwmMinProzent + 10) + QStringLiteral(" % bis 100 %"), a.PwmMaxProzent},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        boxen.clear();
        s->clearRecords();
        const SensorRegister altwerte = Altwerte;
        const SensorRegister vorher = Reg;
        QLineEdit* e = Feld(z.feld);
        Tippen(e, z.text);
        EXPECT_EQ(BoxTexte(), QStringList{z.meldung});
        EXPECT_EQ(e->text(), QStringLiteral(" ") + Zahl(z.aktuell));
        EXPECT_TRUE(KeineRahmen(s));
        EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), altwerte);
        EXPECT_EQ(Reg, vorher);
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

// The current value is no change, and Esc throws away what was typed.
TEST_F(PwmSeite_, CurrentValueAndEscChangeNothing)
{
    sim::SimSensor* s = DA5();
    const std::pair<const char*, std::uint16_t> felder[] = {
        {"anfPedit", Anzeige.PwmAnfangWert}, {"endPedit", Anzeige.PwmEndeWert},  {"MinPedit", Anzeige.PwmSAWert},
        {"MaxPedit", Anzeige.PwmSEWert},     {"frqPedit", Anzeige.PwmFrequenz}, {"minProEdit", Anzeige.PwmMinProzent},
        {"MaxProEdit", Anzeige.PwmMaxProzent},
    };
    for (const auto& [name, wert] : felder) {
        SCOPED_TRACE(name);
        boxen.clear();
        QLineEdit* e = Feld(name);
        Tippen(e, QStringLiteral("  ") + Zahl(wert));
        EXPECT_EQ(e->text(), QStringLiteral(" ") + Zahl(wert));
        Tippen(e, QStringLiteral("12"), Qt::Key_Escape);
        EXPECT_EQ(e->text(), QStringLiteral(" ") + Zahl(wert));
        EXPECT_TRUE(BoxTexte().isEmpty());
        EXPECT_TRUE(KeineRahmen(s));
    }
}

// An accepted entry reaches its setter and the sensor.
TEST_F(PwmSeite_, AcceptedEntriesProgramTheSensor)
{
    struct Zeile {
        const char* name;
        const char* feld;
        int wert;
        std::uint16_t AnzeigeWerte::*ziel;
    };
    const Zeile zeilen[] = {
        {"max%", "MaxProEdit", 90, &AnzeigeWerte::PwmMaxProzent},
        {"frequency", "frqPedit", 1000, &AnzeigeWerte::PwmFrequenz},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        sim::SimSensor* s = DA5();
        // The percent fields are shown with the potentiometer setting only.
        Optionen.SchaltpunkteProgrammierbar = 0;
        const auto vorher = Paare(s);
        Tippen(Feld(z.feld), Zahl(z.wert));
        ASSERT_TRUE(ProgrammierungAbwarten());
        EXPECT_EQ(Anzeige.*z.ziel, z.wert);
        EXPECT_FALSE(Geaendert(vorher, Paare(s)).empty());
        EXPECT_FALSE(Pruefsummefehler());
    }
}

// Every value menu item opens its setter's dialog.
TEST_F(PwmSeite_, MenuItemsOpenTheirDialogs)
{
    DA5();
    const std::pair<QAction*, const char*> punkte[] = {
        {form->MAnfPWM, "Anfang PWM Wert"}, {form->MEndPWM, "Ende PWM Wert"}, {form->MMinPWM, "minPWM"},
        {form->MMaxPWM, "maxPWM"},          {form->MPWMfrq, "PWM-Frequenz"},  {form->MminPro, "min%"},
        {form->MMaxPro, "max%"},
    };
    for (const auto& [punkt, titel] : punkte) {
        SCOPED_TRACE(titel);
        dialoge.clear();
        Dialogantwort(std::nullopt);
        punkt->trigger();
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0].DialogTitel, QString::fromUtf8(titel));
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

// While a poll cycle or a transfer runs, Enter in a PWM field and the PWM value menu items do
// nothing at all: no box, no dialog, no frame, the typing stays, Timer1 stays off.
TEST_F(PwmSeite_, FieldsAndMenuItemsDoNothingWhileAPollOrATransferRuns)
{
    sim::SimSensor* s = DA5();
    const char* const felder[] = {"anfPedit", "endPedit", "MinPedit", "MaxPedit",
                                  "frqPedit", "minProEdit", "MaxProEdit"};
    QAction* const punkte[] = {form->MAnfPWM, form->MEndPWM, form->MMinPWM, form->MMaxPWM,
                               form->MPWMfrq, form->MminPro, form->MMaxPro};
    struct Zeile {
        const char* name;
        std::uint8_t Programmzustand::*flag;
    };
    for (const Zeile& z : {Zeile{"ZyklusAktiv", &Programmzustand::ZyklusAktiv},
                           Zeile{"SensorZugriffAktiv", &Programmzustand::SensorZugriffAktiv}}) {
        SCOPED_TRACE(z.name);
        s->clearRecords();
        const SensorRegister vorher = Reg;
        const SensorRegister altwerte = Altwerte;
        form->Timer1->setEnabled(false);
        Zustand.*z.flag = 1;
        for (const char* feld : felder) {
            SCOPED_TRACE(feld);
            for (const char* text : {"150", "x", "-5"}) {
                Tippen(Feld(feld), QLatin1String(text));
                EXPECT_EQ(Feld(feld)->text(), QLatin1String(text));
            }
        }
        for (QAction* punkt : punkte)
            punkt->trigger();
        Zustand.*z.flag = 0;
        EXPECT_TRUE(boxen.empty());
        EXPECT_TRUE(dialoge.empty());
        EXPECT_TRUE(KeineRahmen(s));
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), altwerte);
    }
}

// "Default" fixes the three fields; at other times than 5000 Hz, 5 and 95 % it programs
// those, at these it programs nothing. "User" frees the fields again.
TEST_F(PwmSeite_, RangeChoice)
{
    struct Zeile {
        const char* name;
        bool ueberMenue;
        std::uint16_t frequenz;
        bool programmiert;
    };
    const Zeile zeilen[] = {
        {"group at 5000 Hz", false, 5000, false},
        {"group at 1000 Hz", false, 1000, true},
        {"menu at 1000 Hz", true, 1000, true},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        sim::SimSensor* s = DA5();
        if (z.frequenz != Anzeige.PwmFrequenz) {
            Optionen.SchaltpunkteProgrammierbar = 0;
            Tippen(Feld("frqPedit"), Zahl(z.frequenz));
            ASSERT_TRUE(ProgrammierungAbwarten());
            ASSERT_EQ(Anzeige.PwmFrequenz, z.frequenz);
        }
        s->clearRecords();
        if (z.ueberMenue) {
            form->MPWMdefault->trigger();
        } else {
            form->pBereichGroup->setItemIndex(0);
            form->pBereichGroupClick();
        }
        EXPECT_EQ(form->pBereichGroup->itemIndex(), 0);
        EXPECT_TRUE(form->frqPedit->isReadOnly());
        EXPECT_TRUE(form->MPWMdefault->isChecked());
        EXPECT_FALSE(form->MPWMuser->isChecked());
        ASSERT_TRUE(ProgrammierungAbwarten());
        if (z.programmiert) {
            const PwmRegister r = PwmRegisterHolen();
            EXPECT_EQ(r, (PwmRegister{0, 159, 0, 4, 0, 11}));
            EXPECT_FALSE(Schreibrahmen(s).empty());
        } else {
            EXPECT_TRUE(KeineRahmen(s));
        }
        form->MPWMuser->trigger();
        EXPECT_EQ(form->pBereichGroup->itemIndex(), 1);
        EXPECT_FALSE(form->frqPedit->isReadOnly());
        EXPECT_TRUE(form->MPWMuser->isChecked());
        EXPECT_FALSE(form->MPWMdefault->isChecked());
    }
}

// A group click while the exit question is open, or while a poll runs, shows the flags
// again and changes nothing.
TEST_F(PwmSeite_, GroupsRefuseWhileBusy)
{
    sim::SimSensor* s = DA5();
    const bool fallend = Optionen.KennlinieFallend;
    struct Zeile {
        const char* name;
        std::uint8_t Programmzustand::*sperre;
    };
    const Zeile zeilen[] = {
        {"exit question open", &Programmzustand::ProgrammEnde},
        {"poll running", &Programmzustand::ZyklusAktiv},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        s->clearRecords();
        Zustand.*z.sperre = 1;
        form->PKennGroup->setItemIndex(fallend ? 0 : 1);
        form->PKennGroupClick();
        Zustand.*z.sperre = 0;
        EXPECT_EQ(form->PKennGroup->itemIndex(), fallend ? 1 : 0);
        EXPECT_EQ(bool(Optionen.KennlinieFallend), fallend);
        EXPECT_TRUE(KeineRahmen(s));
    }
}

// The characteristic group and menu items change the flag on the sensor.
TEST_F(PwmSeite_, CharacteristicGroupAndMenuProgram)
{
    sim::SimSensor* s = DA5();
    const bool fallend = Optionen.KennlinieFallend;
    form->PKennGroup->setItemIndex(fallend ? 0 : 1);
    form->PKennGroupClick();
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(bool(Optionen.KennlinieFallend), !fallend);
    EXPECT_FALSE(Schreibrahmen(s).empty());
    s->clearRecords();
    (fallend ? form->MPfallend : form->MPsteigend)->trigger();
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(bool(Optionen.KennlinieFallend), fallend);
    EXPECT_EQ(form->MPfallend->isChecked(), fallend);
}

} // namespace
