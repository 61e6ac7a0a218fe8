// Tests of dragging the graphic's marks with the mouse, driven by mouse events on the
// marks of the offscreen main window: the values a move of each switching and analogue
// mark may reach (the worked example, at two and at one millimetre a pixel), the ghost
// mark, the value label and the edit field that follow; the release's question answered
// Yes and No and quiet mode without it, programmed through the simulated sensor and read
// back; a plain click that programs nothing; register data that do not fit together; the
// PWM output's marks, which move the PWM range and minPWM/maxPWM; the level sensor's lime
// bar; the rules that keep the labels apart; and the locks of a running poll or transfer.
#include "SetzerFixture.h"
#include "Programmierlauf.h"

#include "Grafik.h"
#include "kvxAnzeige.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

using namespace kvx;

namespace {

using platform::MsgAnswer;

const QString Soll = QStringLiteral("\rSoll dieser Wert programmiert werden ?");

QString Frage(const char* titel, int wert)
{
    return QString::fromUtf8(titel) + QStringLiteral("\rNeuer Wert : ") + QString::number(wert) + Soll;
}

// One move of a table: start or end mark, the value the pointer stands for, accepted.
struct Bereichszeile {
    const char* name;
    bool anfang;
    int mm;
    bool angenommen;
};

class Ziehen_ : public test::Setzer {
protected:
    Shape* Marke(const char* name) const
    {
        auto* s = form->findChild<Shape*>(QLatin1String(name));
        EXPECT_NE(s, nullptr) << name;
        return s;
    }

    QLabel* Label(const char* name) const
    {
        auto* l = form->findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(l, nullptr) << name;
        return l;
    }

    QLineEdit* Edit(const char* name) const
    {
        auto* e = form->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }

    // The left button pressed on the shape, moved to the graphic's pixel x (the pointer in
    // the shape it was pressed on), released.
    void Druecken(Shape* s, Qt::MouseButton knopf = Qt::LeftButton)
    {
        m_gedrueckt = s;
        m_punkt = QPoint(s->width() / 2, s->height() / 2);
        QTest::mousePress(s, knopf, {}, m_punkt);
    }

    void Zeigen(int panelX)
    {
        m_punkt = QPoint(panelX - m_gedrueckt->x(), m_gedrueckt->height() / 2);
        QTest::mouseMove(m_gedrueckt, m_punkt);
    }

    void Loslassen(Qt::MouseButton knopf = Qt::LeftButton) { QTest::mouseRelease(m_gedrueckt, knopf, {}, m_punkt); }

    // The pixel x of a value on the axis, and the value of a pixel x.
    static int X(int mm) { return 70 + static_cast<int>(std::nearbyint(mm * Massstab.PixelProMM)); }
    static int MM(int x) { return static_cast<int>(std::nearbyint((x - 70) / Massstab.PixelProMM)); }

    // A demo type whose display shows the worked example: blind zone 100, switching
    // range 200 to 400 mm with a hysteresis of 10, range end as given (two millimetres a
    // pixel at 1000, one at 500).
    void Beispiel(std::uint16_t ende = 1000)
    {
        if (!form)
            Demo("DL7400");
        Anzeige.BereichAnfangMM = 100;
        Anzeige.SAWert = 200;
        Anzeige.SEWert = 400;
        Anzeige.HYWert = 10;
        Anzeige.BereichEndeMM = ende;
        form->GrafikAufbauen();
        boxen.clear();
    }

    // The analogue example on a demo type with both outputs: blind zone 100, analogue
    // range 200 to 400 mm, range end 500 (one millimetre a pixel).
    void AnalogBeispiel()
    {
        if (!form)
            Demo("DL8400");
        Anzeige.BereichAnfangMM = 100;
        Anzeige.AAWert = 200;
        Anzeige.AEWert = 400;
        Anzeige.BereichEndeMM = 500;
        form->GrafikAufbauen();
        form->AnalogKennlinieZeichnen();
        boxen.clear();
    }

