// Reading the sensor: register readers, read-all with its error report, the undo copy,
// the type identification and the distance polls.
#include "kvxLesen.h"

#include "Hauptfenster.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxRS232.h"
#include "Registerpaar.h"
#include "kvxTypen.h"

#include <QCoreApplication>

#include <array>
#include <initializer_list>
#include <utility>

namespace kvx {

// Fetches sensor registers as two-byte pairs over the interface and keeps them in one global
// image, Reg, from which type data, options and distances are worked out. The register readers go
// through PaarLesen, which runs one transaction on the shared TA cells and stores the answer only
// if it is valid. LeseDUXOSensorTyp comes first: it turns BT and SK into TypDaten, whose family
// and time factor the distance formula then depends on. The distance polls refresh parts of the
// same image and compare old with new values to notice changes. In demo mode the image is used as
// it stands and no transaction takes place.
SensorRegister Reg;
// Holds a second register image, filled by AltwerteSichern and put back by AltwerteHolen; there is
// one level of undo, so a second save overwrites the first.
AltwerteSpeicher Altwerte;
SensorTypDaten TypDaten;

namespace {

// The first byte is the high one: 0x12 and 0x34 give 18 * 256 + 52 = 4660. The largest result,
// 65535, still fits, so the cast loses nothing.
std::uint16_t Wort(std::uint8_t d1, std::uint8_t d2)
{
    return static_cast<std::uint16_t>(d1 * 256 + d2);
}

// One read of pair r on the shared transaction cells; the result is its status and
// `gueltig` says whether the answer may be stored: a garbled, short or missing answer
// leaves the image as it was. In demo mode no transaction takes place and the cells
// hold stale data, so nothing is stored and nothing failed.
std::uint8_t PaarHolen(std::uint8_t r, bool Alle, bool& gueltig)
{
    gueltig = false;
    if (Zustand.DemoModus)
        return StatusOK;
    // The command byte is a base plus the pair number. The base tells the sensor whether another
    // read follows, so a chain of reads has to end with one that passes Alle as false.
    TA.BefehlByte = static_cast<std::uint8_t>((Alle ? BefehlLesenWeiter : BefehlLesenLetzter) + r);
    WertVonDUXOHolen(TA.BefehlByte, TA.DatenByte1, TA.DatenByte2, TA.Fehlerstatus);
    gueltig = TA.Fehlerstatus == StatusOK;
    return TA.Fehlerstatus;
}

std::uint16_t TAWort()
{
    return Wort(TA.DatenByte1, TA.DatenByte2);
}

// Reading the type pair stops polling first.
constexpr std::uint8_t TypPaar = 0;

// Stores an answer into the image as the pair's layout says.
void PaarAblegen(const Paarbelegung& b, std::uint8_t d1, std::uint8_t d2)
{
    // A word pair is one 16-bit value with d1 as its high byte. It goes to the cell of Byte1
    // alone; the layout of Byte2 is not looked at.
    if (b.Wort) {
        Ablegen(b.Byte1.Zelle, Wort(d1, d2));
        return;
    }
    // Otherwise the two bytes are independent, and each is stored by its own kind, so a pair may
    // mix a plain register with nibbles or an unused byte.
    for (const auto& [byte, d] : {std::pair{b.Byte1, d1}, std::pair{b.Byte2, d2}}) {
        switch (byte.Art) {
        case Byteart::Register:
            Ablegen(byte.Zelle, d);
            break;
        case Byteart::Nibbles:
            // KT has no register in family A and is always 11.
            Reg.KI = d & 0x0F;
            // Splits one byte into two registers: 0xB7 gives KI = 7 from the low half and KV = 11
            // from the high half.
            Reg.KV = (d & 0xF0) >> 4;
            Reg.KT = 11;
            break;
        case Byteart::Frei:
            break;
        }
    }
}

QString RahmenText(const Telegramm& t)
{
    return HexText(t[0]) + QLatin1Char(' ') + HexText(t[1]) + QLatin1Char(' ') + HexText(t[2])
           + QLatin1Char(' ') + HexText(t[3]);
}

QString StatusText(int Fehler)
{
    // Code 0 and unknown codes give an empty text; DispError filters them out before it asks for
    // one.
    switch (Fehler) {
    case 1: return QCoreApplication::translate("DispError", "Prüfsummefehler");
    case 2: return QCoreApplication::translate("DispError", "Kommunikationsfehler PC-KELVARO");
    case 3: return QCoreApplication::translate("DispError", "Falscher Typ oder kein Sensor vorhanden");
    case 4: return QCoreApplication::translate("DispError", "Sensor fehlt");
    case 5: return QCoreApplication::translate("DispError", "Sensor und Interface synchronisieren");
    default: return {};
    }
}

// The steps of a read-all in the order the sensor expects them; every read but the last
// announces that another one follows.
bool AlleLesen(Familie f, void (*umrechnen)())
{
    // The lock is tied to this scope, so the early returns for demo mode and for a failed read
    // need no release of their own.
    const Transfersperre sperre;
    if (Zustand.DemoModus) {
        // The demo register set is the image; there is nothing to read.
        return true;
    }
    const Registerlayout& l = *RegisterlayoutSuchen(f);
    for (std::size_t i = 0; i < l.Lesefolge.size(); ++i) {
        const Familienpaar& p = l.Paare[l.Lesefolge[i]];
        // The flag is true while a later step exists: with three steps, the first two pass true
        // and the third passes false, which closes the chain.
        const std::uint8_t status = PaarLesen(*p.Belegung, i + 1 < l.Lesefolge.size());
        if (status != StatusOK) {
            // The first failure ends the read-all. Pairs read before it already stand in the
            // image, but the conversion is not run, so display values are not derived from a
            // half-refreshed register set.
            DispError(status, QString::fromLatin1(p.Lesetext));
            return false;
        }
    }
    umrechnen();
    return true;
}

void DebugPaar(const char* memo, const char* log, std::uint8_t status)
{
    if (!Zustand.DebugModus)
        return;
    // The memo gets the bare text, while the log line has the status number appended; that is why
    // the log texts end in a colon.
    DebugMemoZeile(QString::fromLatin1(memo));
    ProtokollZeile(QString::fromLatin1(log) + QString::number(status));
}

} // namespace

void TypDatenVorbesetzen()
{
    // All type flags are cleared together because SensorTypAuswerten only sets flags and would
    // otherwise leave those of the previous sensor standing. DemoBT and DemoSK are left alone,
    // since LeseDUXOSensorTyp reads them right after calling this.
    TypDaten.TypMerker = TypMerkerFlags{};
    TypDaten.HatPWMAusgang = 0;
    TypDaten.HatAnalogausgang = 0;
    TypDaten.HatFrequenzausgang = 0;
    TypDaten.SchaltpunkteOhnePoti = 0;
    TypDaten.AnzahlSchaltausgaenge = 0;
    TypDaten.Zeitfaktor = 1.0L;
    TypDaten.SensorSerie = 3;
    TypDaten.SensorTypCodeAlt = QStringLiteral("*");
}

// --- undo copy ---------------------------------------------------------------------------

void AltwerteSichern()
{
    // The assignment goes through the SensorRegister part, so whatever else AltwerteSpeicher holds
    // keeps its value.
    static_cast<SensorRegister&>(Altwerte) = Reg;
}

void AltwerteHolen()
{
    // Copies the register part only. Nothing is sent to the sensor and no display value is
    // recalculated here, so both are left to the caller.
    Reg = Altwerte;
}

// --- register readers --------------------------------------------------------------------

std::uint8_t PaarLesen(const Paarbelegung& b, bool Alle)
{
    // The timer is stopped before the demo check in PaarHolen, so this happens in demo mode as
    // well. Nothing here starts it again.
    if (b.Paar == TypPaar)
        Timer1Schalten(false);
    bool gueltig = false;
    // Status and validity are separate answers: in demo mode the status is StatusOK although there
    // is nothing to store, so the status alone must not decide about storing.
    const std::uint8_t status = PaarHolen(b.Paar, Alle, gueltig);
    if (gueltig)
        PaarAblegen(b, TA.DatenByte1, TA.DatenByte2);
    return status;
}

// These readers differ only in the table entry they pass on. Alle = true announces a further read,
// as in LeseGAKA16n(true) followed by LeseTLF1(false). A failed read leaves the registers of the
// pair unchanged and shows only in the returned status.
std::uint8_t LeseBTSK(bool Alle) { return PaarLesen(Belegung::BTSK, Alle); }
std::uint8_t LeseSE(bool Alle) { return PaarLesen(Belegung::SE, Alle); }
std::uint8_t LeseSA(bool Alle) { return PaarLesen(Belegung::SA, Alle); }
std::uint8_t LeseEB(bool Alle) { return PaarLesen(Belegung::EB, Alle); }
std::uint8_t LeseSI(bool Alle) { return PaarLesen(Belegung::SI, Alle); }
std::uint8_t LeseNB(bool Alle) { return PaarLesen(Belegung::NB, Alle); }
std::uint8_t LeseTZ8(bool Alle) { return PaarLesen(Belegung::TZ8, Alle); }
std::uint8_t LeseTZSK(bool Alle) { return PaarLesen(Belegung::TZSK, Alle); }
std::uint8_t LeseEIVE(bool Alle) { return PaarLesen(Belegung::EIVE, Alle); }
std::uint8_t LeseEM8(bool Alle) { return PaarLesen(Belegung::EM8, Alle); }
std::uint8_t LeseEMSZ(bool Alle) { return PaarLesen(Belegung::EMSZ, Alle); }
std::uint8_t LeseES(bool Alle) { return PaarLesen(Belegung::ES, Alle); }
std::uint8_t LeseKVKT8(bool Alle) { return PaarLesen(Belegung::KVKT8, Alle); }
std::uint8_t LeseAA(bool Alle) { return PaarLesen(Belegung::AA, Alle); }
std::uint8_t LeseGA16a(bool Alle) { return PaarLesen(Belegung::GA16a, Alle); }
std::uint8_t LeseGAKA16n(bool Alle) { return PaarLesen(Belegung::GAKA16n, Alle); }
std::uint8_t LeseKI8(bool Alle) { return PaarLesen(Belegung::KI8, Alle); }
std::uint8_t LeseVSOP(bool Alle) { return PaarLesen(Belegung::VSOP, Alle); }
std::uint8_t LeseOP8(bool Alle) { return PaarLesen(Belegung::OP8, Alle); }
std::uint8_t LeseSHFM(bool Alle) { return PaarLesen(Belegung::SHFM, Alle); }
std::uint8_t LeseLT(bool Alle) { return PaarLesen(Belegung::LT, Alle); }
std::uint8_t LeseUK8(bool Alle) { return PaarLesen(Belegung::UK8, Alle); }
std::uint8_t LeseOAUK(bool Alle) { return PaarLesen(Belegung::OAUK, Alle); }
std::uint8_t LeseAE(bool Alle) { return PaarLesen(Belegung::AE, Alle); }
std::uint8_t LeseFRMW(bool Alle) { return PaarLesen(Belegung::FRMW, Alle); }
std::uint8_t LeseOEPR(bool Alle) { return PaarLesen(Belegung::OEPR, Alle); }
std::uint8_t LeseREF(bool Alle) { return PaarLesen(Belegung::REF, Alle); }
std::uint8_t LeseMTTH(bool Alle) { return PaarLesen(Belegung::MTTH, Alle); }
std::uint8_t LeseTLF1(bool Alle) { return PaarLesen(Belegung::TLF1, Alle); }
std::uint8_t LeseF2F3(bool Alle) { return PaarLesen(Belegung::F2F3, Alle); }
std::uint8_t LeseTEF4(bool Alle) { return PaarLesen(Belegung::TEF4, Alle); }

// --- read-all ----------------------------------------------------------------------------

bool LeseAlleRegister8()
{
    // The family selects the read order, and the function passed with it converts the registers of
    // that same family; the two must be changed together.
    return AlleLesen(Familie::S, WerteUmrechnenS);
}

bool LeseAlleRegister16a()
{
    return AlleLesen(Familie::A, WerteUmrechnenA);
}

bool LeseAlleRegister16n()
{
    return AlleLesen(Familie::N, WerteUmrechnenN);
}

void DispError(std::int16_t Fehler, const QString& Text)
{
    // Polling stays off; the caller decides when it resumes.
    Timer1Schalten(false);

    QString meldung;
    // Special mode shows the failed step with the last frames sent and received; in normal mode
    // the step text is dropped and only the numbered status line appended below remains.
    if (Zustand.SpezialModus) {
        meldung = Text + QLatin1Char('\r') + QCoreApplication::translate("DispError", "Send: ")
                  + RahmenText(Com.LetzterSendeRahmen) + QLatin1Char('\r')
                  + QCoreApplication::translate("DispError", "Empf: ") + RahmenText(Com.LetzterEmpfangsRahmen);
        if (Zustand.DebugModus) {
            DebugMemoZeile(meldung);
            ProtokollZeile(QStringLiteral("DispError:") + meldung);
        }
    } else {
        meldung = QStringLiteral(" ");
    }

    // Codes outside 1 to 5 have no text, so no message appears. Polling has been stopped by then
    // all the same, and in special mode with debugging on the entry has been logged.
    if (Fehler < 1 || Fehler > 5)
        return;
    meldung += QStringLiteral("\r") + QString::number(Fehler) + QStringLiteral(": ")
               + StatusText(Fehler);
    Meldung(meldung, 0, 4);
    // Clearing the flag arms LeseEntfernungMessen to take the notice down at its next successful
    // distance.
    if (Fehler == StatusSynchron)
        Com.VerbindungOK = 0;
}

// --- type identification -----------------------------------------------------------------

std::int16_t SensorTypAuswerten()
{
    // Works in two steps: BT yields family, series and output type, then SK yields range and
    // equipment. Each code must be in its table, or StatusFalscherTyp is returned. If only SK is
    // unknown, TypDaten already holds the part taken from BT, so it must not be used after an
    // error status.
    TypDatenVorbesetzen();
    TypDaten.KompensationVorhanden = 0;

    const AusgangsCodeEintrag* code = AusgangsCodeSuchen(Reg.BT);
    if (!code)
        return StatusFalscherTyp;
    TypDaten.SensorFamilie = code->SensorFamilie;
    TypDaten.SensorSerie = code->Serie;
    // Assigned afresh, not appended, because the model name and the output variants are added to
    // this text later; repeated identification therefore does not make it grow.
    TypDaten.SensorBezeichnung = QString::fromLatin1(code->Bezeichnung);
    TypDaten.SensorAusgangstyp = QString::fromLatin1(code->Ausgangstyp);
    TypDaten.SensorBestellnummer.clear();
    if (code->SensorFamilie == Familie::S) {
        // Only a prefix so far: the older types append their range digits to it below, while
        // family N replaces the whole code.
        TypDaten.SensorTypCode = QStringLiteral("BS");
        TypDaten.AnzahlSchaltausgaenge = 1;
        TypDaten.HatAnalogausgang = 0;
        TypDaten.HatFrequenzausgang = 0;
    } else {
        TypDaten.SensorTypCode = QStringLiteral("BA");
    }

    const TypEintrag* typ = TypEintragSuchen(Reg.SK);
    if (!typ)
        return StatusFalscherTyp;
    TypDaten.SensorBereich = QString::fromLatin1(typ->Bereich);
    TypDaten.BlindzoneMin = typ->BlindzoneMin;
    TypDaten.ErfassungsbereichMax = typ->ErfassungsbereichMax;
    TypDaten.NBKorrektur = typ->NBKorrektur;
    // From here on the SK entry decides the number and kind of outputs and overrides what the BT
    // step set for family S.
    TypDaten.AnzahlSchaltausgaenge = typ->Schaltausgaenge;
    TypDaten.HatAnalogausgang = typ->Analog;
    TypDaten.HatFrequenzausgang = typ->Frequenz;
    if (!typ->FamilieN) {
        // The first generation keeps the family of BT and only adds the range digit.
        TypDaten.SensorTypCode += QString::fromLatin1(typ->Code);
        TypDaten.Zeitfaktor = 1.0L;
    } else {
        // The SK entry outranks BT here: the family found in the first step is replaced, and the
        // later output decoding follows the new one.
        TypDaten.SensorFamilie = Familie::N;
        TypDaten.SensorTypCode = QString::fromLatin1(typ->Code);
        TypDaten.SensorTypCodeAlt = QString::fromLatin1(typ->CodeAlt);
        TypDaten.SensorBezeichnung += QString::fromUtf8(typ->Modell);
        TypDaten.SensorBestellnummer = QString::fromLatin1(typ->Bestellnummer);
        // The M18 housing's transducer runs slower: every distance scales by 1.25.
        TypDaten.Zeitfaktor = typ->M18 ? 1.25L : 1.0L;
        TypDaten.KompensationVorhanden = typ->Kompensation ? 1 : 0;
        TypDaten.SchaltpunkteOhnePoti = typ->OhnePoti ? 1 : 0;
        TypDaten.TypMerker.M18 = typ->M18 ? 1 : 0;
        TypMerkerFlags& m = TypDaten.TypMerker;
        // One class per entry, so at most one class flag is set after the reset above.
        // TeachMenueSetzen relies on this when it picks its labels. M18 is kept as a separate flag
        // and can stand beside a class.
        switch (typ->Klasse) {
        case TypKlasse::CA: m.CA = 1; break;
        case TypKlasse::CB: m.CB = 1; break;
        case TypKlasse::CC: m.CC = 1; break;
        case TypKlasse::CD: m.CD = 1; break;
        case TypKlasse::CE: m.CE = 1; break;
        case TypKlasse::DA: m.DA = 1; break;
        case TypKlasse::DB: m.DB = 1; break;
        case TypKlasse::DC: m.DC = 1; break;
        case TypKlasse::Fuellstand: m.FuellstandSensor = 1; break;
        case TypKlasse::Keine: break;
        }
    }
    // Reached only for a recognised type; after an error the previous interval stays in force.
    Timer1IntervallSetzen(typ->Timer1);
    return StatusOK;
}

void AusgangAuswertenA()
{
    // Decodes the option bits of GA. With GA = 0x55, bit 6 gives two switching outputs, bits 3 and
    // 4 give mode 2, bit 2 selects the analogue output, bit 1 leaves the voltage output off and
    // bit 0 turns temperature compensation on. Parts of the name are appended, so
    // SensorTypAuswerten has to run before each call.
    const std::uint16_t GA = Reg.GA;
    HystereseFaktorSetzen();

    if (Bit(GA, 6)) {
        // Two switching outputs take the analogue output's pins, except on the 10 m type.
        TypDaten.HatAnalogausgang = 0;
        Optionen.ZweiSchaltausgaenge = 1;
        TypDaten.AnzahlSchaltausgaenge = 2;
        // Turns the second letter of the code from A into B, so a code starting with BA then
        // starts with BB. The length check keeps the index valid.
        if (TypDaten.SensorTypCode.size() >= 2)
            TypDaten.SensorTypCode[1] = QLatin1Char('B');
        // For the types that do not match, KompensationVorhanden stays 0 as SensorTypAuswerten
        // left it; only the matching type gets analogue output and compensation back.
        if (BereichOhnePraefix() != QLatin1String("60")) {
            TypDaten.SensorBezeichnung += QStringLiteral("-2S");
        } else {
            TypDaten.HatAnalogausgang = 1;
            TypDaten.KompensationVorhanden = 1;
            TypDaten.SensorBezeichnung += QStringLiteral("-10m");
        }
    } else {
        Optionen.ZweiSchaltausgaenge = 0;
        TypDaten.AnzahlSchaltausgaenge = 1;
        TypDaten.HatAnalogausgang = 1;
        TypDaten.KompensationVorhanden = 1;
    }

    // Masks bits 3 and 4 and shifts them down, so the mode lies between 0 and 3.
    Optionen.Funktionsmodus = (GA & 0x18) >> 3;
    Optionen.AnalogAusgangGewaehlt = Bit(GA, 2);
    AusgangsSuffixSetzen(Bit(GA, 2) ? "+A" : "+S");
    Optionen.Spannungsausgang = Bit(GA, 1);
    BereichPraefixSetzen(Bit(GA, 1));
    Optionen.Temperaturkompensation = Bit(GA, 0);
}

void TeachMenueSetzen()
{
    using P = Hauptfenster::TeachPunkt;
    // F1 must have been read before, which LeseDUXOSensorTyp does with LeseTLF1. Bit 0 decides
    // whether teach-in is offered at all; without it the selection is cleared and the labels are
    // left as they are.
    const std::uint16_t F1 = Reg.F1;
    if (!Bit(F1, 0)) {
        TeachInAngeboten(false);
        TeachPunktGewaehlt(std::nullopt);
        return;
    }
    const TypMerkerFlags& m = TypDaten.TypMerker;
    TeachInAngeboten(true);
    // The M18 types have no potentiometer.
    TeachPotiAngeboten(!m.M18);

    // The teach-in points keep their German texts in every edition.
    auto beschriften = [](const char* anf, const char* end, const char* poti) {
        TeachPunktText(P::Anfang, QString::fromLatin1(anf));
        TeachPunktText(P::Ende, QString::fromLatin1(end));
        TeachPunktText(P::Poti, QString::fromLatin1(poti));
    };
    // The class flags exclude each other, so at most one of these label sets is applied. For a
    // type with none of these flags, such as a level sensor, the texts stay unchanged.
    if (m.CA || m.CB || m.CC || m.CD)
        beschriften("Anfang Schaltbereich", "Ende Schaltbereich", "Potentiometer");
    if (m.CE)
        beschriften("Anfang Analogwert", "Ende Analogwert", "Potentiometer");
    if (m.DA || m.DB)
        beschriften("Anfang Schaltbereich", "Ende Schaltbereich", "");
    if (m.DC)
        beschriften("Anfang Analogwert", "Ende Analogwert", "");

    // The potentiometer is the default, and bit 4 is tested last and so wins over bit 3: F1 = 0x01
    // gives Poti, 0x09 gives Anfang, and both 0x11 and 0x19 give Ende.
    P gewaehlt = P::Poti;
    if (Bit(F1, 3))
        gewaehlt = P::Anfang;
    if (Bit(F1, 4))
        gewaehlt = P::Ende;
    TeachPunktGewaehlt(gewaehlt);
}

void AusgangAuswertenN()
{
    // Expects GA, KA and F1 to be in the image already, and the type data to be fresh from
    // SensorTypAuswerten, because the type code and the number of outputs may be changed here.
    const std::uint16_t GA = Reg.GA;
    HystereseFaktorSetzen();
    Optionen.ZweiSchaltausgaenge = Bit(GA, 6);
    Optionen.Funktionsmodus = (GA & 0x18) >> 3;

    if (const char* pwmCode = PWMCodeSuchen(Reg.SK)) {
        // The M18 switching types offer a PWM output instead of the switching output.
        Optionen.AnalogAusgangGewaehlt = 0;
        // Kept with PWM chosen too: Mfuell is offered for it; the display conversion drops it.
        TypDaten.AnzahlSchaltausgaenge = 1;
        // Bit 2 has two meanings: for types with a PWM code it chooses PWM over switching, for the
        // others analogue over switching. That is why the table lookup comes before the bit is
        // tested.
        if (Bit(GA, 2)) {
            Optionen.PWMAusgangGewaehlt = 1;
            TypDaten.HatPWMAusgang = 1;
            AusgangsSuffixSetzen("+P");
            TypDaten.SensorTypCode = QString::fromLatin1(pwmCode);
        } else {
            Optionen.PWMAusgangGewaehlt = 0;
            TypDaten.HatPWMAusgang = 0;
            AusgangsSuffixSetzen("+S");
        }
    } else {
        // The PWM options are cleared explicitly, since a sensor identified earlier may have left
        // them set.
        Optionen.PWMAusgangGewaehlt = 0;
        TypDaten.HatPWMAusgang = 0;
        Optionen.AnalogAusgangGewaehlt = Bit(GA, 2);
        AusgangsSuffixSetzen(Bit(GA, 2) ? "+A" : "+S");
    }

    Optionen.Spannungsausgang = Bit(GA, 1);
    BereichPraefixSetzen(Bit(GA, 1));
    Optionen.Temperaturkompensation = Bit(GA, 0);

    Optionen.AusgangsfrequenzNiedrig = Bit(Reg.KA, 0);
    FrequenzfaktorSetzen();

    TeachMenueSetzen();
    // LeseDUXOSensorTyp withdraws the level function before it calls this, so it only has to be
    // turned on here; a type without a switching output keeps it withdrawn.
    if (TypDaten.AnzahlSchaltausgaenge > 0)
        FuellstandAngeboten(true);
}

std::int16_t LeseDUXOSensorTyp()
{
    // The transfer goes on in the read-all that the caller runs next, which clears the
    // lock; a caller that runs none clears it itself.
    Transfersperre sperre;
    sperre.Weitergeben();
    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp Anfang"));

    TypDatenVorbesetzen();
    TeachInAngeboten(false);

    if (Zustand.DemoModus) {
        // The demo codes take the place of an answer and then pass through the same evaluation as
        // real ones.
        Reg.BT = TypDaten.DemoBT;
        Reg.SK = TypDaten.DemoSK;
    } else {
        // The flag remembers that the previous attempt failed, so the notice appears on a repeated
        // attempt and not on the first one.
        if (Com.TypLesenFehler)
            RedAlertAn(QCoreApplication::translate("LeseDUXOSensorTyp",
                                                   "Sensor und Interface synchronisieren"));
        if (Zustand.ProgrammEnde) {
            if (Com.ComOffen)
                ComSchliessen();
            platform::endProgramNow(0);
            // Only reached when the program end is replaced (tests): nothing was read.
            return StatusTimeout;
        }

        // The command goes through the shared cell; data and status stay local.
        TA.BefehlByte = BefehlLesenLetzter;
        // Local cells keep a failed answer away from the image: Reg.BT and Reg.SK change only
        // after a good read, so the earlier codes survive an error.
        std::uint8_t d1 = 0;
        std::uint8_t d2 = 0;
        std::uint8_t status = StatusOK;
        ProtokollZeile(QStringLiteral("kvxlesen: DUXOSensorTyp : LeseBTSK"));
        WertVonDUXOHolen(TA.BefehlByte, d1, d2, status);

        if (status != StatusOK) {
            ProtokollZeile(QStringLiteral("kvxlesen: WertVomDuxoHolen : BFSTfehl <>0"));
            // Only during start-up, and only once per call: the interface command is sent, a pause
            // of 500 ms follows, and the type is asked for a second time. The new status replaces
            // the old one, so a successful retry continues as if the first read had worked.
            if (status == StatusSensorFehlt && Zustand.Startphase) {
                // A series-4 interface that lost step with its sensor answers "sensor
                // missing" until it is resynchronised.
                TA.BefehlByte = BefehlInterface;
                StatuszeileMelden(QCoreApplication::translate("LeseDUXOSensorTyp", "On-Line ??"));
                BefehlSenden(BefehlInterface, 0, 0);
                Warte(500);
                TA.BefehlByte = BefehlLesenLetzter;
                status = StatusOK;
                WertVonDUXOHolen(TA.BefehlByte, d1, d2, status);
            }
            // Set before the return so that the next call knows about the failure. If the retry
            // succeeded, the flag is cleared again just below.
            Com.TypLesenFehler = 1;
            RedAlertAus();
            if (status != StatusOK)
                return status;
        }

        // A busy notice started above stays up until the next RedAlertAus of a caller.
        Com.TypLesenFehler = 0;
        Reg.BT = d1;
        Reg.SK = d2;
    }

    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp : Auswertung"));
    // An unknown type leaves here, before the waits and the output decoding, so the options are
    // not derived from registers of an unrecognised sensor.
    const std::int16_t ergebnis = SensorTypAuswerten();
    if (ergebnis != StatusOK)
        return ergebnis;

    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp warte 700"));
    Warte(700);
    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp GA auswerten"));

    // Family S needs no further read. For A and N the registers must be fetched before they are
    // decoded. In demo mode these reads store nothing, so the decoding works on the demo values in
    // the image.
    if (TypDaten.SensorFamilie == Familie::A) {
        // A failed read leaves the GA of the image, which the decoding then uses.
        LeseGA16a(false);
        AusgangAuswertenA();
    }
    FuellstandAngeboten(false);
    if (TypDaten.SensorFamilie == Familie::N) {
        LeseGAKA16n(true);
        // Closes the chain opened by the GA/KA read and supplies F1 for the teach-in menu.
        LeseTLF1(false);
        AusgangAuswertenN();
    }

    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp Ende"));
    Warte(500);
    return StatusOK;
}

// --- distance ----------------------------------------------------------------------------

Entfernungsmessung LeseEntfernungMessen(bool Alle)
{
    // The polls run only with a sensor on the main display; there is nothing to read
    // otherwise, and no distance.
    if (Zustand.DemoModus || !Zustand.HauptbildAktiv)
        return {};

    TA.BefehlByte = Alle ? BefehlLesenWeiter + 3 : BefehlLesenLetzter + 3;
    WertVonDUXOHolen(TA.BefehlByte, TA.DatenByte1, TA.DatenByte2, TA.Fehlerstatus);
    // On failure the distance is 0 and the image keeps its last EZ; callers must look at the
    // status before they use the millimetres.
    if (TA.Fehlerstatus != StatusOK) {
        if (Zustand.DebugModus) {
            DebugMemoZeile(QStringLiteral("-- fehl Ent --"));
            ProtokollZeile(QStringLiteral("kvxlesen : Ent : Fehler beim Wert holen"));
        }
        return {TA.Fehlerstatus, 0};
    }

    if (!Com.VerbindungOK) {
        // The first good distance after a resynchronisation report ends its notice.
        Com.VerbindungOK = 1;
        RedAlertAus();
    }

    Reg.EZ = TAWort();
    const Real BZ = Anzeige.BereichAnfangMM;
    std::int64_t mm = 0;
    // Family S counts EZ directly in steps. For the others EZ is a share of EB in 4095ths: EZ =
    // 819 with EB = 1000 is 200 steps, or 250 with a time factor of 1.25, before conversion to
    // millimetres. Converting to Real first keeps the division from dropping the fraction. The
    // start of the range is added in both cases.
    if (TypDaten.SensorFamilie == Familie::S)
        mm = Round(Reg.EZ * MmProSchritt) + static_cast<std::int64_t>(BZ);
    else
        mm = Round(TypDaten.Zeitfaktor * (Real(Reg.EZ) * Reg.EB / 4095 * MmProSchritt))
             + static_cast<std::int64_t>(BZ);
    std::int16_t ergebnis = Signed16(mm);
    // A negative distance is reported as 0 with a good status.
    if (ergebnis < 0)
        ergebnis = 0;
    return {StatusOK, ergebnis};
}

Entfernungsmessung Entfernung8Messen()
{
    // Polling is held off while this chain of reads runs and is switched on again at the end,
    // whatever status the measurement returns.
    Timer1Schalten(false);
    if (!Optionen.SchaltpunkteProgrammierbar) {
        // Switching points set by potentiometer move under the user's hand: keep the
        // display current. Family S has no time factor and a full scale of 255.
        const std::uint16_t altSA = Reg.SA;
        const std::uint16_t altSE = Reg.SE;
        LeseSA(true);
        LeseSE(true);
        // A failed read leaves its register unchanged, so it counts as no movement and the
        // displayed value stays.
        if (Reg.SA != altSA || Reg.SE != altSE) {
            Anzeige.SAWert = DistanzAusRegister8(Reg.SA);
            Anzeige.SEWert = DistanzAusRegister8(Reg.SE);
        }
    }
    // Passes false because it is the last read of the chain that LeseSA and LeseSE announced.
    const Entfernungsmessung ergebnis = LeseEntfernungMessen(false);
    Timer1Schalten(true);
    return ergebnis;
}

Entfernungsmessung Entfernung16Messen()
{
    if (Zustand.DebugModus) {
        DebugMemoZeile(QStringLiteral("-- Ent16 --"));
        ProtokollZeile(QStringLiteral("kvxLesen: Entfernung16"));
    }
    // Holds the status of the latest register read. Unlike in Entfernung8Messen, a failed limit or
    // FR read ends the poll at once and is returned with distance 0.
    std::uint8_t st = StatusOK;

    if (!Optionen.SchaltpunkteProgrammierbar && TypDaten.HatPWMAusgang) {
        const std::uint16_t altSA = Reg.SA;
        const std::uint16_t altSE = Reg.SE;
        if ((st = LeseSA(true)) != StatusOK) {
            DebugPaar("-- fehl PWM SA --", "Ent16 Fehler PWM SA:", st);
            return {st, 0};
        }
        if ((st = LeseSE(true)) != StatusOK) {
            DebugPaar("-- fehl PWM SE --", "Ent16 Fehler PWM SE :", st);
            return {st, 0};
        }
        // Both limits are converted when either one has moved, so the displayed pair always comes
        // from the same poll.
        if (Reg.SA != altSA || Reg.SE != altSE) {
            Anzeige.PwmSAWert = DistanzAusRegister(Reg.SA);
            Anzeige.PwmSEWert = DistanzAusRegister(Reg.SE);
        }
    }

    if (!Optionen.SchaltpunkteProgrammierbar) {
        const std::uint16_t altSA = Reg.SA;
        const std::uint16_t altSE = Reg.SE;
        if ((st = LeseSA(true)) != StatusOK) {
            DebugPaar("-- fehl SA --", "Ent16 Fehler SA:", st);
            return {st, 0};
        }
        if ((st = LeseSE(true)) != StatusOK) {
            DebugPaar("-- fehl SE --", "Ent16 Fehler SE:", st);
            return {st, 0};
        }
        if (Reg.SA != altSA || Reg.SE != altSE) {
            Anzeige.SAWert = DistanzAusRegister(Reg.SA);
            Anzeige.SEWert = DistanzAusRegister(Reg.SE);
        }
    }

    // The same scheme for the ends of the analogue range: they are read again only if they cannot
    // be programmed, and converted only after a change.
    if (!Optionen.AnalogProgrammierbar) {
        const std::uint16_t altAA = Reg.AA;
        const std::uint16_t altAE = Reg.AE;
        if ((st = LeseAA(true)) != StatusOK) {
            DebugPaar("-- fehl AA --", "Ent16 Fehler AA:", st);
            return {st, 0};
        }
        if ((st = LeseAE(true)) != StatusOK) {
            DebugPaar("-- fehl AE --", "Ent16 Fehler AE:", st);
            return {st, 0};
        }
        if (Reg.AA != altAA || Reg.AE != altAE) {
            Anzeige.AAWert = DistanzAusRegister(Reg.AA);
            Anzeige.AEWert = DistanzAusRegister(Reg.AE);
        }
    }

    if ((st = LeseFRMW(true)) != StatusOK) {
        DebugPaar("-- fehl FR --", "Ent16 Fehler FR:", st);
        return {st, 0};
    }
    // FR carries three states: 0x43 has bits 6, 1 and 0 set and so reports a potentiometer setting
    // error, the locked state and the switched state together.
    Optionen.PotiEinstellfehler = Bit(Reg.FR, 6);
    Optionen.SperrZustand = Bit(Reg.FR, 1);
    Optionen.SchaltZustand = Bit(Reg.FR, 0);
    SchaltzustandGeaendert(Optionen.SperrZustand, Optionen.SchaltZustand);

    // The status of this extra read is not evaluated, so a failure here does not spoil the
    // distance.
    if (Zustand.ArhGrob)
        LeseF2F3(true);

    Entfernungsmessung ergebnis = LeseEntfernungMessen(true);

    // A sensor swapped for another between two polls shows in pair 0.
    const std::uint16_t altBT = Reg.BT;
    // The old codes have to be saved first, because LeseBTSK overwrites them in the image.
    const std::uint16_t altSK = Reg.SK;
    // Ends the chain of announced reads. Reading the type pair also stops Timer1, and nothing here
    // restarts it, so resuming is up to the caller.
    if ((st = LeseBTSK(false)) != StatusOK) {
        DebugPaar("-- fehl BTSK --", "Ent16 Fehler BTSK:", st);
        ergebnis = {st, 0};
    } else if (Reg.BT != altBT || Reg.SK != altSK) {
        // The measured distance is discarded, since it was calculated with the type data of the
        // earlier sensor. The image now holds the new codes, so the next poll compares against
        // those; the caller has to react to this one report.
        ergebnis = {StatusSensorFehlt, 0};
        DebugPaar("-- BTSK <> BTSK --", "Ent16 Fehler DUXO / Sensor Typ:", 0);
    }
    return ergebnis;
}

namespace {
std::int16_t Konvention(const Entfernungsmessung& e)
{
    // Folds both results into one number: {StatusOK, 350} becomes 350, while an error gives its
    // status code in place of millimetres. Callers that must tell the two apart use the variants
    // ending in Messen.
    return e.Status != StatusOK ? static_cast<std::int16_t>(e.Status) : e.MM;
}
} // namespace

std::int16_t LeseEntfernung(bool Alle)
{
    return Konvention(LeseEntfernungMessen(Alle));
}

std::int16_t Entfernung8()
{
    return Konvention(Entfernung8Messen());
}

std::int16_t Entfernung16()
{
    return Konvention(Entfernung16Messen());
}

std::uint16_t DemoEntfernung()
{
    // The value is stored as 16 unsigned bits, so it is read back as signed: a stored 65526 counts
    // as -10.
    int wert = static_cast<std::int16_t>(Zustand.DemoEntfernungWert);
    // Moves 10 mm per call and turns 50 mm before either end. With the range ending at 1000, a
    // rising 950 becomes 960, which is over 950, so the direction flips and the next call returns
    // 950. Any direction other than 1 counts as falling.
    wert += Zustand.DemoRichtung == 1 ? 10 : -10;
    if (wert > int(Anzeige.BereichEndeMM) - 50)
        Zustand.DemoRichtung = 0;
    // Tested second, so it wins in a range too short for both margins.
    if (wert < int(Anzeige.BereichAnfangMM) + 50)
        Zustand.DemoRichtung = 1;
    Zustand.DemoEntfernungWert = Low16(wert);
    return Zustand.DemoEntfernungWert;
}

void kvxLesenZuruecksetzen()
{
    // Returns the three globals of this module to their initial values, demo codes included.
    // Options, display values and connection state belong elsewhere and are not touched.
    Reg = SensorRegister{};
    Altwerte = AltwerteSpeicher{};
    TypDaten = SensorTypDaten{};
}

} // namespace kvx
