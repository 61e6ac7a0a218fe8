// The layout of the sensor's 25 register pairs in each family: which registers of the
// image a pair's data bytes hold, in which order and under which label a read-all reads
// the pairs, which pairs the programming writes, which expected values it keeps, and which
// registers its read-back compares and by what number it reports a difference. The
// readers and read-alls of kvxLesen and the write tables and read-back checks of kvxwrite
// all take their layout from here: a family's layout is changed in this one place.
#pragma once

#include "kvxLesen.h"
#include "kvxwrite.h"

#include <cstdint>
#include <span>

namespace kvx {

// One register of the image and its slot among the expected values. FR is the one
// byte-wide member; EZ has no expected value.
struct Registerzelle {
    std::uint16_t SensorRegister::*Wert = nullptr;
    std::uint16_t SollRegister::*SollWert = nullptr;
    const char* Name = "";
    bool IstFR = false;
};

std::uint16_t Holen(const Registerzelle& z);                // from the image
void Ablegen(const Registerzelle& z, std::uint16_t w);      // into the image
std::uint16_t SollHolen(const Registerzelle& z);            // from the expected values
void SollAblegen(const Registerzelle& z, std::uint16_t w);  // into the expected values

// What one data byte of a pair holds.
enum class Byteart : std::uint8_t {
    Register, // an 8-bit register, sent as the low byte of its word
    Frei,     // reserved: ignored when read, sent as 0
    // Family A: KV in the high and KI in the low four bits, sent as the low 8 bits of
    // ((KV x 16) and 0xF0) + KI; reading it also makes KT 11, which has no register
    // there. The comparison's register is KV.
    Nibbles,
};

struct Paarbyte {
    Byteart Art = Byteart::Frei;
    Registerzelle Zelle;
};

// One pair as one reader reads it: one 16-bit register (data 1 its high byte), or two
// bytes.
struct Paarbelegung {
    std::uint8_t Paar;
    bool Wort;
    Paarbyte Byte1; // the word, or data 1
    Paarbyte Byte2; // data 2
    bool NurLesen;  // the type pair and the measured distance are never written
};

// The registers of the image, each with its expected value.
namespace Zellen {
#define KVX_ZELLE(n) inline constexpr Registerzelle n{&SensorRegister::n, &SollRegister::n, #n}
KVX_ZELLE(SE);
KVX_ZELLE(SA);
KVX_ZELLE(EB);
KVX_ZELLE(NB);
KVX_ZELLE(SI);
KVX_ZELLE(TZ);
KVX_ZELLE(EI);
KVX_ZELLE(EM);
KVX_ZELLE(ES);
KVX_ZELLE(VE);
KVX_ZELLE(SH);
KVX_ZELLE(LT);
KVX_ZELLE(KV);
KVX_ZELLE(KI);
KVX_ZELLE(OP);
KVX_ZELLE(KT);
KVX_ZELLE(UK);
KVX_ZELLE(FM);
KVX_ZELLE(SZ);
KVX_ZELLE(AA);
KVX_ZELLE(AE);
KVX_ZELLE(MW);
KVX_ZELLE(OA);
KVX_ZELLE(OE);
KVX_ZELLE(PR);
KVX_ZELLE(VS);
KVX_ZELLE(GA);
KVX_ZELLE(KA);
KVX_ZELLE(SK);
KVX_ZELLE(BT);
KVX_ZELLE(REF);
KVX_ZELLE(MT);
KVX_ZELLE(TH);
KVX_ZELLE(TL);
KVX_ZELLE(F1);
KVX_ZELLE(F2);
KVX_ZELLE(F3);
KVX_ZELLE(F4);
KVX_ZELLE(TE);
#undef KVX_ZELLE
inline constexpr Registerzelle EZ{&SensorRegister::EZ, nullptr, "EZ"};
inline constexpr Registerzelle FR{nullptr, nullptr, "FR", true};
} // namespace Zellen

// The pair layouts of the readers, shared by the families that lay a pair out alike.
namespace Belegung {

constexpr Paarbyte R(Registerzelle z)
{
    return {Byteart::Register, z};
}
constexpr Paarbyte Frei{};
constexpr Paarbelegung Wort(std::uint8_t r, Registerzelle z, bool nurLesen = false)
{
    return {r, true, R(z), Frei, nurLesen};
}
constexpr Paarbelegung Bytes(std::uint8_t r, Paarbyte b1, Paarbyte b2, bool nurLesen = false)
{
    return {r, false, b1, b2, nurLesen};
}

inline constexpr Paarbelegung BTSK = Bytes(0, R(Zellen::BT), R(Zellen::SK), true);
inline constexpr Paarbelegung SE = Wort(1, Zellen::SE);
inline constexpr Paarbelegung SA = Wort(2, Zellen::SA);
inline constexpr Paarbelegung EZ = Wort(3, Zellen::EZ, true);
inline constexpr Paarbelegung EB = Wort(4, Zellen::EB);
inline constexpr Paarbelegung SI = Wort(5, Zellen::SI);
inline constexpr Paarbelegung NB = Wort(6, Zellen::NB);
inline constexpr Paarbelegung TZ8 = Wort(7, Zellen::TZ);
inline constexpr Paarbelegung TZSK = Bytes(7, R(Zellen::TZ), R(Zellen::SK));
inline constexpr Paarbelegung EIVE = Bytes(8, R(Zellen::EI), R(Zellen::VE));
inline constexpr Paarbelegung EM8 = Bytes(9, R(Zellen::EM), Frei);
inline constexpr Paarbelegung EMSZ = Bytes(9, R(Zellen::EM), R(Zellen::SZ));
inline constexpr Paarbelegung ES = Wort(10, Zellen::ES);
inline constexpr Paarbelegung KVKT8 = Bytes(11, R(Zellen::KV), R(Zellen::KT));
inline constexpr Paarbelegung AA = Wort(11, Zellen::AA);
inline constexpr Paarbelegung GA16a = Bytes(12, R(Zellen::GA), {Byteart::Nibbles, Zellen::KV});
inline constexpr Paarbelegung GAKA16n = Bytes(12, R(Zellen::GA), R(Zellen::KA));
inline constexpr Paarbelegung KI8 = Bytes(12, Frei, R(Zellen::KI));
inline constexpr Paarbelegung VSOP = Bytes(13, R(Zellen::VS), R(Zellen::OP));
inline constexpr Paarbelegung OP8 = Bytes(13, Frei, R(Zellen::OP));
inline constexpr Paarbelegung SHFM = Bytes(14, R(Zellen::SH), R(Zellen::FM));
inline constexpr Paarbelegung LT = Wort(15, Zellen::LT);
inline constexpr Paarbelegung UK8 = Wort(16, Zellen::UK);
inline constexpr Paarbelegung OAUK = Bytes(16, R(Zellen::OA), R(Zellen::UK));
inline constexpr Paarbelegung AE = Wort(17, Zellen::AE);
inline constexpr Paarbelegung FRMW = Bytes(18, R(Zellen::FR), R(Zellen::MW));
inline constexpr Paarbelegung OEPR = Bytes(19, R(Zellen::OE), R(Zellen::PR));
inline constexpr Paarbelegung REF = Wort(20, Zellen::REF);
inline constexpr Paarbelegung MTTH = Bytes(21, R(Zellen::MT), R(Zellen::TH));
inline constexpr Paarbelegung TLF1 = Bytes(22, R(Zellen::TL), R(Zellen::F1));
inline constexpr Paarbelegung F2F3 = Bytes(23, R(Zellen::F2), R(Zellen::F3));
inline constexpr Paarbelegung TEF4 = Bytes(24, R(Zellen::TE), R(Zellen::F4));

} // namespace Belegung

// When the read-back compares a register.
enum class Vergleich : std::uint8_t {
    Nie,
    Immer,
    // Switching outputs whose points the program sets (not the potentiometers).
    Schaltpunkte,
    // The same, and no PWM output: a PWM output takes SE and SA as its own points.
    SchaltpunkteOhnePWM,
    // An analogue output whose range the program sets.
    Analogbereich,
    // Not on a level sensor, which sets OA and MW itself.
    OhneFuellstand,
};

// The comparison of one register of a pair: its number in the report (0 = not compared)
// and when it is compared.
struct Pruefung {
    std::uint16_t Nummer = 0;
    Vergleich Wann = Vergleich::Nie;
};

// One pair of a family: its layout, the label of its read-all step (null: the read-all
// leaves it out), and the comparisons of its word or data 1 and of its data 2.
struct Familienpaar {
    const Paarbelegung* Belegung;
    const char* Lesetext;
    Pruefung Pruefung1;
    Pruefung Pruefung2;
};

struct Registerlayout {
    // Pair 0 to the family's last, by pair number. The programming writes them in this
    // order (the read-only ones left out), the last one with the write-single command;
    // the read-back reads all of them in this order, and compares in this order.
    std::span<const Familienpaar> Paare;
    // The pairs of the read-all, in the order the sensors of the family were built with.
    std::span<const std::uint8_t> Lesefolge;
    // The expected values the table builder takes from the image besides the common ones.
    std::span<const Registerzelle> Sollwerte;
};

// The expected values every family's table builder takes from the image.
extern const std::span<const Registerzelle> SollwerteAlle;

// One read of a pair in its layout, as every reader of kvxLesen does it: with 0x60 + pair
// when Alle is set (another request follows), else 0x40 + pair; the transaction status.
// Only a successful answer is stored; a read of the type pair stops polling first.
std::uint8_t PaarLesen(const Paarbelegung& b, bool Alle);

// The layout of the family; null for no family.
const Registerlayout* RegisterlayoutSuchen(Familie f);

// The largest value the family's layout gives the register a place for: 0xFFFF for a
// word, 0xFF for a byte, 0x0F for family A's KV and KI nibbles; 0 where the family's
// sensors have no place for it.
std::uint16_t RegisterGroesstwert(std::uint16_t SensorRegister::*glied, Familie f);

// The last pair the family's sensors have (S 16, A 19, N 24); -1 for no family.
int LetztesPaar(Familie f);

} // namespace kvx
