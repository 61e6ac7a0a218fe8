// Tests of the main form's edit fields and value menu items beyond their bounds: what
// counts as no change, a text that is no number, numbers out of every 16-bit range, Esc,
// the locks of a running poll or transfer, Timer1 around a refused entry, the damping
// field of an M18 type, one accepted entry through its whole programming run and
// read-back on the simulated sensor, and every value menu item opening its setter's
// dialog.
#include "FelderFixture.h"

#include "kvxProg.h"

#include <QAction>

#include <set>

using namespace kvx;

namespace {

const QString Falsch = QStringLiteral("\rFalsche Eingabe! Nur Zahlen sind erlaubt !");
const QString Ueber = QStringLiteral("\rBereichs\u00fcberschreitung !\rm\u00f6glich: ");

class Felder_ : public test::Felder {
protected:
    // The CE8: switching start 1283 mm, allowed 588 .. 5438 mm; damping 0.
    sim::SimSensor* CE8() { return Angeschlossen(QStringLiteral("CE8")); }
};

// --- what the typed text is ------------------------------------------------------------

TEST_F(Felder_, TypedTexts)
{
    sim::SimSensor* s = CE8();
    const QString sa = QStringLiteral("Anfang Schaltbereich");
    const QString saBereich = sa + Ueber + QStringLiteral("588 mm .. 5438 mm");
    struct Zeile {
        const char* name;
        const char* feld;
        const char* text;
        QString meldung;   // empty: none
        const char* danach; // the field's text afterwards
    };
    const Zeile zeilen[] = {
        {"the current value", "SAedit", "1283", {}, " 1283"},
        {"the current value with blanks, sign and zeros", "SAedit", "   +01283", {}, " 1283"},
        {"a letter", "SAedit", "x", sa + Falsch, " 1283"},
        {"letters after the digits", "SAedit", "1500mm", sa + Falsch, " 1283"},
        {"an empty text", "SAedit", "", sa + Falsch, " 1283"},
        {"a blank after the digits", "SAedit", "1500 ", sa + Falsch, " 1283"},
        {"negative", "SAedit", "-1500", saBereich, " 1283"},
        {"negative zero is 0", "SAedit", "-0", saBereich, " 1283"},
        {"above 65535", "SAedit", "65536", saBereich, " 1283"},
        // 66819 is 1283 + 65536: its low 16 bits are the current value.
        {"above 65535, its low 16 bits the current value", "SAedit", "66819", saBereich, " 1283"},
        {"far beyond 64 bits", "SAedit", "123456789012345678901234567890", saBereich, " 1283"},
        // A text that is no number reads as 0, which is the current damping.
        {"no number where the current value is 0", "VSedit", "acht", {}, " 0"},
        {"an empty text where the current value is 0", "VSedit", "", {}, " 0"},
        {"0 where the current value is 0", "VSedit", "0", {}, " 0"},
        {"damping beyond 65535, low bits 1", "VSedit", "65537",
         QStringLiteral("D\u00e4mpfung") + Ueber + QStringLiteral("0.. 8"), " 0"},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        boxen.clear();
        s->clearRecords();
        const SensorRegister altwerte = Altwerte;
        const SensorRegister vorher = Reg;
        QLineEdit* e = Feld(z.feld);
        Tippen(e, QString::fromLatin1(z.text));

        EXPECT_EQ(BoxTexte(), z.meldung.isEmpty() ? QStringList{} : QStringList{z.meldung});
        EXPECT_EQ(e->text(), QLatin1String(z.danach));
        EXPECT_TRUE(KeineRahmen(s));
        EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), altwerte);
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

TEST_F(Felder_, EscRestoresTheCurrentValueAndNeverPrograms)
{
    sim::SimSensor* s = CE8();
    struct Zeile {
        const char* feld;
        const char* danach;
    };
    for (const Zeile& z : {Zeile{"SAedit", " 1283"}, Zeile{"EBedit", " 6288"}, Zeile{"VSedit", " 0"}}) {
        SCOPED_TRACE(z.feld);
        form->Timer1->setEnabled(false);
        Tippen(Feld(z.feld), QStringLiteral("1500"), Qt::Key_Escape);
        EXPECT_EQ(Feld(z.feld)->text(), QLatin1String(z.danach));
        EXPECT_TRUE(boxen.empty());
        EXPECT_TRUE(KeineRahmen(s));
        // Esc leaves the polling as it is.
        EXPECT_FALSE(form->Timer1->enabled());
    }
    // Other keys do nothing but what the field does with them.
    QLineEdit* e = Feld("SAedit");
    e->setText(QStringLiteral("1500"));
    QTest::keyClick(e, Qt::Key_Tab);
    QTest::keyClick(e, Qt::Key_F1);
    EXPECT_EQ(e->text(), QStringLiteral("1500"));
    EXPECT_TRUE(boxen.empty());
    EXPECT_TRUE(KeineRahmen(s));
}

// While a poll cycle or a transfer runs, Enter does nothing at all: no box, no frame, the
// typing stays, Timer1 stays off.
TEST_F(Felder_, EnterDoesNothingWhileAPollOrATransferRuns)
{
    sim::SimSensor* s = CE8();
    struct Zeile {
        const char* name;
        std::uint8_t Programmzustand::*flag;
    };
    for (const Zeile& z : {Zeile{"ZyklusAktiv", &Programmzustand::ZyklusAktiv},
                           Zeile{"SensorZugriffAktiv", &Programmzustand::SensorZugriffAktiv}}) {
        SCOPED_TRACE(z.name);
        form->Timer1->setEnabled(false);
        Zustand.*z.flag = 1;
        for (const char* text : {"1500", "x", "-5"}) {
            Tippen(Feld("SAedit"), QLatin1String(text));
            EXPECT_EQ(Feld("SAedit")->text(), QLatin1String(text));
        }
        form->ManSchalt->trigger();
        EXPECT_TRUE(boxen.empty());
        EXPECT_TRUE(dialoge.empty());
        EXPECT_TRUE(KeineRahmen(s));
        EXPECT_FALSE(form->Timer1->enabled());
        Zustand.*z.flag = 0;
    }
}

// Timer1 is off while the box of a refused entry is open and on again afterwards; the
// hysteresis field lets the polling run on.
TEST_F(Felder_, Timer1AroundARefusedEntry)
{
    CE8();
    struct Zeile {
        const char* feld;
        const char* text;
        bool timer1BeiBox;
    };
    const Zeile zeilen[] = {
        {"SAedit", "5439", false}, {"SAedit", "x", false}, {"EBedit", "9000", false},
        {"VSedit", "9", false},    {"HYedit", "829", true}, {"HYedit", "x", true},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.feld) + " " + z.text);
        boxen.clear();
        timer1BeiBox.clear();
        form->Timer1->setEnabled(true);
        Tippen(Feld(z.feld), QLatin1String(z.text));
        ASSERT_EQ(timer1BeiBox.size(), 1u);
        EXPECT_EQ(timer1BeiBox[0], z.timer1BeiBox);
        EXPECT_TRUE(form->Timer1->enabled());
    }
    // Also after an entry that was no change, with Timer1 off before.
    form->Timer1->setEnabled(false);
    Tippen(Feld("SAedit"), QStringLiteral("1283"));
    EXPECT_TRUE(form->Timer1->enabled());
}

