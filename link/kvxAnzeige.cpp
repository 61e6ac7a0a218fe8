// The conversions of the register image into display values and option flags.
#include "kvxAnzeige.h"

#include "Hauptfenster.h"
#include "Programmzustand.h"
#include "kvxLesen.h"
#include "kvxTypen.h"

namespace kvx {

AnzeigeWerte Anzeige;
LetzteAnzeigeWerte Letzte;
TaktWerte Takt;
Optionsflags Optionen;

namespace {

// The blind zone: the sensor's dead time NB + SI plus its fixed 130 counts, less the
// type's correction.
std::int64_t BlindzoneZaehler()
{
    return std::int64_t(Low16(Reg.NB + Reg.SI + 130)) - TypDaten.NBKorrektur;
}

void FunktionsmaskeAuswerten()
{
    const std::uint16_t FM = Reg.FM;
    Optionen.FunktionsmaskeBit7 = Bit(FM, 7);
    Optionen.Strom4bis20mA = Bit(FM, 6);
    Optionen.SchaltfrequenzSchnell = Bit(FM, 5);
    Optionen.KennlinieFallend = Bit(FM, 4);
    Optionen.AnalogProgrammierbar = Bit(FM, 3);
    Optionen.AusgangGespeichert = Bit(FM, 2);
    Optionen.SchaltpunkteProgrammierbar = Bit(FM, 1);
    Optionen.Schliesser = Bit(FM, 0);
    Optionen.PotiEinstellfehler = Bit(Reg.FR, 6);
    Optionen.SperrZustand = Bit(Reg.FR, 1);
    Optionen.SchaltZustand = Bit(Reg.FR, 0);
}

void DaempfungAuswerten()
{
    // VS holds 0 or a single set bit; the level is the bit's position + 1.
    const std::uint16_t VS = Reg.VS;
    if (VS == 0) {
        Anzeige.Daempfung = 0;
        return;
    }
    for (int bit = 0; bit < 8; ++bit)
        if (VS == (1u << bit)) {
            Anzeige.Daempfung = static_cast<std::uint16_t>(bit + 1);
            return;
        }
}

// The steps the conversions of families A and N share: blind zone, hysteresis, range,
// switching points.
void GrundwerteAN()
{
    const Real K = TypDaten.Zeitfaktor;
    Anzeige.BereichAnfangMM = Low16(Round(K * Real(BlindzoneZaehler()) * MmProSchritt));
    Anzeige.HYWert =
        Low16(Round(K * Store40(Real(Reg.EB) * TypDaten.HystFaktor / 4095 * Reg.SH * MmProSchritt)));
}

void TaktUndRestAN()
{
    const Real K = TypDaten.Zeitfaktor;
    Takt.Taktzuschlag = Bit(Reg.FM, 1) ? 9000 : 16500;
    const std::int64_t summe = std::int64_t(Reg.SI) + Reg.NB + 130 + Reg.EB + Low16(Reg.TZ * 255);
    Anzeige.Taktzeit = static_cast<std::int32_t>(
        Round(Store40(K * Store40(Takt.Taktzuschlag + Real(summe)))));

    Anzeige.MWWert = Reg.MW;
    Anzeige.MuxAdresse = (Reg.PR & 0xF0) >> 4;
    Anzeige.MuxAnzahl = Reg.PR & 0x0F;
    DaempfungAuswerten();
    FunktionsmaskeAuswerten();
}

// The sensor runs the cycle its options call for, so the corrections that Taktzeit holds
// follow from the options read now. A flag left over from an earlier register image
// would make the next function mask take off a correction the cycle does not hold.
void TaktKorrekturenMerken()
{
    const bool a = !Optionen.Temperaturkompensation;
    const bool b = a && Optionen.AnalogProgrammierbar && Optionen.SchaltpunkteProgrammierbar;
    Takt.TaktKorrekturA = a ? 1 : 0;
    Takt.TaktKorrekturB = b ? 1 : 0;
}

void FuellstandModusSetzen()
{
    // A hysteresis of 0 is the level software of the sensor.
    const bool fuellstand = Anzeige.HYWert == 0;
    Zustand.FuellstandModus = fuellstand ? 1 : 0;
    FuellstandModusGeaendert(fuellstand);
}

void PwmWerteN()
{
    Anzeige.PwmAnfangWert = DistanzAusRegister(Reg.AA);
    Anzeige.PwmEndeWert = DistanzAusRegister(Reg.AE);
    Anzeige.PwmSAWert = DistanzAusRegister(Reg.SA);
    Anzeige.PwmSEWert = DistanzAusRegister(Reg.SE);
    PwmZeitwerteUmrechnen();
}

} // namespace

std::int64_t PwmFrequenzAusPeriode(std::uint16_t P)
{
    // The PWM period counts in steps of 1.25 us: P + 1 steps.
    return Round(1 / Store40((P * 1.25L + 1.25L) / 1000000));
}

void PwmZeitwerteUmrechnen()
{
    const std::uint16_t P = Low16(Reg.F1 * 256 + Reg.F2);
    Anzeige.PwmFrequenz = Low16(PwmFrequenzAusPeriode(P));
    // The period in microseconds again, from the rounded frequency.
    const Real T = Store40(1 / Real(Anzeige.PwmFrequenz) * 1000000);
    const std::uint16_t minimum = Low16(Reg.OA * 256 + Reg.UK + 4);
    Anzeige.PwmMinProzent = Low16(Round(Store40(minimum * 1.25L * 100 / T)));
    const std::uint16_t maximum = Low16(Reg.F3 * 256 + Reg.F4);
    Anzeige.PwmMaxProzent = Low16(Round(Store40(Store40(T + 3.75L - 1.25L * maximum) * 100 / T)));
}

int TeachFreigabeNr(std::uint16_t F1)
{
    if ((F1 & 0x09) == 0x09)
        return 1;
    if ((F1 & 0x11) == 0x11)
        return 0;
    if (F1 == 0)
        return 2;
    return -1;
}

namespace {

void TeachFreigabeSetzen()
{
    const int item = TeachFreigabeNr(Reg.F1);
    if (item >= 0)
        TeachFreigabeGeaendert(item);
}

} // namespace

std::uint16_t DistanzAusRegister(std::uint16_t R)
{
    // The fraction of the range is stored as a real before the time factor scales it.
    return Low16(Anzeige.BereichAnfangMM
                 + Round(TypDaten.Zeitfaktor * Store40(Real(Reg.EB) * R / 4095 * MmProSchritt)));
}

std::uint16_t DistanzAusRegister8(std::uint16_t R)
{
    return Low16(Anzeige.BereichAnfangMM + Round(Store40(Real(Reg.EB) * R / 255 * MmProSchritt)));
}

void FrequenzfaktorSetzen()
{
    Real faktor = 0;
    if (FrequenzfaktorSuchen(Reg.SK, Optionen.AusgangsfrequenzNiedrig, faktor))
        TypDaten.Frequenzfaktor = Store40(faktor);
}

void HystereseFaktorSetzen()
{
    Optionen.HystereseErweitert = Bit(Reg.GA, 5);
    TypDaten.HystFaktor = Optionen.HystereseErweitert ? 16 : 3;
}

namespace {
bool HatBereichPraefix(const QString& b)
{
    return b.startsWith(QLatin1Char('U')) || b.startsWith(QLatin1Char('I'));
}
} // namespace

QString BereichOhnePraefix()
{
    const QString& b = TypDaten.SensorBereich;
    return HatBereichPraefix(b) ? b.mid(1) : b;
}

void BereichPraefixSetzen(bool Spannung)
{
    QString& b = TypDaten.SensorBereich;
    // A prefix already there is replaced, so a changed output kind never stacks them.
    if (HatBereichPraefix(b))
        b.remove(0, 1);
    b.prepend(Spannung ? QLatin1Char('U') : QLatin1Char('I'));
}

void AusgangsSuffixSetzen(const char* Suffix)
{
    QString& z = TypDaten.SensorBezeichnung;
    if (z.endsWith(QLatin1String("+S")) || z.endsWith(QLatin1String("+A"))
        || z.endsWith(QLatin1String("+P")))
        z.chop(2);
    z += QLatin1String(Suffix);
}

void WerteUmrechnenN()
{
    const std::uint16_t GA = Reg.GA;
    HystereseFaktorSetzen();
    // A demo type keeps the number of outputs it set.
    if (!Zustand.DemoModus)
        Optionen.ZweiSchaltausgaenge = Bit(GA, 6);
    Optionen.Funktionsmodus = (GA & 0x18) >> 3;

    if (const char* pwmCode = PWMCodeSuchen(Reg.SK)) {
        Optionen.AnalogAusgangGewaehlt = 0;
        if (Bit(GA, 2)) {
            Optionen.PWMAusgangGewaehlt = 1;
            TypDaten.HatPWMAusgang = 1;
            // The PWM output takes the switching output's place (the identification keeps one).
            TypDaten.AnzahlSchaltausgaenge = 0;
            AusgangsSuffixSetzen("+P");
            TypDaten.SensorTypCode = QString::fromLatin1(pwmCode);
        } else {
            Optionen.PWMAusgangGewaehlt = 0;
            TypDaten.HatPWMAusgang = 0;
            TypDaten.AnzahlSchaltausgaenge = 1;
            AusgangsSuffixSetzen("+S");
        }
    } else {
        Optionen.AnalogAusgangGewaehlt = Bit(GA, 2);
        Optionen.PWMAusgangGewaehlt = 0;
        TypDaten.HatPWMAusgang = 0;
        AusgangsSuffixSetzen(Bit(GA, 2) ? "+A" : "+S");
    }

    Optionen.Spannungsausgang = Bit(GA, 1);
    BereichPraefixSetzen(Bit(GA, 1));
    Optionen.Temperaturkompensation = Bit(GA, 0);

    GrundwerteAN();
    FuellstandModusSetzen();

    const Real K = TypDaten.Zeitfaktor;
    Anzeige.BereichEndeMM = Low16(Anzeige.BereichAnfangMM + Round(K * Reg.EB * MmProSchritt));
    Anzeige.SAWert = DistanzAusRegister(Reg.SA);
    Anzeige.SEWert = DistanzAusRegister(Reg.SE);
    if (TypDaten.HatAnalogausgang) {
        Anzeige.AAWert = DistanzAusRegister(Reg.AA);
        Anzeige.AEWert = DistanzAusRegister(Reg.AE);
    }
    if (TypDaten.HatPWMAusgang)
        PwmWerteN();

    TaktUndRestAN();
    Optionen.AusgangsfrequenzNiedrig = Bit(Reg.KA, 0);
    // Derived afresh, so that undo or a reload that restores KA restores the factor too.
    FrequenzfaktorSetzen();
    TaktKorrekturenMerken();

    Letzte.LetzterAAWert = Anzeige.AAWert;
    Letzte.LetzterAEWert = Anzeige.AEWert;
    Letzte.LetzterSAWert = Anzeige.SAWert;
    Letzte.LetzterSEWert = Anzeige.SEWert;

    if (TypDaten.TypMerker.FuellstandSensor) {
        TeachFreigabeSetzen();
        // The Smin hysteresis of the level sensors: no time factor, 4096 steps.
        const Real produkt = Store40(Real(Reg.EB) * Low16(Reg.F2 * 256 + Reg.TE));
        Anzeige.HYSminWert = Low16(Round(Store40(produkt / 1000000 / 4096 * 172000)));
        Anzeige.AEWert = DistanzAusRegister(Reg.AE);
    }

    TeachMenueSetzen();
}

void WerteUmrechnenA()
{
    const std::uint16_t GA = Reg.GA;
    HystereseFaktorSetzen();
    if (!Zustand.DemoModus) {
        if (Bit(GA, 6)) {
            Optionen.ZweiSchaltausgaenge = 1;
            if (TypDaten.SensorTypCode.size() >= 2)
                TypDaten.SensorTypCode[1] = QLatin1Char('B');
            TypDaten.AnzahlSchaltausgaenge = 2;
            if (BereichOhnePraefix() == QLatin1String("60")) {
                // The 10 m type keeps its analogue output beside the two switching outputs.
                TypDaten.HatAnalogausgang = 1;
            } else {
                TypDaten.HatAnalogausgang = 0;
                // The order number names the output in its fifth character; family A
                // types mostly carry none, and a short one is left as it is.
                if (TypDaten.SensorBestellnummer.size() >= 5)
                    TypDaten.SensorBestellnummer[4] = QLatin1Char('0');
            }
        } else {
            Optionen.ZweiSchaltausgaenge = 0;
            TypDaten.HatAnalogausgang = 1;
        }
    }
    Optionen.Funktionsmodus = (GA & 0x18) >> 3;
    Optionen.AnalogAusgangGewaehlt = Bit(GA, 2);
    Optionen.Spannungsausgang = Bit(GA, 1);
    BereichPraefixSetzen(Bit(GA, 1));
    Optionen.Temperaturkompensation = Bit(GA, 0);

    GrundwerteAN();

    const Real K = TypDaten.Zeitfaktor;
    Anzeige.BereichEndeMM = Low16(Anzeige.BereichAnfangMM + Round(K * Reg.EB * MmProSchritt));
    Anzeige.SAWert = DistanzAusRegister(Reg.SA);
    Anzeige.SEWert = DistanzAusRegister(Reg.SE);
    // With two switching outputs the analogue values keep what they were.
    if (!Optionen.ZweiSchaltausgaenge) {
        Anzeige.AAWert = DistanzAusRegister(Reg.AA);
        Anzeige.AEWert = DistanzAusRegister(Reg.AE);
    }

    TaktUndRestAN();
    TaktKorrekturenMerken();

    Letzte.LetzterAAWert = Anzeige.AAWert;
    Letzte.LetzterAEWert = Anzeige.AEWert;
    Letzte.LetzterSAWert = Anzeige.SAWert;
    Letzte.LetzterSEWert = Anzeige.SEWert;
}

void WerteUmrechnenS()
{
    // The 8-bit generation: full scale 255 and no time factor.
    Anzeige.BereichAnfangMM = Low16(Round(Real(BlindzoneZaehler()) * MmProSchritt));
    const Real anteil = Store40(Real(Low16(250 - Reg.SH)) / 255);
    Anzeige.BereichEndeMM =
        Low16(Anzeige.BereichAnfangMM + Round(Store40(Reg.EB * anteil * MmProSchritt)));
    Anzeige.SAWert = DistanzAusRegister8(Reg.SA);
    Anzeige.SEWert = DistanzAusRegister8(Reg.SE);
    Anzeige.HYWert = Low16(Round(Store40(Real(Reg.EB) / 255 * Reg.SH * MmProSchritt)));
    const Real c = Bit(Reg.FM, 1) ? 4600 : 11500;
    Anzeige.Taktzeit = static_cast<std::int32_t>(
        Round(c + Low16(Reg.SI + Reg.NB + 130 + Reg.EB + Reg.TZ)));
    Anzeige.AAWert = 0;
    Anzeige.AEWert = 0;

    const std::uint16_t FM = Reg.FM;
    Optionen.FunktionsmaskeBit7 = Bit(FM, 7);
    Optionen.SchaltpunkteProgrammierbar = Bit(FM, 1);
    Optionen.Schliesser = Bit(FM, 0);
    Optionen.SchaltfrequenzSchnell = Bit(FM, 5);
    Optionen.AusgangGespeichert = Bit(FM, 2);
    Optionen.KennlinieFallend = 0;
    Optionen.Strom4bis20mA = 0;
    Optionen.AnalogProgrammierbar = 0;
    Optionen.Temperaturkompensation = 1;
    // Always compensated: no correction left over from a sensor of another family.
    TaktKorrekturenMerken();

    Letzte.LetzterSAWert = Anzeige.SAWert;
    Letzte.LetzterSEWert = Anzeige.SEWert;
}

void kvxAnzeigeZuruecksetzen()
{
    Anzeige = AnzeigeWerte{};
    Letzte = LetzteAnzeigeWerte{};
    Takt = TaktWerte{};
    Optionen = Optionsflags{};
}

} // namespace kvx
