// The register editor's suites: the simulated sensor (a CA8, family N, every pair) behind
// COM1 through the real serial layer, the recorder as the main window, every box answered
// OK and kept, and one editor window that is not shown, so no first read starts and each
// test presses its buttons itself.
#pragma once

#include "Editorrahmen.h"
#include "Sensorlink.h"
#include "Uhr.h"

#include "Programmzustand.h"
#include "Zbwedit.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxwrite.h"

#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace kvx::test {

class Werteeditortest : public AmSensor<> {
protected:
    void SetUp() override
    {
        ZbweditZuruecksetzen();
        AmSensor::SetUp();
        if (HasFatalFailure())
            return;
        // A silent sensor costs 0.2 s a transaction, not two.
        Com.TimeoutZaehler = 200;
        editor = new TWerteeditor;
        QObject::connect(&sim, &sim::SimSensor::frameReceived, &sim, [this](const sim::Frame& f) {
            if (f[0] == 0x43 && beiDummy) {
                auto h = std::move(beiDummy);
                beiDummy = {};
                h(sim);
            }
        });
    }
    void TearDown() override
    {
        ZbweditZuruecksetzen();
        editor = nullptr;
        AmSensor::TearDown();
    }

    void Tippen(int zeile, int spalte, const QString& text) { editor->EditorFeld->item(zeile, spalte)->setText(text); }

    // The grid as the sensor holds its pairs now (word rows: one number; pair rows: two).
    void GitterVomSensor()
    {
        static const bool paar[25] = {true, false, false, false, false, false, false, true, true,
                                      true, false, false, true, true, true, false, true, false,
                                      true, true, false, true, true, true, true};
        for (int r = 0; r < 25; ++r) {
            const std::uint16_t w = sim.pair(r);
            if (paar[r]) {
                Tippen(r, 1, HexText(w >> 8));
                Tippen(r, 2, HexText(w & 0xFF));
            } else {
                Tippen(r, 1, HexText(w));
            }
        }
    }

    // The gap between two received frames in ms.
    long long Abstand(std::size_t i, std::size_t j) const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(sim.receivedTimes().at(j)
                                                                     - sim.receivedTimes().at(i))
            .count();
    }

    // Frames i and j stand a wait of ms apart. The sensor takes a frame's time when its event
    // loop gets the bytes, which a loaded machine may delay for the earlier frame: 15 ms of
    // slack below; above, only a wait gone far too long.
    ::testing::AssertionResult Wartet(std::size_t i, std::size_t j, int ms) const
    {
        const long long a = Abstand(i, j);
        if (a >= ms - 15 && a < ms + 2000)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frames " << i << " and " << j << " are " << a << " ms apart, not "
                                             << ms;
    }

    TWerteeditor* editor = nullptr;
    // Runs once, when the sensor gets the next dummy read (0x43): the sensor between a
    // write and its read-back.
    std::function<void(sim::SimSensor&)> beiDummy;
};

} // namespace kvx::test
