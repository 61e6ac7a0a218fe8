// A register image in which every member has a value of its own (the bytes of family A's
// nibbles below 16), so that a file line or a column in the wrong place shows.
#pragma once

#include "kvxLesen.h"

namespace kvx::test {

inline SensorRegister Registermuster()
{
    SensorRegister r;
    r.EZ = 1;  r.SE = 3500; r.SA = 500; r.EB = 65535; r.NB = 179; r.SI = 40; r.TZ = 17;
    r.EI = 2;  r.EM = 11;   r.ES = 4242; r.VE = 3; r.SH = 5; r.LT = 155; r.KV = 6; r.KI = 7;
    r.OP = 8;  r.KT = 11;   r.UK = 100; r.FM = 205; r.SZ = 9; r.AA = 10; r.AE = 4000;
    r.MW = 12; r.OA = 13;   r.OE = 14; r.PR = 16; r.FR = 200; r.VS = 32; r.GA = 141;
    r.KA = 15; r.SK = 57;   r.BT = 16; r.REF = 1234; r.MT = 21; r.TH = 22; r.TL = 23;
    r.F1 = 24; r.F2 = 25;   r.F3 = 26; r.F4 = 27; r.TE = 28;
    return r;
}

} // namespace kvx::test
