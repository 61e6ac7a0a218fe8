// What the sensor link needs from the main window, in the link's own words: the events it
// reports (the display must be rebuilt, the level mode and the teach-in the sensor offers,
// the teach release, the switching state, a wait that ended, the connection's status, a
// resynchronisation under way) and
// the requests it makes (the polling on and off and its interval, the send clock of the
// programming sequence, a data-set file to open or to save, the data-set information).
// The main form implements it and chooses how it shows each event; tests replace it by a
// recorder. The link holds no pointer to the main form itself.
#pragma once

#include <QString>

#include <optional>

namespace kvx {

class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;

    // The polling of the distance, which the link stops around its transfers (the main
    // window's Timer1): on and off, and its interval in ms.
    virtual void AbfrageSchalten(bool ein) = 0;
    virtual bool AbfrageEin() const = 0;
    virtual void AbfrageIntervallSetzen(int ms) = 0;
    virtual int AbfrageIntervall() const = 0;

    // The send clock of the programming sequence, one frame per tick: its tick calls
    // RegisterSenden. The link sets its interval and switches it.
    virtual void SendetaktSchalten(bool) {}
    virtual void SendetaktIntervallSetzen(int) {}

    // A wait of the link has ended (the tool bar's notice of the last command goes).
    virtual void WarteBeendet() {}
    // The connection's status line says this text.
    virtual void StatuszeileMelden(const QString&) {}
    // The link resynchronises sensor and interface (on the way back from the PLC bridge).
    virtual void SynchronisierungLaeuft() {}
    // The register image has changed as a whole: the display must be rebuilt.
    virtual void AnzeigeNeuAufbauen() = 0;

    // The teach-in of the connected type (families A and N): whether it is offered at
    // all and with the potentiometer, the texts of its three points and the point the
    // sensor has chosen (none: the teach-in is off).
    enum class TeachPunkt { Anfang, Ende, Poti };
    virtual void TeachInAngeboten(bool) {}
    virtual void TeachPotiAngeboten(bool) {}
    virtual void TeachPunktText(TeachPunkt, const QString&) {}
    virtual void TeachPunktGewaehlt(std::optional<TeachPunkt>) {}

    // The level mode: whether the type offers it, and that it is now on or off (a
    // hysteresis of 0 is the sensor's level software).
    virtual void FuellstandAngeboten(bool) {}
    virtual void FuellstandModusGeaendert(bool) {}

    // The teach release of the level sensors is n (0 Smin, 1 Smax, 2 display).
    virtual void TeachFreigabeGeaendert(int) {}

    // The sensor's switching state as the distance poll read it: locked, switched.
    virtual void SchaltzustandGeaendert(bool, bool) {}

    // A data-set file to open (existing files only) or to save, with a filter in the class
    // library's form ("KELVARO|*.CA4"): the chosen path, or empty when cancelled.
    virtual QString DatensatzZumOeffnenWaehlen(const QString&) { return {}; }
    virtual QString DatensatzZumSpeichernWaehlen(const QString&) { return {}; }
    // The data-set information, to edit or only to show: true when it was closed with OK.
    virtual bool DatensatzInfoBearbeiten(bool) { return false; }
};

// The main window the link talks to; null while none is set (then the calls do nothing).
void HauptfensterSetzen(Hauptfenster* fenster);
Hauptfenster* HauptfensterHolen();

// The link's calls on the main window, each passed on to the one that is set and nothing
// while none is (the link runs without a main window in tests and tools). The polling
// keeps the name of the timer that the link's routines stop and start, Timer1, and the
// send clock that of SendeTimer.
void Timer1Schalten(bool ein);
void Timer1IntervallSetzen(int ms);
void SendeTimerSchalten(bool ein);
void SendeTimerIntervallSetzen(int ms);
void WarteBeendet();
void StatuszeileMelden(const QString& text);
void SynchronisierungLaeuft();
void AnzeigeNeuAufbauen();
void TeachInAngeboten(bool angeboten);
void TeachPotiAngeboten(bool angeboten);
void TeachPunktText(Hauptfenster::TeachPunkt punkt, const QString& text);
void TeachPunktGewaehlt(std::optional<Hauptfenster::TeachPunkt> punkt);
void FuellstandAngeboten(bool angeboten);
void FuellstandModusGeaendert(bool ein);
void TeachFreigabeGeaendert(int nr);
void SchaltzustandGeaendert(bool gesperrt, bool geschaltet);
QString DatensatzZumOeffnenWaehlen(const QString& filter);
QString DatensatzZumSpeichernWaehlen(const QString& filter);
bool DatensatzInfoBearbeiten(bool nurAnzeigen);

} // namespace kvx
