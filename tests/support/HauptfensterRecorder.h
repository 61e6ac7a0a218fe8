// A stand-in for the main window in tests of the sensor link: it keeps what the link
// reported and asked (the polling Timer1, the send clock, the end of waits, the status
// line, a resynchronisation, rebuilds, the teach-in, level mode, teach release and switching state), answers
// the data-set file choices and the information from a script, and logs every call in
// order. Install it with
// HauptfensterSetzen; the destructor takes it out again.
#pragma once

#include "Hauptfenster.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace kvx::test {

class HauptfensterRecorder : public Hauptfenster {
public:
    explicit HauptfensterRecorder(bool setzen = true)
    {
        if (setzen)
            HauptfensterSetzen(this);
    }
    ~HauptfensterRecorder() override
    {
        if (HauptfensterHolen() == this)
            HauptfensterSetzen(nullptr);
    }

    // The polling, Timer1
    void AbfrageSchalten(bool ein) override
    {
        timer1Ein = ein;
        aufrufe << (ein ? QStringLiteral("Timer1 ein") : QStringLiteral("Timer1 aus"));
    }
    bool AbfrageEin() const override { return timer1Ein; }
    void AbfrageIntervallSetzen(int ms) override
    {
        timer1Intervall = ms;
        aufrufe << QStringLiteral("Timer1 Intervall %1").arg(ms);
    }
    int AbfrageIntervall() const override { return timer1Intervall; }

    // The send clock, SendeTimer
    void SendetaktSchalten(bool ein) override
    {
        sendeTimerEin = ein;
        aufrufe << (ein ? QStringLiteral("SendeTimer ein") : QStringLiteral("SendeTimer aus"));
    }
    void SendetaktIntervallSetzen(int ms) override
    {
        sendeTimerIntervall = ms;
        aufrufe << QStringLiteral("SendeTimer Intervall %1").arg(ms);
    }

    void WarteBeendet() override
    {
        ++warteBeendet;
        aufrufe << QStringLiteral("Warte beendet");
    }
    void StatuszeileMelden(const QString& text) override
    {
        zeile = text;
        aufrufe << QStringLiteral("zeile ") + text;
    }
    void SynchronisierungLaeuft() override { aufrufe << QStringLiteral("Synchronisierung"); }
    void AnzeigeNeuAufbauen() override
    {
        ++formAufbauen;
        aufrufe << QStringLiteral("FormAufbauen");
    }

    void TeachInAngeboten(bool an) override
    {
        teachAngeboten = an;
        aufrufe << QStringLiteral("Teach-in angeboten %1").arg(an);
    }
    void TeachPotiAngeboten(bool an) override
    {
        teachPotiAngeboten = an;
        aufrufe << QStringLiteral("Teach-Poti angeboten %1").arg(an);
    }
    void TeachPunktText(TeachPunkt p, const QString& t) override
    {
        teachText[p] = t;
        aufrufe << QStringLiteral("Teach-Punkt %1 Text ").arg(int(p)) + t;
    }
    void TeachPunktGewaehlt(std::optional<TeachPunkt> p) override
    {
        teachGewaehlt = p;
        aufrufe << QStringLiteral("Teach-Punkt gewaehlt %1").arg(p ? int(*p) : -1);
    }
    void FuellstandAngeboten(bool an) override
    {
        fuellstandAngeboten = an;
        aufrufe << QStringLiteral("Fuellstand angeboten %1").arg(an);
    }
    void FuellstandModusGeaendert(bool ein) override
    {
        fuellstandEin = ein;
        aufrufe << QStringLiteral("Fuellstand %1").arg(ein);
    }
    void TeachFreigabeGeaendert(int nr) override
    {
        teachFreigabe = nr;
        aufrufe << QStringLiteral("Teach-Freigabe %1").arg(nr);
    }
    void SchaltzustandGeaendert(bool gesperrt_, bool geschaltet_) override
    {
        gesperrt = gesperrt_;
        geschaltet = geschaltet_;
        aufrufe << QStringLiteral("Schaltzustand %1 %2").arg(gesperrt_).arg(geschaltet_);
    }

    // The file dialogs answer with the next scripted path (empty: cancelled); the
    // information dialog with the next scripted answer, OK when none is left.
    QString DatensatzZumOeffnenWaehlen(const QString& filter) override
    {
        oeffnenFilter << filter;
        aufrufe << QStringLiteral("OpenDialog1 ") + filter;
        return oeffnenAntworten.isEmpty() ? QString() : oeffnenAntworten.takeFirst();
    }
    QString DatensatzZumSpeichernWaehlen(const QString& filter) override
    {
        speichernFilter << filter;
        aufrufe << QStringLiteral("SaveDialog1 ") + filter;
        return speichernAntworten.isEmpty() ? QString() : speichernAntworten.takeFirst();
    }
    bool DatensatzInfoBearbeiten(bool nurAnzeigen) override
    {
        infoDialoge.push_back(nurAnzeigen);
        aufrufe << (nurAnzeigen ? QStringLiteral("Info anzeigen") : QStringLiteral("Info eingeben"));
        if (infoAntworten.empty())
            return true;
        const bool ok = infoAntworten.front();
        infoAntworten.erase(infoAntworten.begin());
        return ok;
    }

    QStringList oeffnenAntworten;
    QStringList speichernAntworten;
    std::vector<bool> infoAntworten;
    QStringList oeffnenFilter;
    QStringList speichernFilter;
    std::vector<bool> infoDialoge; // each one's read-only flag

    // What the link left behind.
    bool timer1Ein = false;
    int timer1Intervall = 100;
    bool sendeTimerEin = false;
    int sendeTimerIntervall = 10; // the form's design value
    QString zeile;
    int warteBeendet = 0;
    int formAufbauen = 0;
    // Unset until the link reports it.
    std::optional<bool> teachAngeboten;
    std::optional<bool> teachPotiAngeboten;
    std::map<TeachPunkt, QString> teachText;
    std::optional<TeachPunkt> teachGewaehlt;
    std::optional<bool> fuellstandAngeboten;
    std::optional<bool> fuellstandEin;
    int teachFreigabe = -1;
    std::optional<bool> gesperrt;
    std::optional<bool> geschaltet;
    QStringList aufrufe; // every call in order
};

} // namespace kvx::test
