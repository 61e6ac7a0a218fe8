// The parameter unit: entered values, the millimetre-to-register conversions of the three
// families with their resolution notices, the cycle-time register, the function mask and
// the PWM registers.
#include "kvxProg.h"

#include "Hauptfenster.h"
#include "Numeric.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"

#include <QCoreApplication>
#include <QString>

namespace kvx {

EingabeWerte Eingabe;

namespace {

// Millimetres per count of sound travel time.
constexpr Real C = MmProSchritt;
// Full scale of a position: 8-bit fractions in family S, 12-bit ones in A and N.
constexpr Real Voll8 = 255;
constexpr Real Voll12 = 4095;
// Counts the sensor adds to its blind zone, and the scale of the family S range.
constexpr std::uint16_t NBVersatz = 130;
constexpr std::uint16_t Bereich8 = 250;

Real BZ()
{
    return Anzeige.BereichAnfangMM;
}

// The sensor needs at least one hysteresis step and holds no more than 255; the limit
// applies to the whole rounded count, so a huge count never wraps to a small one.
std::uint16_t HystereseSchritte(std::int64_t schritte)
{
    if (schritte < 1)
        return 1;
    if (schritte > 255)
        return 255;
    return static_cast<std::uint16_t>(schritte);
}

// The family S detection range shrinks with the hysteresis: the sensor scales EB by
// 250 - SH, a 16-bit integer difference.
std::uint16_t Bereichsanteil8()
{
    return Low16(Bereich8 - Reg.SH);
}

// Families A and N divide every position by the register EB and the time factor; with
// either at 0 no register would represent the value.
bool Teilbar12()
{
    return Reg.EB != 0 && TypDaten.Zeitfaktor != 0;
}

// Whether the forward step of a quantity could divide, in the register image as it is
// now. Where it could not, its register kept its value and nothing was rounded: there is
// no resolution to report.
bool Umrechenbar(Groesse g)
{
    const bool familieS = TypDaten.SensorFamilie == Familie::S;
    const bool zeitfaktor = familieS || TypDaten.Zeitfaktor != 0;
    switch (g) {
    case Groesse::EB:
        return familieS ? Bereichsanteil8() != 0 : zeitfaktor;
    case Groesse::BZ:
        return zeitfaktor;
    case Groesse::HY:
        return Reg.EB != 0 && zeitfaktor && (familieS || TypDaten.HystFaktor != 0);
    default:
        return Reg.EB != 0 && zeitfaktor;
    }
}

} // namespace

// --- positions ---------------------------------------------------------------------------

void PunktUmrechnen8(std::uint16_t& Register, std::uint16_t& Wert)
{
    if (Reg.EB != 0)
        Register = Low16(Round(Store40((Real(Wert) - BZ()) * Voll8 / (Real(Reg.EB) * C))));
    Wert = DistanzAusRegister8(Register);
}

void PunktUmrechnen12(std::uint16_t& Register, std::uint16_t& Wert)
{
    const Real K = TypDaten.Zeitfaktor;
    if (Teilbar12())
        Register = Low16(Round(Store40(((Real(Wert) - BZ()) / K * Voll12) / (Real(Reg.EB) * C))));
    Wert = DistanzAusRegister(Register);
}

void PunktUmrechnen12Analog(std::uint16_t& Register, std::uint16_t& Wert)
{
    const Real K = TypDaten.Zeitfaktor;
    if (Teilbar12())
        Register = Low16(
            Round(Store40(Store40((Real(Wert) - BZ()) / K * Voll12) / (Real(Reg.EB) * C))));
    Wert = DistanzAusRegister(Register);
}

void SAUmrechnen8()
{
    PunktUmrechnen8(Reg.SA, Anzeige.SAWert);
}

void SEUmrechnen8()
{
    PunktUmrechnen8(Reg.SE, Anzeige.SEWert);
}

void SAUmrechnen12()
{
    if (TypDaten.AnzahlSchaltausgaenge != 0)
        PunktUmrechnen12(Reg.SA, Anzeige.SAWert);
}

void SEUmrechnen12()
{
    if (TypDaten.AnzahlSchaltausgaenge != 0)
        PunktUmrechnen12(Reg.SE, Anzeige.SEWert);
}

void AAUmrechnen12()
{
    if (TypDaten.HatAnalogausgang)
        PunktUmrechnen12Analog(Reg.AA, Anzeige.AAWert);
}

void AEUmrechnen12()
{
    if (TypDaten.HatAnalogausgang)
        PunktUmrechnen12Analog(Reg.AE, Anzeige.AEWert);
}

// --- hysteresis ----------------------------------------------------------------------------
// A width, not a position: no blind zone is added.

void HYUmrechnen8()
{
    if (Reg.EB != 0)
        Reg.SH = HystereseSchritte(Round(Real(Anzeige.HYWert) * Voll8 / (Real(Reg.EB) * C)));
    Anzeige.HYWert = Low16(Round(Store40(Real(Reg.EB) / Voll8 * Reg.SH * C)));
}

void HYUmrechnen12()
{
    const Real K = TypDaten.Zeitfaktor;
    const std::uint16_t HF = TypDaten.HystFaktor;
    if (Teilbar12() && HF != 0)
        Reg.SH = HystereseSchritte(Round(
            Store40(Store40(Real(Anzeige.HYWert) / K) * Voll12 / (Real(Reg.EB) * HF * C))));
    Anzeige.HYWert = Low16(Round(K * Store40(Real(Reg.EB) * HF / Voll12 * Reg.SH * C)));
}

// --- detection range -------------------------------------------------------------------------

void EBUmrechnen8()
{
    const std::uint16_t anteil = Bereichsanteil8();
    if (anteil != 0)
        Reg.EB = Low16(Round((Real(Anzeige.BereichEndeMM) - BZ()) * Voll8 / (Real(anteil) * C)));
    Anzeige.BereichEndeMM =
        Low16(Anzeige.BereichAnfangMM + Round(Store40(Real(Reg.EB) * anteil / Voll8 * C)));
}

void EBUmrechnen12()
{
    const Real K = TypDaten.Zeitfaktor;
    if (K != 0)
        Reg.EB = Low16(Round(Store40((Real(Anzeige.BereichEndeMM) - BZ()) / (K * C))));
    Anzeige.BereichEndeMM =
        Low16(Anzeige.BereichAnfangMM + Round(K * Store40(Real(Reg.EB) * C)));
}

// --- blind zone ----------------------------------------------------------------------------
// The sensor's blind zone is NB + SI plus its fixed 130 counts, less the type's
// correction; NB takes what remains of the wanted millimetres.

void BZUmrechnen8()
{
    const Real feste = Real(Low16(Reg.SI + NBVersatz)) - TypDaten.NBKorrektur;
    Reg.NB = Low16(Round(BZ() / C - feste));
    Anzeige.BereichAnfangMM = Low16(
        Round(Store40((Real(Reg.NB) + Reg.SI + NBVersatz - TypDaten.NBKorrektur) * C)));
}

void BZUmrechnen12()
{
    const Real K = TypDaten.Zeitfaktor;
    const Real feste = Real(Low16(Reg.SI + NBVersatz)) - TypDaten.NBKorrektur;
    if (K != 0)
        Reg.NB = Low16(Round(Store40(BZ() / K) / C - feste));
    Anzeige.BereichAnfangMM = Low16(
        Round(K * Store40((Real(Reg.NB) + Reg.SI + NBVersatz - TypDaten.NBKorrektur) * C)));
}

// --- cycle time ------------------------------------------------------------------------------

void TaktzeitBerechnen()
{
    Timer1Schalten(false);

    const Real K = TypDaten.Zeitfaktor;
    if (K != 0) {
        // What the wanted cycle leaves above the fixed part, in whole steps of 255 counts.
        const Real R =
            Store40(Store40(Real(Anzeige.Taktzeit) / K)
                    - (Takt.Taktzuschlag + Real(Low16(Reg.SI + Reg.NB + NBVersatz + Reg.EB))));
        std::int64_t schritte = Round(R / 255);
        // A cycle shorter than the fixed part cannot be had; the shortest comes nearest,
        // where the byte of a negative count would make it the longest.
        if (schritte < 0)
            schritte = 0;
        Reg.TZ = Low8(schritte);
    }
    const Real summe = Real(Reg.SI) + Reg.NB + NBVersatz + Reg.EB + Real(Low16(255 * Reg.TZ))
                       + Takt.Taktzuschlag;
    Anzeige.Taktzeit = static_cast<std::int32_t>(Round(Store40(K * Store40(summe))));
}

// --- resolution notices ------------------------------------------------------------------------

void AufloesungMelden(Groesse g)
{
    const bool schalt = TypDaten.AnzahlSchaltausgaenge != 0;
    const bool analog = TypDaten.HatAnalogausgang != 0;
    bool gilt = true;
    std::uint16_t wert = 0;
    std::uint16_t eingegeben = 0;
    QString text;
    switch (g) {
    case Groesse::SA:
        gilt = schalt;
        wert = Anzeige.SAWert;
        eingegeben = Eingabe.SA;
        text = QCoreApplication::translate("AufloesungMelden",
                                           "Auflösung Überschritten !\rNeuer Schalt.Anfang:");
        break;
    case Groesse::SE:
        gilt = schalt;
        wert = Anzeige.SEWert;
        eingegeben = Eingabe.SE;
        text = QCoreApplication::translate("AufloesungMelden",
                                           "Auflösung Überschritten !\rNeuer Schalt.Ende:");
        break;
    case Groesse::HY:
        gilt = schalt;
        wert = Anzeige.HYWert;
        eingegeben = Eingabe.HY;
        text = QCoreApplication::translate("AufloesungMelden",
                                           "Auflösung Überschritten !\rNeuer Hysterese:");
        break;
    case Groesse::EB:
        wert = Anzeige.BereichEndeMM;
        eingegeben = Eingabe.EB;
        text = QCoreApplication::translate("AufloesungMelden",
                                           "Auflösung Überschritten !\rNeuer Erfassungsbereich:");
        break;
    case Groesse::BZ:
        wert = Anzeige.BereichAnfangMM;
        eingegeben = Eingabe.BZ;
        text = QCoreApplication::translate("AufloesungMelden",
                                           "Auflösung Überschritten !\rNeue Blindzone:");
        break;
    case Groesse::AA:
        gilt = analog;
        wert = Anzeige.AAWert;
        eingegeben = Eingabe.AA;
        text = QCoreApplication::translate("AufloesungMelden",
                                           "Auflösung Überschritten !\rNeuer Analog Anf.");
        break;
    case Groesse::AE:
        gilt = analog;
        wert = Anzeige.AEWert;
        eingegeben = Eingabe.AE;
        text = QCoreApplication::translate("AufloesungMelden",
                                           "Auflösung Überschritten !\rNeuer Analog End.:");
        break;
    }
    if (!gilt || wert == eingegeben || !Umrechenbar(g))
        return;
    // The number follows the text directly, without blank or unit.
    Meldung(text + QString::number(wert), 0, 4);
}

// --- function mask ---------------------------------------------------------------------------

namespace {

// What the cycle of families A and N needs on top, in time units, by range: A while
// temperature compensation is off, B while switching points and analogue range are both
// programmable (and compensation off).
struct Taktkorrekturen {
    std::int32_t A = 0;
    std::int32_t B = 0;
};

Taktkorrekturen TaktkorrekturenDesBereichs(const QString& r)
{
    struct Zeile {
        const char* Bereich;
        Taktkorrekturen k;
    };
    static const Zeile tabelle[] = {
        {"400", {0, 2040}}, {"200", {2805, 5100}}, {"120", {10455, 5610}},
        {"80", {12495, 4845}}, {"60", {0, 0}},
    };
    for (const Zeile& z : tabelle)
        if (r == QLatin1String(z.Bereich))
            return z.k;
    return {};
}

// Puts one correction into Taktzeit or takes it out, so that its flag says `enthalten`.
// True when it had to.
bool Korrigieren(std::uint8_t& flag, std::int32_t betrag, bool enthalten)
{
    if ((flag != 0) == enthalten)
        return false;
    // 32-bit arithmetic, wrapping like the cycle-time word it stands for.
    const std::int64_t neu = std::int64_t(Anzeige.Taktzeit) + (enthalten ? betrag : -betrag);
    Anzeige.Taktzeit = static_cast<std::int32_t>(static_cast<std::uint32_t>(neu));
    flag = enthalten ? 1 : 0;
    return true;
}

std::uint16_t Wenn(std::uint8_t flag, std::uint16_t bit)
{
    return flag ? bit : 0;
}

} // namespace

bool T_FunktionsMaskeBilden()
{
    ProtokollZeile(QStringLiteral("kvxProg: >> T_FunktionsMaskeBilden"));
    const Optionsflags& o = Optionen;

    Reg.FM = Wenn(o.FunktionsmaskeBit7, 128) | Wenn(o.Strom4bis20mA, 64)
             | Wenn(o.SchaltfrequenzSchnell, 32) | Wenn(o.KennlinieFallend, 16)
             | Wenn(o.AnalogProgrammierbar, 8) | Wenn(o.AusgangGespeichert, 4)
             | Wenn(o.SchaltpunkteProgrammierbar, 2) | Wenn(o.Schliesser, 1);

    // GA bit 2 is the PWM output on the PWM-capable M18 types, the analogue one elsewhere.
    const bool pwmTyp = PWMCodeSuchen(Reg.SK) != nullptr;
    const std::uint8_t ausgang = pwmTyp ? o.PWMAusgangGewaehlt : o.AnalogAusgangGewaehlt;
    Reg.GA = 128 | ((o.Funktionsmodus & 3) << 3) | Wenn(o.ZweiSchaltausgaenge, 64)
             | Wenn(o.HystereseErweitert, 32) | Wenn(ausgang, 4) | Wenn(o.Spannungsausgang, 2)
             | Wenn(o.Temperaturkompensation, 1);

    // Family N runs its cycle without these corrections.
    if (TypDaten.SensorFamilie == Familie::N)
        return false;

    // The range text without its voltage or current prefix. Family S has no prefix and
    // its texts name no row: its cycle carries no correction.
    const Taktkorrekturen k = TaktkorrekturenDesBereichs(TypDaten.SensorBereich.mid(1));
    const bool ohneKompensation = !o.Temperaturkompensation;
    const bool beideProgrammierbar = o.SchaltpunkteProgrammierbar && o.AnalogProgrammierbar;
    bool korrigiert = Korrigieren(Takt.TaktKorrekturA, k.A, ohneKompensation);
    korrigiert |= Korrigieren(Takt.TaktKorrekturB, k.B, ohneKompensation && beideProgrammierbar);
    return korrigiert;
}

bool FunktionsmaskeMitTaktzeitBilden()
{
    const bool korrigiert = T_FunktionsMaskeBilden();
    if (korrigiert)
        TaktzeitBerechnen();
    return korrigiert;
}

void AusgangsfrequenzUebernehmen()
{
    if (Optionen.AusgangsfrequenzNiedrig)
        Reg.KA |= 1;
    else
        Reg.KA &= 0xFE;
    FrequenzfaktorSetzen();
}

// --- PWM registers -----------------------------------------------------------------------------

namespace {

// One tick of the PWM timer in microseconds.
constexpr Real Tick = 1.25L;

// A count of ticks into its high and low byte. The count is rounded as a whole before it
// is split: a low byte rounded on its own can come out as 256, which the sensor would
// receive as 0. False for a count the two bytes cannot hold.
bool Zerlegen(Real ticks, std::uint16_t& hoch, std::uint16_t& tief)
{
    const std::int64_t n = Round(ticks);
    if (n < 0 || n > 0xFFFF)
        return false;
    hoch = static_cast<std::uint16_t>(n >> 8);
    tief = static_cast<std::uint16_t>(n & 0xFF);
    return true;
}

// The period in microseconds of a frequency in Hz.
Real Periode(std::uint16_t f)
{
    return Store40(1 / Real(f) * 1000000);
}

bool PeriodeBerechnen(std::uint16_t f, PwmRegister& r)
{
    PwmRegister neu = r;
    if (!Zerlegen(Store40((Periode(f) - Tick) / Tick), neu.F1, neu.F2))
        return false;
    // A period that short shows a frequency beyond the display's 16 bits.
    if (PwmFrequenzAusPeriode(Low16(neu.F1 * 256 + neu.F2)) > 0xFFFF)
        return false;
    r = neu;
    return true;
}

// The sensor lengthens the minimum duty by four ticks.
bool MinimumBerechnen(std::uint16_t f, std::uint16_t prozent, PwmRegister& r)
{
    const Real P = Periode(f);
    return Zerlegen(Store40((P * prozent / 100) / Tick - 4), r.OA, r.UK);
}

bool MaximumBerechnen(std::uint16_t f, std::uint16_t prozent, PwmRegister& r)
{
    const Real P = Periode(f);
    return Zerlegen(Store40(((P + 3.75L) - P * prozent / 100) / Tick), r.F3, r.F4);
}

} // namespace

PwmRegister PwmRegisterHolen()
{
    return {Reg.F1, Reg.F2, Reg.OA, Reg.UK, Reg.F3, Reg.F4};
}

bool PwmRegisterBerechnen(PwmGroesse g, std::uint16_t Wert, PwmRegister& r)
{
    PwmRegister neu = PwmRegisterHolen();
    bool gehalten = false;
    switch (g) {
    case PwmGroesse::Frequenz:
        // Without a frequency there is no period to divide.
        gehalten = Wert != 0 && PeriodeBerechnen(Wert, neu)
                   && MinimumBerechnen(Wert, Anzeige.PwmMinProzent, neu)
                   && MaximumBerechnen(Wert, Anzeige.PwmMaxProzent, neu);
        break;
    case PwmGroesse::MinProzent:
        gehalten = Anzeige.PwmFrequenz != 0 && MinimumBerechnen(Anzeige.PwmFrequenz, Wert, neu);
        break;
    case PwmGroesse::MaxProzent:
        gehalten = Anzeige.PwmFrequenz != 0 && MaximumBerechnen(Anzeige.PwmFrequenz, Wert, neu);
        break;
    }
    if (gehalten)
        r = neu;
    return gehalten;
}

void PwmRegisterSetzen(const PwmRegister& r)
{
    Reg.F1 = r.F1;
    Reg.F2 = r.F2;
    Reg.OA = r.OA;
    Reg.UK = r.UK;
    Reg.F3 = r.F3;
    Reg.F4 = r.F4;
    PwmZeitwerteUmrechnen();
}

void kvxProgZuruecksetzen()
{
    Eingabe = EingabeWerte{};
    Grenzen = Eingabegrenzen{};
}

} // namespace kvx