    bool KeinDrag() const { return !Ziehen.ZiehtSA && !Ziehen.ZiehtSE && !Ziehen.ZiehtAA && !Ziehen.ZiehtAE; }

    static QColor Hinten(QLabel* l) { return l->palette().color(QPalette::Window); }

    Shape* m_gedrueckt = nullptr;
    QPoint m_punkt;
};

// --- the values a move may reach -------------------------------------------------------------

TEST_F(Ziehen_, SwitchingMovesAcceptTheOpenRangesOfTheExample)
{
    struct Zeile {
        const char* name;
        bool anfang;
        std::uint16_t ende; // range end: 1000 two millimetres a pixel, 500 one
        int mm;
        bool angenommen;
    };
    const Zeile zeilen[] = {
        {"start at the blind zone", true, 1000, 100, false},
        {"start one pixel beyond the blind zone", true, 1000, 102, true},
        {"start at end - hysteresis - 2", true, 1000, 388, true},
        {"start one pixel further", true, 1000, 390, false},
        {"start left of the blind zone", true, 1000, 40, false},
        {"start left of the axis", true, 1000, -30, false},
        {"end at start + hysteresis + 1", false, 1000, 210, false},
        {"end at start + hysteresis + 2", false, 1000, 212, true},
        {"end at range end - hysteresis - 2", false, 1000, 988, true},
        {"end one pixel further", false, 1000, 990, false},
        {"end beyond the range end", false, 1000, 1100, false},
        {"start 100 at a millimetre a pixel", true, 500, 100, false},
        {"start 101 at a millimetre a pixel", true, 500, 101, true},
        {"start 388 at a millimetre a pixel", true, 500, 388, true},
        {"start 389 at a millimetre a pixel", true, 500, 389, false},
        {"end 211 at a millimetre a pixel", false, 500, 211, false},
        {"end 212 at a millimetre a pixel", false, 500, 212, true},
        {"end 488 at a millimetre a pixel", false, 500, 488, true},
        {"end 489 at a millimetre a pixel", false, 500, 489, false},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Beispiel(z.ende);
        Shape* marke = Marke(z.anfang ? "saLI" : "seLI");
        QLabel* feld = Label(z.anfang ? "SAFeld" : "SEFeld");
        QLineEdit* edit = Edit(z.anfang ? "SAedit" : "SEedit");
        const QString vorher = z.anfang ? QStringLiteral("200") : QStringLiteral("400");
        const SensorRegister reg = Reg;
        Shape* geist = Marke("EinstSchalt");

        Druecken(marke);
        EXPECT_FALSE(geist->isHidden());
        EXPECT_EQ(geist->geometry(), marke->geometry());
        Zeigen(X(z.mm));
        if (z.angenommen) {
            EXPECT_EQ(geist->x(), X(z.mm));
            EXPECT_EQ(Ziehen.ZiehWert, z.mm);
            EXPECT_EQ(feld->text(), QStringLiteral(" %1 mm").arg(z.mm));
            EXPECT_EQ(edit->text(), QStringLiteral(" %1").arg(z.mm));
        } else {
            EXPECT_EQ(geist->x(), marke->x());
            EXPECT_EQ(feld->text(), QStringLiteral(" ") + vorher + QStringLiteral(" mm"));
            EXPECT_EQ(edit->text(), QStringLiteral(" ") + vorher);
        }

        // No: nothing is programmed, the edit and the label show the stored value.
        Loslassen();
        EXPECT_EQ(BoxTexte(), z.angenommen ? QStringList{Frage(z.anfang ? "Anfang Schaltbereich" : "Ende Schaltbereich", z.mm)}
                                           : QStringList{});
        EXPECT_TRUE(geist->isHidden());
        EXPECT_TRUE(KeinDrag());
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_EQ(Reg, reg);
        EXPECT_EQ(feld->text(), QStringLiteral(" ") + vorher + QStringLiteral(" mm"));
        EXPECT_EQ(edit->text(), QStringLiteral(" ") + vorher);
    }
}

TEST_F(Ziehen_, AnalogueMovesAcceptTheOpenRanges)
{
    // Blind zone 100, analogue 200 .. 400, range end 500.
    const Bereichszeile zeilen[] = {
        {"start at blind zone + 1", true, 101, false},  {"start at blind zone + 2", true, 102, true},
        {"start at the analogue end - 2", true, 398, true}, {"start at the analogue end - 1", true, 399, false},
        {"end at the analogue start + 1", false, 201, false}, {"end at the analogue start + 2", false, 202, true},
        {"end at the range end - 2", false, 498, true},   {"end at the range end - 1", false, 499, false},
    };
    for (const Bereichszeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        AnalogBeispiel();
        Shape* marke = Marke(z.anfang ? "aaLi" : "aeLi");
        QLabel* feld = Label(z.anfang ? "AAfeld" : "AEfeld");
        QLineEdit* edit = Edit(z.anfang ? "AAedit" : "AEedit");
        const int vorher = z.anfang ? 200 : 400;
        Shape* geist = Marke("EinstAnalog");
        EXPECT_EQ(marke->x(), X(vorher) - 2);

        Druecken(marke);
        EXPECT_EQ(geist->geometry(), marke->geometry());
        EXPECT_FALSE(geist->isHidden());
        // The mark is centred on its value: its left edge stands 2 pixels before it.
        Zeigen(X(z.mm) - 2);
        if (z.angenommen) {
            EXPECT_EQ(geist->x(), X(z.mm) - 2);
            EXPECT_EQ(feld->text(), QStringLiteral("%1 mm").arg(z.mm));
            EXPECT_EQ(edit->text(), QStringLiteral(" %1").arg(z.mm));
        } else {
            EXPECT_EQ(geist->x(), marke->x());
            EXPECT_EQ(feld->text(), QStringLiteral("%1 mm").arg(vorher));
        }
        Loslassen();
        EXPECT_EQ(BoxTexte(), z.angenommen ? QStringList{Frage(z.anfang ? "Anfang Analogwert" : "Ende Analogwert", z.mm)}
                                           : QStringList{});
        EXPECT_TRUE(geist->isHidden());
        EXPECT_TRUE(KeinDrag());
        // After No the label goes back to its mark with the stored value.
        EXPECT_EQ(feld->text(), QStringLiteral("%1 mm").arg(vorher));
        EXPECT_EQ(edit->text(), QStringLiteral(" %1").arg(vorher));
        if (z.anfang) {
            EXPECT_EQ(feld->x(), marke->x() - static_cast<int>(std::nearbyint(feld->width() / 2.0)));
        }
    }
}

// Display values that do not fit together (the switching end below the hysteresis, the
// range end below it) leave no value between the bounds: every move is refused, nothing
// is asked. Bounds of 16 bits without sign would wrap to 65535 and accept the pointer
// anywhere beyond the blind zone.
TEST_F(Ziehen_, InconsistentDataAcceptNoMove)
{
    struct Zeile {
        const char* name;
        bool anfang;
        std::uint16_t SE;
        std::uint16_t ende;
    };
    const Zeile zeilen[] = {
        {"start: switching end below the hysteresis", true, 5, 1000},
        {"end: range end below the hysteresis", false, 400, 8},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Beispiel();
        Anzeige.BereichAnfangMM = 0;
        Anzeige.SAWert = 1;
        Anzeige.SEWert = z.SE;
        Anzeige.BereichEndeMM = z.ende;
        form->GrafikAufbauen();
        Shape* marke = Marke(z.anfang ? "saLI" : "seLI");
        Druecken(marke);
        for (int x : {marke->x() + 1, 200, 400, 560})
            Zeigen(x);
        EXPECT_EQ(Marke("EinstSchalt")->x(), marke->x());
        EXPECT_EQ(Ziehen.ZiehWert, 0);
        Loslassen();
        EXPECT_TRUE(boxen.empty());
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    }
}

// --- the release ------------------------------------------------------------------------------

// The CA8 through the simulated sensor: the start mark dragged, the question answered Yes
// or No, or no question in quiet mode; what Yes programs is read back and shown.
TEST_F(Ziehen_, ReleaseProgramsOnYesAndInQuietModeNotOnNo)
{
    struct Zeile {
        const char* name;
        bool anfang;
        bool still;
        MsgAnswer antwort;
        bool programmiert;
    };
    const Zeile zeilen[] = {
        {"start, Yes", true, false, MsgAnswer::Yes, true},
        {"start, No", true, false, MsgAnswer::No, false},
        {"start, quiet mode", true, true, MsgAnswer::No, true},
        {"end, Yes", false, false, MsgAnswer::Yes, true},
        {"end, No", false, false, MsgAnswer::No, false},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
        Optionen.SchaltpunkteProgrammierbar = 1;
        Zustand.StillModus = z.still;
        form->Timer1->setEnabled(true);
        const auto vorher = Paare(s);
        const SensorRegister reg = Reg;
        Shape* marke = Marke(z.anfang ? "saLI" : "seLI");
        const int paar = z.anfang ? 2 : 1;
        const int alt = z.anfang ? Anzeige.SAWert : Anzeige.SEWert;
        // A third of the way to the other end of the switching range.
        const int ziel = z.anfang ? X(alt) + (X(Anzeige.SEWert) - X(alt)) / 3 : X(alt) - (X(alt) - X(Anzeige.SAWert)) / 3;
        const int mm = MM(ziel);

        Druecken(marke);
        EXPECT_FALSE(form->Timer1->enabled());
        Zeigen(ziel);
        EXPECT_EQ(Ziehen.ZiehWert, mm);
        EXPECT_FALSE(form->Timer1->enabled());
        antworten = {z.antwort};
        Loslassen();

        const QStringList fragen =
            z.still ? QStringList{} : QStringList{Frage(z.anfang ? "Anfang Schaltbereich" : "Ende Schaltbereich", mm)};
        EXPECT_EQ(BoxTexte().mid(0, fragen.size()), fragen);
        if (!z.programmiert) {
            EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
            EXPECT_TRUE(form->Timer1->enabled());
            EXPECT_EQ(Reg, reg);
            test::Vergehen(30);
            EXPECT_TRUE(s->received().empty());
            // The label stays where the ghost was let go, with the stored value.
            QLabel* feld = Label(z.anfang ? "SAFeld" : "SEFeld");
            EXPECT_EQ(feld->text(), QStringLiteral(" %1 mm").arg(alt));
            const int mitte = Marke("EinstSchalt")->x() - static_cast<int>(std::nearbyint(feld->width() / 2.0));
            if (z.anfang) {
                EXPECT_EQ(feld->x(), std::max(mitte, Marke("NBmarke")->x() + Marke("NBmarke")->width()));
            }
            continue;
        }
        test::ProgrammierungLaeuft(*form, reg);
        ASSERT_TRUE(ProgrammierungAbwarten());
        test::ProgrammierungZuEnde(*form, reg);
        EXPECT_FALSE(Pruefsummefehler());
        // Only the dragged point changed, in the sensor as in the register image.
        const auto geaendert = Geaendert(vorher, Paare(s));
        ASSERT_EQ(geaendert.size(), 1u);
        EXPECT_EQ(geaendert.begin()->first, paar);
        EXPECT_EQ(geaendert.begin()->second, z.anfang ? Reg.SA : Reg.SE);
        // The sensor keeps the dragged millimetres to within one register step.
        const int jetzt = z.anfang ? Anzeige.SAWert : Anzeige.SEWert;
        EXPECT_LE(std::abs(jetzt - mm), 2);
        EXPECT_EQ(Edit(z.anfang ? "SAedit" : "SEedit")->text(), QStringLiteral(" %1").arg(jetzt));
    }
    Zustand.StillModus = 0;
}

// Grab and release without an accepted move asks nothing and programs nothing: not at
// program start, where no drag has a value yet (the setter would open its dialog for 0),
// nor after an earlier drag whose value was refused, nor after moves that were all
// refused.
TEST_F(Ziehen_, APlainClickProgramsNothing)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
    Optionen.SchaltpunkteProgrammierbar = 1;
    const SensorRegister reg = Reg;
    Shape* sa = Marke("saLI");
    Shape* se = Marke("seLI");

