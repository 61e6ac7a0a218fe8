// The parameter unit's value dialogs: the input dialog wrapper, the common start of every
// value setter (bounds, prompt, checks, Timer1, undo copy, debug tag), the helpers the
// setters share, the reduced mean-value count and the seven setters of the PWM output.
#include "kvxProg.h"
#include "kvxProgIntern.h"

#include "Hauptfenster.h"
#include "Programmzustand.h"
#include "TypedNumber.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "ZbdebugFenster.h"
#include "Zbinput.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxwrite.h"
#include "zbhaupt.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <limits>

namespace kvx {

Eingabegrenzen Grenzen;

namespace {

QString Text(const char* Quelle)
{
    return QCoreApplication::translate("Wertdialog", Quelle);
}

void Bereichsueberschreitung()
{
    Meldung(Text(QT_TRANSLATE_NOOP("Wertdialog", "Bereichsüberschreitung !")), 2, 4);
}

} // namespace

// --- the dialog and the common start ------------------------------------------------------

bool EingabeDialog(const QString& Titel, const QString& Prompt, QString& Wert)
{
    Dialog.DialogTitel = Titel;
    Dialog.DialogText = Prompt;
    Dialog.DialogWert = Wert;
    if (InputDialogZeigen() != ModalOK)
        return false;
    Wert = Dialog.DialogWert.left(DialogTextLaenge);
    return true;
}

bool EingabeZahlLesen(const QString& Text, std::int64_t& Zahl)
{
    return platform::readTypedNumber(Text, Zahl);
}

QString EingabePrompt(Einheit Art, std::int64_t Aktuell, std::int64_t Min, std::int64_t Max)
{
    // The units stand the same in every edition; the blanks around them differ by unit.
    QString wertEinheit, grenzEinheit;
    switch (Art) {
    case Einheit::Anzahl:
        break;
    case Einheit::Prozent:
        wertEinheit = QStringLiteral(" ");
        break;
    case Einheit::Millimeter:
        wertEinheit = QStringLiteral(" mm");
        grenzEinheit = QStringLiteral("mm");
        break;
    case Einheit::Hertz:
        wertEinheit = QStringLiteral(" Hz");
        grenzEinheit = QStringLiteral(" Hz ");
        break;
    }
    const QChar r = QLatin1Char('\r');
    return Text(QT_TRANSLATE_NOOP("Wertdialog", "Eingestellt ist : ")) + QString::number(Aktuell)
           + wertEinheit + r + Text(QT_TRANSLATE_NOOP("Wertdialog", "Geben Sie einen Wert ")) + r
           + Text(QT_TRANSLATE_NOOP("Wertdialog", "zwischen ")) + QString::number(Min) + grenzEinheit
           + Text(QT_TRANSLATE_NOOP("Wertdialog", " und ")) + QString::number(Max) + grenzEinheit
           + Text(QT_TRANSLATE_NOOP("Wertdialog", " ein."));
}

bool WertEingeben(const Wertdialog& d, std::uint16_t& Wert)
{
    if (Wert == d.Frage) {
        Grenzen.EingabeMin = d.Min;
        Grenzen.EingabeMax = d.Max;
        QString eingabe = QString::number(d.Min);
        if (!EingabeDialog(Text(d.Titel), EingabePrompt(d.Art, d.Aktuell, d.Min, d.Max), eingabe))
            return false;
        std::int64_t zahl = 0;
        if (!EingabeZahlLesen(eingabe, zahl)) {
            Meldung(Text(QT_TRANSLATE_NOOP("Wertdialog", "Falsche Eingabe! Nur Zahlen sind erlaubt !")),
                    2, 4);
            return false;
        }
        // An empty range (Min above Max) refuses every number here.
        if (zahl < 0 || zahl > 0xFFFF || zahl < d.Min || zahl > d.Max
            || (d.Haltbar && !d.Haltbar(static_cast<std::uint16_t>(zahl)))) {
            Bereichsueberschreitung();
            return false;
        }
        Wert = static_cast<std::uint16_t>(zahl);
    } else if (d.Haltbar && !d.Haltbar(Wert)) {
        // Whatever bounds the caller checked, registers that cannot hold the value would
        // receive only its low bits.
        Bereichsueberschreitung();
        return false;
    }

    if (d.Timer1Aus)
        kvxProgIntern::Timer1Aus();
    if (d.SperreSetzen) {
        // The setter's programming takes the transfer over.
        Transfersperre sperre;
        sperre.Weitergeben();
    }
    AltwerteSichern();
    kvxProgIntern::DebugMarkeSetzen(d.DebugMarke);
    return true;
}

std::int32_t HystereseMaxMM(bool Smin)
{
    const Real EB = Reg.EB;
    if (kvxProgIntern::Familie8() && !Smin)
        return static_cast<std::int32_t>(Round(EB / 255 * 250 * MmProSchritt));
    const Real K = TypDaten.Zeitfaktor;
    return static_cast<std::int32_t>(Round(K * (EB * TypDaten.HystFaktor / 4095 * 250 * MmProSchritt)));
}

// --- helpers of the setters ---------------------------------------------------------------

namespace kvxProgIntern {

bool Familie8()
{
    return TypDaten.SensorFamilie == Familie::S;
}

Wertdialog Dialogbeschreibung(const char* Titel, const char* Marke, Einheit Art, std::int32_t Min,
                              std::int32_t Max, std::uint16_t Aktuell)
{
    Wertdialog d;
    d.Titel = Titel;
    d.DebugMarke = Marke;
    d.Art = Art;
    d.Min = Min;
    d.Max = Max;
    d.Aktuell = Aktuell;
    return d;
}

void Timer1Aus()
{
    Timer1Schalten(false);
}

void DebugMarkeSetzen(const char* Marke)
{
    if (!Zustand.DebugModus || !Marke)
        return;
    if (TDebug* d = Debug())
        d->DebugTxt->clear();
    DebugMemoZeile(QString::fromUtf8(Marke));
}

bool PotiFrageBejaht(std::uint8_t& Flag)
{
    const QString frage = Text(QT_TRANSLATE_NOOP(
        "Wertdialog", "Einstellung nur über Poti möglich.\rFunktionsmaske automatisch ändern ?"));
    if (Meldung(frage, 0, 3) != 6)
        return false;
    Flag = 1;
    FunktionsmaskeMitTaktzeitBilden();
    return true;
}

bool PotiFreigabe(bool Frei, std::uint8_t& Flag, std::uint16_t& Register, std::uint16_t& Wert,
                  std::uint16_t VorherRegister, std::uint16_t VorherWert, Anzeigeteil<QLineEdit> TKVXFORM::*Feld)
{
    if (Frei || Flag || PotiFrageBejaht(Flag))
        return true;
    Register = VorherRegister;
    Wert = VorherWert;
    // The fields hold their value with one leading blank.
    if (KVXFORM)
        (KVXFORM->*Feld)->setText(QStringLiteral(" ") + QString::number(VorherWert));
    return false;
}

void InGrenzenSchieben(std::uint16_t& Register, std::uint16_t& Wert, std::int32_t Min,
                       std::int32_t Max)
{
    const bool acht = Familie8();
    auto schritt = [&](int richtung) {
        const std::uint16_t neu =
            acht ? DistanzAusRegister8(Low16(Register + richtung)) : DistanzAusRegister(Low16(Register + richtung));
        if (neu == Wert)
            return;
        Register = Low16(Register + richtung);
        Wert = neu;
    };
    if (Wert < Min && Register < 0xFFFF)
        schritt(+1);
    if (Wert > Max && Register > 0)
        schritt(-1);
}

void Umrechnen(std::initializer_list<Groesse> Folge)
{
    const bool acht = Familie8();
    for (Groesse g : Folge) {
        switch (g) {
        case Groesse::SA: acht ? SAUmrechnen8() : SAUmrechnen12(); break;
        case Groesse::SE: acht ? SEUmrechnen8() : SEUmrechnen12(); break;
        case Groesse::HY: acht ? HYUmrechnen8() : HYUmrechnen12(); break;
        case Groesse::EB: acht ? EBUmrechnen8() : EBUmrechnen12(); break;
        case Groesse::BZ: acht ? BZUmrechnen8() : BZUmrechnen12(); break;
        // Family S has no analogue output.
        case Groesse::AA:
            if (!acht)
                AAUmrechnen12();
            break;
        case Groesse::AE:
            if (!acht)
                AEUmrechnen12();
            break;
        }
    }
}

void Melden(std::initializer_list<Groesse> Folge)
{
    for (Groesse g : Folge)
        AufloesungMelden(g);
}

} // namespace kvxProgIntern

using namespace kvxProgIntern;

// --- counts ----------------------------------------------------------------------------------

void MittelwertRedEingeben(std::uint16_t Wert)
{
    Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Mittelwert Reduziert"), "Mittelwert Red.",
                                      Einheit::Anzahl, 1, 255, Anzeige.MWRedWert);
    d.Timer1Aus = false;
    if (!WertEingeben(d, Wert))
        return;
    // The whole count; the display reads the same register as multiplex address and count.
    Anzeige.MWRedWert = Wert;
    Reg.PR = Wert;
    RegisterSchreiben();
}

