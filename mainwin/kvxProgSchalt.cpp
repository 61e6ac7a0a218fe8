// The parameter unit's setters of the switching window and the measuring range: start
// and end of the switching range, the two hysteresis values, the blind zone, the end of
// the detection range, and the level software mode of the level sensors. A level sensor
// uses the registers of a switching sensor under other titles.
#include "kvxProg.h"
#include "kvxProgIntern.h"

#include "Hauptfenster.h"
#include "Programmzustand.h"
#include "Zbalert.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxwrite.h"
#include "zbhaupt.h"

#include <QCoreApplication>

#include <algorithm>

namespace kvx {

using namespace kvxProgIntern;

namespace {

bool Fuellstand()
{
    return TypDaten.TypMerker.FuellstandSensor != 0;
}

// A new switching point, converted whether or not the type has a switching output, moved
// into the setter's own bounds, reported, and asked for when the points are set by
// potentiometer. False when that question was refused: the point is the old one again.
bool SchaltpunktSetzen(std::uint16_t Wert, Groesse g, std::int32_t Min, std::int32_t Max,
                       Anzeigeteil<QLineEdit> TKVXFORM::*Feld)
{
    const bool anfang = g == Groesse::SA;
    std::uint16_t& reg = anfang ? Reg.SA : Reg.SE;
    std::uint16_t& punkt = anfang ? Anzeige.SAWert : Anzeige.SEWert;
    const std::uint16_t vorherRegister = reg;
    const std::uint16_t vorherWert = punkt;

    punkt = Wert;
    (anfang ? Eingabe.SA : Eingabe.SE) = Wert;
    if (Familie8())
        PunktUmrechnen8(reg, punkt);
    else
        PunktUmrechnen12(reg, punkt);
    InGrenzenSchieben(reg, punkt, Min, Max);
    AufloesungMelden(g);
    return PotiFreigabe(TypDaten.SchaltpunkteOhnePoti, Optionen.SchaltpunkteProgrammierbar, reg, punkt,
                        vorherRegister, vorherWert, Feld);
}

} // namespace

void SchaltAnfangEingeben(std::uint16_t Wert)
{
    // The bounds hold for the nudge as well, whoever supplied the value.
    const auto [min, max] = SchaltAnfangBereich();
    const char* titel = Fuellstand() ? QT_TRANSLATE_NOOP("Wertdialog", "Vollmeldung Smax")
                                     : QT_TRANSLATE_NOOP("Wertdialog", "Anfang Schaltbereich");
    const Wertdialog d = Dialogbeschreibung(titel, "Anfang Schalt", Einheit::Millimeter, min, max, Anzeige.SAWert);
    if (!WertEingeben(d, Wert))
        return;
    // A level sensor's reduced mean-value range keeps its distance to Smax.
    const std::int32_t abstand = I(Anzeige.AEWert) - Anzeige.SAWert;
    if (!SchaltpunktSetzen(Wert, Groesse::SA, min, max, &TKVXFORM::SAedit))
        return;

    if (Fuellstand()) {
        // Within the detection range, and never before Smax itself.
        const std::int32_t ende = std::max(std::min(I(Anzeige.SAWert) + abstand, I(Anzeige.BereichEndeMM) - 1),
                                           I(Anzeige.SAWert));
        Anzeige.AEWert = static_cast<std::uint16_t>(ende);
        PunktUmrechnen12(Reg.AE, Anzeige.AEWert);
    }
    RegisterSchreiben();
}

void SchaltEndeEingeben(std::uint16_t Wert)
{
    const auto [min, max] = SchaltEndeBereich();
    const char* titel = Fuellstand() ? QT_TRANSLATE_NOOP("Wertdialog", "Leermeldung Smin")
                                     : QT_TRANSLATE_NOOP("Wertdialog", "Ende Schaltbereich");
    const Wertdialog d = Dialogbeschreibung(titel, "Ende Schalt", Einheit::Millimeter, min, max, Anzeige.SEWert);
    if (!WertEingeben(d, Wert))
        return;
    if (!SchaltpunktSetzen(Wert, Groesse::SE, min, max, &TKVXFORM::SEedit))
        return;
    RegisterSchreiben();
}

namespace {

// The values before a change that converts them again, for the notices.
void EingabeMerken()
{
    Eingabe.EB = Anzeige.BereichEndeMM;
    Eingabe.SA = Anzeige.SAWert;
    Eingabe.SE = Anzeige.SEWert;
    Eingabe.HY = Anzeige.HYWert;
    Eingabe.AA = Anzeige.AAWert;
    Eingabe.AE = Anzeige.AEWert;
}

// A new hysteresis and what depends on it: in family S the detection range scales with
// the hysteresis steps, so EB follows SH before the points.
void HystereseUmrechnen(std::uint16_t HY)
{
    EingabeMerken();
    Anzeige.HYWert = HY;
    Eingabe.HY = HY;
    Umrechnen({Groesse::HY, Groesse::EB, Groesse::SA, Groesse::SE});
    Melden({Groesse::HY, Groesse::EB, Groesse::SA, Groesse::SE});
}

} // namespace

void HystereseEingeben(std::uint16_t Wert)
{
    const char* titel = Fuellstand() ? QT_TRANSLATE_NOOP("Wertdialog", "Hysterese für Smax")
                                     : QT_TRANSLATE_NOOP("Wertdialog", "Hysterese");
    const Wertdialog d = Dialogbeschreibung(titel, "Hysterese", Einheit::Millimeter, 1,
                                            HystereseBereich(Eingabeart::Dialog).Max, Anzeige.HYWert);
    if (!WertEingeben(d, Wert))
        return;
    HystereseUmrechnen(Wert);
    RegisterSchreiben();
}

void HystereseSminEingeben(std::uint16_t Wert)
{
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Hysterese für Smin"), "Hysterese für Smin",
                                            Einheit::Millimeter, 1, HystereseSminBereich(Eingabeart::Dialog).Max,
                                            Anzeige.HYSminWert);
    if (!WertEingeben(d, Wert))
        return;
    // Without a detection range there is nothing to divide by: F2 and TE stay.
    if (Reg.EB != 0) {
        Anzeige.HYSminWert = Wert;
        // Steps of 1/4096 of the detection range, without time or hysteresis factor. The
        // count is rounded as a whole before it is split, so a rounding carry goes into F2
        // and TE never becomes 256.
        const std::int64_t n = Round(Real(Wert) * 4096 / 172 * 1000 / Reg.EB);
        Reg.F2 = Low16(n / 256);
        Reg.TE = Low16(n % 256);
    }
    RegisterSchreiben();
}

