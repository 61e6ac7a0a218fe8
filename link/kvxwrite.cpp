// Programming the sensor: write tables, the frame-by-frame sequence on the send timer,
// the read-back check and the single TE/F4 write of the alignment aid.
#include "kvxwrite.h"

#include "Dienstfenster.h"
#include "EventPump.h"
#include "Hauptfenster.h"
#include "Numeric.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "SerialPort.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

#include <QCoreApplication>

#include <initializer_list>

namespace kvx {

Schreibtabelle Tabelle;
SollRegister Soll;

namespace {

// The process ends with this code after an emergency stop, so that whoever started the
// program can tell it from a normal end.
constexpr int NotHaltExitCode = 1;

// The pause of the read-back between pair 0 and the others.
constexpr int RuecklesePause = 1000;

std::uint8_t Hoch(std::uint16_t w)
{
    return static_cast<std::uint8_t>(w >> 8);
}

// An 8-bit register goes out as the low byte of its word.
std::uint8_t Tief(std::uint16_t w)
{
    return Low8(w);
}

// --- tables --------------------------------------------------------------------------

void TabelleLeeren()
{
    Tabelle.Befehl.fill(0);
    Tabelle.HighByte.fill(0);
    Tabelle.LowByte.fill(0);
    Tabelle.BefehlKopie.fill(0);
    Tabelle.HighByteKopie.fill(0);
    Tabelle.LowByteKopie.fill(0);
}

void Eintrag(int i, std::uint8_t Daten1, std::uint8_t Daten2)
{
    const auto k = static_cast<std::size_t>(i);
    Tabelle.Befehl[k] = static_cast<std::uint8_t>(BefehlSchreibenWeiter + i);
    Tabelle.HighByte[k] = Daten1;
    Tabelle.LowByte[k] = Daten2;
}

void WortEintrag(int i, std::uint16_t Wert)
{
    Eintrag(i, Hoch(Wert), Tief(Wert));
}

// The last entry tells the sensor that the sequence is complete; EndeIndex is the entry
// after it.
void TabelleAbschliessen(int Letzter)
{
    const auto k = static_cast<std::size_t>(Letzter);
    Tabelle.Befehl[k] = static_cast<std::uint8_t>(BefehlSchreibenLetzter + Letzter);
    Tabelle.SendeIndex = 1;
    Tabelle.EndeIndex = static_cast<std::uint16_t>(Letzter + 1);
    for (std::size_t i = 1; i < Tabelle.EndeIndex; ++i) {
        Tabelle.BefehlKopie[i] = Tabelle.Befehl[i];
        Tabelle.HighByteKopie[i] = Tabelle.HighByte[i];
        Tabelle.LowByteKopie[i] = Tabelle.LowByte[i];
    }
}

// The entries 1 to 10 and 13 to 15 that families A and N share.
void EintraegeAN()
{
    WortEintrag(1, Reg.SE);
    WortEintrag(2, Reg.SA);
    WortEintrag(4, Reg.EB);
    WortEintrag(5, Reg.SI);
    WortEintrag(6, Reg.NB);
    Eintrag(7, Tief(Reg.TZ), Tief(Reg.SK));
    Eintrag(8, Tief(Reg.EI), Tief(Reg.VE));
    Eintrag(9, Tief(Reg.EM), Tief(Reg.SZ));
    WortEintrag(10, Reg.ES);
    WortEintrag(11, Reg.AA);
    Eintrag(13, Tief(Reg.VS), Tief(Reg.OP));
    Eintrag(14, Tief(Reg.SH), Tief(Reg.FM));
    WortEintrag(15, Reg.LT);
    Eintrag(16, Tief(Reg.OA), Tief(Reg.UK));
    WortEintrag(17, Reg.AE);
    Eintrag(18, Reg.FR, Tief(Reg.MW));
    Eintrag(19, Tief(Reg.OE), Tief(Reg.PR));
}

void SollGemeinsam()
{
    Soll.BT = Reg.BT;
    Soll.SK = Reg.SK;
    Soll.SE = Reg.SE;
    Soll.SA = Reg.SA;
    Soll.EB = Reg.EB;
    Soll.SI = Reg.SI;
    Soll.NB = Reg.NB;
    Soll.TZ = Reg.TZ;
    Soll.EI = Reg.EI;
    Soll.VE = Reg.VE;
    Soll.EM = Reg.EM;
    Soll.SZ = Reg.SZ;
    Soll.ES = Reg.ES;
    Soll.OP = Reg.OP;
    Soll.SH = Reg.SH;
    Soll.FM = Reg.FM;
    Soll.LT = Reg.LT;
    Soll.UK = Reg.UK;
}

void SollAN()
{
    Soll.AA = Reg.AA;
    Soll.GA = Reg.GA;
    Soll.VS = Reg.VS;
    Soll.OA = Reg.OA;
    Soll.AE = Reg.AE;
    Soll.MW = Reg.MW;
    Soll.OE = Reg.OE;
    Soll.PR = Reg.PR;
}

// --- read-back -------------------------------------------------------------------------

// Pair 3 as a word; the distance reader of the polling cycle does more than read it.
std::uint8_t LeseEZ(bool Alle)
{
    TA.BefehlByte = static_cast<std::uint8_t>((Alle ? BefehlLesenWeiter : BefehlLesenLetzter) + 3);
    WertVonDUXOHolen(TA.BefehlByte, TA.DatenByte1, TA.DatenByte2, TA.Fehlerstatus);
    if (TA.Fehlerstatus == StatusOK)
        Reg.EZ = static_cast<std::uint16_t>(TA.DatenByte1 * 256 + TA.DatenByte2);
    return TA.Fehlerstatus;
}

using Leser = std::uint8_t (*)(bool Alle);

struct Vergleich {
    std::uint16_t Nummer;
    std::uint16_t SollWert;
    std::uint16_t IstWert;
    bool Verglichen = true;
};

// Every difference sets the number, so the last one in the order wins.
std::uint16_t Vergleichen(std::initializer_list<Vergleich> Liste)
{
    std::uint16_t Nummer = 0;
    for (const Vergleich& v : Liste) {
        if (v.Verglichen && v.SollWert != v.IstWert)
            Nummer = v.Nummer;
    }
    return Nummer;
}

// Switching points count only where the sensor has switching outputs and takes them from
// the program rather than from its potentiometers.
bool SchaltpunkteVergleichen()
{
    return TypDaten.AnzahlSchaltausgaenge > 0 && Optionen.SchaltpunkteProgrammierbar;
}

bool AnalogbereichVergleichen()
{
    return Optionen.AnalogProgrammierbar && TypDaten.HatAnalogausgang;
}

// In demo mode there is nothing to read back: the check ends the transfer itself, before
// any of its log lines.
bool DemoPruefungBeendet()
{
    if (!Zustand.DemoModus)
        return false;
    RedAlertAus();
    FormAufbauen();
    Timer1Schalten(true);
    Zustand.SensorZugriffAktiv = 0;
    SanduhrSetzen(false);
    return true;
}

// The common course of the three checks: read every pair of the family back into the
// image in ascending order, then compare.
std::uint16_t Pruefen(std::initializer_list<Leser> Paare, std::uint16_t (*Vergleichsliste)())
{
    RedAlertAn(QCoreApplication::translate("Pruefen", "Kontrolle"));

    const Leser* Letzter = Paare.end() - 1;
    for (const Leser* p = Paare.begin(); p != Paare.end(); ++p) {
        const std::uint8_t Gesendet = static_cast<std::uint8_t>(
            (p != Letzter ? BefehlLesenWeiter : BefehlLesenLetzter) + (p - Paare.begin()));
        if ((*p)(p != Letzter) != StatusOK) {
            // The notice stays up; the caller hides it with its report. A garbled answer
            // can carry the command byte 0, which would read as "no difference": the
            // request is reported then, as after a time-out.
            return TA.BefehlByte != 0 ? TA.BefehlByte : Gesendet;
        }
        if (p == Paare.begin())
            Warte(RuecklesePause);
    }

    const std::uint16_t Ergebnis = Vergleichsliste();
    RedAlertAus();
    FormAufbauen();
    SanduhrSetzen(false);
    return Ergebnis;
}

void PruefungMelden()
{
    if (Zustand.DebugModus)
        DebugMemoZeile(QStringLiteral("--- Prüfung ---"));
}

// --- sequence --------------------------------------------------------------------------

// A table entry changed between building and sending: the memory the program runs in can
// no longer be trusted, so nothing more goes to the sensor.
void NotHalt(int Teil)
{
    Meldung(QCoreApplication::translate("NotHalt", "Register Error ! Command:%1-%2")
                .arg(Tabelle.SendeIndex)
                .arg(Teil),
            0, 4);
    Meldung(QCoreApplication::translate("NotHalt", "Emergency Stop"), 1, 4);
    if (Com.ComOffen)
        ComSchliessen();
    Tabelle.SequenzLaeuft = false;
    platform::endProgramNow(NotHaltExitCode);
}

std::uint16_t FamiliePruefen()
{
    const QString& f = TypDaten.SensorFamilie;
    if (f == QLatin1String("S"))
        return PruefeTypS();
    if (f == QLatin1String("A"))
        return PruefeAnalog();
    if (f == QLatin1String("N"))
        return PruefeNeu();
    return 0;
}

} // namespace

// --- table builders ----------------------------------------------------------------------

void SetupTypS()
{
    TabelleLeeren();
    WortEintrag(1, Reg.SE);
    WortEintrag(2, Reg.SA);
    WortEintrag(4, Reg.EB);
    WortEintrag(5, Reg.SI);
    WortEintrag(6, Reg.NB);
    WortEintrag(7, Reg.TZ);
    Eintrag(8, Tief(Reg.EI), Tief(Reg.VE));
    Eintrag(9, Tief(Reg.EM), 0);
    WortEintrag(10, Reg.ES);
    Eintrag(11, Tief(Reg.KV), Tief(Reg.KT));
    Eintrag(12, 0, Tief(Reg.KI));
    Eintrag(13, 0, Tief(Reg.OP));
    Eintrag(14, Tief(Reg.SH), Tief(Reg.FM));
    WortEintrag(15, Reg.LT);
    WortEintrag(16, Reg.UK);
    TabelleAbschliessen(16);

    SollGemeinsam();
    Soll.KV = Reg.KV;
    Soll.KI = Reg.KI;
    Soll.KT = Reg.KT;
    Soll.GA = Reg.GA;
}

void SetupAnalog()
{
    ProtokollZeile(QStringLiteral("kvxwrite: SetupAnalog"));
    TabelleLeeren();
    EintraegeAN();
    // KV and KI share data 2 as two nibbles; the sum keeps its low 8 bits.
    Eintrag(12, Tief(Reg.GA), Low8(((Reg.KV * 16) & 0xF0) + Reg.KI));
    TabelleAbschliessen(19);

    SollGemeinsam();
    SollAN();
    Soll.KV = Reg.KV;
}

void SetupNeu()
{
    ProtokollZeile(QStringLiteral("kvxwrite: >> SetupNeu"));
    TabelleLeeren();
    EintraegeAN();
    Eintrag(12, Tief(Reg.GA), Tief(Reg.KA));
    WortEintrag(20, Reg.REF);
    Eintrag(21, Tief(Reg.MT), Tief(Reg.TH));
    Eintrag(22, Tief(Reg.TL), Tief(Reg.F1));
    Eintrag(23, Tief(Reg.F2), Tief(Reg.F3));
    Eintrag(24, Tief(Reg.TE), Tief(Reg.F4));
    TabelleAbschliessen(24);

    SollGemeinsam();
    SollAN();
    Soll.KA = Reg.KA;
    Soll.REF = Reg.REF;
    Soll.MT = Reg.MT;
    Soll.TH = Reg.TH;
    Soll.TL = Reg.TL;
    Soll.F1 = Reg.F1;
    Soll.F2 = Reg.F2;
    Soll.F3 = Reg.F3;
    Soll.TE = Reg.TE;
    Soll.F4 = Reg.F4;
}

// --- read-back checks ----------------------------------------------------------------------

std::uint16_t PruefeTypS()
{
    if (DemoPruefungBeendet())
        return 0;
    PruefungMelden();
    return Pruefen({LeseBTSK, LeseSE, LeseSA, LeseEZ, LeseEB, LeseSI, LeseNB, LeseTZ8, LeseEIVE,
                    LeseEM8, LeseES, LeseKVKT8, LeseKI8, LeseOP8, LeseSHFM, LeseLT, LeseUK8},
                   [] {
                       const bool P = SchaltpunkteVergleichen();
                       return Vergleichen({{40, Soll.BT, Reg.BT},   {401, Soll.SK, Reg.SK},
                                           {41, Soll.SE, Reg.SE, P}, {42, Soll.SA, Reg.SA, P},
                                           {44, Soll.EB, Reg.EB},   {45, Soll.SI, Reg.SI},
                                           {46, Soll.NB, Reg.NB},   {47, Soll.TZ, Reg.TZ},
                                           {48, Soll.EI, Reg.EI},   {481, Soll.VE, Reg.VE},
                                           {49, Soll.EM, Reg.EM},   {50, Soll.ES, Reg.ES},
                                           {51, Soll.KV, Reg.KV},   {511, Soll.KT, Reg.KT},
                                           {521, Soll.KI, Reg.KI},  {53, Soll.OP, Reg.OP},
                                           {54, Soll.SH, Reg.SH},   {541, Soll.FM, Reg.FM},
                                           {55, Soll.LT, Reg.LT},   {561, Soll.UK, Reg.UK}});
                   });
}

std::uint16_t PruefeAnalog()
{
    if (DemoPruefungBeendet())
        return 0;
    PruefungMelden();
    return Pruefen({LeseBTSK, LeseSE, LeseSA, LeseEZ, LeseEB, LeseSI, LeseNB, LeseTZSK, LeseEIVE,
                    LeseEMSZ, LeseES, LeseAA, LeseGA16a, LeseVSOP, LeseSHFM, LeseLT, LeseOAUK,
                    LeseAE, LeseFRMW, LeseOEPR},
                   [] {
                       const bool P = SchaltpunkteVergleichen();
                       const bool Q = AnalogbereichVergleichen();
                       return Vergleichen({{40, Soll.BT, Reg.BT},   {401, Soll.SK, Reg.SK},
                                           {41, Soll.SE, Reg.SE, P}, {42, Soll.SA, Reg.SA, P},
                                           {44, Soll.EB, Reg.EB},   {45, Soll.SI, Reg.SI},
                                           {46, Soll.NB, Reg.NB},   {47, Soll.TZ, Reg.TZ},
                                           {48, Soll.EI, Reg.EI},   {481, Soll.VE, Reg.VE},
                                           {49, Soll.EM, Reg.EM},   {491, Soll.SZ, Reg.SZ},
                                           {50, Soll.ES, Reg.ES},   {51, Soll.AA, Reg.AA, Q},
                                           {52, Soll.GA, Reg.GA},   {521, Soll.KV, Reg.KV},
                                           {53, Soll.VS, Reg.VS},   {531, Soll.OP, Reg.OP},
                                           {54, Soll.SH, Reg.SH},   {541, Soll.FM, Reg.FM},
                                           {55, Soll.LT, Reg.LT},   {56, Soll.OA, Reg.OA},
                                           {561, Soll.UK, Reg.UK},  {57, Soll.AE, Reg.AE, Q},
                                           {581, Soll.MW, Reg.MW},  {59, Soll.OE, Reg.OE},
                                           {591, Soll.PR, Reg.PR}});
                   });
}

std::uint16_t PruefeNeu()
{
    if (DemoPruefungBeendet())
        return 0;
    PruefungMelden();
    ProtokollZeile(QStringLiteral("kvxwrite: PruefeNeu"));
    return Pruefen({LeseBTSK, LeseSE, LeseSA, LeseEZ, LeseEB, LeseSI, LeseNB, LeseTZSK, LeseEIVE,
                    LeseEMSZ, LeseES, LeseAA, LeseGAKA16n, LeseVSOP, LeseSHFM, LeseLT, LeseOAUK,
                    LeseAE, LeseFRMW, LeseOEPR, LeseREF, LeseMTTH, LeseTLF1, LeseF2F3, LeseTEF4},
                   [] {
                       // A PWM output takes SE and SA as its own points; a level sensor
                       // sets OA and MW itself.
                       const bool P = SchaltpunkteVergleichen() && !TypDaten.HatPWMAusgang;
                       const bool Q = AnalogbereichVergleichen();
                       const bool L = !TypDaten.TypMerker.FuellstandSensor;
                       return Vergleichen({{40, Soll.BT, Reg.BT},   {401, Soll.SK, Reg.SK},
                                           {41, Soll.SE, Reg.SE, P}, {42, Soll.SA, Reg.SA, P},
                                           {44, Soll.EB, Reg.EB},   {45, Soll.SI, Reg.SI},
                                           {46, Soll.NB, Reg.NB},   {47, Soll.TZ, Reg.TZ},
                                           {48, Soll.EI, Reg.EI},   {481, Soll.VE, Reg.VE},
                                           {49, Soll.EM, Reg.EM},   {491, Soll.SZ, Reg.SZ},
                                           {51, Soll.AA, Reg.AA, Q}, {52, Soll.GA, Reg.GA},
                                           {53, Soll.VS, Reg.VS},   {54, Soll.SH, Reg.SH},
                                           {541, Soll.FM, Reg.FM},  {55, Soll.LT, Reg.LT},
                                           {56, Soll.OA, Reg.OA, L}, {561, Soll.UK, Reg.UK},
                                           {57, Soll.AE, Reg.AE, Q}, {581, Soll.MW, Reg.MW, L},
                                           {59, Soll.OE, Reg.OE},   {591, Soll.PR, Reg.PR},
                                           {60, Soll.REF, Reg.REF}});
                   });
}

// --- sequence ------------------------------------------------------------------------------

void RegisterSchreiben()
{
    Timer1Schalten(false);
    Zustand.SensorZugriffAktiv = 1;
    SanduhrSetzen(true);
    RedAlertAn(QCoreApplication::translate("RegisterSchreiben", "Wert wird programmiert !"));
    ProtokollZeile(QStringLiteral("kvxwrite: RegisterSchreiben"));

    platform::processPendingEvents();
    Warte(100);
    platform::CommStatus Status;
    platform::getCommError(Com.ComId, &Status);
    ComLeeren();

    const QString& f = TypDaten.SensorFamilie;
    if (f == QLatin1String("S")) {
        SetupTypS();
    } else if (f == QLatin1String("A")) {
        SetupAnalog();
    } else if (f == QLatin1String("N")) {
        SetupNeu();
    } else {
        // No sensor type known: there is no table to send, and no send step would ever
        // come to release the lock.
        Tabelle.SequenzLaeuft = false;
        RedAlertAus();
        Zustand.SensorZugriffAktiv = 0;
        return;
    }

    ProtokollZeile(QStringLiteral("------------------------------------------------"));
    ProtokollZeile(QStringLiteral("kvxwrite: RegisterSchreiben : ersten Wert senden"));

    SendeTimerIntervallSetzen(1000);
    Tabelle.SequenzLaeuft = true;
    BefehlSenden(Tabelle.Befehl[1], Tabelle.HighByte[1], Tabelle.LowByte[1]);
    Tabelle.SendeIndex = 2;
    SendeTimerSchalten(true);
}

bool RegisterSenden()
{
    SendeTimerSchalten(false);
    ProtokollZeile(QStringLiteral("kvxwrite: RegisterSenden"));

    if (!Tabelle.SequenzLaeuft || Tabelle.EndeIndex >= Tabelle.Befehl.size()
        || Tabelle.SendeIndex > Tabelle.EndeIndex) {
        Tabelle.SequenzLaeuft = false;
        return false;
    }

    if (Tabelle.SendeIndex < Tabelle.EndeIndex) {
        const std::size_t i = Tabelle.SendeIndex;
        int Teil = 0;
        if (Tabelle.Befehl[i] != Tabelle.BefehlKopie[i])
            Teil = 1;
        else if (Tabelle.HighByte[i] != Tabelle.HighByteKopie[i])
            Teil = 2;
        else if (Tabelle.LowByte[i] != Tabelle.LowByteKopie[i])
            Teil = 3;
        if (Teil != 0) {
            NotHalt(Teil);
            return false;
        }

        BefehlSenden(Tabelle.Befehl[i], Tabelle.HighByte[i], Tabelle.LowByte[i]);
        if (Zustand.ProgrammEnde) {
            // The frame ended the program instead of going out; only a replaced program
            // end comes back here, and nothing more is sent.
            Tabelle.SequenzLaeuft = false;
            return false;
        }
        Tabelle.SendeIndex = static_cast<std::uint16_t>(i + 1);
        if (Tabelle.SendeIndex == 3)
            Tabelle.SendeIndex = 4; // EZ, the measured distance, is never written
        SendeTimerIntervallSetzen(50);
        return true;
    }

    SendeTimerSchalten(false);
    ProtokollZeile(QStringLiteral("kvxwrite: RegisterSenden : Prüfen"));
    // Time for the sensor to store the last frames before it is read back.
    Warte(1000);
    const std::uint16_t n = FamiliePruefen();
    if (n != 0) {
        RedAlertAus();
        FormAufbauen();
        SanduhrSetzen(false);
        platform::MessageBoxRequest Box;
        Box.caption = QCoreApplication::applicationName();
        Box.text = QCoreApplication::translate("RegisterSenden", "Prüfsummefehler<%1>").arg(n);
        Box.icon = platform::MsgIcon::None;
        Box.buttons = platform::MsgButtons::Ok;
        BoxZeigen(Box);
    }
    SendeTimerIntervallSetzen(1000);
    Tabelle.SequenzLaeuft = false;
    return false;
}

// --- alignment aid ---------------------------------------------------------------------------

void TEF4Programmieren()
{
    if (Zustand.DemoModus)
        return;

    TA.BefehlByte = static_cast<std::uint8_t>(BefehlSchreibenLetzter + 24);
    Soll.TE = Reg.TE;
    Soll.F4 = Reg.F4;
    TA.DatenByte1 = Tief(Reg.TE);
    TA.DatenByte2 = Tief(Reg.F4);
    BefehlSenden(TA.BefehlByte, TA.DatenByte1, TA.DatenByte2);

    Warte(500);
    RedAlertAn(QCoreApplication::translate("TEF4Programmieren", "Kontrolle"));
    Warte(1500);
    RedAlertAus();
    const std::uint8_t Status = LeseTEF4(false);

    // A read-back that failed leaves the image as sent, which would look like success:
    // the value is then just as unconfirmed as one the sensor refused.
    if (Status != StatusOK || Reg.F4 != Soll.F4 || Reg.TE != Soll.TE) {
        Meldung(QCoreApplication::translate("TEF4Programmieren", "Fehler:TE/F4\rWert wurde nicht programmiert!"),
                0, 4);
        Reg.TE = Soll.TE;
        Reg.F4 = Soll.F4;
    }
}

void kvxwriteZuruecksetzen()
{
    Tabelle = Schreibtabelle{};
    Soll = SollRegister{};
}

} // namespace kvx
