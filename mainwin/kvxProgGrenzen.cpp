// The bounds of the settings that the user types in millimetres or counts, shared by the
// value dialogs of the setters and the edit fields of the main window. Where the two
// differ on purpose (the hysteresis in special mode, the Smin hysteresis, the damping of
// the M18 types) the caller says which it is.
#include "kvxProg.h"
#include "kvxProgIntern.h"

#include "Programmzustand.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"

#include <QLatin1String>

#include <algorithm>
#include <cmath>

namespace kvx {

namespace {

using kvxProgIntern::I;

bool Zwoelfbit()
{
    return !kvxProgIntern::Familie8();
}

// The detection-range register EB counts the range above the blind zone in 16 bits: a range
// of more counts would reach the sensor as its low 16 bits, a few metres instead of the
// range asked for. The millimetres of 65535 counts (a family S hysteresis of 250 steps or
// more leaves no step, and the conversion keeps the register).
std::int32_t ErfassungsbereichHaltbarMM()
{
    const Real Schritt = Zwoelfbit() ? TypDaten.Zeitfaktor * MmProSchritt
                                     : Real(250 - I(Reg.SH)) / 255 * MmProSchritt;
    return Schritt > 0 ? static_cast<std::int32_t>(std::floor(65535 * Schritt)) : 65535;
}

} // namespace

Wertebereich SchaltAnfangBereich()
{
    const AnzeigeWerte& a = Anzeige;
    return {I(a.BereichAnfangMM) + 1, I(a.SEWert) - a.HYWert - 1};
}

Wertebereich SchaltEndeBereich()
{
    const AnzeigeWerte& a = Anzeige;
    return {I(a.SAWert) + a.HYWert + 1, I(a.BereichEndeMM) - a.HYWert - 1};
}

Wertebereich HystereseBereich(Eingabeart Art)
{
    const AnzeigeWerte& a = Anzeige;
    const std::int32_t hymax = HystereseMaxMM(false);
    // In special mode the dialog offers what the register holds, window or not.
    if (Art == Eingabeart::Dialog && Zustand.SpezialModus)
        return {1, hymax};
    return {1, std::min({I(a.BereichEndeMM) - a.SEWert, I(a.SEWert) - a.SAWert, hymax})};
}

Wertebereich HystereseSminBereich(Eingabeart Art)
{
    const AnzeigeWerte& a = Anzeige;
    const std::int32_t hymax = HystereseMaxMM(true);
    if (Art == Eingabeart::Feld)
        return {1, std::min(I(a.SEWert) - a.SAWert - a.HYWert, hymax)};
    if (Zustand.SpezialModus)
        return {1, hymax};
    return {1, std::min({I(a.BereichEndeMM) - a.SEWert, I(a.SEWert) - a.SAWert, hymax})};
}

// The 12-bit points count from the blind zone, so a blind zone beyond the analogue end
// would turn AE negative. The cap holds where AEWert is a point of the sensor (the
// analogue end, a level sensor's reduced range); without one it is 0 mm and would refuse
// every blind zone. So would the analogue start of a type without analogue output: with
// neither switching nor analogue points (a frequency or PWM output, whose points move
// with the blind zone) only the end of the detection range stands above it.
Wertebereich BlindzoneBereich()
{
    const AnzeigeWerte& a = Anzeige;
    std::int32_t max = TypDaten.AnzahlSchaltausgaenge > 0 ? I(a.SAWert) - 1
                       : TypDaten.HatAnalogausgang        ? I(a.AAWert) - 1
                                                          : I(a.BereichEndeMM) - 1;
    if (Zwoelfbit() && (TypDaten.HatAnalogausgang || TypDaten.TypMerker.FuellstandSensor))
        max = std::min(max, I(a.AEWert) - 50);
    // The detection range keeps its end, so a lower blind zone makes it longer.
    const std::int32_t min =
        std::max<std::int32_t>(TypDaten.BlindzoneMin, I(a.BereichEndeMM) - ErfassungsbereichHaltbarMM());
    return {min, max};
}

Wertebereich ErfassungsbereichBereich()
{
    const AnzeigeWerte& a = Anzeige;
    std::int32_t min = 2 * I(a.HYWert) + a.SAWert + 2;
    const QString& b = TypDaten.SensorBereich;
    if (b == QLatin1String("U60") || b == QLatin1String("I60"))
        min = std::max(min, 6500);
    if (Zwoelfbit())
        min = std::max(min, I(a.AAWert) + 50);
    const std::int32_t max = std::min<std::int32_t>(TypDaten.ErfassungsbereichMax,
                                                    I(a.BereichAnfangMM) + ErfassungsbereichHaltbarMM());
    return {min, max};
}

Wertebereich AnalogAnfangBereich()
{
    return {I(Anzeige.BereichAnfangMM) + 1, I(Anzeige.AEWert) - 10};
}

Wertebereich AnalogEndeBereich()
{
    return {I(Anzeige.AAWert) + 10, I(Anzeige.BereichEndeMM) - 1};
}

// It may start at Smax itself.
Wertebereich BereichReduziertBereich()
{
    return {Anzeige.SAWert, I(Anzeige.BereichEndeMM) - 1};
}

Wertebereich MittelwertBereich()
{
    return {1, 255};
}

// The current types of range 400 and 200 take no eighth level; the field refuses it for
// the M18 types too.
Wertebereich DaempfungBereich(Eingabeart Art)
{
    const QString& b = TypDaten.SensorBereich;
    const bool bisSieben = b == QLatin1String("I400") || b == QLatin1String("I200")
                           || (Art == Eingabeart::Feld && TypDaten.Zeitfaktor == 1.25L);
    return {0, bisSieben ? 7 : 8};
}

} // namespace kvx