void BlindzoneEingeben(std::uint16_t Wert)
{
    const bool zwoelf = !Familie8();
    const auto [min, max] = BlindzoneBereich();
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Blindzone"), "Blindzone",
                                            Einheit::Millimeter, min, max, Anzeige.BereichAnfangMM);
    if (!WertEingeben(d, Wert))
        return;
    EingabeMerken();
    Anzeige.BereichAnfangMM = Wert;
    Eingabe.BZ = Wert;

    if (!zwoelf) {
        Umrechnen({Groesse::BZ, Groesse::EB, Groesse::SA, Groesse::SE, Groesse::HY});
    } else {
        // Every 12-bit point counts from the blind zone: a start before it moves behind it.
        if (TypDaten.HatAnalogausgang) {
            if (Anzeige.AAWert < Anzeige.BereichAnfangMM)
                Anzeige.AAWert = Low16(Anzeige.BereichAnfangMM + 1);
            if (Anzeige.SAWert < Anzeige.BereichAnfangMM)
                Anzeige.SAWert = Low16(Anzeige.BereichAnfangMM + 1);
        }
        Umrechnen({Groesse::BZ, Groesse::EB, Groesse::SA, Groesse::SE, Groesse::HY, Groesse::AA, Groesse::AE});
    }
    Melden({Groesse::BZ, Groesse::EB, Groesse::SA, Groesse::SE, Groesse::HY, Groesse::AA, Groesse::AE});
    RegisterSchreiben();
}

void ErfassungsbereichEingeben(std::uint16_t Wert)
{
    const bool zwoelf = !Familie8();
    const auto [min, max] = ErfassungsbereichBereich();
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Erfassungsbereich"), "Erfass.Bereich",
                                            Einheit::Millimeter, min, max,
                                            Anzeige.BereichEndeMM);
    if (!WertEingeben(d, Wert))
        return;
    EingabeMerken();
    Anzeige.BereichEndeMM = Wert;
    Eingabe.EB = Wert;

    // A shorter range pulls the ends inside it.
    if (Anzeige.AEWert > Anzeige.BereichEndeMM)
        Anzeige.AEWert = Anzeige.BereichEndeMM;
    if (I(Anzeige.SEWert) + Anzeige.HYWert > Anzeige.BereichEndeMM)
        Anzeige.SEWert = static_cast<std::uint16_t>(std::max(0, I(Anzeige.BereichEndeMM) - Anzeige.HYWert - 1));

    if (!zwoelf)
        Umrechnen({Groesse::EB, Groesse::SA, Groesse::SE, Groesse::HY});
    else
        Umrechnen({Groesse::EB, Groesse::SA, Groesse::SE, Groesse::HY, Groesse::AA, Groesse::AE});
    Melden({Groesse::EB, Groesse::SA, Groesse::SE, Groesse::HY, Groesse::AA, Groesse::AE});
    RegisterSchreiben();
}

void FuellstandUmschalten()
{
    if (Familie8())
        return;
    Timer1Aus();
    AltwerteSichern();

    const bool ein = !Zustand.FuellstandModus;
    const QString frage =
        ein ? QCoreApplication::translate("FuellstandUmschalten", "Wollen Sie den Füllstandsmodus\reinschalten ?")
            : QCoreApplication::translate("FuellstandUmschalten", "Wollen Sie den Füllstandsmodus\rausschalten ?");
    if (Meldung(frage, 0, 3) == 6) {
        DebugMarkeSetzen(ein ? "Füllstand ein" : "Füllstand aus");
        // Hysteresis 0 is the sensor's level software; the register keeps one step of it.
        HystereseUmrechnen(ein ? 0 : 10);
        RegisterSchreiben();
        Zustand.FuellstandModus = ein ? 1 : 0;
        if (KVXFORM)
            KVXFORM->HysteresefeldZeigen(
                ein, ein ? QCoreApplication::translate("FuellstandUmschalten", "Füllstands Software", "HYlabel")
                         : QCoreApplication::translate("FuellstandUmschalten", "Hysterese", "HYlabel"));
    }
    // The menu item's check mark shows the mode, switched or not.
    if (KVXFORM)
        KVXFORM->Mfuell->setChecked(Zustand.FuellstandModus != 0);
}

} // namespace kvx
