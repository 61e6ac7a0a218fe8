// The window side of the link's services as the link sees it.
#include "Dienstfenster.h"

namespace kvx {

namespace {
Dienstfenster* g_dienste = nullptr;
}

void DienstfensterSetzen(Dienstfenster* fenster)
{
    g_dienste = fenster;
}

Dienstfenster* DienstfensterHolen()
{
    return g_dienste;
}

platform::MsgAnswer BoxZeigen(const platform::MessageBoxRequest& box)
{
    return g_dienste ? g_dienste->BoxZeigen(box) : platform::MsgAnswer::None;
}

void SanduhrSetzen(bool an)
{
    if (g_dienste)
        g_dienste->SanduhrSetzen(an);
}

} // namespace kvx
