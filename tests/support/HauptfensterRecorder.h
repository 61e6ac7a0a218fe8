// A stand-in for the main window in tests of the sensor link: it keeps what the link did
// to the main window (Timer1, the send timer, the status line, the red label, rebuilds,
// menu items and display elements), answers the file and information dialogs from a
// script, and logs every call in order. Install it with
// HauptfensterSetzen; the destructor takes it out again.
#pragma once

#include "Hauptfenster.h"

#include <QString>
#include <QStringList>

#include <map>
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

    // Timer1
    void Timer1Schalten(bool ein) override
    {
        timer1Ein = ein;
        aufrufe << (ein ? QStringLiteral("Timer1 ein") : QStringLiteral("Timer1 aus"));
    }
    bool Timer1Ein() const override { return timer1Ein; }
    void Timer1IntervallSetzen(int ms) override
    {
        timer1Intervall = ms;
        aufrufe << QStringLiteral("Timer1 Intervall %1").arg(ms);
    }
    int Timer1Intervall() const override { return timer1Intervall; }

    // SendeTimer
    void SendeTimerSchalten(bool ein) override
    {
        sendeTimerEin = ein;
        aufrufe << (ein ? QStringLiteral("SendeTimer ein") : QStringLiteral("SendeTimer aus"));
    }
    void SendeTimerIntervallSetzen(int ms) override
    {
        sendeTimerIntervall = ms;
        aufrufe << QStringLiteral("SendeTimer Intervall %1").arg(ms);
    }

    void ZeileSetzen(const QString& text) override
    {
        zeile = text;
        aufrufe << QStringLiteral("zeile ") + text;
    }
    void RedAlertFeldZeigen(const QString& text) override
    {
        redAlertSichtbar = true;
        redAlertText = text;
        aufrufe << QStringLiteral("RedAlertFeld zeigen ") + text;
    }
    void RedAlertFeldVerbergen() override
    {
        redAlertSichtbar = false;
        ++redAlertVerborgen;
        aufrufe << QStringLiteral("RedAlertFeld verbergen");
    }

    void FormAufbauen() override
    {
        ++formAufbauen;
        aufrufe << QStringLiteral("FormAufbauen");
    }

    void MenuepunktSichtbar(Menuepunkt m, bool an) override
    {
        menueSichtbar[m] = an;
        aufrufe << QStringLiteral("Menuepunkt %1 sichtbar %2").arg(int(m)).arg(an);
    }
    void MenuepunktMarkiert(Menuepunkt m, bool an) override
    {
        menueMarkiert[m] = an;
        aufrufe << QStringLiteral("Menuepunkt %1 markiert %2").arg(int(m)).arg(an);
    }
    void MenuepunktText(Menuepunkt m, const QString& t) override
    {
        menueText[m] = t;
        aufrufe << QStringLiteral("Menuepunkt %1 Text ").arg(int(m)) + t;
    }
    void AnzeigeelementSichtbar(Anzeigeelement e, bool an) override
    {
        elementSichtbar[e] = an;
        aufrufe << QStringLiteral("Anzeigeelement %1 sichtbar %2").arg(int(e)).arg(an);
    }
    void AnzeigeelementText(Anzeigeelement e, const QString& t) override
    {
        elementText[e] = t;
        aufrufe << QStringLiteral("Anzeigeelement %1 Text ").arg(int(e)) + t;
    }
    void TeachGroupeSetzen(int index) override
    {
        teachGroupe = index;
        aufrufe << QStringLiteral("TeachGroupe %1").arg(index);
    }

    // The file dialogs answer with the next scripted path (empty: cancelled); the
    // information dialog with the next scripted answer, OK when none is left.
    QString OpenDialog1Ausfuehren(const QString& filter) override
    {
        oeffnenFilter << filter;
        aufrufe << QStringLiteral("OpenDialog1 ") + filter;
        return oeffnenAntworten.isEmpty() ? QString() : oeffnenAntworten.takeFirst();
    }
    QString SaveDialog1Ausfuehren(const QString& filter) override
    {
        speichernFilter << filter;
        aufrufe << QStringLiteral("SaveDialog1 ") + filter;
        return speichernAntworten.isEmpty() ? QString() : speichernAntworten.takeFirst();
    }
    bool DatensatzInfoDialog(bool nurAnzeigen) override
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
    bool redAlertSichtbar = false;
    QString redAlertText;
    int redAlertVerborgen = 0;
    int formAufbauen = 0;
    std::map<Menuepunkt, bool> menueSichtbar;
    std::map<Menuepunkt, bool> menueMarkiert;
    std::map<Menuepunkt, QString> menueText;
    std::map<Anzeigeelement, bool> elementSichtbar;
    std::map<Anzeigeelement, QString> elementText;
    int teachGroupe = -1;
    QStringList aufrufe; // every call in order
};

} // namespace kvx::test
