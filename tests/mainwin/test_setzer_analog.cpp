// Tests of the setters of the analogue output, the reduced range, the mean value and the
// damping: their bounds, the analogue range's potentiometer question (No leaves nothing
// behind, Yes programs the mask with the new end), the reduced-range notice, a detection
// range of 0, the damping levels with the transfer lock held over their notice, and the
// frames of the programming runs of families A and N.
#include "SetzerFixture.h"

#include "kvxAnzeige.h"

using namespace kvx;
using test::Poti;

namespace {

const QString Daempfungsnotiz =
    QStringLiteral("Ver\u00e4nderung der Empfindlichkeit\rGeringere Reichweite m\u00f6glich.");

class Analog : public test::Setzer {
public:
    // The analogue output set by potentiometer (FM bit 3 clear).
    sim::SimSensor* CE8MitPoti()
    {
        sim::SimSensor* s = Angeschlossen(QStringLiteral("CE8"),
                                          [](sim::SimSensor& x) { x.setPair(14, std::uint16_t(x.pair(14) & ~8)); });
        EXPECT_EQ(Optionen.AnalogProgrammierbar, 0);
        return s;
    }
};

TEST_F(Analog, DialogBounds)
{
    struct Zeile {
        const char* name;
        std::function<void()> einrichten;
        void (*setzer)(std::uint16_t);
        std::uint16_t frage;
        std::int32_t min, max;
    };
    const Zeile zeilen[] = {
        {"analogue start: at least 10 mm before the end", [] {}, AnalogAnfangEingeben, 0, 101, 2990},
        {"analogue end: at least 10 mm behind the start", [] {}, AnalogEndeEingeben, 0, 510, 3539},
        {"reduced range: from Smax itself", [] {}, BereichReduziertEingeben, 0, 200, 3539},
        {"mean value", [] {}, MittelwertEingeben, 0, 1, 255},
        {"damping", [] {}, DaempfungEingeben, 100, 0, 8},
        {"damping of an I200 type", [] { TypDaten.SensorBereich = QStringLiteral("I200"); }, DaempfungEingeben, 100,
         0, 7},
        {"analogue start of a range narrower than 10 mm: empty", [] { Anzeige.AEWert = 105; },
         AnalogAnfangEingeben, 0, 101, 95},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        FamilieN();
        z.einrichten();
        Dialogantwort(std::nullopt);
        z.setzer(z.frage);
        EXPECT_EQ(Grenzen.EingabeMin, z.min);
        EXPECT_EQ(Grenzen.EingabeMax, z.max);
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0].DialogWert, QString::number(z.min));
        EXPECT_FALSE(Tabelle.SequenzLaeuft);
    }
}