    // A click at program start, on each mark and bar.
    for (const char* name : {"saLI", "saAnf", "seLI", "seAnf"}) {
        SCOPED_TRACE(name);
        Druecken(Marke(name));
        Loslassen();
    }
    EXPECT_TRUE(boxen.empty());
    EXPECT_TRUE(dialoge.empty());

    // A drag answered No, then a click on the other mark and on the same one.
    Druecken(sa);
    Zeigen(sa->x() + 10);
    const int wert = Ziehen.ZiehWert;
    ASSERT_NE(wert, 0);
    Loslassen();
    EXPECT_EQ(BoxTexte(), QStringList{Frage("Anfang Schaltbereich", wert)});
    boxen.clear();
    frage = MsgAnswer::Yes;
    for (Shape* m : {se, sa}) {
        Druecken(m);
        Loslassen();
    }
    // Moves that were all refused: left of the blind zone.
    Druecken(sa);
    Zeigen(60);
    Loslassen();
    EXPECT_TRUE(boxen.empty());
    EXPECT_TRUE(dialoge.empty());
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_EQ(Reg, reg);
    test::Vergehen(30);
    EXPECT_TRUE(s->received().empty());
    EXPECT_TRUE(form->Timer1->enabled());
}

// The characteristic's start mark on the CE8: dragged and answered Yes, the analogue
// start is programmed and read back; answered No, the label returns to its mark.
TEST_F(Ziehen_, AnalogueReleaseProgramsTheAnalogueStart)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CE8"));
    Optionen.AnalogProgrammierbar = 1;
    // The polling cycle places the characteristic's marks, also with measuring off.
    form->AnalogKennlinieZeichnen();
    const auto vorher = Paare(s);
    const SensorRegister reg = Reg;
    Shape* aa = Marke("aaLi");
    const int alt = Anzeige.AAWert;
    const int ziel = aa->x() + 20;
    const int mm = static_cast<int>(std::nearbyint((ziel - 68) / Massstab.PixelProMM));

    Druecken(aa);
    Zeigen(ziel);
    EXPECT_EQ(Ziehen.ZiehWert, mm);
    antworten = {MsgAnswer::No};
    Loslassen();
    EXPECT_EQ(BoxTexte(), QStringList{Frage("Anfang Analogwert", mm)});
    EXPECT_EQ(Label("AAfeld")->text(), QStringLiteral("%1 mm").arg(alt));
    EXPECT_EQ(Label("AAfeld")->x(), std::min(aa->x() - static_cast<int>(std::nearbyint(Label("AAfeld")->width() / 2.0)),
                                             Label("AEfeld")->x() - Label("AAfeld")->width()));
    EXPECT_EQ(Reg, reg);

    boxen.clear();
    Druecken(aa);
    Zeigen(ziel);
    antworten = {MsgAnswer::Yes};
    Loslassen();
    test::ProgrammierungLaeuft(*form, reg);
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_FALSE(Pruefsummefehler());
    const auto geaendert = Geaendert(vorher, Paare(s));
    ASSERT_EQ(geaendert.size(), 1u);
    EXPECT_EQ(geaendert.begin()->first, 11);
    EXPECT_EQ(geaendert.begin()->second, Reg.AA);
    EXPECT_LE(std::abs(Anzeige.AAWert - mm), 2);
    EXPECT_EQ(Edit("AAedit")->text(), QStringLiteral(" %1").arg(Anzeige.AAWert));
}

