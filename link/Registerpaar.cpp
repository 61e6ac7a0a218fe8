// The register layout of families S, A and N.
#include "Registerpaar.h"

#include <array>

namespace kvx {

std::uint16_t Holen(const Registerzelle& z)
{
    return z.IstFR ? Reg.FR : Reg.*z.Wert;
}

void Ablegen(const Registerzelle& z, std::uint16_t w)
{
    if (z.IstFR)
        Reg.FR = static_cast<std::uint8_t>(w);
    else
        Reg.*z.Wert = w;
}

std::uint16_t SollHolen(const Registerzelle& z)
{
    return z.IstFR ? Soll.FR : Soll.*z.SollWert;
}

void SollAblegen(const Registerzelle& z, std::uint16_t w)
{
    if (z.IstFR)
        Soll.FR = static_cast<std::uint8_t>(w);
    else if (z.SollWert)
        Soll.*z.SollWert = w;
}

namespace {

using V = Vergleich;
namespace B = Belegung;
namespace Z = Zellen;

constexpr Pruefung P(std::uint16_t nummer, Vergleich wann = V::Immer)
{
    return {nummer, wann};
}
constexpr Pruefung Nicht{};

// Each row: the pair's layout, the label of its read-all step, the comparisons of its word
// or data 1 and of its data 2. The report's number is 40 + pair for a word or data 1 and
// (40 + pair) x 10 + 1 for data 2, except where a row says otherwise.

constexpr std::array<Familienpaar, 17> PaareS{{
    {&B::BTSK, "BTSK8", P(40), P(401)},
    {&B::SE, "SE8", P(41, V::Schaltpunkte), Nicht},
    {&B::SA, "SA8", P(42, V::Schaltpunkte), Nicht},
    {&B::EZ, nullptr, Nicht, Nicht},
    {&B::EB, "EB8", P(44), Nicht},
    {&B::SI, "SI8", P(45), Nicht},
    {&B::NB, "NB8", P(46), Nicht},
    {&B::TZ8, "TZ8", P(47), Nicht},
    {&B::EIVE, "EIVE8", P(48), P(481)},
    {&B::EM8, "EM8", P(49), Nicht},
    {&B::ES, "ES8", P(50), Nicht},
    {&B::KVKT8, "KVKT8", P(51), P(511)},
    {&B::KI8, "KI8", Nicht, P(521)},
    // Family S numbers OP 53 and the word UK 561.
    {&B::OP8, "OP8", Nicht, P(53)},
    {&B::SHFM, "SHFM8", P(54), P(541)},
    {&B::LT, "LT8", P(55), Nicht},
    {&B::UK8, "UK8", P(561), Nicht},
}};

constexpr std::array<Familienpaar, 20> PaareA{{
    {&B::BTSK, "BTSK16a", P(40), P(401)},
    {&B::SE, "SE16a", P(41, V::Schaltpunkte), Nicht},
    {&B::SA, "SA16a", P(42, V::Schaltpunkte), Nicht},
    {&B::EZ, nullptr, Nicht, Nicht},
    {&B::EB, "EB16a", P(44), Nicht},
    {&B::SI, "SI16a", P(45), Nicht},
    {&B::NB, "NB16a", P(46), Nicht},
    // SK again: compared once, from pair 0.
    {&B::TZSK, "TZSK16a", P(47), Nicht},
    {&B::EIVE, "EIVE16a", P(48), P(481)},
    {&B::EMSZ, "EMSZ16a", P(49), P(491)},
    {&B::ES, "ES16a", P(50), Nicht},
    {&B::AA, "AA16a", P(51, V::Analogbereich), Nicht},
    {&B::GA16a, "GA16a", P(52), P(521)},
    {&B::VSOP, "VS16a", P(53), P(531)},
    {&B::SHFM, "SHFM16a", P(54), P(541)},
    {&B::LT, "LT16a", P(55), Nicht},
    {&B::OAUK, "OAUK16a", P(56), P(561)},
    {&B::AE, "AE16a", P(57, V::Analogbereich), Nicht},
    // FR holds the sensor's state flags: they are not programmed values.
    {&B::FRMW, "FRMW16a", Nicht, P(581)},
    {&B::OEPR, "OEPR16a", P(59), P(591)},
}};

constexpr std::array<Familienpaar, 25> PaareN{{
    {&B::BTSK, "BTSK16n", P(40), P(401)},
    {&B::SE, "SE16n", P(41, V::SchaltpunkteOhnePWM), Nicht},
    {&B::SA, "SA16n", P(42, V::SchaltpunkteOhnePWM), Nicht},
    {&B::EZ, nullptr, Nicht, Nicht},
    {&B::EB, "EB16n", P(44), Nicht},
    {&B::SI, "SI16n", P(45), Nicht},
    {&B::NB, "NB16n", P(46), Nicht},
    {&B::TZSK, "TZSK16n", P(47), Nicht},
    {&B::EIVE, "EIVE16n", P(48), P(481)},
    {&B::EMSZ, "EMSZ16n", P(49), P(491)},
    // ES, KA, OP and the pairs from 21 on are written but not compared.
    {&B::ES, "ES16n", Nicht, Nicht},
    {&B::AA, "AA16n", P(51, V::Analogbereich), Nicht},
    {&B::GAKA16n, "GAKA16n", P(52), Nicht},
    {&B::VSOP, "VS16n", P(53), Nicht},
    {&B::SHFM, "SHFM16n", P(54), P(541)},
    {&B::LT, "LT16n", P(55), Nicht},
    {&B::OAUK, "OAUK16n", P(56, V::OhneFuellstand), P(561)},
    {&B::AE, "AE16n", P(57, V::Analogbereich), Nicht},
    {&B::FRMW, "FRMW16n", Nicht, P(581, V::OhneFuellstand)},
    {&B::OEPR, "OEPR16n", P(59), P(591)},
    // The extended register set's labels carry no family suffix.
    {&B::REF, "REF", P(60), Nicht},
    {&B::MTTH, "MTTH", Nicht, Nicht},
    {&B::TLF1, "TLF1", Nicht, Nicht},
    {&B::F2F3, "F2F3", Nicht, Nicht},
    {&B::TEF4, "TEF4", Nicht, Nicht},
}};

// Family S reads OP after LT, families A and N pair 12 before 11 and AE after AA: the
// orders the sensors were built with.
constexpr std::array<std::uint8_t, 16> LesefolgeS{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 13, 16};
constexpr std::array<std::uint8_t, 19> LesefolgeA{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 11, 17, 13, 14, 15, 16, 18, 19};
constexpr std::array<std::uint8_t, 24> LesefolgeN{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 11,
                                                  17, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24};

constexpr std::array<Registerzelle, 18> SollAlle{Z::BT, Z::SK, Z::SE, Z::SA, Z::EB, Z::SI, Z::NB, Z::TZ, Z::EI,
                                                 Z::VE, Z::EM, Z::SZ, Z::ES, Z::OP, Z::SH, Z::FM, Z::LT, Z::UK};
// Family A keeps KV alone of its nibbles; S keeps a GA it has no register for.
constexpr std::array<Registerzelle, 4> SollS{Z::KV, Z::KI, Z::KT, Z::GA};
constexpr std::array<Registerzelle, 9> SollA{Z::AA, Z::GA, Z::KV, Z::VS, Z::OA, Z::AE, Z::MW, Z::OE, Z::PR};
constexpr std::array<Registerzelle, 18> SollN{Z::AA, Z::GA, Z::KA, Z::VS, Z::OA, Z::AE, Z::MW, Z::OE, Z::PR,
                                              Z::REF, Z::MT, Z::TH, Z::TL, Z::F1, Z::F2, Z::F3, Z::TE, Z::F4};

// Every table lists its pairs by number, and the read-all reads only pairs with a label.
template <std::size_t N, std::size_t M>
constexpr bool Stimmig(const std::array<Familienpaar, N>& paare, const std::array<std::uint8_t, M>& folge)
{
    for (std::size_t r = 0; r < N; ++r) {
        if (paare[r].Belegung->Paar != r)
            return false;
    }
    for (const std::uint8_t r : folge) {
        if (r >= N || paare[r].Lesetext == nullptr)
            return false;
    }
    return true;
}
static_assert(Stimmig(PaareS, LesefolgeS));
static_assert(Stimmig(PaareA, LesefolgeA));
static_assert(Stimmig(PaareN, LesefolgeN));

const Registerlayout LayoutS{PaareS, LesefolgeS, SollS};
const Registerlayout LayoutA{PaareA, LesefolgeA, SollA};
const Registerlayout LayoutN{PaareN, LesefolgeN, SollN};

} // namespace

const std::span<const Registerzelle> SollwerteAlle{SollAlle};

const Registerlayout* RegisterlayoutSuchen(Familie f)
{
    switch (f) {
    case Familie::S: return &LayoutS;
    case Familie::A: return &LayoutA;
    case Familie::N: return &LayoutN;
    case Familie::Keine: break;
    }
    return nullptr;
}

std::uint16_t RegisterGroesstwert(std::uint16_t SensorRegister::*glied, Familie f)
{
    const Registerlayout* l = RegisterlayoutSuchen(f);
    if (!l)
        return 0;
    const auto platz = [glied](const Paarbyte& b) {
        return (b.Art == Byteart::Register && b.Zelle.Wert == glied)
               || (b.Art == Byteart::Nibbles && (glied == &SensorRegister::KV || glied == &SensorRegister::KI));
    };
    for (const Familienpaar& p : l->Paare) {
        const Paarbelegung& b = *p.Belegung;
        if (b.Wort && b.Byte1.Zelle.Wert == glied)
            return 0xFFFF;
        for (const Paarbyte& pb : {b.Byte1, b.Byte2}) {
            if (!b.Wort && platz(pb))
                return pb.Art == Byteart::Nibbles ? 0x0F : 0xFF;
        }
    }
    return 0;
}

int LetztesPaar(Familie f)
{
    const Registerlayout* l = RegisterlayoutSuchen(f);
    return l ? static_cast<int>(l->Paare.size()) - 1 : -1;
}

} // namespace kvx
