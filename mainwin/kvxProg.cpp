// The parameter unit: entered values, the millimetre-to-register conversions of the three
// families with their resolution notices, and the cycle-time register.
#include "kvxProg.h"

#include "Hauptfenster.h"
#include "Numeric.h"
#include "Zbalert.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"

#include <QCoreApplication>
#include <QString>

namespace kvx {

EingabeWerte Eingabe;

namespace {

// Millimetres per count of sound travel time.
constexpr Real C = 0.172L;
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
    if (Hauptfenster* h = HauptfensterHolen())
        h->Timer1Schalten(false);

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
    if (!gilt || wert == eingegeben)
        return;
    // The number follows the text directly, without blank or unit.
    Meldung(text + QString::number(wert), 0, 4);
}

void kvxProgZuruecksetzen()
{
    Eingabe = EingabeWerte{};
}

} // namespace kvx
