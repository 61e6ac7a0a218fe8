// The sensor type tables of the type identification.
#include "kvxTypen.h"

#include <array>

namespace kvx {

namespace {

constexpr std::array<AusgangsCodeEintrag, 16> kAusgangsCodes{{
    {0, Familie::S, 3, "A3PS", "PNP"},
    {1, Familie::S, 3, "A3PO", "PNP"},
    {2, Familie::S, 3, "A3NS", "NPN"},
    {3, Familie::S, 3, "A3NO", "NPN"},
    {16, Familie::A, 3, "N3PS", "PNP"},
    {17, Familie::A, 3, "N3PO", "PNP"},
    {18, Familie::A, 3, "N3NS", "NPN"},
    {19, Familie::A, 3, "N3NO", "NPN"},
    {128, Familie::S, 4, "A4PS", "PNP"},
    {129, Familie::S, 4, "A4PO", "PNP"},
    {130, Familie::S, 4, "A4NS", "NPN"},
    {131, Familie::S, 4, "A4NO", "NPN"},
    {144, Familie::A, 4, "N4PS", "PNP"},
    {145, Familie::A, 4, "N4PO", "PNP"},
    {146, Familie::A, 4, "N4NS", "NPN"},
    {147, Familie::A, 4, "N4NO", "NPN"},
}};

using K = TypKlasse;

// The neighbours of some entries differ on purpose (SK 11's limits, SK 18's blind zone,
// SK 37's second output, SK 75's model and correction): these are the sensors' data.
constexpr std::array<TypEintrag, 38> kTypen{{
    // SK  N      range  code   old   model  order  min  max    NBK timer sw an fr class      M18    poti   comp  PWM code
    {1, false, "60", "6", "*", "", "", 777, 10200, 90, 2000, 1, 0, 0, K::Keine, false, false, false},
    {2, false, "80", "8", "*", "", "", 590, 6100, 80, 1500, 1, 0, 0, K::Keine, false, false, false},
    {3, false, "120", "1", "*", "", "", 390, 4000, 70, 1000, 1, 0, 0, K::Keine, false, false, false},
    {4, false, "200", "2", "*", "", "", 190, 2000, 30, 600, 1, 0, 0, K::Keine, false, false, false},
    {5, false, "400", "4", "*", "", "", 55, 550, 20, 600, 1, 0, 0, K::Keine, false, false, false},
    {10, true, "80", "CA8", "BA8", "L7-801S", "", 550, 8000, 80, 1500, 1, 0, 0, K::CA, false, false, true},
    {11, true, "120", "CA1", "BA1", "L7-1201S", "", 390, 3060, 70, 1000, 1, 0, 0, K::CA, false, false, true},
    {12, true, "200", "CA2", "BA2", "L7-2001S", "", 190, 2000, 30, 600, 1, 0, 0, K::CA, false, false, true},
    {13, true, "400", "CA4", "BA4", "L7-4001S", "", 55, 550, 20, 600, 1, 0, 0, K::CA, false, false, true},
    {18, true, "80", "CB8", "*", "L7-801F", "", 590, 8000, 80, 1500, 0, 0, 1, K::CB, false, false, true},
    {19, true, "120", "CB1", "*", "L7-1201F", "", 350, 4000, 70, 1000, 0, 0, 1, K::CB, false, false, true},
    {20, true, "200", "CB2", "*", "L7-2001F", "7XQ1402-.....", 190, 2000, 30, 600, 0, 0, 1, K::CB, false, false, true},
    {21, true, "400", "CB4", "*", "L7-4001F", "7XQ1401-.....", 55, 550, 20, 600, 0, 0, 1, K::CB, false, false, true},
    {26, true, "80", "CC8", "BA8", "L7-802S", "", 550, 8000, 80, 1500, 2, 0, 0, K::CC, false, false, true},
    {27, true, "120", "CC1", "BA1", "L7-1202S", "", 350, 4000, 70, 1000, 2, 0, 0, K::CC, false, false, true},
    {28, true, "200", "CC2", "BA2", "L7-2002S", "", 190, 2000, 30, 600, 2, 0, 0, K::CC, false, false, true},
    {29, true, "400", "CC4", "BA4", "L7-4002S", "", 55, 550, 20, 600, 2, 0, 0, K::CC, false, false, true},
    {34, true, "80", "CD8", "*", "L7-801S1F", "", 550, 8000, 80, 1500, 1, 0, 1, K::CD, false, false, true},
    {35, true, "120", "CD1", "*", "L7-1201S1F", "", 350, 4000, 70, 1000, 1, 0, 1, K::CD, false, false, true},
    {36, true, "200", "CD2", "*", "L7-2001S1F", "", 190, 2000, 30, 600, 1, 0, 1, K::CD, false, false, true},
    {37, true, "400", "CD4", "*", "L7-4001S1F", "", 55, 550, 20, 600, 2, 0, 1, K::CD, false, false, true},
    {42, true, "80", "CE8", "BA8", "L8-801S1A", "", 550, 8000, 80, 1500, 1, 1, 0, K::CE, false, false, true},
    {43, true, "120", "CE1", "BA1", "L8-1201S1A", "", 350, 4000, 70, 1000, 1, 1, 0, K::CE, false, false, true},
    {44, true, "200", "CE2", "BA2", "L8-2001S1A", "", 190, 2000, 30, 600, 1, 1, 0, K::CE, false, false, true},
    {45, true, "400", "CE4", "BA4", "L8-4001S1A", "", 55, 550, 20, 600, 1, 1, 0, K::CE, false, false, true},
    {50, true, "80", "CB8", "*", "L7-801F(\u00DC)", "", 550, 8000, 80, 1500, 0, 0, 1, K::CB, false, false, false},
    {51, true, "120", "CB1", "*", "L7-1201F(\u00DC)", "", 350, 4000, 70, 1000, 0, 0, 1, K::CB, false, false, false},
    {52, true, "200", "CB2", "*", "L7-2001F(\u00DC)", "", 190, 2000, 30, 600, 0, 0, 1, K::CB, false, false, false},
    {53, true, "400", "CB4", "*", "L7-4001F(\u00DC)", "", 55, 550, 20, 600, 0, 0, 1, K::CB, false, false, false},
    {56, true, "200", "DA2", "*", "M18-2001S", "", 140, 1500, 30, 600, 1, 0, 0, K::DA, true, true, true, "DA5"},
    {57, true, "400", "DA4", "*", "M18-4001S", "", 40, 500, 20, 600, 1, 0, 0, K::DA, true, true, true, "DA7"},
    {58, true, "200", "DB2", "*", "M18-2001F", "7XQ1602..", 140, 1500, 30, 600, 0, 0, 1, K::DB, true, false, true},
    {59, true, "400", "DB4", "*", "M18-4001F", "7XQ1601..", 40, 500, 20, 600, 0, 0, 1, K::DB, true, false, true},
    {60, true, "200", "DC2", "*", "M18-2001A", "", 140, 1500, 30, 600, 0, 1, 0, K::DC, true, false, true},
    {61, true, "400", "DC4", "*", "M18-4001A", "", 40, 500, 20, 600, 0, 1, 0, K::DC, true, false, true},
    {75, true, "120", "EA1", "*", "T49-400", "7XQ1703-9KM00", 240, 3000, 30, 1000, 2, 0, 0, K::Fuellstand, false, false, true},
    {76, true, "200", "EA2", "*", "T49-200", "7XQ1702-9KM00", 18, 2000, 20, 500, 2, 0, 0, K::Fuellstand, false, false, true},
    {77, true, "400", "EA4", "*", "T49-400", "7XQ1701-9KM00", 55, 600, 20, 500, 2, 0, 0, K::Fuellstand, false, false, true},
}};

} // namespace

QString FamilienText(Familie f)
{
    switch (f) {
    case Familie::S: return QStringLiteral("S");
    case Familie::A: return QStringLiteral("A");
    case Familie::N: return QStringLiteral("N");
    case Familie::Keine: break;
    }
    return {};
}

// Returns a pointer into the constant table, so it stays valid for the whole run and the caller
// must not free it. The argument is a full word and is not masked: 0x0110 finds nothing, although
// its low byte 0x10 is a listed code.
const AusgangsCodeEintrag* AusgangsCodeSuchen(std::uint16_t BT)
{
    for (const auto& e : kAusgangsCodes)
        if (e.BT == BT)
            return &e;
    // The codes have gaps, for example 4 to 15 and 20 to 127, so a caller has to test for null
    // before using the entry.
    return nullptr;
}

// SK is the only unique key of the type table. The type code is not: SK 18 and SK 50 both carry
// "CB8" but differ in blind zone, model and compensation, so a search by code could not tell them
// apart.
const TypEintrag* TypEintragSuchen(std::uint16_t SK)
{
    // The array size is fixed at 38. If a row is removed without lowering it, a zero-filled entry
    // remains at the end, and SK 0 would then be found with null text pointers.
    for (const auto& e : kTypen)
        if (e.SK == SK)
            return &e;
    // SK 0 ends here too, as do the gaps between the groups, such as 6 to 9 or 62 to 74.
    return nullptr;
}

const char* PWMCodeSuchen(std::uint16_t SK)
{
    const TypEintrag* e = TypEintragSuchen(SK);
    return e ? e->PWMCode : nullptr;
}

// The caller's factor is written only when the result is true; otherwise it keeps its previous
// value.
bool FrequenzfaktorSuchen(std::uint16_t SK, bool niedrig, Real& faktor)
{
    // The cases are exactly the types whose Frequenz column is 1, grouped by range: 80, 120, 200,
    // 400. A new frequency type needs both its table row and a case here. The low setting is a
    // tenth of the normal factor in each group.
    switch (SK) {
    case 18: case 34: case 50: faktor = niedrig ? 0.025L : 0.25L; return true;
    case 19: case 35: case 51: faktor = niedrig ? 0.05L : 0.5L; return true;
    // SK 58 and 59 are M18 types, which exist only for ranges 200 and 400, so these two groups
    // have a fourth code. SK 58 gives 0.1 with the low bit set and 1.0 without it.
    case 20: case 36: case 52: case 58: faktor = niedrig ? 0.1L : 1.0L; return true;
    case 21: case 37: case 53: case 59: faktor = niedrig ? 0.5L : 5.0L; return true;
    // Range alone does not decide: SK 56 has range 200 like SK 58, but no frequency output, and
    // ends here. Unknown codes do as well.
    default: return false;
    }
}

} // namespace kvx
