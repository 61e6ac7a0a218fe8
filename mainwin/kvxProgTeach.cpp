// The parameter unit's teach-in settings: what a teach-in of a switching or analogue sensor
// sets, the release of a level sensor and the number of measurements a teach-in takes.
// All of it lives in the register pair TL / F1. Serves the teach-in menu, the level
// sensors' release group and their "Lernfreigabe" menu.
#include "kvxProg.h"
#include "kvxProgIntern.h"

#include "kvxLesen.h"
#include "kvxwrite.h"

namespace kvx {

using namespace kvxProgIntern;

namespace {

// F1 bits 3 and 4: what a teach-in sets (start, end); clear, the potentiometers.
constexpr std::uint16_t TeachBits = 0x18;
constexpr std::uint16_t TeachAnfang = 0x08;
constexpr std::uint16_t TeachEnde = 0x10;

// The undo copy is taken here as by every other change, so that "Rückgängig" takes back
// this choice and not the change before it as well.
void TeachArtSetzen(std::uint16_t Bit)
{
    const std::uint16_t neu = std::uint16_t((Reg.F1 & ~TeachBits & 0xFF) | Bit);
    if (neu == Reg.F1)
        return;
    AltwerteSichern();
    Reg.F1 = neu;
    RegisterSchreiben();
}

} // namespace

void TeachAnfangWaehlen()
{
    TeachArtSetzen(TeachAnfang);
}

void TeachEndeWaehlen()
{
    TeachArtSetzen(TeachEnde);
}

void TeachPotiWaehlen()
{
    TeachArtSetzen(0);
}

void LernfreigabeSetzen(std::uint16_t Art)
{
    // The release is the whole byte: the sensor reads nothing else from F1 then.
    static constexpr std::uint16_t Freigabe[] = {0x11, 0x09, 0x00};
    if (Art >= std::size(Freigabe) || Reg.F1 == Freigabe[Art])
        return;
    Timer1Aus();
    AltwerteSichern();
    DebugMarkeSetzen("Funktionsmaske");
    Reg.F1 = Freigabe[Art];
    RegisterSchreiben();
}

void LerndauerEingeben()
{
    std::uint16_t Wert = 0;
    const Wertdialog d = Dialogbeschreibung(QT_TRANSLATE_NOOP("Wertdialog", "Anzahl der Messungen"), "Lerndauer",
                                            Einheit::Anzahl, 1, 255, Reg.TL);
    if (!WertEingeben(d, Wert))
        return;
    Reg.TL = Wert;
    RegisterSchreiben();
}

} // namespace kvx