// --- PWM times ---------------------------------------------------------------------------------

namespace {

// The highest frequency whose period and duty limits the registers hold with the duty
// limits set now; below the lower bound when none does.
std::int32_t PwmFrequenzHoechste(std::int32_t Min)
{
    PwmRegister r;
    std::int32_t f = 0xFFFF;
    while (f >= Min && !PwmRegisterBerechnen(PwmGroesse::Frequenz, static_cast<std::uint16_t>(f), r))
        --f;
    return f;
}

// A setter of one PWM time: the registers are computed while the value is checked, so
// that a value they cannot hold is refused before anything changes.
void PwmZeitEingeben(Wertdialog& d, PwmGroesse g, std::uint16_t Wert, std::uint16_t AnzeigeWerte::*Ziel)
{
    PwmRegister r;
    d.Haltbar = [g, &r](std::uint16_t v) { return PwmRegisterBerechnen(g, v, r); };
    if (!WertEingeben(d, Wert))
        return;
    Anzeige.*Ziel = Wert;
    PwmRegisterSetzen(r);
    RegisterSchreiben();
}

} // namespace

void PWMFrequenzEingeben(std::uint16_t Wert)
{
    constexpr std::int32_t min = 9;
    // The frequency is a 16-bit word, and the period's two bytes and the duty limits hold
    // less than that: the prompt names what can be had.
    const std::int32_t max = Wert == 0 ? PwmFrequenzHoechste(min) : 0xFFFF;
    Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "PWM-Frequenz"), "PWM-Frequenz", Einheit::Hertz,
                                      min, max, Anzeige.PwmFrequenz);
    PwmZeitEingeben(d, PwmGroesse::Frequenz, Wert, &AnzeigeWerte::PwmFrequenz);
}

