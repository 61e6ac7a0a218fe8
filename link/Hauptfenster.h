// What the sensor link does to the main window goes through this one interface, which the
// main form implements and tests replace by a recorder: Timer1 on and off and its
// interval, the send timer of the programming sequence, the start panel's status line,
// the red label on the tool bar, the teach-in and level-mode menu items, the rebuild of
// the main display, the file dialogs and the data-set information dialog.
// The link holds no pointer to the main form itself.
#pragma once

#include <QString>

namespace kvx {

class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;

    // Timer1, the polling timer.
    virtual void Timer1Schalten(bool ein) = 0;
    virtual bool Timer1Ein() const = 0;
    virtual void Timer1IntervallSetzen(int ms) = 0;
    virtual int Timer1Intervall() const = 0;

    // SendeTimer, which sends the programming sequence one frame per tick: its tick
    // handler calls RegisterSenden. The link sets its interval and switches it.
    virtual void SendeTimerSchalten(bool) {}
    virtual void SendeTimerIntervallSetzen(int) {}

    // The start panel's status line `zeile`.
    virtual void ZeileSetzen(const QString& text) = 0;
    // The red status label `RedAlertFeld` on the tool bar.
    virtual void RedAlertFeldZeigen(const QString& text) = 0;
    virtual void RedAlertFeldVerbergen() = 0;

    // The rebuild of the main display.
    virtual void FormAufbauen() = 0;

    // The teach-in menu `Mteach` with its items, the level-mode item `Mfuell` and the
    // teach release items of the level sensors, which the type identification and the
    // display conversion of family N set.
    enum class Menuepunkt { Mteach, MTeachAnf, MTeachEnd, MTeachPoti, Mfuell, M_Pmax, M_Pmin, M_Pdis };
    virtual void MenuepunktSichtbar(Menuepunkt, bool) {}
    virtual void MenuepunktMarkiert(Menuepunkt, bool) {}
    virtual void MenuepunktText(Menuepunkt, const QString&) {}

    // Controls of the main display that the display conversion and the distance poll
    // set: the hysteresis edit field, its unit and its label, and the two state LEDs.
    enum class Anzeigeelement { HYedit, HYmm, HYlabel, sperr, schalt };
    virtual void AnzeigeelementSichtbar(Anzeigeelement, bool) {}
    virtual void AnzeigeelementText(Anzeigeelement, const QString&) {}

    // The teach release radio group `TeachGroupe` of the level sensors (item 0 to 2).
    virtual void TeachGroupeSetzen(int) {}

    // The main form's open dialog `OpenDialog1` (existing files only) and save dialog
    // `SaveDialog1`, with a filter in the class library's form ("KELVARO|*.CA4"): the
    // chosen path, or empty when cancelled.
    virtual QString OpenDialog1Ausfuehren(const QString&) { return {}; }
    virtual QString SaveDialog1Ausfuehren(const QString&) { return {}; }
    // The data-set information dialog, modal, read-only or editable: true when it closed
    // with OK.
    virtual bool DatensatzInfoDialog(bool) { return false; }
};

// The main window the link talks to; null while none is set (then the calls do nothing).
void HauptfensterSetzen(Hauptfenster* fenster);
Hauptfenster* HauptfensterHolen();

// The link's calls on the main window, each passed on to the one that is set and
// nothing while none is (the link runs without a main window in tests and tools).
void Timer1Schalten(bool ein);
void Timer1IntervallSetzen(int ms);
void SendeTimerSchalten(bool ein);
void SendeTimerIntervallSetzen(int ms);
void FormAufbauen();
void MenuepunktSichtbar(Hauptfenster::Menuepunkt m, bool sichtbar);
void MenuepunktMarkiert(Hauptfenster::Menuepunkt m, bool markiert);
void MenuepunktText(Hauptfenster::Menuepunkt m, const QString& text);
QString OpenDialog1Ausfuehren(const QString& filter);
QString SaveDialog1Ausfuehren(const QString& filter);
bool DatensatzInfoDialog(bool nurAnzeigen);

} // namespace kvx
