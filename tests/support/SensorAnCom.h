// The simulated sensor put behind a COM port: it serves a pseudo-terminal, and KVX_COMn
// names that device, so the serial layer opens it as it would open the real port.
#pragma once

#include "SimSensor.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace kvx::test {

// Starts `s` (playing `typ`, where one is given) and puts it behind COMn.
inline ::testing::AssertionResult SensorAnCom(sim::SimSensor& s, int n, const QString& typ = {})
{
    if (!typ.isEmpty() && !s.setType(typ))
        return ::testing::AssertionFailure() << "the simulator knows no type " << typ.toStdString();
    QString fehler;
    if (!s.start(&fehler))
        return ::testing::AssertionFailure() << "the simulator does not start: " << fehler.toStdString();
    qputenv(QByteArray("KVX_COM") + QByteArray::number(n), s.devicePath().toLocal8Bit());
    return ::testing::AssertionSuccess();
}

} // namespace kvx::test
