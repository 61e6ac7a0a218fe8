// What a change of a setting on the main window shows while its programming runs and once
// it has ended, for the suites that work every control of the main window: the transfer
// lock, Timer1, the send timer, the busy notice with its text, the hourglass and the undo
// copy; and how their tables name the controls.
#pragma once

#include "Cursor.h"
#include "RadioGroup.h"
#include "Timer.h"
#include "Zbalert.h"
#include "kvxLesen.h"
#include "kvxwrite.h"
#include "zbhaupt.h"
#include "ZbalertFenster.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace kvx::test {

// An edit field and a radio group of the main form, as the suites' tables name them.
using Feldzeiger = Anzeigeteil<QLineEdit> TKVXFORM::*;
using Gruppenzeiger = Anzeigeteil<platform::RadioGroup> TKVXFORM::*;

// Right after the change: the programming has sent its first frame and waits for the send
// timer's first tick a second later, the polling stopped, the notice and the hourglass up,
// the registers from before in the undo copy.
inline void ProgrammierungLaeuft(const TKVXFORM& form, const SensorRegister& vorher)
{
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
    EXPECT_TRUE(Tabelle.SequenzLaeuft);
    EXPECT_FALSE(form.Timer1->enabled());
    EXPECT_TRUE(form.SendeTimer->running());
    EXPECT_EQ(form.SendeTimer->interval(), 1000);
    EXPECT_TRUE(AlertForm()->isVisible());
    EXPECT_EQ(AlertForm()->AlertFeld->text(), QStringLiteral("Wert wird programmiert !"));
    EXPECT_TRUE(platform::hourglassCursorShown());
    EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), vorher);
}

// After the end, whatever the read-back found: the lock released, the polling on again,
// the notice gone, the cursor normal, the undo copy still the registers from before.
inline void ProgrammierungZuEnde(const TKVXFORM& form, const SensorRegister& vorher)
{
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_FALSE(Tabelle.SequenzLaeuft);
    EXPECT_FALSE(form.SendeTimer->running());
    EXPECT_TRUE(form.Timer1->enabled());
    EXPECT_FALSE(AlertForm()->isVisible());
    EXPECT_FALSE(platform::hourglassCursorShown());
    EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), vorher);
}

} // namespace kvx::test
