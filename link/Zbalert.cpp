// The message box, the busy wait and the busy notice that every unit of the main program
// uses; what they show goes to the window side of the link's services.
#include "Zbalert.h"

#include "Dienstfenster.h"
#include "EventPump.h"
#include "Hauptfenster.h"
#include "Programmzustand.h"
#include "Zbdebug.h"

#include <algorithm>
#include <climits>

namespace kvx {

std::uint16_t Meldung(const QString& Text, std::uint8_t Typ, std::uint16_t Knoepfe)
{
    platform::MessageBoxRequest box;
    box.caption = QStringLiteral("Harnwick");
    box.text = Text;

    // A box that fails or is closed without a button gives the answer that changes
    // nothing (Cancel, No), since callers take any other result as the other answer.
    if (Typ == 1 || Typ == 2) {
        // The settings-file reader passes type 2 with button set 3 and gets OK alone.
        box.icon = Typ == 1 ? platform::MsgIcon::Error : platform::MsgIcon::Information;
        box.buttons = platform::MsgButtons::Ok;
        BoxZeigen(box);
        return 1;
    }
    if (Typ == 0 && Knoepfe == 12) {
        box.icon = platform::MsgIcon::Question;
        box.buttons = platform::MsgButtons::OkCancel;
        return BoxZeigen(box) == platform::MsgAnswer::Ok ? 1 : 2;
    }
    if (Typ == 0 && Knoepfe == 3) {
        box.icon = platform::MsgIcon::Question;
        box.buttons = platform::MsgButtons::YesNo;
        return BoxZeigen(box) == platform::MsgAnswer::Yes ? 6 : 7;
    }
    // Type 0 with OK alone; no caller passes another combination, which is shown the
    // same way rather than not at all.
    box.icon = Typ == 0 ? platform::MsgIcon::Question : platform::MsgIcon::Information;
    box.buttons = platform::MsgButtons::Ok;
    BoxZeigen(box);
    return 1;
}

void Warte(std::int32_t ms)
{
    if (Zustand.DebugModus && ms > 10)
        DebugMemoZeile(QStringLiteral("Warte :") + QString::number(ms) + QStringLiteral("ms"));

    // Sleeps in the event loop, so it dispatches messages without spinning a core.
    platform::waitTicks(ms);

    WarteBeendet();
}

void RedAlertAn(const QString& Text)
{
    ProtokollZeile(QStringLiteral("RedAlertAn"));
    Timer1Schalten(false);
    if (Dienstfenster* d = DienstfensterHolen())
        d->HinweisZeigen(Text);
    SanduhrSetzen(true);
}

void RedAlertAus()
{
    ProtokollZeile(QStringLiteral("RedAlertAus"));
    if (Dienstfenster* d = DienstfensterHolen())
        d->HinweisVerbergen();
    Timer1Schalten(true);
    SanduhrSetzen(false);
}

} // namespace kvx
