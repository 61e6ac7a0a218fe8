// The parameter unit's option toggles: each yes/no option of the setting pages and option
// menus is moved by one row of a table (its question, what goes with it, how it is
// programmed), the function mode, and the programming of a changed option or hysteresis
// mode. Serves the radio groups and menu items of the main form.
#include "kvxProg.h"
#include "kvxProgIntern.h"

#include "Hauptfenster.h"
#include "Programmzustand.h"
#include "RadioGroup.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxwrite.h"
#include "zbhaupt.h"

#include <QCoreApplication>

namespace kvx {

using namespace kvxProgIntern;

namespace {

// The busy notice of a programming, in the words of the programming sequence.
QString WirdProgrammiert()
{
    return QCoreApplication::translate("RegisterSchreiben", "Wert wird programmiert !");
}

QString Text(const char* Quelle)
{
    return QCoreApplication::translate("OptionUmschalten", Quelle);
}

// Back from the PWM output to the switching output: with GA bit 2 clear no analogue output
// is selected either, and the display changes kind, which it can show only once the
// read-back has found the new GA.
void PwmAbwaehlen()
{
    Optionen.AnalogAusgangGewaehlt = 0;
    Zustand.NachSendenAufbauen = 1;
}

// The hysteresis registers count in steps of the factor the mode names.
void HystFaktorFolgen()
{
    TypDaten.HystFaktor = Optionen.HystereseErweitert ? 16 : 3;
}

// KA carries the output frequency; the undo copy is taken before it changes, so that
// "Rückgängig" gives back KA and with it the frequency factor.
void AusgangsfrequenzProgrammieren()
{
    AltwerteSichern();
    AusgangsfrequenzUebernehmen();
    RegisterSchreiben();
}

struct Umschaltung {
    Optionsflag Flag;
    std::uint8_t Ziel;
    // German, in the context "OptionUmschalten"; %1 stands for the caption of FRQGroup.
    const char* Frage;
    // To programmable: a potentiometer setting error is asked about first, always.
    bool PotiPruefen;
    void (*Dazu)(); // what changes with the flag, or null
    void (*Programmieren)();
};

// The questions keep their blanks and line breaks as the users know them, the first
// row's "?" without its blank included.
const Umschaltung Umschaltungen[] = {
    {&Optionsflags::Schliesser, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Schließer\rÄndern in: Öffner?"), false, nullptr, SetPriv},
    {&Optionsflags::Schliesser, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Öffner\rÄndern in: Schließer ?"), false, nullptr, SetPriv},
    {&Optionsflags::SchaltpunkteProgrammierbar, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Programmierbar\rÄndern in:  Potentiometer ?"), false,
     nullptr, SetPriv},
    {&Optionsflags::SchaltpunkteProgrammierbar, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Potentiometer\rÄndern in:  Programmierbar ?"), true,
     nullptr, SetPriv},
    {&Optionsflags::AusgangGespeichert, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: nicht gespeichert\rÄndern in:  gespeichert ?"), false,
     nullptr, SetPriv},
    {&Optionsflags::AusgangGespeichert, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: gespeichert\rÄndern in:  nicht gespeichert ?"), false,
     nullptr, SetPriv},
    {&Optionsflags::SchaltfrequenzSchnell, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: %1 schnell\rÄndern in:  %1 normal ?"), false, nullptr,
     SetPriv},
    {&Optionsflags::SchaltfrequenzSchnell, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: %1 normal\rÄndern in:  %1 schnell ?"), false, nullptr,
     SetPriv},
    {&Optionsflags::KennlinieFallend, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Kennlinie fallend\rÄndern in: Kennlinie steigend ?"), false,
     nullptr, SetPriv},
    {&Optionsflags::KennlinieFallend, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Kennlinie steigend\rÄndern in: Kennlinie fallend ?"), false,
     nullptr, SetPriv},
    {&Optionsflags::AnalogProgrammierbar, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: programmierbar\rÄndern in: Potentiometer ?"), false,
     nullptr, SetPriv},
    {&Optionsflags::AnalogProgrammierbar, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Potentiometer\rÄndern in: programmierbar ?"), true,
     nullptr, SetPriv},
    {&Optionsflags::Strom4bis20mA, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: 4..20mA\rÄndern in: 0..20mA ?"), false, nullptr, SetPriv},
    {&Optionsflags::Strom4bis20mA, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: 0..20mA\rÄndern in: 4..20mA ?"), false, nullptr, SetPriv},
    {&Optionsflags::Temperaturkompensation, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten",
                       "Eingestellt: Temperaturkompensation Aus\rÄndern in:  Temperaturkompensation Ein ?"),
     false, nullptr, SetPriv},
    {&Optionsflags::Temperaturkompensation, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten",
                       "Eingestellt: Temperaturkompensation Ein\rÄndern in:  Temperaturkompensation Aus ?"),
     false, nullptr, SetPriv},
    {&Optionsflags::PWMAusgangGewaehlt, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: PWM-Ausgang\rÄndern in:  Schaltausgang ?"), false,
     PwmAbwaehlen, SetPriv},
    {&Optionsflags::HystereseErweitert, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Hysterese normal\rÄndern in: Hysterese erweitert ?"), false,
     HystFaktorFolgen, HystereseErweiternProgrammieren},
    {&Optionsflags::HystereseErweitert, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten", "Eingestellt: Hysterese erweitert\rÄndern in: Hysterese normal ?"), false,
     HystFaktorFolgen, HystereseErweiternProgrammieren},
    {&Optionsflags::AusgangsfrequenzNiedrig, 1,
     QT_TRANSLATE_NOOP("OptionUmschalten",
                       "Eingestellt: Ausgangsfrequenz hoch\rÄndern in: Ausgangsfrequenz niedrig ?"),
     false, nullptr, AusgangsfrequenzProgrammieren},
    {&Optionsflags::AusgangsfrequenzNiedrig, 0,
     QT_TRANSLATE_NOOP("OptionUmschalten",
                       "Eingestellt: Ausgangsfrequenz niedrig\rÄndern in: Ausgangsfrequenz hoch ?"),
     false, nullptr, AusgangsfrequenzProgrammieren},
};

const Umschaltung* UmschaltungSuchen(Optionsflag Flag, std::uint8_t Ziel)
{
    for (const Umschaltung& u : Umschaltungen)
        if (u.Flag == Flag && u.Ziel == Ziel)
            return &u;
    return nullptr;
}

QString FrageText(const Umschaltung& u)
{
    const QString frage = Text(u.Frage);
    if (u.Flag != &Optionsflags::SchaltfrequenzSchnell)
        return frage;
    // The group's caption names what the option is for this kind of sensor: switching
    // frequency or reaction speed.
    const QString titel = KVXFORM ? KVXFORM->FRQGroup->title() : QString();
    return frage.arg(titel);
}

bool Gefragt(const QString& Frage)
{
    return Meldung(Frage, 0, 3) == 6;
}

} // namespace

void SetPriv()
{
    Timer1Aus();
    AltwerteSichern();
    DebugMarkeSetzen("Funktionsmaske");
    ProtokollZeile(QStringLiteral("kvxProg: >> SetPriv"));
    RedAlertAn(WirdProgrammiert());
    FunktionsmaskeMitTaktzeitBilden();
    RegisterSchreiben();
}

void OptionUmschalten(Optionsflag Flag, std::uint8_t Ziel)
{
    const Umschaltung* u = UmschaltungSuchen(Flag, Ziel);
    if (!u)
        return;
    std::uint8_t& f = Optionen.*Flag;
    if (f == Ziel)
        return;
    // Quiet mode or not: a setting error of the potentiometers is the user's to judge.
    const char* potiFrage = QT_TRANSLATE_NOOP("OptionUmschalten", "Potentiometer Einstellfehler\rSensor programmieren ?");
    if (u->PotiPruefen && Optionen.PotiEinstellfehler && !Gefragt(Text(potiFrage))) {
        AnzeigeNeuAufbauen();
        return;
    }
    if (!Zustand.StillModus && !Gefragt(FrageText(*u))) {
        // The controls show the option as it stands.
        AnzeigeNeuAufbauen();
        return;
    }
    f = Ziel;
    if (u->Dazu)
        u->Dazu();
    u->Programmieren();
}

void HystereseErweiternProgrammieren()
{
    Timer1Aus();
    AltwerteSichern();
    DebugMarkeSetzen("Hyst.erweitern");
    // A correction the mask makes must reach the cycle-time register as well.
    FunktionsmaskeMitTaktzeitBilden();
    RegisterSchreiben();
}

void FunktionsmodusSetzen(std::uint16_t Modus)
{
    Timer1Aus();
    // Nothing to change keeps the undo copy of the last change.
    if (Optionen.Funktionsmodus == Modus)
        return;
    AltwerteSichern();
    Optionen.Funktionsmodus = Modus;
    FunktionsmaskeMitTaktzeitBilden();
    RegisterSchreiben();
}

} // namespace kvx