// With the PWM output the switching marks stand at the PWM range and the
// characteristic's marks at minPWM and maxPWM: a release programs those values through
// the PWM setters (AA, AE for the range, SA, SE for minPWM and maxPWM), never the
// switching points the marks do not show.
TEST_F(Ziehen_, PwmMarksMoveThePwmValuesTheyShow)
{
    struct Zeile {
        const char* name;
        const char* marke;
        const char* titel;
        const char* edit;
        int paar;
        std::uint16_t SensorRegister::*reg;
        std::uint16_t AnzeigeWerte::*wert;
        int versatz; // pixels from the mark
    };
    const Zeile zeilen[] = {
        {"PWM start", "saLI", "Anfang PWM Wert", "anfPedit", 11, &SensorRegister::AA, &AnzeigeWerte::PwmAnfangWert, 15},
        {"PWM end", "seLI", "Ende PWM Wert", "endPedit", 17, &SensorRegister::AE, &AnzeigeWerte::PwmEndeWert, -15},
        {"minPWM", "aaLi", "minPWM", "MinPedit", 2, &SensorRegister::SA, &AnzeigeWerte::PwmSAWert, 15},
        {"maxPWM", "aeLi", "maxPWM", "MaxPedit", 1, &SensorRegister::SE, &AnzeigeWerte::PwmSEWert, -15},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        sim::SimSensor* s = Angeschlossen(QStringLiteral("DA5"));
        Optionen.SchaltpunkteProgrammierbar = 1;
        form->AnalogKennlinieZeichnen();
        const auto vorher = Paare(s);
        const SensorRegister reg = Reg;
        Shape* marke = Marke(z.marke);
        const bool analog = z.marke[0] == 'a';
        const int ziel = marke->x() + z.versatz;
        const int mm = static_cast<int>(std::nearbyint((ziel - 70 + (analog ? 2 : 0)) / Massstab.PixelProMM));
        // The mark stands at the value it moves.
        EXPECT_EQ(marke->x(), X(Anzeige.*z.wert) - (analog ? 2 : 0));

        Druecken(marke);
        Zeigen(ziel);
        ASSERT_EQ(Ziehen.ZiehWert, mm);
        EXPECT_EQ(Edit(z.edit)->text(), QStringLiteral(" %1").arg(mm));
        antworten = {MsgAnswer::Yes};
        Loslassen();
        EXPECT_EQ(BoxTexte().value(0), Frage(z.titel, mm));
        ASSERT_TRUE(ProgrammierungAbwarten());
        EXPECT_FALSE(Pruefsummefehler());
        const auto geaendert = Geaendert(vorher, Paare(s));
        ASSERT_EQ(geaendert.size(), 1u);
        EXPECT_EQ(geaendert.begin()->first, z.paar);
        EXPECT_EQ(geaendert.begin()->second, Reg.*z.reg);
        EXPECT_NE(Reg.*z.reg, reg.*z.reg);
        EXPECT_LE(std::abs(Anzeige.*z.wert - mm), 2);
    }
}

