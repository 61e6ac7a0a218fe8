// The fixture of the edit-field and value-menu suites: the value setters' fixture (the
// simulated sensor on a pseudo-terminal, scripted boxes and input dialog, Timer1's state
// recorded at every box) with the potentiometer question answered Yes, so that an accepted
// entry programs. A test connects the form to a simulated sensor (Angeschlossen), types
// into a field of the main display and presses Enter or Esc there.
#pragma once

#include "SetzerFixture.h"

#include <QLineEdit>

namespace kvx::test {

class Felder : public Setzer {
protected:
    void SetUp() override
    {
        Setzer::SetUp();
        frage = platform::MsgAnswer::Yes;
    }

    QLineEdit* Feld(const char* name) const
    {
        auto* e = form->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }

    // Types the text into the field (replacing what it shows) and presses the key there.
    static void Tippen(QLineEdit* e, const QString& text, Qt::Key taste = Qt::Key_Return)
    {
        e->setText(text);
        QTest::keyClick(e, taste);
    }

    // The frames that reach the sensor a little later are there too.
    static bool KeineRahmen(const sim::SimSensor* s)
    {
        Vergehen(30);
        return s->received().empty();
    }
};

} // namespace kvx::test
