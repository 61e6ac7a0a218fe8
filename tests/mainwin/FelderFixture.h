// The fixture of the edit-field and value-menu suites: the value setters' fixture (the
// simulated sensor on a pseudo-terminal, scripted boxes and input dialog) with the
// potentiometer question answered Yes, so that an accepted entry programs, and Timer1's
// state recorded at every box. A test connects the form to a simulated sensor, types
// into a field of the main display and presses Enter or Esc there.
#pragma once

#include "SetzerFixture.h"

#include <QLineEdit>

#include <functional>

namespace kvx::test {

class Felder : public Setzer {
protected:
    void SetUp() override
    {
        Setzer::SetUp();
        frage = platform::MsgAnswer::Yes;
        platform::setMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
            boxen.push_back(r);
            timer1BeiBox.push_back(form && form->Timer1->enabled());
            return r.buttons == platform::MsgButtons::YesNo ? frage : platform::MsgAnswer::Ok;
        });
    }

    // A form connected through COM1 to a fresh simulated sensor of that type; `vorher`
    // sets its registers before the connection reads them. The previous form, sensor and
    // programming are gone. Boxes and frames of the connection are cleared.
    sim::SimSensor* Neu(const QString& typ, const std::function<void(sim::SimSensor&)>& vorher = {})
    {
        delete form;
        form = nullptr;
        ComSchliessen();
        sims.clear();
        AllesZuruecksetzen();
        Zuruecksetzen();
        sim::SimSensor* s = SensorAn(1, typ);
        if (vorher)
            vorher(*s);
        Starten();
        form->kCOM1->click();
        EXPECT_EQ(Zustand.HauptbildAktiv, 1) << typ.toStdString();
        boxen.clear();
        timer1BeiBox.clear();
        s->clearRecords();
        return s;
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
        QTest::qWait(30);
        return s->received().empty();
    }

    std::vector<bool> timer1BeiBox;
};

} // namespace kvx::test
