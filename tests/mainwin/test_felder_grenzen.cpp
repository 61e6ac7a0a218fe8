// The bounds of the main form's edit fields, field by field on simulated sensors of the
// three families: a number just outside each bound is refused with the field's exact
// message, sends no frame and leaves the undo copy, the registers and Timer1 as they
// were; each bound itself is taken and programmed. Also the empty range that register
// data which do not fit together give, and the blind-zone and detection-range bounds
// that keep the analogue points of families A and N in order.
#include "FelderFixture.h"

#include "kvxProg.h"

using namespace kvx;

namespace {

const QString Ueber = QStringLiteral("\rBereichs\u00fcberschreitung !\rm\u00f6glich: ");

struct Zeile {
    const char* name;
    const char* typ;
    std::function<void(sim::SimSensor&)> vorher; // registers set before the connection
    const char* feld;
    const char* titel;
    std::uint16_t aktuell; // the value the field shows
    std::int32_t min, max;
    bool anzahl;
};

// Points of the CE8 (blind zone 587 mm, EB 33146) in its 12-bit scale:
// (mm - 587) x 4095 / (33146 x 0.172), rounded.
constexpr std::uint16_t CE8Bei1000mm = 297;
constexpr std::uint16_t CE8Bei3000mm = 1733;

const Zeile zeilen[] = {
    // Family N with analogue output: CE8, blind zone 587, range end 6288, switching
    // 1283 .. 5460 with hysteresis 21, analogue 601 .. 6156.
    {"N: switching start", "CE8", {}, "SAedit", "Anfang Schaltbereich", 1283, 588, 5438, false},
    {"N: switching end", "CE8", {}, "SEedit", "Ende Schaltbereich", 5460, 1305, 6266, false},
    {"N: hysteresis, the window's narrower side", "CE8", {}, "HYedit", "Hysterese", 21, 1, 828, false},
    {"N: blind zone below the switching start", "CE8", {}, "BZedit", "Blindzone", 587, 550, 1282, false},
    {"N: detection range", "CE8", {}, "EBedit", "Erfassungsbereich", 6288, 1327, 8000, false},
    {"N: mean value", "CE8", {}, "MWedit", "Mittelwert", 1, 1, 255, true},
    {"N: damping of a type that is no M18", "CE8", {}, "VSedit", "D\u00e4mpfung", 0, 0, 8, true},
    {"N: analogue start", "CE8", {}, "AAedit", "Anfang Analogwert", 601, 588, 6146, false},
    {"N: analogue end", "CE8", {}, "AEedit", "Ende Analogwert", 6156, 611, 6287, false},
    // The level sensor EA1: blind zone 397, range end 3152, Smax 733, Smin 2751,
    // hysteresis 10, reduced range up to 3088, EB 16016 (HYmax 505 mm).
    {"level: Smin hysteresis, by HYmax", "EA1", {}, "HY2edit", "Hysterese f\u00fcr Smin", 0, 1, 505, false},
    {"level: reduced mean value, the sensor's count 16", "EA1", {}, "MWRedEdit", "Mittelwert Reduziert", 16, 1,
     255, true},
    {"level: reduced range from Smax", "EA1", {}, "MWBerEdit", "Bereich", 3088, 733, 3151, false},
    // Family S: BS6, blind zone 775, range end 9636, switching 2637 .. 8222, hysteresis 447.
    {"S: switching start", "BS6", {}, "SAedit", "Anfang Schaltbereich", 2637, 776, 7774, false},
    {"S: hysteresis", "BS6", {}, "HYedit", "Hysterese", 447, 1, 1414, false},
    {"S: blind zone", "BS6", {}, "BZedit", "Blindzone", 775, 777, 2636, false},
    {"S: detection range, no analogue floor", "BS6", {}, "EBedit", "Erfassungsbereich", 9636, 3533, 10200, false},
    // Family A: BA6 (range I60), switching 1934 .. 10272 with hysteresis 83, range end 10269.
    {"A: detection range of an I60 type from 6500 mm", "BA6", {}, "EBedit", "Erfassungsbereich", 10269, 6500,
     10200, false},
    {"A: switching end", "BA6", {}, "SEedit", "Ende Schaltbereich", 10272, 2018, 10185, false},
    // The analogue end at 1000 mm, below the switching start: the blind zone stops 50 mm
    // before it, so that AE never counts from beyond the blind zone.
    {"N: blind zone 50 mm before a low analogue end", "CE8", [](sim::SimSensor& s) { s.setPair(17, CE8Bei1000mm); },
     "BZedit", "Blindzone", 587, 550, 950, false},
    // Without an analogue output the analogue end shows 0 mm and sets no bound.
    {"N without analogue output: blind zone below the switching start", "CA8", {}, "BZedit", "Blindzone", 587, 550,
     1282, false},
    // The analogue start at 3000 mm: the detection range ends at least 50 mm after it.
    {"N: detection range 50 mm beyond a high analogue start", "CE8",
     [](sim::SimSensor& s) { s.setPair(11, CE8Bei3000mm); }, "EBedit", "Erfassungsbereich", 6288, 3050, 8000,
     false},
};

class FelderGrenzen : public test::Felder {
protected:
    QString Meldung(const Zeile& z) const
    {
        const QString lo = QString::number(z.min), hi = QString::number(z.max);
        return QString::fromUtf8(z.titel) + Ueber
               + (z.anzahl ? lo + QStringLiteral(".. ") + hi : lo + QStringLiteral(" mm .. ") + hi + QStringLiteral(" mm"));
    }

