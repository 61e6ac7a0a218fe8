// Tests of every option toggle through its radio group, answered Yes, against the
// simulated sensor: the question, the one bit of FM, GA or KA that changes in the frames
// sent, and the group showing the new state once the programming has been read back.
#include "OptionenFixture.h"

#include "kvxLesen.h"

using namespace kvx;

namespace {

using Gruppe = decltype(TKVXFORM::AusgangGroup) TKVXFORM::*;

// The register a toggle changes, as pairs 12 (GA / KA) and 14 (SH / FM) of family N
// carry them.
enum class Register { FM, GA, KA };

struct Zeile {
    const char* name;
    Gruppe gruppe;
    int punkt;
    const char* frage;
    Register reg;
    std::uint8_t bit;
    bool gesetzt;
};

class Gruppen : public test::Umschalter {
protected:
    static std::uint8_t Wert(const sim::SimSensor* s, Register r)
    {
        switch (r) {
        case Register::FM: return std::uint8_t(s->pair(14) & 0xFF);
        case Register::GA: return std::uint8_t(s->pair(12) >> 8);
        case Register::KA: return std::uint8_t(s->pair(12) & 0xFF);
        }
        return 0;
    }

    // Each row from the state the rows before it left, on one connection.
    void Durchlaufen(const QString& typ, std::initializer_list<Zeile> zeilen)
    {
        sim::SimSensor* s = Angeschlossen(typ);
        for (const Zeile& z : zeilen) {
            SCOPED_TRACE(z.name);
            const std::uint8_t vorher[] = {Wert(s, Register::FM), Wert(s, Register::GA), Wert(s, Register::KA)};
            platform::RadioGroup* g = form->*z.gruppe;
            Bejahen(s, [&] { g->button(z.punkt)->click(); });
            EXPECT_EQ(Fragen(), QStringList{QString::fromUtf8(z.frage)});

            const sim::Frame ga = Schreiben(s, 0xAC);
            const sim::Frame fm = Schreiben(s, 0xAE);
            const std::uint8_t gesendet[] = {fm[2], ga[1], ga[2]};
            for (Register r : {Register::FM, Register::GA, Register::KA}) {
                const int i = int(r);
                const std::uint8_t maske = std::uint8_t(1u << z.bit);
                const std::uint8_t soll = r != z.reg ? vorher[i]
                                                     : std::uint8_t(z.gesetzt ? vorher[i] | maske : vorher[i] & ~maske);
                EXPECT_EQ(gesendet[i], soll) << "register " << i;
            }
            EXPECT_EQ(g->itemIndex(), z.punkt);
            if (nachZeile)
                nachZeile(z);
        }
    }

    std::function<void(const Zeile&)> nachZeile;
};

TEST_F(Gruppen, EveryToggleOfASwitchingAndAnalogueSensorProgramsItsBit)
{
    // CE2 starts normally open, switching points by potentiometer, latched, normal
    // hysteresis, compensation on, normal frequency, rising, analogue range programmable,
    // 4..20 mA.
    using F = TKVXFORM;
    Durchlaufen(QStringLiteral("CE2"),
                {
                    {"normally closed", &F::AusgangGroup, 1, "Eingestellt: Schließer\rÄndern in: Öffner?",
                     Register::FM, 0, false},
                    {"normally open", &F::AusgangGroup, 0, "Eingestellt: Öffner\rÄndern in: Schließer ?",
                     Register::FM, 0, true},
                    {"switching points programmable", &F::EinstGroup, 1,
                     "Eingestellt: Potentiometer\rÄndern in:  Programmierbar ?", Register::FM, 1, true},
                    {"switching points by potentiometer", &F::EinstGroup, 0,
                     "Eingestellt: Programmierbar\rÄndern in:  Potentiometer ?", Register::FM, 1, false},
                    {"not latched", &F::ZustandGroup, 1, "Eingestellt: gespeichert\rÄndern in:  nicht gespeichert ?",
                     Register::FM, 2, false},
                    {"latched", &F::ZustandGroup, 0, "Eingestellt: nicht gespeichert\rÄndern in:  gespeichert ?",
                     Register::FM, 2, true},
                    {"hysteresis extended", &F::HYEgroup, 1,
                     "Eingestellt: Hysterese normal\rÄndern in: Hysterese erweitert ?", Register::GA, 5, true},
                    {"hysteresis normal", &F::HYEgroup, 0,
                     "Eingestellt: Hysterese erweitert\rÄndern in: Hysterese normal ?", Register::GA, 5, false},
                    {"compensation off", &F::TEMPgroup, 1,
                     "Eingestellt: Temperaturkompensation Ein\rÄndern in:  Temperaturkompensation Aus ?",
                     Register::GA, 0, false},
                    {"compensation on", &F::TEMPgroup, 0,
                     "Eingestellt: Temperaturkompensation Aus\rÄndern in:  Temperaturkompensation Ein ?",
                     Register::GA, 0, true},
                    // The question names the group by its caption, blanks and all.
                    {"switching frequency fast", &F::FRQGroup, 1,
                     "Eingestellt:   Schaltfrequenz   normal\rÄndern in:    Schaltfrequenz   schnell ?",
                     Register::FM, 5, true},
                    {"switching frequency normal", &F::FRQGroup, 0,
                     "Eingestellt:   Schaltfrequenz   schnell\rÄndern in:    Schaltfrequenz   normal ?",
                     Register::FM, 5, false},
                    {"falling", &F::KennGroup, 1, "Eingestellt: Kennlinie steigend\rÄndern in: Kennlinie fallend ?",
                     Register::FM, 4, true},
                    {"rising", &F::KennGroup, 0, "Eingestellt: Kennlinie fallend\rÄndern in: Kennlinie steigend ?",
                     Register::FM, 4, false},
                    {"analogue range by potentiometer", &F::AnalogEinGroup, 0,
                     "Eingestellt: programmierbar\rÄndern in: Potentiometer ?", Register::FM, 3, false},
                    {"analogue range programmable", &F::AnalogEinGroup, 1,
                     "Eingestellt: Potentiometer\rÄndern in: programmierbar ?", Register::FM, 3, true},
                    {"0..20 mA", &F::StromGroup, 0, "Eingestellt: 4..20mA\rÄndern in: 0..20mA ?", Register::FM, 6,
                     false},
                    {"4..20 mA", &F::StromGroup, 1, "Eingestellt: 0..20mA\rÄndern in: 4..20mA ?", Register::FM, 6,
                     true},
                });
}

// A frequency sensor: KA bit 0 carries the output frequency, and the read-back shows the
// frequency factor of the new setting.
TEST_F(Gruppen, OutputFrequencyOfAFrequencySensor)
{
    using F = TKVXFORM;
    nachZeile = [](const Zeile& z) {
        EXPECT_EQ(TypDaten.Frequenzfaktor, z.gesetzt ? Store40(0.05L) : Store40(0.5L));
    };
    Durchlaufen(QStringLiteral("CB1"),
                {
                    {"low", &F::FOutGroup, 0,
                     "Eingestellt: Ausgangsfrequenz hoch\rÄndern in: Ausgangsfrequenz niedrig ?", Register::KA, 0,
                     true},
                    {"high", &F::FOutGroup, 1,
                     "Eingestellt: Ausgangsfrequenz niedrig\rÄndern in: Ausgangsfrequenz hoch ?", Register::KA, 0,
                     false},
                });
}

} // namespace