void MinProzentEingeben(std::uint16_t Wert)
{
    Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "min%"), "min%", Einheit::Prozent, 1,
                                      I(Anzeige.PwmMaxProzent) - 10, Anzeige.PwmMinProzent);
    PwmZeitEingeben(d, PwmGroesse::MinProzent, Wert, &AnzeigeWerte::PwmMinProzent);
}

void MaxProzentEingeben(std::uint16_t Wert)
{
    Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "max%"), "max%", Einheit::Prozent,
                                      I(Anzeige.PwmMinProzent) + 10, 100, Anzeige.PwmMaxProzent);
    PwmZeitEingeben(d, PwmGroesse::MaxProzent, Wert, &AnzeigeWerte::PwmMaxProzent);
}

// --- PWM points ----------------------------------------------------------------------------------
// A sensor with PWM output is of family N: 12-bit positions, without gate and without
// notice; the display value becomes the representable one.

namespace {

void PwmPunktEingeben(const Wertdialog& d, std::uint16_t Wert, std::uint16_t& Register, std::uint16_t& Punkt,
                      void (*Umrechnen)(std::uint16_t&, std::uint16_t&), bool PotiFragen = false)
{
    if (!WertEingeben(d, Wert))
        return;
    Punkt = Wert;
    Umrechnen(Register, Punkt);
    // The point goes to the sensor either way; only the function mask waits for a Yes.
    if (PotiFragen && !Optionen.SchaltpunkteProgrammierbar)
        PotiFrageBejaht(Optionen.SchaltpunkteProgrammierbar);
    RegisterSchreiben();
}

} // namespace

void MinPWMEingeben(std::uint16_t Wert)
{
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "minPWM"), "MinPWMEin", Einheit::Millimeter,
                                            I(Anzeige.BereichAnfangMM) + 1, I(Anzeige.PwmSEWert) - 10,
                                            Anzeige.PwmSAWert);
    PwmPunktEingeben(d, Wert, Reg.SA, Anzeige.PwmSAWert, PunktUmrechnen12, true);
}

void MaxPWMEingeben(std::uint16_t Wert)
{
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "maxPWM"), "maxPWM", Einheit::Millimeter,
                                            I(Anzeige.PwmSAWert) + 10, Anzeige.BereichEndeMM, Anzeige.PwmSEWert);
    PwmPunktEingeben(d, Wert, Reg.SE, Anzeige.PwmSEWert, PunktUmrechnen12);
}

void PWMAnfangEingeben(std::uint16_t Wert)
{
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Anfang PWM Wert"), "Anfang PWM Wert",
                                            Einheit::Millimeter, I(Anzeige.BereichAnfangMM) + 1,
                                            I(Anzeige.PwmEndeWert) - 10, Anzeige.PwmAnfangWert);
    PwmPunktEingeben(d, Wert, Reg.AA, Anzeige.PwmAnfangWert, PunktUmrechnen12Analog);
}

void PWMEndeEingeben(std::uint16_t Wert)
{
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Ende PWM Wert"), "Ende PWM Wert",
                                            Einheit::Millimeter, I(Anzeige.PwmAnfangWert) + 10,
                                            I(Anzeige.BereichEndeMM) - 1, Anzeige.PwmEndeWert);
    PwmPunktEingeben(d, Wert, Reg.AE, Anzeige.PwmEndeWert, PunktUmrechnen12Analog);
}

} // namespace kvx
