// The main window as the link sees it.
#include "Hauptfenster.h"

namespace kvx {

namespace {
Hauptfenster* g_fenster = nullptr;
}

void HauptfensterSetzen(Hauptfenster* fenster)
{
    g_fenster = fenster;
}

Hauptfenster* HauptfensterHolen()
{
    return g_fenster;
}

} // namespace kvx
