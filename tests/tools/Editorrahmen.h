// The frames of the register editor's suites: a frame with its check byte, the editor's
// read-all as the sensor receives it, and a readable dump for failures.
#pragma once

#include "SimSensor.h"
#include "kvxRS232.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvx::test {

inline sim::Frame F(std::uint8_t befehl, std::uint8_t d1 = 0, std::uint8_t d2 = 0)
{
    return {befehl, d1, d2, static_cast<std::uint8_t>(befehl ^ d1 ^ d2)};
}

// The editor's own read-all: the dummy read of EZ, then pairs 0 to 23 announcing another,
// and pair 24 as the last.
inline std::vector<sim::Frame> Auslesen()
{
    std::vector<sim::Frame> r{F(0x43)};
    for (int p = 0; p < 24; ++p)
        r.push_back(F(static_cast<std::uint8_t>(0x60 + p)));
    r.push_back(F(0x58));
    return r;
}

inline std::string RahmenText(const std::vector<sim::Frame>& rahmen)
{
    std::string s;
    for (const sim::Frame& f : rahmen) {
        for (const std::uint8_t b : f)
            s += HexText(b).toStdString() + " ";
        s += "| ";
    }
    return s;
}

} // namespace kvx::test
