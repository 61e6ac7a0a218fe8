// The main window as the link sees it.
#include "Hauptfenster.h"

namespace kvx {

namespace {
// Not owned: nothing here deletes the window or notices its destruction, so the pointer must be
// replaced or set to null before the window dies.
Hauptfenster* g_fenster = nullptr;
}

void HauptfensterSetzen(Hauptfenster* fenster)
{
    g_fenster = fenster;
}

// Can return null, so callers test the result first, as Warte does before hiding the red label.
Hauptfenster* HauptfensterHolen()
{
    return g_fenster;
}

void Timer1Schalten(bool ein)
{
    if (g_fenster)
        g_fenster->Timer1Schalten(ein);
}

void Timer1IntervallSetzen(int ms)
{
    if (g_fenster)
        g_fenster->Timer1IntervallSetzen(ms);
}

void SendeTimerSchalten(bool ein)
{
    // A window class that does not override this call inherits an empty body, so the tick then
    // stays unswitched without any error.
    if (g_fenster)
        g_fenster->SendeTimerSchalten(ein);
}

void SendeTimerIntervallSetzen(int ms)
{
    if (g_fenster)
        g_fenster->SendeTimerIntervallSetzen(ms);
}

void FormAufbauen()
{
    if (g_fenster)
        g_fenster->FormAufbauen();
}

void MenuepunktSichtbar(Hauptfenster::Menuepunkt m, bool sichtbar)
{
    if (g_fenster)
        g_fenster->MenuepunktSichtbar(m, sichtbar);
}

void MenuepunktMarkiert(Hauptfenster::Menuepunkt m, bool markiert)
{
    if (g_fenster)
        g_fenster->MenuepunktMarkiert(m, markiert);
}

void MenuepunktText(Hauptfenster::Menuepunkt m, const QString& text)
{
    if (g_fenster)
        g_fenster->MenuepunktText(m, text);
}

QString OpenDialog1Ausfuehren(const QString& filter)
{
    // Without a window the result is the same empty string as after a cancel, so callers need only
    // one check.
    return g_fenster ? g_fenster->OpenDialog1Ausfuehren(filter) : QString();
}

QString SaveDialog1Ausfuehren(const QString& filter)
{
    return g_fenster ? g_fenster->SaveDialog1Ausfuehren(filter) : QString();
}

bool DatensatzInfoDialog(bool nurAnzeigen)
{
    // The && tests the pointer first; no window therefore counts as a dialog closed without OK.
    return g_fenster && g_fenster->DatensatzInfoDialog(nurAnzeigen);
}

} // namespace kvx