// An M18 type (time factor 1.25) whose range is neither I400 nor I200: the damping field
// takes 0 to 7 (its dialog 0 to 8). The demo type plays it without a port.
TEST_F(Felder_, DampingFieldOfAnM18Type)
{
    Demo("DK400S");
    ASSERT_EQ(TypDaten.Zeitfaktor, 1.25L);
    ASSERT_NE(TypDaten.SensorBereich, QStringLiteral("I400"));
    ASSERT_NE(TypDaten.SensorBereich, QStringLiteral("I200"));
    boxen.clear();
    Tippen(Feld("VSedit"), QStringLiteral("8"));
    EXPECT_EQ(BoxTexte(), QStringList{QStringLiteral("D\u00e4mpfung") + Ueber + QStringLiteral("0.. 7")});
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);

    boxen.clear();
    Tippen(Feld("VSedit"), QStringLiteral("7"));
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
    EXPECT_EQ(Anzeige.Daempfung, 7);
    EXPECT_EQ(Reg.VS, 64);
    ASSERT_TRUE(ProgrammierungAbwarten());
}

// --- an accepted entry ------------------------------------------------------------------------

// 1500 mm into SAedit of the CE8 (switching points set by potentiometer, the question
// answered Yes): one run of the family's 23 write frames with the new SA and the function
// mask that frees the points, then the read-back of every pair, the display rebuilt from
// it and the polling on again.
TEST_F(Felder_, AnAcceptedEntryIsProgrammedAndReadBack)
{
    sim::SimSensor* s = CE8();
    const auto vorher = Paare(s);
    const SensorRegister registerVorher = Reg;
    Tippen(Feld("SAedit"), QStringLiteral("1500"));

    // The potentiometer question, then the busy notice with Timer1 off.
    EXPECT_EQ(BoxTexte(), QStringList{QStringLiteral(
                              "Einstellung nur \u00fcber Poti m\u00f6glich.\rFunktionsmaske automatisch \u00e4ndern ?")});
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), registerVorher);
    ASSERT_TRUE(ProgrammierungAbwarten());

    // (1500 - 587) x 4095 / (33146 x 0.172) = 655.8: SA 656, which stands for 1500 mm.
    const auto& rahmen = s->received();
    const auto w = Schreibrahmen(s);
    ASSERT_EQ(w.size(), 23u);
    EXPECT_EQ(w.front()[0], 0xA1); // SE first, pair 3 (EZ) never
    EXPECT_EQ(w.back()[0], 0x98);
    int sa = 0;
    for (const sim::Frame& f : w) {
        EXPECT_EQ(f[3], f[0] ^ f[1] ^ f[2]);
        EXPECT_NE(f[0] & 0x1F, 3);
        if ((f[0] & 0x1F) == 2) {
            ++sa;
            EXPECT_EQ(f[1] << 8 | f[2], 656);
        }
    }
    EXPECT_EQ(sa, 1);
    const auto geaendert = Geaendert(vorher, Paare(s));
    EXPECT_EQ(geaendert.count(2), 1u);
    EXPECT_EQ(s->pair(2), 656);
    // The function mask (pair 14 data 2) frees the points; nothing else changes.
    for (const auto& [paar, wert] : geaendert)
        EXPECT_TRUE(paar == 2 || paar == 14) << paar;
    EXPECT_NE(s->pair(14) & 0xFF, vorher[14] & 0xFF);

    // After the last write only reads: the read-back, every pair once.
    std::size_t letzte = 0;
    for (std::size_t i = 0; i < rahmen.size(); ++i)
        if (rahmen[i][0] == 0x98)
            letzte = i;
    std::set<int> gelesen;
    for (std::size_t i = letzte + 1; i < rahmen.size(); ++i) {
        EXPECT_LT(rahmen[i][0], 0x80) << i;
        gelesen.insert(rahmen[i][0] & 0x1F);
    }
    EXPECT_EQ(gelesen.size(), 25u);
    EXPECT_FALSE(Pruefsummefehler());

    EXPECT_EQ(Anzeige.SAWert, 1500);
    EXPECT_EQ(Feld("SAedit")->text(), QStringLiteral(" 1500"));
    EXPECT_TRUE(form->Timer1->enabled());
}

