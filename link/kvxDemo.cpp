// The demo sensor types: one row of constants per type and one loader per demo button.
#include "kvxDemo.h"

#include "Hauptfenster.h"
#include "Programmzustand.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"

#include <cstdint>

namespace kvx {

namespace {

// A register the type leaves as it is.
constexpr std::int32_t X = -1;

// These constants are the positions in a type's R row and in RegisterDerSpalte, so all three must
// keep one order. SI stands before NB here, while the register lines of a data set file have NB
// first; a row copied from a file by position would swap the two.
enum Spalte {
    cSE, cSA, cEB, cSI, cNB, cTZ, cSK, cEI, cVE, cEM, cSZ, cAA, cKV, cKI, cVS,
    cSH, cFM, cLT, cUK, cAE, cMW, cPR, cGA, cOA, cOE, cKA, cF1, cF2, cF3, cF4,
    // Must stay last: its value, 30, sizes both arrays and ends the loop in Laden. A column added
    // without extending the rows would be filled with 0 by the language, not with X, and Laden
    // would then write that 0 into the register.
    SpaltenAnzahl
};

// Turns a column number into the register it stands for, so that one loop can fill the image. Too
// few entries would still compile and leave null member pointers at the end. Registers without a
// column, such as KT or FR, are not touched by a demo type.
std::uint16_t SensorRegister::* const RegisterDerSpalte[SpaltenAnzahl] = {
    &SensorRegister::SE, &SensorRegister::SA, &SensorRegister::EB, &SensorRegister::SI,
    &SensorRegister::NB, &SensorRegister::TZ, &SensorRegister::SK, &SensorRegister::EI,
    &SensorRegister::VE, &SensorRegister::EM, &SensorRegister::SZ, &SensorRegister::AA,
    &SensorRegister::KV, &SensorRegister::KI, &SensorRegister::VS, &SensorRegister::SH,
    &SensorRegister::FM, &SensorRegister::LT, &SensorRegister::UK, &SensorRegister::AE,
    &SensorRegister::MW, &SensorRegister::PR, &SensorRegister::GA, &SensorRegister::OA,
    &SensorRegister::OE, &SensorRegister::KA, &SensorRegister::F1, &SensorRegister::F2,
    &SensorRegister::F3, &SensorRegister::F4,
};

// What a type writes besides its registers; -1 in a flag = left as it is.
struct DemoTyp {
    // Also decides how a demo data set is stored later: A goes to the old layout, N to the new
    // one.
    Familie SensorFamilie;
    const char* Bereich;   // the plain range text
    bool Praefix;          // the loader puts "I" (GA 141) or "U" in front itself
    const char* Bestellnummer;
    const char* TypCode;
    Real Zeitfaktor;
    std::int16_t NBKorrektur;
    std::uint16_t BlindzoneMin;
    std::uint16_t ErfassungsbereichMax;
    std::uint16_t Start;   // first simulated distance in mm
    int Timer1;            // polling interval in ms
    std::uint16_t Schaltausgaenge;
    std::uint8_t Analog;
    std::uint8_t Frequenz;
    int PWM;
    int ZweiSchaltausgaenge;
    int OhnePoti;
    int CA;
    Real Frequenzfaktor;   // 0 = left as it is
    std::int32_t R[SpaltenAnzahl];
};

// Read against Spalte, the row starts with SE 3500, SA 500, EB 1574, SI 40, NB 179, and its second
// line runs from SH 5 to GA 141. The seven X at the end leave OA, OE, KA and F1 to F4 as they
// were.
const DemoTyp DL7400{Familie::A, "400", false, "7XQ1401- Demo!", "BA4", 1.0L, 20, 55, 2907, 70, 500,
                     2, 0, 0, X, 1, X, 1, 0.0L,
                     {3500, 500, 1574, 40, 179, 17, 0, 2, 1, 11, 1, 10, 2, 2, 0,
                      5, 205, 155, 100, 4000, 1, 16, 141, X, X, X, X, X, X, X}};
const DemoTyp DL7200{Familie::A, "200", false, "7XQ1402- Demo!", "BA2", 1.0L, 30, 180, 10465, 250, 500,
                     2, 0, 0, X, 1, X, 1, 0.0L,
                     {3500, 500, 6859, 113, 906, 19, 0, 7, 5, 36, 1, 10, 2, 2, 0,
                      5, 205, 508, 150, 4000, 1, 16, 141, X, X, X, X, X, X, X}};
const DemoTyp DL7120{Familie::A, "120", false, "7XQ1404- Demo!", "BA1", 1.0L, 70, 380, 27500, 500, 500,
                     2, 0, 0, X, 1, X, 1, 0.0L,
                     {3500, 500, 16016, 210, 1996, 22, 0, 10, 7, 8, 1, 10, 2, 2, 0,
                      5, 205, 155, 100, 4000, 1, 16, 141, X, X, X, X, X, X, X}};
// Allows a detection range up to 54651 mm, unlike DL880 with the same registers.
const DemoTyp DL780{Familie::A, "80", false, "7XQ1403- Demo!", "BA8", 1.0L, 80, 550, 54651, 700, 500,
                    2, 0, 0, X, 1, X, 1, 0.0L,
                    {3500, 500, 33146, 310, 3054, 199, 0, 16, 11, 118, 1, 10, 2, 2, 0,
                     5, 205, 3356, 150, 4000, 1, 16, 141, X, X, X, X, X, X, X}};

// The registers are those of DL7400 with OA and OE set to 1 in addition. What differs is the
// output set, one switching output plus an analog one, the smaller blind zone and the range
// prefix.
const DemoTyp DL8400{Familie::A, "400", true, "7XQ1501- Demo!", "BA4", 1.0L, 20, 50, 2907, 70, 500,
                     1, 1, 0, X, X, X, X, 0.0L,
                     {3500, 500, 1574, 40, 179, 17, 0, 2, 1, 11, 1, 10, 2, 2, 0,
                      5, 205, 155, 100, 4000, 1, 16, 141, 1, 1, X, X, X, X, X}};
const DemoTyp DL8200{Familie::A, "200", true, "7XQ1502- Demo!", "BA2", 1.0L, 30, 190, 10465, 250, 500,
                     1, 1, 0, X, X, X, X, 0.0L,
                     {3500, 500, 6859, 113, 906, 19, 0, 7, 5, 36, 1, 10, 2, 2, 0,
                      5, 205, 508, 150, 4000, 1, 16, 141, 1, 1, X, X, X, X, X}};
const DemoTyp DL8120{Familie::A, "120", true, "7XQ1504- Demo!", "BA1", 1.0L, 70, 380, 27500, 500, 500,
                     1, 1, 0, X, X, X, X, 0.0L,
                     {3500, 500, 16016, 210, 1996, 22, 0, 10, 7, 8, 1, 10, 2, 2, 0,
                      5, 205, 155, 100, 4000, 1, 16, 141, 1, 1, X, X, X, X, X}};
const DemoTyp DL880{Familie::A, "80", true, "7XQ1503- Demo!", "BA8", 1.0L, 80, 550, 8000, 700, 500,
                    1, 1, 0, X, X, X, X, 0.0L,
                    {3500, 500, 33146, 310, 3054, 199, 0, 16, 11, 118, 1, 10, 2, 2, 0,
                     5, 205, 3356, 150, 4000, 1, 16, 141, 1, 1, X, X, X, X, X}};
// EB 55200 is the largest register value in these rows. It fits an unsigned 16-bit register but
// not a signed one, which is why R holds 32-bit numbers: they have room for it and for the -1 of
// X.
const DemoTyp DL860{Familie::A, "60", true, "7XQ1505- Demo!", "BA6", 1.0L, 90, 720, 12000, 900, 500,
                    1, 1, 0, X, X, X, X, 0.0L,
                    {4096, 500, 55200, 460, 4005, 192, 0, 17, 9, 125, 1, 10, 3, 2, 0,
                     12, 205, 3356, 150, 3979, 1, 16, 141, 1, 1, X, X, X, X, X}};

// Family N rows leave KV and KI at X, since that family has no such registers. SK agrees with the
// table of demo extensions used when a data set is loaded, for example 57 for DA4 and 56 for DA2,
// so a change to one side needs the other.
const DemoTyp DK400S{Familie::N, "400", true, "7XQ1601 - Demo!", "DA4", 1.25L, 20, 45, 2907, 70, 500,
                     1, 0, 0, X, X, 1, X, 0.0L,
                     {3500, 500, 1167, 40, 83, 17, 57, 2, 1, 11, 1, 10, X, X, 0,
                      5, 205, 155, 100, 4000, 1, 16, 138, 1, 1, X, X, X, X, X}};
const DemoTyp DK200S{Familie::N, "200", false, "7XQ1602 - Demo!", "DA2", 1.25L, 30, 180, 10465, 250, 500,
                     1, 0, 0, X, X, 1, X, 0.0L,
                     {3500, 500, 3981, 113, 485, 19, 56, 7, 5, 36, 1, 10, X, X, 0,
                      5, 205, 508, 150, 4000, 1, 16, 138, 1, 1, X, X, X, X, X}};
const DemoTyp DK400A{Familie::N, "400", true, "7XQ1601 - Demo!", "DC4", 1.25L, 20, 45, 2907, 70, 500,
                     0, 1, 0, X, X, X, X, 0.0L,
                     {3500, 500, 1167, 40, 83, 17, 61, 2, 1, 11, 1, 10, X, X, 0,
                      5, 129, 155, 100, 4000, 1, 16, 141, 1, 1, X, X, X, X, X}};
const DemoTyp DK200A{Familie::N, "200", true, "7XQ1602 - Demo!", "DC2", 1.25L, 30, 180, 10465, 250, 500,
                     0, 1, 0, X, X, X, X, 0.0L,
                     {3500, 500, 3981, 113, 485, 19, 60, 7, 5, 36, 1, 229, X, X, 0,
                      5, 129, 508, 150, 4000, 1, 16, 141, 1, 1, X, X, X, X, X}};
// Only the two types with a frequency output write KA and bring a frequency factor of their own.
const DemoTyp DK400F{Familie::N, "400", false, "7XQ1601 - Demo!", "DB4", 1.25L, 20, 45, 2907, 70, 500,
                     0, 0, 1, X, X, X, X, 0.5L,
                     {3500, 500, 1167, 40, 83, 17, 59, 2, 1, 11, 1, 10, X, X, 0,
                      5, 205, 155, 100, 4000, 1, 16, 138, 1, 1, 3, X, X, X, X}};
// The only demo type that polls every second.
const DemoTyp DK200F{Familie::N, "200", false, "7XQ1602 - Demo!", "DB2", 1.25L, 30, 180, 10465, 250, 1000,
                     0, 0, 1, X, X, X, X, 0.1L,
                     {3500, 500, 3981, 113, 485, 19, 58, 7, 5, 36, 1, 229, X, X, 0,
                      5, 205, 508, 150, 4000, 1, 16, 138, 1, 1, 3, X, X, X, X}};
// Has the registers of DK400S, SK 57 included, except for GA, which is 141 and makes the range
// text "I400". The PWM flag marks the output kind; the three output fields before it are all 0.
const DemoTyp DK400P{Familie::N, "400", true, "7XQ1601 - Demo!", "DA7", 1.25L, 20, 45, 2907, 70, 500,
                     0, 0, 0, 1, X, X, X, 0.0L,
                     {3500, 500, 1167, 40, 83, 17, 57, 2, 1, 11, 1, 10, X, X, 0,
                      5, 205, 155, 100, 4000, 1, 16, 141, 1, 1, X, X, X, X, X}};
// F1, F2 give 5000 Hz; OA, UK and F3, F4 limit the duty to 5 and 95 percent.
const DemoTyp DK200P{Familie::N, "200", false, "7XQ1602 - Demo!", "DA5", 1.25L, 30, 180, 10465, 250, 500,
                     0, 0, 0, 1, X, X, X, 0.0L,
                     {3110, 1196, 3981, 113, 485, 19, 56, 7, 5, 36, 1, 239, X, X, 0,
                      5, 205, 508, 4, 3622, 1, 16, 141, 0, 1, X, 0, 159, 0, 11}};

// Copies one row into the type data, the options, the simulation state and the register image. It
// converts and displays nothing itself. Whatever the row marks as left alone keeps the value it
// had before the call.
void Laden(const DemoTyp& t)
{
    SensorTypDaten& d = TypDaten;
    d.SensorFamilie = t.SensorFamilie;
    d.SensorBestellnummer = QString::fromLatin1(t.Bestellnummer);
    // Goes to the demo code, not to SensorTypCode; storing a data set in demo mode copies it
    // there, and it becomes the file extension, "BA4" for DL7400.
    d.DemoTypCode = QString::fromLatin1(t.TypCode);
    d.Zeitfaktor = t.Zeitfaktor;
    d.NBKorrektur = t.NBKorrektur;
    d.BlindzoneMin = t.BlindzoneMin;
    d.ErfassungsbereichMax = t.ErfassungsbereichMax;
    // The simulated distance starts again with each type. In every row the start lies between the
    // blind zone and the detection limit, for DL7400 at 70 between 55 and 2907; a new row should
    // keep to that.
    Zustand.DemoEntfernungWert = t.Start;
    Zustand.DemoRichtung = 1;

    d.AnzahlSchaltausgaenge = t.Schaltausgaenge;
    d.HatAnalogausgang = t.Analog;
    d.HatFrequenzausgang = t.Frequenz;
    // The test is for >= 0 and not for > 0, because 0 is a real value here: a row with 0 would
    // clear the flag, while X skips the assignment. The same holds for the three flags below.
    if (t.PWM >= 0)
        d.HatPWMAusgang = static_cast<std::uint8_t>(t.PWM);
    if (t.ZweiSchaltausgaenge >= 0)
        Optionen.ZweiSchaltausgaenge = static_cast<std::uint8_t>(t.ZweiSchaltausgaenge);
    if (t.OhnePoti >= 0)
        d.SchaltpunkteOhnePoti = static_cast<std::uint8_t>(t.OhnePoti);
    if (t.CA >= 0)
        d.TypMerker.CA = static_cast<std::uint8_t>(t.CA);
    // Here 0 is the skip mark instead of -1, so a row cannot set a factor of zero. Comparing
    // exactly is fine, as the rows hold the literal 0.0L.
    if (t.Frequenzfaktor != 0.0L)
        d.Frequenzfaktor = Store40(t.Frequenzfaktor);
    d.KompensationVorhanden = 1;

    for (int s = 0; s < SpaltenAnzahl; ++s) {
        // A 0 is written, as VS in every row shows; only negative entries are skipped. The cast
        // would silently cut off anything above 65535, so new entries must stay within 16 bits.
        if (t.R[s] >= 0)
            Reg.*RegisterDerSpalte[s] = static_cast<std::uint16_t>(t.R[s]);
    }

    // The conversion would add the prefix from GA as well; these types bring it along.
    d.SensorBereich = QString::fromLatin1(t.Bereich);
    // Has to come after the register loop, because it reads the GA just loaded; before it, the
    // previous type's GA would decide. DL8400 with GA 141 gives "I400", DK400S with GA 138 gives
    // "U400".
    if (t.Praefix)
        d.SensorBereich.prepend(Reg.GA == 141 ? QLatin1Char('I') : QLatin1Char('U'));

    Timer1IntervallSetzen(t.Timer1);
}

} // namespace

// Each loader only names its row, so a new type needs a row, a function here and its declaration
// in the header.
void DemoDL7400() { Laden(DL7400); }
void DemoDL7200() { Laden(DL7200); }
void DemoDL7120() { Laden(DL7120); }
void DemoDL780() { Laden(DL780); }
void DemoDL8400() { Laden(DL8400); }
void DemoDL8200() { Laden(DL8200); }
void DemoDL8120() { Laden(DL8120); }
void DemoDL880() { Laden(DL880); }
void DemoDL860() { Laden(DL860); }
void DemoDK400S() { Laden(DK400S); }
void DemoDK200S() { Laden(DK200S); }
void DemoDK400A() { Laden(DK400A); }
void DemoDK200A() { Laden(DK200A); }
void DemoDK400F() { Laden(DK400F); }
void DemoDK200F() { Laden(DK200F); }
void DemoDK400P() { Laden(DK400P); }
void DemoDK200P() { Laden(DK200P); }

} // namespace kvx
