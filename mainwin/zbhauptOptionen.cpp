// The main form's option controls: the radio groups of the setting pages and the items of
// the option menus, each handing its choice to the option toggles of kvxProg, and the
// PWM menu's return to the switching output. They keep out while a polling tick or a
// transfer runs, and the radio groups while the exit question is open.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

#include "Programmzustand.h"
#include "RadioGroup.h"
#include "Timer.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxProg.h"
#include "kvxwrite.h"

#include <QAction>
#include <QLineEdit>
#include <QPalette>

namespace kvx {

using namespace zbhauptIntern;

namespace {

// A click on a radio group has chosen its item already; a click that may not act puts the
// group back to what the sensor holds.
void Gruppenklick(TKVXFORM& f, platform::RadioGroup* g, Optionsflag Flag, std::uint8_t Ziel0, std::uint8_t Ziel1)
{
    // The group shows the clicked item by now, so a bare return would leave a choice on screen
    // that was not carried out. The test stands before Timer1 is touched, so a blocked click
    // leaves the polling as it was.
    if (Zustand.ProgrammEnde || Beschaeftigt()) {
        f.OptionenAnzeigen();
        return;
    }
    // The polling stops before the option changes, so that no tick falls between the change and
    // the transfer it may start.
    f.Timer1->setEnabled(false);
    // The index is read afresh for both tests, because OptionUmschalten can put the group back.
    // With Ziel0 = 1 and Ziel1 = 0, item 0 asks for 1; if that is refused and the group returns to
    // item 1, the second test asks for 0, the value that holds already. An index of -1 matches
    // neither test and changes nothing.
    if (g->itemIndex() == 0)
        OptionUmschalten(Flag, Ziel0);
    // A refused change has shown the option as it stands again.
    if (g->itemIndex() == 1)
        OptionUmschalten(Flag, Ziel1);
    Timer1Weiter(f);
}

// Ziel is the value the flag shall take, not an item index. Menueklick drops the click if the item
// is checked already or a tick or transfer runs. It calls the lambda before it returns, so
// capturing the parameters by reference holds.
void OptionPunkt(TKVXFORM& f, QAction* Punkt, Optionsflag Flag, std::uint8_t Ziel)
{
    Menueklick(f, Punkt, [&] { OptionUmschalten(Flag, Ziel); });
}

// The same path as OptionPunkt for a setting with four values instead of two: the menu handlers
// below pass 0 to 3.
void ModusPunkt(TKVXFORM& f, QAction* Punkt, std::uint16_t Modus)
{
    Menueklick(f, Punkt, [&] { FunktionsmodusSetzen(Modus); });
}

using O = Optionsflags;

// The registers of 5000 Hz, 5 % and 95 %.
constexpr PwmRegister StandardRegister{0, 159, 0, 4, 0, 11};

// Both callers pause Timer1 first and resume it afterwards; this function does neither itself.
void StandardProgrammieren()
{
    const AnzeigeWerte& a = Anzeige;
    // Only when all three values match is the transfer spared. With 5000, 5 and 90, for example,
    // the whole register set is written again.
    if (a.PwmFrequenz == 5000 && a.PwmMinProzent == 5 && a.PwmMaxProzent == 95)
        return;
    // The registers are set before RegisterSchreiben is called, which gets no values passed and so
    // relies on this order.
    PwmRegisterSetzen(StandardRegister);
    RegisterSchreiben();
}

} // namespace

// --- radio groups --------------------------------------------------------------------------

void TKVXFORM::AusgangGroupClick()
{
    // The two numbers are the flag values for item 0 and item 1. Here they run against the index:
    // item 0 sets Schliesser to 1, item 1 clears it. Swapping them would program the opposite of
    // the item chosen.
    Gruppenklick(*this, AusgangGroup, &O::Schliesser, 1, 0);
}

void TKVXFORM::EinstGroupClick()
{
    // Here the flag value equals the item index. PEinGroup and two pairs of menu items change this
    // same flag, so their values have to agree with these.
    Gruppenklick(*this, EinstGroup, &O::SchaltpunkteProgrammierbar, 0, 1);
}

void TKVXFORM::ZustandGroupClick()
{
    // Runs against the index again: the first item stores the output state with 1, the second ends
    // that with 0.
    Gruppenklick(*this, ZustandGroup, &O::AusgangGespeichert, 1, 0);
}

void TKVXFORM::HYEgroupClick()
{
    Gruppenklick(*this, HYEgroup, &O::HystereseErweitert, 0, 1);
}

void TKVXFORM::TEMPgroupClick()
{
    Gruppenklick(*this, TEMPgroup, &O::Temperaturkompensation, 1, 0);
}

void TKVXFORM::FRQGroupClick()
{
    Gruppenklick(*this, FRQGroup, &O::SchaltfrequenzSchnell, 0, 1);
}

void TKVXFORM::FOutGroupClick()
{
    Gruppenklick(*this, FOutGroup, &O::AusgangsfrequenzNiedrig, 1, 0);
}

void TKVXFORM::KennGroupClick()
{
    // PKennGroup works on the same flag with the same order of values; a change to one belongs in
    // the other too.
    Gruppenklick(*this, KennGroup, &O::KennlinieFallend, 0, 1);
}

void TKVXFORM::AnalogEinGroupClick()
{
    Gruppenklick(*this, AnalogEinGroup, &O::AnalogProgrammierbar, 0, 1);
}

void TKVXFORM::StromGroupClick()
{
    Gruppenklick(*this, StromGroup, &O::Strom4bis20mA, 0, 1);
}

void TKVXFORM::PKennGroupClick()
{
    Gruppenklick(*this, PKennGroup, &O::KennlinieFallend, 0, 1);
}

void TKVXFORM::PEinGroupClick()
{
    // The page changes with the setting (the duty fields go with the potentiometer), so
    // the window is built again when the programming has ended.
    if (!Zustand.ProgrammEnde && !Beschaeftigt())
        Zustand.NachSendenAufbauen = 1;
    // The mark above is set before this call, since the call may start the programming that reads
    // it at its end. Its condition repeats the guard in Gruppenklick, so that a blocked click
    // leaves no rebuild pending for some later transfer.
    Gruppenklick(*this, PEinGroup, &O::SchaltpunkteProgrammierbar, 0, 1);
}

// --- option menus ---------------------------------------------------------------------------

void TKVXFORM::MschliesserClick()
{
    // The value matches the radio group's: 1 here and item 0 of AusgangGroup both ask for the same
    // state.
    OptionPunkt(*this, Mschliesser, &O::Schliesser, 1);
}

void TKVXFORM::moeffnerClick()
{
    OptionPunkt(*this, moeffner, &O::Schliesser, 0);
}

void TKVXFORM::MSpotiClick()
{
    OptionPunkt(*this, MSpoti, &O::SchaltpunkteProgrammierbar, 0);
}

void TKVXFORM::MSprogClick()
{
    OptionPunkt(*this, MSprog, &O::SchaltpunkteProgrammierbar, 1);
}

void TKVXFORM::MlatchedClick()
{
    OptionPunkt(*this, Mlatched, &O::AusgangGespeichert, 1);
}

void TKVXFORM::MnotLatchedClick()
{
    OptionPunkt(*this, MnotLatched, &O::AusgangGespeichert, 0);
}

void TKVXFORM::MHynormalClick()
{
    OptionPunkt(*this, MHynormal, &O::HystereseErweitert, 0);
}

void TKVXFORM::MHyErweitertClick()
{
    OptionPunkt(*this, MHyErweitert, &O::HystereseErweitert, 1);
}

void TKVXFORM::MTempEinClick()
{
    OptionPunkt(*this, MTempEin, &O::Temperaturkompensation, 1);
}

void TKVXFORM::MTempAusClick()
{
    OptionPunkt(*this, MTempAus, &O::Temperaturkompensation, 0);
}

void TKVXFORM::MFrqNormalClick()
{
    OptionPunkt(*this, MFrqNormal, &O::SchaltfrequenzSchnell, 0);
}

void TKVXFORM::MFrqSchnellClick()
{
    OptionPunkt(*this, MFrqSchnell, &O::SchaltfrequenzSchnell, 1);
}

void TKVXFORM::MFoutLangsamClick()
{
    OptionPunkt(*this, MFoutLangsam, &O::AusgangsfrequenzNiedrig, 1);
}

void TKVXFORM::MFoutSchnellClick()
{
    OptionPunkt(*this, MFoutSchnell, &O::AusgangsfrequenzNiedrig, 0);
}

void TKVXFORM::MtxRxClick()
{
    // The mode numbers do not follow the order of the handlers: 1 here, then 3, 0 and 2.
    ModusPunkt(*this, MtxRx, 1);
}

void TKVXFORM::MTxClick()
{
    ModusPunkt(*this, MTx, 3);
}

void TKVXFORM::MRxClick()
{
    ModusPunkt(*this, MRx, 0);
}

void TKVXFORM::MlockedClick()
{
    ModusPunkt(*this, Mlocked, 2);
}

void TKVXFORM::MsteigendClick()
{
    OptionPunkt(*this, Msteigend, &O::KennlinieFallend, 0);
}

void TKVXFORM::MfallendClick()
{
    OptionPunkt(*this, Mfallend, &O::KennlinieFallend, 1);
}

void TKVXFORM::MApotiClick()
{
    OptionPunkt(*this, MApoti, &O::AnalogProgrammierbar, 0);
}

void TKVXFORM::MAprogClick()
{
    OptionPunkt(*this, MAprog, &O::AnalogProgrammierbar, 1);
}

void TKVXFORM::MnullClick()
{
    OptionPunkt(*this, Mnull, &O::Strom4bis20mA, 0);
}

void TKVXFORM::MvierClick()
{
    OptionPunkt(*this, Mvier, &O::Strom4bis20mA, 1);
}

void TKVXFORM::MPsteigendClick()
{
    OptionPunkt(*this, MPsteigend, &O::KennlinieFallend, 0);
}

void TKVXFORM::MPfallendClick()
{
    OptionPunkt(*this, MPfallend, &O::KennlinieFallend, 1);
}

void TKVXFORM::MPpotiClick()
{
    OptionPunkt(*this, MPpoti, &O::SchaltpunkteProgrammierbar, 0);
}

void TKVXFORM::MPprogClick()
{
    OptionPunkt(*this, MPprog, &O::SchaltpunkteProgrammierbar, 1);
}

// The PWM menu's "Schaltausgang" carries no check mark: it is always the change away from
// the PWM output, and the display follows when the transfer has ended.
void TKVXFORM::MPWMAusClick()
{
    // Logged ahead of the busy test, so a click that is then ignored still leaves its line in the
    // log.
    ProtokollZeile(QStringLiteral("kvxhaupt : MPWMAusClick"));
    if (Beschaeftigt())
        return;
    Timer1->setEnabled(false);
    OptionUmschalten(&O::PWMAusgangGewaehlt, 0);
    Timer1Weiter(*this);
}

// --- PWM range ------------------------------------------------------------------------------

void TKVXFORM::pBereichGroupClick()
{
    // Gruppenklick does not fit here, because the range is no option flag but a set of registers;
    // its guard and timer handling are therefore repeated.
    if (Zustand.ProgrammEnde || Beschaeftigt()) {
        OptionenAnzeigen();
        return;
    }
    Timer1->setEnabled(false);
    // Anything but item 0 counts as the user's own range, an index of -1 included.
    const bool standard = pBereichGroup->itemIndex() == 0;
    // The fields are switched for both choices, but only the standard range is programmed at once.
    PWMBereichFelderSetzen(standard);
    if (standard)
        StandardProgrammieren();
    Timer1Weiter(*this);
}

// The menu's way to the standard range, with the same steps as item 0 of pBereichGroup.
void TKVXFORM::MPWMdefaultClick()
{
    if (Zustand.ProgrammEnde || Beschaeftigt()) {
        OptionenAnzeigen();
        return;
    }
    Timer1->setEnabled(false);
    PWMBereichFelderSetzen(true);
    // Set from code: the group's click handler does not run again.
    pBereichGroup->setItemIndex(0);
    // Writes nothing if the displayed values are 5000, 5 and 95 already; then no transfer starts
    // here and Timer1Weiter resumes the polling directly.
    StandardProgrammieren();
    Timer1Weiter(*this);
}

// Does not call StandardProgrammieren, so choosing the user's range programs no standard
// registers, and Timer1 is not paused for it.
void TKVXFORM::MPWMuserClick()
{
    PWMBereichFelderSetzen(false);
    pBereichGroup->setItemIndex(1);
}

// --- connections ------------------------------------------------------------------------------

void TKVXFORM::OptionenVerbinden()
{
    using Gruppe = decltype(TKVXFORM::AusgangGroup) TKVXFORM::*;
    // The groups must be declared with the same type as AusgangGroup, or their member pointers do
    // not fit this table. A new group needs an entry here, otherwise its clicks have no effect.
    const std::pair<Gruppe, void (TKVXFORM::*)()> gruppen[] = {
        {&TKVXFORM::AusgangGroup, &TKVXFORM::AusgangGroupClick},
        {&TKVXFORM::EinstGroup, &TKVXFORM::EinstGroupClick},
        {&TKVXFORM::ZustandGroup, &TKVXFORM::ZustandGroupClick},
        {&TKVXFORM::HYEgroup, &TKVXFORM::HYEgroupClick},
        {&TKVXFORM::TEMPgroup, &TKVXFORM::TEMPgroupClick},
        {&TKVXFORM::FRQGroup, &TKVXFORM::FRQGroupClick},
        {&TKVXFORM::FOutGroup, &TKVXFORM::FOutGroupClick},
        {&TKVXFORM::KennGroup, &TKVXFORM::KennGroupClick},
        {&TKVXFORM::AnalogEinGroup, &TKVXFORM::AnalogEinGroupClick},
        {&TKVXFORM::StromGroup, &TKVXFORM::StromGroupClick},
        {&TKVXFORM::PKennGroup, &TKVXFORM::PKennGroupClick},
        {&TKVXFORM::PEinGroup, &TKVXFORM::PEinGroupClick},
        {&TKVXFORM::pBereichGroup, &TKVXFORM::pBereichGroupClick},
    };
    // The members are read now, so the groups must have been created before this runs. A second
    // run would connect them twice, and one click would then call its handler twice.
    for (const auto& [gruppe, handler] : gruppen)
        connect(static_cast<platform::RadioGroup*>(this->*gruppe), &platform::RadioGroup::clicked, this, handler);

    // Connected after the items' own guard of their check marks, which runs first.
    const std::pair<QAction* TKVXFORM::*, void (TKVXFORM::*)()> punkte[] = {
        {&TKVXFORM::Mschliesser, &TKVXFORM::MschliesserClick},
        {&TKVXFORM::moeffner, &TKVXFORM::moeffnerClick},
        {&TKVXFORM::MSpoti, &TKVXFORM::MSpotiClick},
        {&TKVXFORM::MSprog, &TKVXFORM::MSprogClick},
        {&TKVXFORM::Mlatched, &TKVXFORM::MlatchedClick},
        {&TKVXFORM::MnotLatched, &TKVXFORM::MnotLatchedClick},
        {&TKVXFORM::MHynormal, &TKVXFORM::MHynormalClick},
        {&TKVXFORM::MHyErweitert, &TKVXFORM::MHyErweitertClick},
        {&TKVXFORM::MTempEin, &TKVXFORM::MTempEinClick},
        {&TKVXFORM::MTempAus, &TKVXFORM::MTempAusClick},
        {&TKVXFORM::MFrqNormal, &TKVXFORM::MFrqNormalClick},
        {&TKVXFORM::MFrqSchnell, &TKVXFORM::MFrqSchnellClick},
        {&TKVXFORM::MFoutLangsam, &TKVXFORM::MFoutLangsamClick},
        {&TKVXFORM::MFoutSchnell, &TKVXFORM::MFoutSchnellClick},
        {&TKVXFORM::MtxRx, &TKVXFORM::MtxRxClick},
        {&TKVXFORM::MTx, &TKVXFORM::MTxClick},
        {&TKVXFORM::MRx, &TKVXFORM::MRxClick},
        {&TKVXFORM::Mlocked, &TKVXFORM::MlockedClick},
        {&TKVXFORM::Msteigend, &TKVXFORM::MsteigendClick},
        {&TKVXFORM::Mfallend, &TKVXFORM::MfallendClick},
        {&TKVXFORM::MApoti, &TKVXFORM::MApotiClick},
        {&TKVXFORM::MAprog, &TKVXFORM::MAprogClick},
        {&TKVXFORM::Mnull, &TKVXFORM::MnullClick},
        {&TKVXFORM::Mvier, &TKVXFORM::MvierClick},
        {&TKVXFORM::MPWMAus, &TKVXFORM::MPWMAusClick},
        {&TKVXFORM::MPsteigend, &TKVXFORM::MPsteigendClick},
        {&TKVXFORM::MPfallend, &TKVXFORM::MPfallendClick},
        {&TKVXFORM::MPpoti, &TKVXFORM::MPpotiClick},
        {&TKVXFORM::MPprog, &TKVXFORM::MPprogClick},
        {&TKVXFORM::MPWMdefault, &TKVXFORM::MPWMdefaultClick},
        {&TKVXFORM::MPWMuser, &TKVXFORM::MPWMuserClick},
    };
    // QAction emits triggered when the user activates an item, not on setChecked, so updating the
    // check marks from code starts no command. The signal's checked argument is dropped, as the
    // handlers take none.
    for (const auto& [punkt, handler] : punkte)
        connect(this->*punkt, &QAction::triggered, this, handler);
}

} // namespace kvx