// The PWM range's marks move within what its fields take: the start from the blind zone
// + 1 to the PWM end - 10, the end from the PWM start + 10 to the range end - 1.
TEST_F(Ziehen_, PwmRangeMovesStayWithinTheFieldsBounds)
{
    Demo("DK200P");
    Anzeige.BereichAnfangMM = 100;
    Anzeige.PwmAnfangWert = 200;
    Anzeige.PwmEndeWert = 400;
    Anzeige.BereichEndeMM = 500;
    form->GrafikAufbauen();
    const Bereichszeile zeilen[] = {
        {"start at the blind zone", true, 100, false}, {"start at blind zone + 1", true, 101, true},
        {"start at PWM end - 10", true, 390, true},     {"start at PWM end - 9", true, 391, false},
        {"end at PWM start + 9", false, 209, false},    {"end at PWM start + 10", false, 210, true},
        {"end at range end - 1", false, 499, true},     {"end at the range end", false, 500, false},
    };
    for (const Bereichszeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Druecken(Marke(z.anfang ? "saLI" : "seLI"));
        Zeigen(X(z.mm));
        EXPECT_EQ(Ziehen.ZiehWert, z.angenommen ? z.mm : 0);
        boxen.clear();
        Loslassen();
        EXPECT_EQ(boxen.size(), z.angenommen ? 1u : 0u);
    }
}

