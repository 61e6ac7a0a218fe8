// The main window as the link sees it.
#include "Hauptfenster.h"

namespace kvx {

namespace {

// Forwards the link's calls to one window object held in a single file-wide pointer, which starts
// out null. Calls without a result go through one helper that makes the null check; the three that
// return a value make it themselves, since they need a fallback result. Every call runs
// synchronously in the caller's thread, with no queue or lock.
Hauptfenster* g_fenster = nullptr;

// Passes a call on to the window that is set; nothing while none is.
template <typename Aufruf>
void AnFenster(Aufruf&& aufruf)
{
    // The callable runs before this returns, so the lambdas below may capture their arguments by
    // reference.
    if (g_fenster)
        aufruf(*g_fenster);
}

} // namespace

void HauptfensterSetzen(Hauptfenster* fenster)
{
    // Ownership stays with the caller: the previous window is not deleted. Pass null before
    // destroying the window, because later calls test only for null.
    g_fenster = fenster;
}

Hauptfenster* HauptfensterHolen()
{
    return g_fenster;
}

void Timer1Schalten(bool ein)
{
    AnFenster([&](Hauptfenster& h) { h.AbfrageSchalten(ein); });
}

void Timer1IntervallSetzen(int ms)
{
    AnFenster([&](Hauptfenster& h) { h.AbfrageIntervallSetzen(ms); });
}

void SendeTimerSchalten(bool ein)
{
    AnFenster([&](Hauptfenster& h) { h.SendetaktSchalten(ein); });
}

void SendeTimerIntervallSetzen(int ms)
{
    AnFenster([&](Hauptfenster& h) { h.SendetaktIntervallSetzen(ms); });
}

void WarteBeendet()
{
    // The h. is essential: without it the name would mean this free function, which would call
    // itself endlessly.
    AnFenster([](Hauptfenster& h) { h.WarteBeendet(); });
}

void StatuszeileMelden(const QString& text)
{
    AnFenster([&](Hauptfenster& h) { h.StatuszeileMelden(text); });
}

void SynchronisierungLaeuft()
{
    AnFenster([](Hauptfenster& h) { h.SynchronisierungLaeuft(); });
}

void AnzeigeNeuAufbauen()
{
    AnFenster([](Hauptfenster& h) { h.AnzeigeNeuAufbauen(); });
}

void TeachInAngeboten(bool angeboten)
{
    AnFenster([&](Hauptfenster& h) { h.TeachInAngeboten(angeboten); });
}

void TeachPotiAngeboten(bool angeboten)
{
    AnFenster([&](Hauptfenster& h) { h.TeachPotiAngeboten(angeboten); });
}

void TeachPunktText(Hauptfenster::TeachPunkt punkt, const QString& text)
{
    AnFenster([&](Hauptfenster& h) { h.TeachPunktText(punkt, text); });
}

void TeachPunktGewaehlt(std::optional<Hauptfenster::TeachPunkt> punkt)
{
    // An empty optional is still passed on; it reports that no point is chosen.
    AnFenster([&](Hauptfenster& h) { h.TeachPunktGewaehlt(punkt); });
}

void FuellstandAngeboten(bool angeboten)
{
    AnFenster([&](Hauptfenster& h) { h.FuellstandAngeboten(angeboten); });
}

void FuellstandModusGeaendert(bool ein)
{
    AnFenster([&](Hauptfenster& h) { h.FuellstandModusGeaendert(ein); });
}

void TeachFreigabeGeaendert(int nr)
{
    AnFenster([&](Hauptfenster& h) { h.TeachFreigabeGeaendert(nr); });
}

void SchaltzustandGeaendert(bool gesperrt, bool geschaltet)
{
    AnFenster([&](Hauptfenster& h) { h.SchaltzustandGeaendert(gesperrt, geschaltet); });
}

QString DatensatzZumOeffnenWaehlen(const QString& filter)
{
    // Without a window the result equals a cancelled dialog: an empty path.
    return g_fenster ? g_fenster->DatensatzZumOeffnenWaehlen(filter) : QString();
}

QString DatensatzZumSpeichernWaehlen(const QString& filter)
{
    return g_fenster ? g_fenster->DatensatzZumSpeichernWaehlen(filter) : QString();
}

bool DatensatzInfoBearbeiten(bool nurAnzeigen)
{
    // The && stops at a null pointer, giving false as if not confirmed with OK.
    return g_fenster && g_fenster->DatensatzInfoBearbeiten(nurAnzeigen);
}

} // namespace kvx