// --- value menu items ------------------------------------------------------------------------

// Each item opens its setter's value dialog (answered Cancel here: nothing is programmed,
// the polling resumes); the level-mode item asks its question instead.
TEST_F(Felder_, EveryValueMenuItemAsks)
{
    struct Zeile {
        const char* typ;
        QAction* TKVXFORM::*punkt;
        const char* titel; // the dialog's, or the question's text
    };
    const Zeile zeilen[] = {
        {"CE8", &TKVXFORM::ManSchalt, "Anfang Schaltbereich"},
        {"CE8", &TKVXFORM::MendSchalt, "Ende Schaltbereich"},
        {"CE8", &TKVXFORM::MHyWert, "Hysterese"},
        {"CE8", &TKVXFORM::Mblind, "Blindzone"},
        {"CE8", &TKVXFORM::Merfass, "Erfassungsbereich"},
        {"CE8", &TKVXFORM::Mmittel, "Mittelwert"},
        {"CE8", &TKVXFORM::Mdaempfung, "D\u00e4mpfung"},
        {"CE8", &TKVXFORM::ManAnalog, "Anfang Analogwert"},
        {"CE8", &TKVXFORM::MendAnalog, "Ende Analogwert"},
        {"EA1", &TKVXFORM::M_Smax, "Vollmeldung Smax"},
        {"EA1", &TKVXFORM::M_Smin, "Leermeldung Smin"},
        {"EA1", &TKVXFORM::M_Hmax, "Hysterese f\u00fcr Smax"},
        {"EA1", &TKVXFORM::M_Hmin, "Hysterese f\u00fcr Smin"},
        {"EA1", &TKVXFORM::M_MStd, "Mittelwert"},
        {"EA1", &TKVXFORM::M_RedWert, "Mittelwert Reduziert"},
        {"EA1", &TKVXFORM::M_RedBereich, "Bereich"},
        {"EA1", &TKVXFORM::Mfuell, "Wollen Sie den F\u00fcllstandsmodus\reinschalten ?"},
    };
    QString typ;
    sim::SimSensor* s = nullptr;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.titel);
        if (typ != QLatin1String(z.typ)) {
            typ = QLatin1String(z.typ);
            s = Angeschlossen(typ);
        }
        const bool fuell = z.punkt == &TKVXFORM::Mfuell;
        frage = platform::MsgAnswer::No;
        boxen.clear();
        dialoge.clear();
        s->clearRecords();
        if (!fuell)
            Dialogantwort(std::nullopt);
        form->Timer1->setEnabled(false);
        (form->*z.punkt)->trigger();

        if (fuell) {
            EXPECT_TRUE(dialoge.empty());
            EXPECT_EQ(BoxTexte(), QStringList{QString::fromUtf8(z.titel)});
        } else {
            ASSERT_EQ(dialoge.size(), 1u);
            EXPECT_EQ(dialoge[0].DialogTitel, QString::fromUtf8(z.titel));
            EXPECT_TRUE(boxen.empty());
        }
        EXPECT_TRUE(KeineRahmen(s));
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

// A value taken in a menu item's dialog is programmed; the polling waits for the end of
// the transfer.
TEST_F(Felder_, AMenuItemsValueIsProgrammed)
{
    sim::SimSensor* s = CE8();
    Dialogantwort(QStringLiteral("20"));
    form->Mmittel->trigger();
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
    EXPECT_FALSE(form->Timer1->enabled());
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(s->pair(18) & 0xFF, 20);
    EXPECT_FALSE(Pruefsummefehler());
    EXPECT_TRUE(form->Timer1->enabled());
}

} // namespace