// The level sensor's lime bar spans Smax to the end of the reduced mean-value range;
// dragging it moves Smax like the start mark, and the reduced range keeps its distance.
TEST_F(Ziehen_, LevelSensorsLimeBarMovesSmax)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("EA1"));
    Optionen.SchaltpunkteProgrammierbar = 1;
    Shape* bar = Marke("mwMarke");
    ASSERT_FALSE(bar->isHidden());
    const Real px = Massstab.PixelProMM;
    EXPECT_EQ(bar->x(), X(Anzeige.SAWert));
    EXPECT_EQ(bar->width(), static_cast<int>(std::nearbyint(Anzeige.AEWert * px - Anzeige.SAWert * px)));
    EXPECT_EQ(bar->height(), 20);
    const int abstand = Anzeige.AEWert - Anzeige.SAWert;
    const SensorRegister reg = Reg;
    const auto vorher = Paare(s);

    Druecken(bar);
    EXPECT_EQ(Marke("EinstSchalt")->geometry(), Marke("saLI")->geometry());
    // Towards the blind zone, so that the reduced range's end stays within the range.
    const int ziel = bar->x() - 30;
    Zeigen(ziel);
    const int mm = MM(ziel);
    EXPECT_EQ(Ziehen.ZiehWert, mm);
    EXPECT_EQ(Marke("EinstSchalt")->x(), ziel);
    antworten = {MsgAnswer::Yes};
    Loslassen();
    EXPECT_EQ(BoxTexte().value(0), Frage("Anfang Schaltbereich", mm));
    test::ProgrammierungLaeuft(*form, reg);
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_FALSE(Pruefsummefehler());
    const auto geaendert = Geaendert(vorher, Paare(s));
    EXPECT_EQ(geaendert.count(2), 1u);
    EXPECT_LE(std::abs(Anzeige.SAWert - mm), 2);
    EXPECT_LE(std::abs(Anzeige.AEWert - Anzeige.SAWert - abstand), 2);
    // The rebuilt bar stands at the new Smax.
    EXPECT_EQ(bar->x(), X(Anzeige.SAWert));
}

