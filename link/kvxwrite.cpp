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
#include "Registerpaar.h"
#include "kvxRS232.h"

#include <QCoreApplication>

#include <initializer_list>
#include <optional>
#include <utility>

namespace kvx {

Schreibtabelle Tabelle;
SollRegister Soll;

namespace {

// The transfer lock of the running programming sequence, from its first frame to the end
// of its last step.
std::optional<Transfersperre> SequenzSperre;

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

// A data byte of a pair's frame from the image, as the pair's layout says.
std::uint8_t Datenbyte(const Paarbyte& b)
{
    switch (b.Art) {
    case Byteart::Register:
        return Tief(Holen(b.Zelle));
    case Byteart::Nibbles:
        // KV and KI share data 2 as two nibbles; the sum keeps its low 8 bits.
        return Low8(((Reg.KV * 16) & 0xF0) + Reg.KI);
    case Byteart::Frei:
        break;
    }
    return 0;
}

// The family's table from the image, every writable pair in ascending order, and the
// expected values.
void TabelleBauen(Familie f)
{
    const Registerlayout& l = *RegisterlayoutSuchen(f);
    TabelleLeeren();
    for (const Familienpaar& p : l.Paare) {
        const Paarbelegung& b = *p.Belegung;
        if (b.NurLesen)
            continue;
        if (b.Wort)
            Eintrag(b.Paar, Hoch(Holen(b.Byte1.Zelle)), Tief(Holen(b.Byte1.Zelle)));
        else
            Eintrag(b.Paar, Datenbyte(b.Byte1), Datenbyte(b.Byte2));
    }
    TabelleAbschliessen(static_cast<int>(l.Paare.size()) - 1);

    for (const auto& liste : {SollwerteAlle, l.Sollwerte})
        for (const Registerzelle& z : liste)
            SollAblegen(z, Holen(z));
}

// --- read-back -------------------------------------------------------------------------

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
    AnzeigeNeuAufbauen();
    Timer1Schalten(true);
    SendeSperreFreigeben();
    SanduhrSetzen(false);
    return true;
}

bool Verglichen(Vergleich Wann)
{
    switch (Wann) {
    case Vergleich::Nie: return false;
    case Vergleich::Immer: return true;
    case Vergleich::Schaltpunkte: return SchaltpunkteVergleichen();
    case Vergleich::SchaltpunkteOhnePWM: return SchaltpunkteVergleichen() && !TypDaten.HatPWMAusgang;
    case Vergleich::Analogbereich: return AnalogbereichVergleichen();
    case Vergleich::OhneFuellstand: return !TypDaten.TypMerker.FuellstandSensor;
    }
    return false;
}

// The registers of the family compared in pair order, the word or data 1 before data 2.
// Every difference sets the number, so the last one in the order wins.
std::uint16_t Vergleichen(const Registerlayout& l)
{
    std::uint16_t Nummer = 0;
    for (const Familienpaar& p : l.Paare) {
        for (const auto& [byte, pruefung] : {std::pair{p.Belegung->Byte1, p.Pruefung1},
                                             std::pair{p.Belegung->Byte2, p.Pruefung2}}) {
            if (pruefung.Nummer != 0 && Verglichen(pruefung.Wann) && SollHolen(byte.Zelle) != Holen(byte.Zelle))
                Nummer = pruefung.Nummer;
        }
    }
    return Nummer;
}

// The common course of the three checks: read every pair of the family back into the
// image in ascending order, the measured distance too, then compare.
std::uint16_t Pruefen(Familie f)
{
    RedAlertAn(QCoreApplication::translate("Pruefen", "Kontrolle"));

    const Registerlayout& l = *RegisterlayoutSuchen(f);
    for (const Familienpaar& p : l.Paare) {
        const Paarbelegung& b = *p.Belegung;
        const bool Weiter = &p != &l.Paare.back();
        const std::uint8_t Gesendet =
            static_cast<std::uint8_t>((Weiter ? BefehlLesenWeiter : BefehlLesenLetzter) + b.Paar);
        if (PaarLesen(b, Weiter) != StatusOK) {
            // The notice stays up; the caller hides it with its report. A garbled answer
            // can carry the command byte 0, which would read as "no difference": the
            // request is reported then, as after a time-out.
            return TA.BefehlByte != 0 ? TA.BefehlByte : Gesendet;
        }
        if (&p == &l.Paare.front())
            Warte(RuecklesePause);
    }

    const std::uint16_t Ergebnis = Vergleichen(l);
    RedAlertAus();
    AnzeigeNeuAufbauen();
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
    switch (TypDaten.SensorFamilie) {
    case Familie::S: return PruefeTypS();
    case Familie::A: return PruefeAnalog();
    case Familie::N: return PruefeNeu();
    case Familie::Keine: break;
    }
    return 0;
}

} // namespace

// --- table builders ----------------------------------------------------------------------

void SetupTypS()
{
    TabelleBauen(Familie::S);
}

void SetupAnalog()
{
    ProtokollZeile(QStringLiteral("kvxwrite: SetupAnalog"));
    TabelleBauen(Familie::A);
}

void SetupNeu()
{
    ProtokollZeile(QStringLiteral("kvxwrite: >> SetupNeu"));
    TabelleBauen(Familie::N);
}

// --- read-back checks ----------------------------------------------------------------------

std::uint16_t PruefeTypS()
{
    if (DemoPruefungBeendet())
        return 0;
    PruefungMelden();
    return Pruefen(Familie::S);
}

std::uint16_t PruefeAnalog()
{
    if (DemoPruefungBeendet())
        return 0;
    PruefungMelden();
    return Pruefen(Familie::A);
}

std::uint16_t PruefeNeu()
{
    if (DemoPruefungBeendet())
        return 0;
    PruefungMelden();
    ProtokollZeile(QStringLiteral("kvxwrite: PruefeNeu"));
    return Pruefen(Familie::N);
}

// --- sequence ------------------------------------------------------------------------------

void RegisterSchreiben()
{
    Timer1Schalten(false);
    // The lock is the sequence's until the step that ends it.
    SequenzSperre.emplace();
    SanduhrSetzen(true);
    RedAlertAn(QCoreApplication::translate("RegisterSchreiben", "Wert wird programmiert !"));
    ProtokollZeile(QStringLiteral("kvxwrite: RegisterSchreiben"));

    platform::processPendingEvents();
    Warte(100);
    platform::CommStatus Status;
    platform::getCommError(Com.ComId, &Status);
    ComLeeren();

    switch (TypDaten.SensorFamilie) {
    case Familie::S:
        SetupTypS();
        break;
    case Familie::A:
        SetupAnalog();
        break;
    case Familie::N:
        SetupNeu();
        break;
    case Familie::Keine:
        // No sensor type known: there is no table to send, and no send step would ever
        // come to release the lock.
        Tabelle.SequenzLaeuft = false;
        RedAlertAus();
        SequenzSperre.reset();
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
        AnzeigeNeuAufbauen();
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

void SendeSperreFreigeben()
{
    SequenzSperre.reset();
}

void kvxwriteZuruecksetzen()
{
    SequenzSperre.reset();
    Tabelle = Schreibtabelle{};
    Soll = SollRegister{};
}

} // namespace kvx
