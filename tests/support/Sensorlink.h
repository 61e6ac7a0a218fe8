// The fixtures of the sensor link's suites. `Sensorlink`: every unit at its start around each
// test, the recorder as the main window, every message box answered OK and kept (by the
// recorder of the link's window side, or by the platform's box in a suite with the link's
// windows), the program end kept instead of taken. `AmSensor<Basis>`: on top of a suite's own fixture, the
// simulated sensor on a pseudo-terminal behind COM1 and the port opened through the link's
// serial layer, as the start panel's port button opens it.
#pragma once

#include "Grundzustand.h"
#include "SensorAnCom.h"

#ifdef KVX_TEST_MIT_LINKFENSTER
#include "MessageBox.h"
#endif
#include "ProgramExit.h"
#include "kvxRS232.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace kvx::test {

// `s` started behind COMn, and the port opened by ComOeffnen as for a connection.
inline ::testing::AssertionResult SensorVerbunden(sim::SimSensor& s, int n, const QString& typ = {})
{
    if (::testing::AssertionResult r = SensorAnCom(s, n, typ); !r)
        return r;
    const std::int16_t offen = ComOeffnen(static_cast<std::int16_t>(n));
    if (offen != 0)
        return ::testing::AssertionFailure() << "ComOeffnen(" << n << ") returns " << offen;
    return ::testing::AssertionSuccess();
}

class Sensorlink : public Grundzustand {
protected:
    void SetUp() override
    {
        Grundzustand::SetUp();
        BoxAntwortSetzen([this](const platform::MessageBoxRequest& r) {
            boxen.push_back(r);
            return platform::MsgAnswer::Ok;
        });
        platform::setProgramExitHandler([this](int code) { exitCodes.push_back(code); });
    }
    void TearDown() override
    {
        BoxAntwortSetzen({});
        platform::setProgramExitHandler({});
        Grundzustand::TearDown();
    }

    // Who answers the boxes the link shows from now on (empty: nobody).
    void BoxAntwortSetzen(std::function<platform::MsgAnswer(const platform::MessageBoxRequest&)> antwort)
    {
#ifdef KVX_TEST_MIT_LINKFENSTER
        platform::setMessageBoxAnswerer(std::move(antwort));
#else
        dienste.antwort = std::move(antwort);
#endif
    }

    std::vector<platform::MessageBoxRequest> boxen;
    std::vector<int> exitCodes;
};

template <class Basis = Sensorlink>
class AmSensor : public Basis {
protected:
    void SetUp() override
    {
        Basis::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(SensorVerbunden(sim, 1));
        sim.clearRecords();
    }
    void TearDown() override
    {
        Basis::TearDown();
        sim.stop();
        qunsetenv("KVX_COM1");
    }

    // The command bytes of the frames the sensor received, in order.
    std::vector<std::uint8_t> Befehle() const
    {
        std::vector<std::uint8_t> b;
        for (const auto& f : sim.received())
            b.push_back(f[0]);
        return b;
    }

    sim::SimSensor sim;
};

} // namespace kvx::test