// --- the labels -------------------------------------------------------------------------------

// While a mark moves its label is centred on the ghost, kept right of the blind-zone mark
// and 7 pixels before the range-end mark, and the two labels never overlap.
TEST_F(Ziehen_, LabelsKeepApart)
{
    Beispiel(500);
    QLabel* sa = Label("SAFeld");
    QLabel* se = Label("SEFeld");
    Shape* nb = Marke("NBmarke");
    Shape* eb = Marke("EBmarke");
    Shape* geist = Marke("EinstSchalt");
    auto mitte = [geist](QLabel* l) { return geist->x() - static_cast<int>(std::nearbyint(l->width() / 2.0)); };

    struct Zeile {
        const char* name;
        bool anfang;
        int mm;
        std::function<int()> erwartet;
    };
    const Zeile zeilen[] = {
        {"start free", true, 250, [&] { return mitte(sa); }},
        {"start at the blind-zone mark", true, 101, [&] { return nb->x() + nb->width(); }},
        {"start against the end label", true, 388, [&] { return se->x() - sa->width(); }},
        {"end free", false, 300, [&] { return mitte(se); }},
        {"end 7 pixels before the range-end mark", false, 488, [&] { return eb->x() - se->width() - 7; }},
        {"end against the start label", false, 212, [&] { return sa->x() + sa->width(); }},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Beispiel(500);
        QLabel* l = z.anfang ? sa : se;
        Druecken(Marke(z.anfang ? "saLI" : "seLI"));
        EXPECT_EQ(Hinten(l), QColor(0, 255, 255));
        Zeigen(X(z.mm));
        ASSERT_EQ(Ziehen.ZiehWert, z.mm);
        EXPECT_EQ(l->x(), z.erwartet());
        EXPECT_LE(sa->x() + sa->width(), se->x());
        Loslassen();
        EXPECT_EQ(Hinten(l), QColor(Qt::white));
    }
}

