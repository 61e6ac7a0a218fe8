// The window side of the link's services, which the link reaches only through this one
// interface: the message boxes, the busy-notice window "Kommunikation", the debug window's
// memo and the screen cursor. The library linkui gives the program its windows at start
// (LinkfensterEinrichten); tests of the link put a recorder in their place. While none is
// set the services do only what needs no window: a box is answered as one that nobody
// could answer (MsgAnswer::None, which Meldung turns into the answer that changes nothing),
// memo lines and the cursor are dropped, and the log file still gets its lines.
#pragma once

#include "MessageBoxRequest.h"

#include <QString>

namespace kvx {

class Dienstfenster {
public:
    virtual ~Dienstfenster() = default;

    // A message box, modal, on top: the button pressed, MsgAnswer::None when none was.
    virtual platform::MsgAnswer BoxZeigen(const platform::MessageBoxRequest& box) = 0;
    // The busy-notice window shown with its one line, and hidden again.
    virtual void HinweisZeigen(const QString& text) = 0;
    virtual void HinweisVerbergen() = 0;
    // The hourglass on, or the default cursor back (one value: one "off" ends every "on").
    virtual void SanduhrSetzen(bool an) = 0;
    // A line for the debug window's memo; nothing while no debug window exists.
    virtual void DebugMemoZeile(const QString& text) = 0;
};

// The window side the link talks to; null while none is set.
void DienstfensterSetzen(Dienstfenster* fenster);
Dienstfenster* DienstfensterHolen();

// The link's calls on its window side, each passed on to the one that is set.
platform::MsgAnswer BoxZeigen(const platform::MessageBoxRequest& box);
void SanduhrSetzen(bool an);

} // namespace kvx
