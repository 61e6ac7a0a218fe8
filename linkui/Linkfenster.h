// The link's services with their windows: Meldung's boxes on the platform's message box,
// the busy notice in TAlertForm, the memo lines in the debug window TDebug, the hourglass on
// the platform's cursor. The program installs them at start; tests that look at the real
// windows install them in their fixture.
#pragma once

namespace kvx {

// Makes these windows the window side of the link (Dienstfenster.h) and creates nothing
// yet: the notice window comes at its first use or when the program block makes it.
void LinkfensterEinrichten();

// The debug window gone, the notice window hidden, the default cursor (tests).
void LinkfensterZuruecksetzen();

} // namespace kvx
