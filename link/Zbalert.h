// The program's message box `Meldung`, the busy wait `Warte` that keeps the window system
// alive, and the busy notice `RedAlertAn`/`RedAlertAus`. Every other unit of the main
// program uses them. Their windows (the box, the stay-on-top notice TAlertForm, the
// cursor) are the window side of the link's services (Dienstfenster.h, linkui/).
#pragma once

#include <QString>

#include <cstdint>

namespace kvx {

// Typ: 0 question, 1 error, 2 information. Knoepfe: 3 Yes/No, 12 OK/Cancel, 4 OK.
// Result: 1 OK, 2 Cancel, 6 Yes, 7 No. The caption is always "Harnwick".
std::uint16_t Meldung(const QString& Text, std::uint8_t Typ, std::uint16_t Knoepfe);

// Waits at least ms milliseconds while window messages are processed, then tells the main
// window that the wait has ended (it hides its red status label). Zero and negative waits return after one tick reading.
void Warte(std::int32_t ms);

void RedAlertAn(const QString& Text);
void RedAlertAus();

} // namespace kvx