TEST_F(Analog, ReducedRangeNotice)
{
    struct Zeile {
        const char* name;
        std::uint16_t EB;
        std::uint16_t mm;
        bool notiz;
    };
    const Zeile zeilen[] = {
        // 0.84 mm steps: every millimetre has its step.
        {"a representable end", 20000, 1500, false},
        // 3.4 mm steps.
        {"between two steps", 65000, 1500, true},
        // Nothing to divide by: AE stays, and no notice claims a value for it.
        {"a detection range of 0", 0, 1500, false},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        FamilieN();
        TypDaten.HatAnalogausgang = 0;
        TypDaten.TypMerker.FuellstandSensor = 1;
        Reg.EB = z.EB;
        Reg.AE = 1234;
        Dialogantwort(QString::number(z.mm));
        BereichReduziertEingeben(0);
        if (z.EB == 0) {
            EXPECT_EQ(Reg.AE, 1234);
        } else {
            EXPECT_NE(Reg.AE, 1234);
            EXPECT_EQ(Anzeige.AEWert, DistanzAusRegister(Reg.AE));
        }
        const QStringList erwartet =
            z.notiz ? QStringList{QStringLiteral("Aufl\u00f6sung \u00dcberschritten !\rNeuer Reduz. Bereich:")
                                  + QString::number(Anzeige.AEWert)}
                    : QStringList{};
        EXPECT_EQ(BoxTexte(), erwartet);
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

// With register EB at 0 the analogue points keep their registers and get no notice.
TEST_F(Analog, DetectionRangeOfZero)
{
    for (auto setzer : {AnalogAnfangEingeben, AnalogEndeEingeben}) {
        FamilieN();
        Reg.EB = 0;
        Reg.AA = 300;
        Reg.AE = 3000;
        const SensorRegister vorher = Reg;
        setzer(setzer == AnalogAnfangEingeben ? 900 : 2000);
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(BoxTexte(), QStringList{});
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

TEST_F(Analog, DampingLevels)
{
    struct Zeile {
        std::uint16_t stufe;
        std::uint16_t VS;
    };
    const Zeile zeilen[] = {{0, 0}, {1, 1}, {2, 2}, {5, 16}, {7, 64}, {8, 128}};
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.stufe);
        FamilieN();
        Anzeige.Daempfung = z.stufe;
        sperreBeiBox.clear();
        // Confirming the level that is set shows the notice as well.
        Dialogantwort(QString::number(z.stufe));
        DaempfungEingeben(100);
        EXPECT_EQ(Reg.VS, z.VS);
        EXPECT_EQ(Anzeige.Daempfung, z.stufe);
        EXPECT_EQ(BoxTexte(), QStringList{Daempfungsnotiz});
        // No poll and no command may start while the notice is open.
        EXPECT_EQ(sperreBeiBox, std::vector<int>{1});
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

// Family A, damping 8: VS 128 in pair 13, in the 18 frames of family A.
TEST_F(Analog, DampingIsProgrammed)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("BA6"));
    const auto vorher = Paare(s);
    Dialogantwort(QStringLiteral("8"));
    DaempfungEingeben(100);
    ASSERT_TRUE(ProgrammierungAbwarten());
    const auto w = Schreibrahmen(s);
    ASSERT_EQ(w.size(), 18u);
    EXPECT_EQ(w[11][0], 0xAD); // VS / OP
    EXPECT_EQ(w[11][1], 128);
    EXPECT_EQ(Geaendert(vorher, Paare(s)),
              (std::map<int, std::uint16_t>{{13, std::uint16_t((128 << 8) | (vorher[13] & 0xFF))}}));
    EXPECT_FALSE(Pruefsummefehler());
}

// The analogue output set by potentiometer, No: the end is the old one in the registers,
// the display value and its field, the start field is untouched, nothing is programmed,
// not even with the next change.
TEST_F(Analog, RefusedPotentiometerQuestionLeavesNothingBehind)
{
    sim::SimSensor* s = CE8MitPoti();
    const auto vorher = Paare(s);
    const SensorRegister reg = Reg;
    const std::uint16_t ende = Anzeige.AEWert;
    form->AAedit->setText(QStringLiteral(" 601"));
    form->AEedit->setText(QStringLiteral(" 4711"));
    Dialogantwort(QStringLiteral("5000"));
    AnalogEndeEingeben(0);
    EXPECT_EQ(BoxTexte(), QStringList{Poti});
    EXPECT_EQ(Reg, reg);
    EXPECT_EQ(Anzeige.AEWert, ende);
    EXPECT_EQ(form->AEedit->text(), QStringLiteral(" ") + QString::number(ende));
    EXPECT_EQ(form->AAedit->text(), QStringLiteral(" 601"));
    EXPECT_EQ(Optionen.AnalogProgrammierbar, 0);
    EXPECT_TRUE(s->received().empty());

    boxen.clear();
    Dialogantwort(QStringLiteral("1500"));
    AnalogAnfangEingeben(0);
    EXPECT_EQ(BoxTexte(), QStringList{Poti});
    EXPECT_EQ(Reg, reg);
    EXPECT_EQ(form->AAedit->text(), QStringLiteral(" ") + QString::number(Anzeige.AAWert));

    MittelwertEingeben(7);
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(Geaendert(vorher, Paare(s)), (std::map<int, std::uint16_t>{{18, std::uint16_t((vorher[18] & 0xFF00) | 7)}}));
    EXPECT_FALSE(Pruefsummefehler());
}

// Yes: the analogue range becomes programmable (FM bit 3) and goes out with the new end
// in the 23 frames of family N.
TEST_F(Analog, AcceptedPotentiometerQuestionProgramsTheEnd)
{
    sim::SimSensor* s = CE8MitPoti();
    const auto vorher = Paare(s);
    frage = platform::MsgAnswer::Yes;
    Dialogantwort(QStringLiteral("5000"));
    AnalogEndeEingeben(0);
    EXPECT_EQ(BoxTexte(), QStringList{Poti});
    EXPECT_EQ(Anzeige.AEWert, 5000);
    EXPECT_EQ(Optionen.AnalogProgrammierbar, 1);
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(Schreibrahmen(s).size(), 23u);
    EXPECT_EQ(Geaendert(vorher, Paare(s)),
              (std::map<int, std::uint16_t>{{14, std::uint16_t(vorher[14] | 8)}, {17, 3170}}));
    EXPECT_FALSE(Pruefsummefehler());
}

} // namespace
