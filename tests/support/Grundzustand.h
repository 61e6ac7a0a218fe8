// Every unit back to the state the program starts in, for the suites of the sensor link and
// of the main window: one function that resets each unit through its own reset routine, and
// the fixture that runs it around each test with the recorder standing in for the main
// window. A suite that links the main window's units (it sees their headers) resets those
// too; the link's suites know no main window. A suite that links the link's windows (it
// sees linkui's headers) gets them as the program does; the link's suites, which run
// without windows, get the recorder `dienste` in their place.
#pragma once

#include "DienstfensterRecorder.h"
#include "Familien.h"
#include "HauptfensterRecorder.h"

#include "Programmzustand.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxDatensatz.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxwrite.h"

#if __has_include("Linkfenster.h")
#define KVX_TEST_MIT_LINKFENSTER 1
#include "Linkfenster.h"
#endif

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
#ifdef KVX_TEST_MIT_LINKFENSTER
    LinkfensterZuruecksetzen();
#endif
    ZbdebugZuruecksetzen();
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
#ifdef KVX_TEST_MIT_LINKFENSTER
    // The program's windows for the link's services, as the program block sets them.
    LinkfensterEinrichten();
#endif
}

// Every unit at its start before and after each test; `fenster` is the main window.
class Grundzustand : public ::testing::Test {
protected:
    void SetUp() override
    {
        AllesZuruecksetzen();
        HauptfensterSetzen(&fenster);
#ifndef KVX_TEST_MIT_LINKFENSTER
        DienstfensterSetzen(&dienste);
#endif
    }
    void TearDown() override
    {
        HauptfensterSetzen(nullptr);
        DienstfensterSetzen(nullptr);
        AllesZuruecksetzen();
    }

    HauptfensterRecorder fenster{false};
    DienstfensterRecorder dienste;
};

} // namespace kvx::test
