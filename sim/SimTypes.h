// The sensor types the simulator can play: for each type code the type registers BT/SK
// and the output configuration GA the sensor reports, and a plausible register set of
// its family and range. Serves SimSensor and the tests that check the table itself.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace kvx::sim {

struct SimType {
    const char* code;  // the type code the program derives from these registers
    std::uint8_t sk;   // type register SK
    char family;       // 'S', 'A' or 'N'
    std::uint8_t ga;   // output configuration GA (families A and N; 0 for S)
    const char* range; // "60", "80", "120", "200" or "400"
    bool m18;          // M18 housing (its own detection ranges)
};

// Output codes BT that setType uses: series 3, PNP, normally open.
inline constexpr std::uint8_t OutputCodeS = 0;
inline constexpr std::uint8_t OutputCodeA = 16;

// Every row, in the order of the sensor's SK numbers; a code may appear twice (the
// frequency types CB8 .. CB4 exist with SK 18 .. 21 and SK 50 .. 53).
std::span<const SimType> simTypes();
// The first row with that code (case-blind), or nullptr.
const SimType* findSimType(const QString& code);
// The family's pair count: S 17, A 20, N 25; 0 for an unknown family.
int familyPairCount(char family);
// The register pairs of a sensor of that type with output code bt, as they travel.
std::array<std::uint16_t, 25> defaultPairs(const SimType& type, std::uint8_t bt);

} // namespace kvx::sim