    void Abgelehnt(const Zeile& z, sim::SimSensor* s, std::int64_t wert)
    {
        SCOPED_TRACE(wert);
        QLineEdit* e = Feld(z.feld);
        boxen.clear();
        timer1BeiBox.clear();
        s->clearRecords();
        const SensorRegister altwerte = Altwerte;
        const SensorRegister vorher = Reg;
        Tippen(e, QString::number(wert));

        ASSERT_EQ(BoxTexte(), QStringList{Meldung(z)});
        EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Information);
        EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(Grenzen.EingabeMin, z.min);
        EXPECT_EQ(Grenzen.EingabeMax, z.max);
        EXPECT_EQ(e->text(), QStringLiteral(" ") + QString::number(z.aktuell));
        EXPECT_TRUE(KeineRahmen(s));
        EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), altwerte);
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(form->Timer1->enabled());
    }

    // Taken: the setter runs and its programming sends the first frame at once.
    void Angenommen(const Zeile& z, std::int32_t wert)
    {
        SCOPED_TRACE(wert);
        sim::SimSensor* s = Angeschlossen(QLatin1String(z.typ), z.vorher);
        const SensorRegister vorher = Reg;
        Tippen(Feld(z.feld), QString::number(wert));
        for (const QString& t : BoxTexte())
            EXPECT_FALSE(t.startsWith(QString::fromUtf8(z.titel) + QLatin1Char('\r'))) << t.toStdString();
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
        EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), vorher);
        // The end of the programming switches it on again.
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_TRUE(WartenBis([s] { return !Schreibrahmen(s).empty(); }, 2000));
    }
};

TEST_F(FelderGrenzen, EveryBoundOfEveryField)
{
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        sim::SimSensor* s = Angeschlossen(QLatin1String(z.typ), z.vorher);
        ASSERT_EQ(Feld(z.feld)->text(), QStringLiteral(" ") + QString::number(z.aktuell))
            << "the sensor's data differ from the row";
        for (std::int64_t wert : {std::int64_t(z.min) - 1, std::int64_t(z.max) + 1}) {
            if (wert != z.aktuell) // the current value is no change
                Abgelehnt(z, s, wert);
        }
        for (std::int32_t wert : {z.min, z.max}) {
            if (wert != z.aktuell)
                Angenommen(z, wert);
        }
    }
}

// Data that do not fit together: the BA6's switching end lies 3 mm beyond its detection
// range, so the hysteresis has no room. Every hysteresis is refused, none wraps round to
// a 16-bit bound near 65535.
TEST_F(FelderGrenzen, AnEmptyRangeRefusesEveryEntry)
{
    const Zeile z{"A: hysteresis without room", "BA6", {}, "HYedit", "Hysterese", 83, 1, -3, false};
    sim::SimSensor* s = Angeschlossen(QLatin1String(z.typ));
    ASSERT_EQ(Anzeige.SEWert, 10272);
    ASSERT_EQ(Anzeige.BereichEndeMM, 10269);
    for (std::int64_t wert : {1, 2, 50, 82, 84, 1000})
        Abgelehnt(z, s, wert);
}

} // namespace
