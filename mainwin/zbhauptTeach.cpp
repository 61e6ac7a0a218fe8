// The teach-in menu and group: release, kind and number of measurements, the level sensors' items.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

#include "Programmzustand.h"
#include "RadioGroup.h"
#include "Timer.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxProg.h"

#include <QAction>

namespace kvx {

using namespace zbhauptIntern;

namespace {

using O = Optionsflags;

} // namespace

// --- level sensors --------------------------------------------------------------------------

void TKVXFORM::TeachGroupeClick()
{
    if (Zustand.Startphase)
        return;
    if (Zustand.ProgrammEnde || Beschaeftigt()) {
        OptionenAnzeigen();
        // The click has moved the group already: it shows the sensor's release again, or
        // no item for an F1 that names none of them.
        TeachGroupe->setItemIndex(TeachFreigabeNr(Reg.F1));
        return;
    }
    Timer1->setEnabled(false);
    const int art = TeachGroupe->itemIndex();
    if (art >= 0 && art <= 2)
        LernfreigabeSetzen(std::uint16_t(art));
    Timer1Weiter(*this);
}

// The release items ask for the release they name; the one already set programs nothing.
void TKVXFORM::M_PminClick()
{
    Befehl(*this, [] { LernfreigabeSetzen(0); });
}

void TKVXFORM::M_PmaxClick()
{
    Befehl(*this, [] { LernfreigabeSetzen(1); });
}

void TKVXFORM::M_PdisClick()
{
    Befehl(*this, [] { LernfreigabeSetzen(2); });
}

void TKVXFORM::M_PanzClick()
{
    Befehl(*this, LerndauerEingeben);
}

void TKVXFORM::M_ASSClick()
{
    Menueklick(*this, M_ASS, [] { OptionUmschalten(&O::Schliesser, 1); });
}

void TKVXFORM::M_ASOEClick()
{
    Menueklick(*this, M_ASOE, [] { OptionUmschalten(&O::Schliesser, 0); });
}

// --- teach-in menu ------------------------------------------------------------------------------

void TKVXFORM::MTeachAnfClick()
{
    Menueklick(*this, MTeachAnf, TeachAnfangWaehlen);
}

void TKVXFORM::MTeachEndClick()
{
    Menueklick(*this, MTeachEnd, TeachEndeWaehlen);
}

void TKVXFORM::MTeachPotiClick()
{
    Menueklick(*this, MTeachPoti, TeachPotiWaehlen);
}

// --- connections ------------------------------------------------------------------------------

// TeachGroupe comes with the main display's build (AnzeigeHandlerVerbinden).
void TKVXFORM::TeachVerbinden()
{
    // Connected after the items' own guard of their check marks, which runs first.
    const std::pair<QAction* TKVXFORM::*, void (TKVXFORM::*)()> punkte[] = {
        {&TKVXFORM::M_Pmin, &TKVXFORM::M_PminClick},         {&TKVXFORM::M_Pmax, &TKVXFORM::M_PmaxClick},
        {&TKVXFORM::M_Pdis, &TKVXFORM::M_PdisClick},         {&TKVXFORM::M_Panz, &TKVXFORM::M_PanzClick},
        {&TKVXFORM::M_ASS, &TKVXFORM::M_ASSClick},           {&TKVXFORM::M_ASOE, &TKVXFORM::M_ASOEClick},
        {&TKVXFORM::MTeachAnf, &TKVXFORM::MTeachAnfClick},   {&TKVXFORM::MTeachEnd, &TKVXFORM::MTeachEndClick},
        {&TKVXFORM::MTeachPoti, &TKVXFORM::MTeachPotiClick},
    };
    for (const auto& [punkt, handler] : punkte)
        connect(this->*punkt, &QAction::triggered, this, handler);
}

} // namespace kvx
