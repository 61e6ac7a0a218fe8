// The parameter unit's setters of the analogue output, the reduced mean-value range of
// the level sensors, the mean value and the receiver damping.
#include "kvxProg.h"
#include "kvxProgIntern.h"

#include "Zbalert.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxwrite.h"
#include "zbhaupt.h"

#include <QCoreApplication>

namespace kvx {

using namespace kvxProgIntern;

namespace {

// One end of the analogue range, with the potentiometer question of the analogue range.
void AnalogpunktEingeben(const Wertdialog& d, std::uint16_t Wert, Groesse g, std::uint16_t& Register,
                         std::uint16_t& Anzeigewert, Anzeigeteil<QLineEdit> TKVXFORM::*Feld)
{
    if (!WertEingeben(d, Wert))
        return;
    const std::uint16_t vorherRegister = Register;
    const std::uint16_t vorherWert = Anzeigewert;
    Anzeigewert = Wert;
    (g == Groesse::AA ? Eingabe.AA : Eingabe.AE) = Wert;
    Umrechnen({g});
    Melden({g});
    if (!PotiFreigabe(false, Optionen.AnalogProgrammierbar, Register, Anzeigewert, vorherRegister, vorherWert, Feld))
        return;
    RegisterSchreiben();
}

} // namespace

void AnalogAnfangEingeben(std::uint16_t Wert)
{
    const Wertebereich b = AnalogAnfangBereich();
    const Wertdialog d =
        Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Anfang Analogwert"), "Analog Anfang", Einheit::Millimeter,
                           b.Min, b.Max, Anzeige.AAWert);
    AnalogpunktEingeben(d, Wert, Groesse::AA, Reg.AA, Anzeige.AAWert, &TKVXFORM::AAedit);
}

void AnalogEndeEingeben(std::uint16_t Wert)
{
    const Wertebereich b = AnalogEndeBereich();
    const Wertdialog d =
        Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Ende Analogwert"), "Analog Ende", Einheit::Millimeter,
                           b.Min, b.Max, Anzeige.AEWert);
    AnalogpunktEingeben(d, Wert, Groesse::AE, Reg.AE, Anzeige.AEWert, &TKVXFORM::AEedit);
}

void BereichReduziertEingeben(std::uint16_t Wert)
{
    const auto [min, max] = BereichReduziertBereich();
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Bereich"), "Bereich reduziert",
                                            Einheit::Millimeter, min, max, Anzeige.AEWert);
    if (!WertEingeben(d, Wert))
        return;
    Anzeige.AEWert = Wert;
    Eingabe.AE = Wert;
    // The level sensors keep this end in AE whether or not they have an analogue output.
    PunktUmrechnen12(Reg.AE, Anzeige.AEWert);
    // Without a detection range the register kept its value: there is no resolution to tell.
    if (Reg.EB != 0 && Anzeige.AEWert != Wert)
        Meldung(QCoreApplication::translate("BereichReduziertEingeben",
                                            "Auflösung Überschritten !\rNeuer Reduz. Bereich:")
                    + QString::number(Anzeige.AEWert),
                0, 4);
    RegisterSchreiben();
}

void MittelwertEingeben(std::uint16_t Wert)
{
    const Wertebereich b = MittelwertBereich();
    Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Mittelwert"), "Mittelwert", Einheit::Anzahl,
                                      b.Min, b.Max, Anzeige.MWWert);
    // RegisterSchreiben switches it off.
    d.Timer1Aus = false;
    if (!WertEingeben(d, Wert))
        return;
    Anzeige.MWWert = Wert;
    Reg.MW = Wert;
    RegisterSchreiben();
}

void DaempfungEingeben(std::uint16_t Wert)
{
    const Wertebereich b = DaempfungBereich(Eingabeart::Dialog);
    Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Dämpfung"), "Dämpfung", Einheit::Anzahl, b.Min,
                                      b.Max, Anzeige.Daempfung);
    // 0 is a level of its own.
    d.Frage = 100;
    // No poll or command may start while the notice below is open.
    d.SperreSetzen = true;
    if (!WertEingeben(d, Wert))
        return;
    Anzeige.Daempfung = Wert;
    Meldung(QCoreApplication::translate("DaempfungEingeben",
                                        "Veränderung der Empfindlichkeit\rGeringere Reichweite möglich."),
            0, 4);
    // One set bit: level n is bit n - 1, level 0 none.
    Reg.VS = Wert == 0 || Wert > 16 ? 0 : static_cast<std::uint16_t>(1u << (Wert - 1));
    RegisterSchreiben();
}

} // namespace kvx
