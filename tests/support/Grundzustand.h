// Every unit back to the state the program starts in, for the suites of the sensor link and
// of the main window: one function that resets each unit through its own reset routine, and
// the fixture that runs it around each test with the recorder standing in for the main
// window. A suite that links the main window's units (it sees their headers) resets those
// too; the link's suites know no main window.
#pragma once

#include "Familien.h"
#include "HauptfensterRecorder.h"

#include "Programmzustand.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxDatensatz.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxwrite.h"

#if __has_include("zbhaupt.h")
#define KVX_TEST_MIT_HAUPTFENSTER 1
#include "Zbanz.h"
#include "Zbfinfo.h"
#include "Zbinput.h"
#include "kvxProg.h"
#include "zbhaupt.h"
#endif

#include <gtest/gtest.h>

namespace kvx::test {

// Windows first (an open value dialog is cancelled, the display and about windows go, the
// debug window and busy notice), then the port closed, then every unit's records.
inline void AllesZuruecksetzen()
{
#ifdef KVX_TEST_MIT_HAUPTFENSTER
    ZbinputZuruecksetzen();
    ZbanzZuruecksetzen();
    ZbfinfoZuruecksetzen();
#endif
    ZbdebugZuruecksetzen();
    ZbalertZuruecksetzen();
    kvxRS232Zuruecksetzen();
    ProgrammzustandZuruecksetzen();
    kvxLesenZuruecksetzen();
    kvxAnzeigeZuruecksetzen();
    kvxwriteZuruecksetzen();
    kvxDateiZuruecksetzen();
    kvxDatensatzZuruecksetzen();
#ifdef KVX_TEST_MIT_HAUPTFENSTER
    kvxProgZuruecksetzen();
    zbhauptZuruecksetzen();
#endif
}

// Every unit at its start before and after each test; `fenster` is the main window.
class Grundzustand : public ::testing::Test {
protected:
    void SetUp() override
    {
        AllesZuruecksetzen();
        HauptfensterSetzen(&fenster);
    }
    void TearDown() override
    {
        HauptfensterSetzen(nullptr);
        AllesZuruecksetzen();
    }

    HauptfensterRecorder fenster{false};
};

} // namespace kvx::test