// --- locks, polling, hints --------------------------------------------------------------------

// While a poll or a transfer runs no drag starts, and a release is ignored: the drag
// stays until a later grab starts a new one, which forgets the earlier value. Timer1 is
// off from the grab to the release, the marks' hints too. The right button drags nothing.
TEST_F(Ziehen_, LocksTimerAndHints)
{
    Beispiel();
    Shape* sa = Marke("saLI");
    Shape* geist = Marke("EinstSchalt");
    struct Zeile {
        const char* name;
        std::uint8_t Programmzustand::*flag;
    };
    for (const Zeile& z : {Zeile{"poll", &Programmzustand::ZyklusAktiv},
                           Zeile{"transfer", &Programmzustand::SensorZugriffAktiv}}) {
        SCOPED_TRACE(z.name);
        form->Timer1->setEnabled(true);
        Zustand.*z.flag = 1;
        Druecken(sa);
        Zeigen(X(300));
        Loslassen();
        Zustand.*z.flag = 0;
        EXPECT_TRUE(KeinDrag());
        EXPECT_TRUE(geist->isHidden());
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_EQ(Label("SAFeld")->text(), QStringLiteral(" 200 mm"));

        // A grab before, the release while it runs.
        Druecken(sa);
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_FALSE(sa->hinweisZeigen());
        EXPECT_FALSE(Marke("saAnf")->hinweisZeigen());
        Zeigen(X(300));
        Zustand.*z.flag = 1;
        Loslassen();
        Zustand.*z.flag = 0;
        EXPECT_TRUE(Ziehen.ZiehtSA);
        EXPECT_FALSE(geist->isHidden());
        EXPECT_TRUE(boxen.empty());
        // A click after it asks nothing.
        Druecken(sa);
        Loslassen();
        EXPECT_TRUE(boxen.empty());
        EXPECT_TRUE(KeinDrag());
        EXPECT_TRUE(geist->isHidden());
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_TRUE(sa->hinweisZeigen());
        EXPECT_TRUE(Marke("saAnf")->hinweisZeigen());
    }

    form->Timer1->setEnabled(true);
    Druecken(sa, Qt::RightButton);
    Zeigen(X(300));
    Loslassen(Qt::RightButton);
    EXPECT_TRUE(KeinDrag());
    EXPECT_TRUE(geist->isHidden());
    EXPECT_TRUE(boxen.empty());
    EXPECT_TRUE(form->Timer1->enabled());
}

// A demo type in quiet mode: the dragged end is programmed without a question and the
// display rebuilt from the registers.
TEST_F(Ziehen_, DemoTypeInQuietMode)
{
    Demo("DL8400");
    Optionen.SchaltpunkteProgrammierbar = 1;
    Zustand.StillModus = 1;
    const SensorRegister reg = Reg;
    Shape* se = Marke("seLI");
    const int ziel = se->x() - 20;
    const int mm = MM(ziel);
    boxen.clear();
    Druecken(se);
    Zeigen(ziel);
    Loslassen();
    EXPECT_TRUE(boxen.empty());
    test::ProgrammierungLaeuft(*form, reg);
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_NE(Reg.SE, reg.SE);
    EXPECT_LE(std::abs(Anzeige.SEWert - mm), 2);
    EXPECT_EQ(se->x(), X(Anzeige.SEWert));
    Zustand.StillModus = 0;
}

} // namespace
