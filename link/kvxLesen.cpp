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
#include "kvxTypen.h"

#include <QCoreApplication>

#include <array>
#include <initializer_list>

namespace kvx {

// The register image that the readers, the demo loaders and the conversions share. A reader
// changes it only after an answer with StatusOK, so after a failure it still holds the last good
// or loaded value.
SensorRegister Reg;
// Holds one earlier state of the image. AltwerteSichern overwrites it on each call, so there is a
// single level of undo.
AltwerteSpeicher Altwerte;
SensorTypDaten TypDaten;

namespace {

using Menuepunkt = Hauptfenster::Menuepunkt;

// Data 1 is the high byte: 15 and 160 give 15 * 256 + 160 = 4000. The largest result, 255 and 255,
// is 65535 and just fits the 16-bit register.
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
    // Cleared before anything else, so the demo return below hands back StatusOK together with "do
    // not store". Callers must test this flag and not the status before they touch the image.
    gueltig = false;
    if (Zustand.DemoModus)
        return StatusOK;
    // The command is a base code plus the pair number. The base tells the sensor whether another
    // read follows, so a caller must pass Alle as false on the last read of a chain.
    TA.BefehlByte = static_cast<std::uint8_t>((Alle ? BefehlLesenWeiter : BefehlLesenLetzter) + r);
    WertVonDUXOHolen(TA.BefehlByte, TA.DatenByte1, TA.DatenByte2, TA.Fehlerstatus);
    gueltig = TA.Fehlerstatus == StatusOK;
    return TA.Fehlerstatus;
}

// Meaningful only directly after a PaarHolen that reported a valid answer, since the next
// transaction overwrites the two shared cells.
std::uint16_t TAWort()
{
    return Wort(TA.DatenByte1, TA.DatenByte2);
}

// Reads pair r as one 16-bit register.
std::uint8_t WortLesen(std::uint8_t r, bool Alle, std::uint16_t& ziel)
{
    // Initialised because PaarHolen reports through it; in demo mode it stays false while the
    // status is StatusOK, and the target keeps its value.
    bool gueltig = false;
    const std::uint8_t status = PaarHolen(r, Alle, gueltig);
    if (gueltig)
        ziel = TAWort();
    return status;
}

// Reads pair r as two 8-bit registers; a null target is a reserved half.
std::uint8_t PaarLesen(std::uint8_t r, bool Alle, std::uint16_t* hoch, std::uint16_t* tief)
{
    bool gueltig = false;
    const std::uint8_t status = PaarHolen(r, Alle, gueltig);
    if (gueltig) {
        // Each half is tested on its own, so a caller can take one byte and drop the other, as
        // LeseEM8 does with data 2 and LeseKI8 with data 1.
        if (hoch)
            *hoch = TA.DatenByte1;
        if (tief)
            *tief = TA.DatenByte2;
    }
    return status;
}

QString RahmenText(const Telegramm& t)
{
    return HexText(t[0]) + QLatin1Char(' ') + HexText(t[1]) + QLatin1Char(' ') + HexText(t[2])
           + QLatin1Char(' ') + HexText(t[3]);
}

// Covers the codes 1 to 5 that DispError lets through to the message; another code gives an empty
// text.
QString StatusText(int Fehler)
{
    switch (Fehler) {
    case 1: return QCoreApplication::translate("DispError", "Prüfsummefehler");
    case 2: return QCoreApplication::translate("DispError", "Kommunikationsfehler PC-KELVARO");
    case 3: return QCoreApplication::translate("DispError", "Falscher Typ oder kein Sensor vorhanden");
    case 4: return QCoreApplication::translate("DispError", "Sensor fehlt");
    case 5: return QCoreApplication::translate("DispError", "Sensor und Interface synchronisieren");
    default: return {};
    }
}

// Pairs a reader with the name that appears in the error report. The readers share one signature,
// so AlleLesen can run any of them without knowing which registers they fill.
struct LeseSchritt {
    std::uint8_t (*Leser)(bool Alle);
    const char* Text;
};

// The steps of a read-all in the order the sensor expects them; every read but the last
// announces that another one follows.
bool AlleLesen(std::initializer_list<LeseSchritt> schritte, void (*umrechnen)())
{
    // Marks the sensor as busy for the whole chain. Both ways out of this function clear it again,
    // including the one after a failed read.
    Zustand.SensorZugriffAktiv = 1;
    if (Zustand.DemoModus) {
        // The demo register set is the image; there is nothing to read.
        Zustand.SensorZugriffAktiv = 0;
        return true;
    }
    bool ok = true;
    // Marks the step that must not announce a successor. The list has to hold at least one step,
    // because end() - 1 would otherwise point before its start.
    const auto letzter = schritte.end() - 1;
    for (auto it = schritte.begin(); it != schritte.end(); ++it) {
        // Alle is true for each step except the last. Of the 16 steps of family S, 15 therefore
        // use the "more follows" command and LeseUK8 closes the chain.
        const std::uint8_t status = it->Leser(it != letzter);
        if (status != StatusOK) {
            // The first failure ends the run. Registers read before it already hold new values
            // while the later ones keep their old ones, so the image can be mixed after a false
            // result.
            DispError(status, QString::fromLatin1(it->Text));
            ok = false;
            break;
        }
    }
    // The conversion runs on a complete set only; after a failure the displayed values stay as
    // they were.
    if (ok)
        umrechnen();
    Zustand.SensorZugriffAktiv = 0;
    return ok;
}

void DebugPaar(const char* memo, const char* log, std::uint8_t status)
{
    if (!Zustand.DebugModus)
        return;
    DebugMemoZeile(QString::fromLatin1(memo));
    ProtokollZeile(QString::fromLatin1(log) + QString::number(status));
}

} // namespace

// Clears what a previous sensor could leave behind. Family, range text and distance limits are not
// reset here; SensorTypAuswerten replaces them once its table lookups succeed.
void TypDatenVorbesetzen()
{
    // SensorTypAuswerten sets flags of the new type but never clears the others, so without this
    // the class of the sensor before would stay active as well.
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
    // The cast limits the assignment to the register part of Altwerte; anything that type adds to
    // it is left alone.
    static_cast<SensorRegister&>(Altwerte) = Reg;
}

void AltwerteHolen()
{
    // Copies just the register part back. Displayed values are not recomputed here, so the caller
    // has to convert them when they should follow.
    Reg = Altwerte;
}

// --- register readers --------------------------------------------------------------------

std::uint8_t LeseBTSK(bool Alle)
{
    // Stops the polling so that no poll starts between this read and those that follow. It is not
    // switched on again here, which leaves the restart to whoever began the sequence.
    Timer1Schalten(false);
    return PaarLesen(0, Alle, &Reg.BT, &Reg.SK);
}

// The simple readers below differ in the pair number and in whether the pair is one word or two
// bytes. Pair 3 is missing from them because it is the distance, read by LeseEntfernungMessen.
std::uint8_t LeseSE(bool Alle) { return WortLesen(1, Alle, Reg.SE); }
std::uint8_t LeseSA(bool Alle) { return WortLesen(2, Alle, Reg.SA); }
std::uint8_t LeseEB(bool Alle) { return WortLesen(4, Alle, Reg.EB); }
std::uint8_t LeseSI(bool Alle) { return WortLesen(5, Alle, Reg.SI); }
std::uint8_t LeseNB(bool Alle) { return WortLesen(6, Alle, Reg.NB); }
std::uint8_t LeseTZ8(bool Alle) { return WortLesen(7, Alle, Reg.TZ); }
// Families A and N split pair 7 into two bytes where family S has one word. In a read-all this
// runs after LeseBTSK, so the SK from pair 7 is the one that stays in the image.
std::uint8_t LeseTZSK(bool Alle) { return PaarLesen(7, Alle, &Reg.TZ, &Reg.SK); }
std::uint8_t LeseEIVE(bool Alle) { return PaarLesen(8, Alle, &Reg.EI, &Reg.VE); }

std::uint8_t LeseEM8(bool Alle)
{
    // Data 2 of pair 9 is reserved in family S.
    return PaarLesen(9, Alle, &Reg.EM, nullptr);
}

std::uint8_t LeseEMSZ(bool Alle) { return PaarLesen(9, Alle, &Reg.EM, &Reg.SZ); }
std::uint8_t LeseES(bool Alle) { return WortLesen(10, Alle, Reg.ES); }
// Pair 11 depends on the family: KV and KT as bytes in S, the word AA in A and N. Using the wrong
// one of these two readers would fill registers with values of another meaning.
std::uint8_t LeseKVKT8(bool Alle) { return PaarLesen(11, Alle, &Reg.KV, &Reg.KT); }
std::uint8_t LeseAA(bool Alle) { return WortLesen(11, Alle, Reg.AA); }

std::uint8_t LeseGA16a(bool Alle)
{
    // Family A packs the two nibbles KV and KI into data 2; KT has no register there
    // and is always 11.
    bool gueltig = false;
    const std::uint8_t status = PaarHolen(12, Alle, gueltig);
    if (gueltig) {
        // The low nibble is KI and the high one KV: a data 2 of 0x23 gives KI 3 and KV 2.
        Reg.KI = TA.DatenByte2 & 0x0F;
        Reg.KV = (TA.DatenByte2 & 0xF0) >> 4;
        Reg.KT = 11;
        Reg.GA = TA.DatenByte1;
    }
    return status;
}

// Family N uses data 2 of pair 12 for KA where family A has KV and KI, so those two and KT are
// left untouched here.
std::uint8_t LeseGAKA16n(bool Alle) { return PaarLesen(12, Alle, &Reg.GA, &Reg.KA); }

std::uint8_t LeseKI8(bool Alle)
{
    // Data 1 of pairs 12 and 13 is reserved in family S.
    return PaarLesen(12, Alle, nullptr, &Reg.KI);
}

std::uint8_t LeseVSOP(bool Alle) { return PaarLesen(13, Alle, &Reg.VS, &Reg.OP); }

std::uint8_t LeseOP8(bool Alle)
{
    // Takes OP alone and leaves VS as it is.
    return PaarLesen(13, Alle, nullptr, &Reg.OP);
}

std::uint8_t LeseSHFM(bool Alle) { return PaarLesen(14, Alle, &Reg.SH, &Reg.FM); }
std::uint8_t LeseLT(bool Alle) { return WortLesen(15, Alle, Reg.LT); }
std::uint8_t LeseUK8(bool Alle) { return WortLesen(16, Alle, Reg.UK); }
// Two bytes in families A and N; LeseUK8 reads the same pair as one word for family S.
std::uint8_t LeseOAUK(bool Alle) { return PaarLesen(16, Alle, &Reg.OA, &Reg.UK); }
std::uint8_t LeseAE(bool Alle) { return WortLesen(17, Alle, Reg.AE); }

std::uint8_t LeseFRMW(bool Alle)
{
    // FR is the image's one 8-bit member.
    bool gueltig = false;
    // Works on PaarHolen directly because PaarLesen takes pointers to 16-bit targets, which FR
    // can't supply.
    const std::uint8_t status = PaarHolen(18, Alle, gueltig);
    if (gueltig) {
        Reg.FR = TA.DatenByte1;
        Reg.MW = TA.DatenByte2;
    }
    return status;
}

std::uint8_t LeseOEPR(bool Alle) { return PaarLesen(19, Alle, &Reg.OE, &Reg.PR); }
// Pairs 20 to 24, read by this and the four readers below, appear in the read-all of family N but
// not in those of S and A.
std::uint8_t LeseREF(bool Alle) { return WortLesen(20, Alle, Reg.REF); }
std::uint8_t LeseMTTH(bool Alle) { return PaarLesen(21, Alle, &Reg.MT, &Reg.TH); }
std::uint8_t LeseTLF1(bool Alle) { return PaarLesen(22, Alle, &Reg.TL, &Reg.F1); }
std::uint8_t LeseF2F3(bool Alle) { return PaarLesen(23, Alle, &Reg.F2, &Reg.F3); }
std::uint8_t LeseTEF4(bool Alle) { return PaarLesen(24, Alle, &Reg.TE, &Reg.F4); }

// --- read-all ----------------------------------------------------------------------------

bool LeseAlleRegister8()
{
    // Family S reads OP after LT: the order the 8-bit sensors were built with.
    return AlleLesen({{LeseBTSK, "BTSK8"}, {LeseSE, "SE8"}, {LeseSA, "SA8"}, {LeseEB, "EB8"},
                      {LeseSI, "SI8"}, {LeseNB, "NB8"}, {LeseTZ8, "TZ8"}, {LeseEIVE, "EIVE8"},
                      {LeseEM8, "EM8"}, {LeseES, "ES8"}, {LeseKVKT8, "KVKT8"}, {LeseKI8, "KI8"},
                      {LeseSHFM, "SHFM8"}, {LeseLT, "LT8"}, {LeseOP8, "OP8"}, {LeseUK8, "UK8"}},
                     WerteUmrechnenS);
}

// 19 steps, not in pair order: pair 12 with GA is read before pair 11 with AA, and pair 17 with AE
// before pair 13. LeseOEPR is the closing read, so a step added after it takes over that role by
// itself.
bool LeseAlleRegister16a()
{
    return AlleLesen({{LeseBTSK, "BTSK16a"}, {LeseSE, "SE16a"}, {LeseSA, "SA16a"},
                      {LeseEB, "EB16a"}, {LeseSI, "SI16a"}, {LeseNB, "NB16a"},
                      {LeseTZSK, "TZSK16a"}, {LeseEIVE, "EIVE16a"}, {LeseEMSZ, "EMSZ16a"},
                      {LeseES, "ES16a"}, {LeseGA16a, "GA16a"}, {LeseAA, "AA16a"},
                      {LeseAE, "AE16a"}, {LeseVSOP, "VS16a"}, {LeseSHFM, "SHFM16a"},
                      {LeseLT, "LT16a"}, {LeseOAUK, "OAUK16a"}, {LeseFRMW, "FRMW16a"},
                      {LeseOEPR, "OEPR16a"}},
                     WerteUmrechnenA);
}

// The first 19 steps match family A except that LeseGAKA16n replaces LeseGA16a. Five more pairs
// follow, so LeseOEPR now announces a successor and LeseTEF4 ends the chain.
bool LeseAlleRegister16n()
{
    return AlleLesen({{LeseBTSK, "BTSK16n"}, {LeseSE, "SE16n"}, {LeseSA, "SA16n"},
                      {LeseEB, "EB16n"}, {LeseSI, "SI16n"}, {LeseNB, "NB16n"},
                      {LeseTZSK, "TZSK16n"}, {LeseEIVE, "EIVE16n"}, {LeseEMSZ, "EMSZ16n"},
                      {LeseES, "ES16n"}, {LeseGAKA16n, "GAKA16n"}, {LeseAA, "AA16n"},
                      {LeseAE, "AE16n"}, {LeseVSOP, "VS16n"}, {LeseSHFM, "SHFM16n"},
                      {LeseLT, "LT16n"}, {LeseOAUK, "OAUK16n"}, {LeseFRMW, "FRMW16n"},
                      {LeseOEPR, "OEPR16n"}, {LeseREF, "REF"}, {LeseMTTH, "MTTH"},
                      {LeseTLF1, "TLF1"}, {LeseF2F3, "F2F3"}, {LeseTEF4, "TEF4"}},
                     WerteUmrechnenN);
}

void DispError(std::int16_t Fehler, const QString& Text)
{
    // Polling stays off; the caller decides when it resumes.
    Timer1Schalten(false);

    QString meldung;
    // In special mode the message starts with the step name and the last frames sent and received,
    // which show where the exchange broke off. Otherwise a single blank stands in their place.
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

    // Codes outside 1 to 5 produce no message box, but by now polling is off and, in special mode
    // with debugging on, the frames are already logged.
    if (Fehler < 1 || Fehler > 5)
        return;
    meldung += QStringLiteral("\r") + QString::number(Fehler) + QStringLiteral(": ")
               + StatusText(Fehler);
    Meldung(meldung, 0, 4);
    // Clearing this makes LeseEntfernungMessen take down the busy notice at the next good
    // distance.
    if (Fehler == StatusSynchron)
        Com.VerbindungOK = 0;
}

// --- type identification -----------------------------------------------------------------

std::int16_t SensorTypAuswerten()
{
    // Identifies the sensor from the image in two lookups: BT gives family, series and output
    // type, SK gives range, limits and outputs. Reg.BT and Reg.SK must be filled before the call.
    // A miss in either table returns StatusFalscherTyp, the second one after the values from BT
    // have been stored.
    TypDatenVorbesetzen();
    TypDaten.KompensationVorhanden = 0;

    const AusgangsCodeEintrag* code = AusgangsCodeSuchen(Reg.BT);
    if (!code)
        return StatusFalscherTyp;
    TypDaten.SensorFamilie = QString(QLatin1Char(code->Familie));
    TypDaten.SensorSerie = code->Serie;
    TypDaten.SensorBezeichnung = QString::fromLatin1(code->Bezeichnung);
    TypDaten.SensorAusgangstyp = QString::fromLatin1(code->Ausgangstyp);
    // Emptied because the first generation gets no order number below; the number of an earlier
    // sensor would otherwise remain.
    TypDaten.SensorBestellnummer.clear();
    if (code->Familie == 'S') {
        TypDaten.SensorTypCode = QStringLiteral("BS");
        TypDaten.AnzahlSchaltausgaenge = 1;
        TypDaten.HatAnalogausgang = 0;
        TypDaten.HatFrequenzausgang = 0;
    } else {
        // Just the beginning of the code. First-generation types append their range digit further
        // down, giving codes such as BA4, while family N replaces the whole text.
        TypDaten.SensorTypCode = QStringLiteral("BA");
    }

    const TypEintrag* typ = TypEintragSuchen(Reg.SK);
    if (!typ)
        return StatusFalscherTyp;
    TypDaten.SensorBereich = QString::fromLatin1(typ->Bereich);
    TypDaten.BlindzoneMin = typ->BlindzoneMin;
    TypDaten.ErfassungsbereichMax = typ->ErfassungsbereichMax;
    TypDaten.NBKorrektur = typ->NBKorrektur;
    // From here the entry found by SK decides on the outputs, whatever the branch above has set
    // from BT.
    TypDaten.AnzahlSchaltausgaenge = typ->Schaltausgaenge;
    TypDaten.HatAnalogausgang = typ->Analog;
    TypDaten.HatFrequenzausgang = typ->Frequenz;
    if (!typ->FamilieN) {
        // The first generation keeps the family of BT and only adds the range digit.
        TypDaten.SensorTypCode += QString::fromLatin1(typ->Code);
        TypDaten.Zeitfaktor = 1.0L;
    } else {
        // Overrides the family taken from BT. The decoding and read-all for family N depend on
        // this value, so it has to be set before LeseDUXOSensorTyp compares the family.
        TypDaten.SensorFamilie = QStringLiteral("N");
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
        // At most one class flag gets set, which is what lets TeachMenueSetzen test the classes
        // with separate conditions.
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
    Timer1IntervallSetzen(typ->Timer1);
    return StatusOK;
}

// Decodes GA bit by bit. With 141, binary 1000 1101, bit 6 is clear, so there is one switching and
// one analogue output; the mode is 1, bit 2 selects "+A", bit 1 is clear and bit 0 turns
// temperature compensation on. It appends to the designation, so it must run once after each
// SensorTypAuswerten.
void AusgangAuswertenA()
{
    const std::uint16_t GA = Reg.GA;
    HystereseFaktorSetzen();

    if (Bit(GA, 6)) {
        // Two switching outputs take the analogue output's pins, except on the 10 m type.
        TypDaten.HatAnalogausgang = 0;
        Optionen.ZweiSchaltausgaenge = 1;
        TypDaten.AnzahlSchaltausgaenge = 2;
        // The size test protects the index. The second letter marks the variant, so BA4 becomes
        // BB4.
        if (TypDaten.SensorTypCode.size() >= 2)
            TypDaten.SensorTypCode[1] = QLatin1Char('B');
        // Compared without the "I" or "U" in front, so the 10 m type is recognised whichever
        // output it is set to. That type gets its analogue output back, which was cleared a few
        // lines above.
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

    // Bits 3 and 4 form a number from 0 to 3: 141 & 0x18 is 8, shifted by 3 that is mode 1.
    Optionen.Funktionsmodus = (GA & 0x18) >> 3;
    Optionen.AnalogAusgangGewaehlt = Bit(GA, 2);
    AusgangsSuffixSetzen(Bit(GA, 2) ? "+A" : "+S");
    Optionen.Spannungsausgang = Bit(GA, 1);
    BereichPraefixSetzen(Bit(GA, 1));
    Optionen.Temperaturkompensation = Bit(GA, 0);
}

void TeachMenueSetzen()
{
    const std::uint16_t F1 = Reg.F1;
    // Bit 0 of F1 says whether teach-in is active. When it is clear the marks are removed along
    // with the menu, so no old choice shows when the menu appears again.
    if (!Bit(F1, 0)) {
        MenuepunktSichtbar(Menuepunkt::Mteach, false);
        MenuepunktMarkiert(Menuepunkt::MTeachAnf, false);
        MenuepunktMarkiert(Menuepunkt::MTeachEnd, false);
        MenuepunktMarkiert(Menuepunkt::MTeachPoti, false);
        return;
    }
    const TypMerkerFlags& m = TypDaten.TypMerker;
    MenuepunktSichtbar(Menuepunkt::Mteach, true);
    // The M18 types have no potentiometer.
    MenuepunktSichtbar(Menuepunkt::MTeachPoti, !m.M18);

    // The teach-in menu keeps its German texts in every edition.
    auto beschriften = [](const char* anf, const char* end, const char* poti) {
        MenuepunktText(Menuepunkt::MTeachAnf, QString::fromLatin1(anf));
        MenuepunktText(Menuepunkt::MTeachEnd, QString::fromLatin1(end));
        MenuepunktText(Menuepunkt::MTeachPoti, QString::fromLatin1(poti));
    };
    // The four conditions exclude each other because a type has one class at most. Without a
    // matching class the captions keep their last texts.
    if (m.CA || m.CB || m.CC || m.CD)
        beschriften("Anfang Schaltbereich", "Ende Schaltbereich", "Potentiometer");
    if (m.CE)
        beschriften("Anfang Analogwert", "Ende Analogwert", "Potentiometer");
    if (m.DA || m.DB)
        beschriften("Anfang Schaltbereich", "Ende Schaltbereich", "");
    if (m.DC)
        beschriften("Anfang Analogwert", "Ende Analogwert", "");

    // The potentiometer is the default. Bit 3 selects the start and bit 4 the end, and as bit 4 is
    // tested later it wins when both are set. An F1 of 9, bits 0 and 3, marks the start entry.
    Menuepunkt markiert = Menuepunkt::MTeachPoti;
    if (Bit(F1, 3))
        markiert = Menuepunkt::MTeachAnf;
    if (Bit(F1, 4))
        markiert = Menuepunkt::MTeachEnd;
    for (Menuepunkt p : {Menuepunkt::MTeachAnf, Menuepunkt::MTeachEnd, Menuepunkt::MTeachPoti})
        MenuepunktMarkiert(p, p == markiert);
}

// Needs SK, GA, KA and F1 in the image, which is why LeseDUXOSensorTyp reads pairs 12 and 22
// before calling it.
void AusgangAuswertenN()
{
    const std::uint16_t GA = Reg.GA;
    HystereseFaktorSetzen();
    Optionen.ZweiSchaltausgaenge = Bit(GA, 6);
    Optionen.Funktionsmodus = (GA & 0x18) >> 3;

    if (Reg.SK == 56 || Reg.SK == 57) {
        // The M18 switching types offer a PWM output instead of the switching output.
        Optionen.AnalogAusgangGewaehlt = 0;
        // Kept with PWM chosen too: Mfuell is offered for it; the display conversion drops it.
        TypDaten.AnzahlSchaltausgaenge = 1;
        // For these two types bit 2 chooses PWM, while for the other types of the family it
        // chooses the analogue output.
        if (Bit(GA, 2)) {
            Optionen.PWMAusgangGewaehlt = 1;
            TypDaten.HatPWMAusgang = 1;
            AusgangsSuffixSetzen("+P");
            // The code from the type table stands for the switching variant, so it is replaced
            // when PWM is active. Data-set files are named after this code, which keeps the two
            // variants' files apart.
            TypDaten.SensorTypCode = Reg.SK == 56 ? QStringLiteral("DA5") : QStringLiteral("DA7");
        } else {
            Optionen.PWMAusgangGewaehlt = 0;
            TypDaten.HatPWMAusgang = 0;
            AusgangsSuffixSetzen("+S");
        }
    } else {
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
    // Shows the entry but never hides it; LeseDUXOSensorTyp hides it just before the call.
    if (TypDaten.AnzahlSchaltausgaenge > 0)
        MenuepunktSichtbar(Menuepunkt::Mfuell, true);
}

// Identifies the connected sensor: read pair 0, look up the type, then read and decode the output
// registers of family A or N. A return other than StatusOK comes before that decoding.
// SensorZugriffAktiv is set here and not cleared by this function, so its caller has to do that.
std::int16_t LeseDUXOSensorTyp()
{
    Zustand.SensorZugriffAktiv = 1;
    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp Anfang"));

    TypDatenVorbesetzen();
    MenuepunktSichtbar(Menuepunkt::Mteach, false);

    if (Zustand.DemoModus) {
        // In demo mode the two codes come from TypDaten and the rest runs as for a real sensor.
        // The readers below then store nothing, so the decoding works on the demo values of the
        // image.
        Reg.BT = TypDaten.DemoBT;
        Reg.SK = TypDaten.DemoSK;
    } else {
        // Set when the previous attempt failed, so the notice appears from the second try on.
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
        // Local bytes keep the image intact: Reg.BT and Reg.SK are replaced only after a good
        // answer.
        std::uint8_t d1 = 0;
        std::uint8_t d2 = 0;
        std::uint8_t status = StatusOK;
        ProtokollZeile(QStringLiteral("kvxlesen: DUXOSensorTyp : LeseBTSK"));
        WertVonDUXOHolen(TA.BefehlByte, d1, d2, status);

        if (status != StatusOK) {
            ProtokollZeile(QStringLiteral("kvxlesen: WertVomDuxoHolen : BFSTfehl <>0"));
            // Resynchronising is tried once, and just during start-up. Later a missing sensor is
            // reported to the caller at once.
            if (status == StatusSensorFehlt && Zustand.Startphase) {
                // A series-4 interface that lost step with its sensor answers "sensor
                // missing" until it is resynchronised.
                TA.BefehlByte = BefehlInterface;
                if (Hauptfenster* h = HauptfensterHolen())
                    h->ZeileSetzen(QCoreApplication::translate("LeseDUXOSensorTyp", "On-Line ??"));
                BefehlSenden(BefehlInterface, 0, 0);
                // The interface gets time to settle before pair 0 is asked for again.
                Warte(500);
                TA.BefehlByte = BefehlLesenLetzter;
                status = StatusOK;
                WertVonDUXOHolen(TA.BefehlByte, d1, d2, status);
            }
            // Stays set when the second attempt fails too, so the next call opens with the notice.
            // After a successful retry it is cleared again below.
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
    const std::int16_t ergebnis = SensorTypAuswerten();
    if (ergebnis != StatusOK)
        return ergebnis;

    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp warte 700"));
    Warte(700);
    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp GA auswerten"));

    if (TypDaten.SensorFamilie == QLatin1String("A")) {
        // A failed read leaves the GA of the image, which the decoding then uses.
        LeseGA16a(false);
        AusgangAuswertenA();
    }
    // Hidden for each family first, as the entry may still be visible from an earlier sensor. Only
    // AusgangAuswertenN can show it again, so this line has to stay ahead of that call.
    MenuepunktSichtbar(Menuepunkt::Mfuell, false);
    if (TypDaten.SensorFamilie == QLatin1String("N")) {
        // Passes true because LeseTLF1 follows directly; the pair with F1 is the last read of this
        // short chain.
        LeseGAKA16n(true);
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

    // Pair 3 holds the distance. Entfernung8Messen closes its chain with it, while
    // Entfernung16Messen passes Alle as true because pair 0 comes after.
    TA.BefehlByte = Alle ? BefehlLesenWeiter + 3 : BefehlLesenLetzter + 3;
    WertVonDUXOHolen(TA.BefehlByte, TA.DatenByte1, TA.DatenByte2, TA.Fehlerstatus);
    if (TA.Fehlerstatus != StatusOK) {
        if (Zustand.DebugModus) {
            DebugMemoZeile(QStringLiteral("-- fehl Ent --"));
            ProtokollZeile(QStringLiteral("kvxlesen : Ent : Fehler beim Wert holen"));
        }
        // Status and distance travel separately, so an error can't be mistaken for a measured
        // value.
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
    // Family S counts in steps directly. In the others EZ is a share of EB with 4095 as full
    // scale: with EB 1574 an EZ of 2048 is about 787.2 steps, then scaled to millimetres and by
    // the time factor. Converting EZ to Real first keeps the product out of integer arithmetic,
    // where it could overflow.
    if (TypDaten.SensorFamilie == QLatin1String("S"))
        mm = Round(Reg.EZ * MmProSchritt) + static_cast<std::int64_t>(BZ);
    else
        mm = Round(TypDaten.Zeitfaktor * (Real(Reg.EZ) * Reg.EB / 4095 * MmProSchritt))
             + static_cast<std::int64_t>(BZ);
    std::int16_t ergebnis = Signed16(mm);
    // Distances below zero are reported as 0 mm, which keeps them apart from a failure, shown in
    // Status.
    if (ergebnis < 0)
        ergebnis = 0;
    return {StatusOK, ergebnis};
}

// Polling is off while the reads run, so no second poll can get in between, and it is switched on
// again even when the distance could not be read.
Entfernungsmessung Entfernung8Messen()
{
    Timer1Schalten(false);
    if (!Optionen.SchaltpunkteProgrammierbar) {
        // Switching points set by potentiometer move under the user's hand: keep the
        // display current. Family S has no time factor and a full scale of 255.
        const std::uint16_t altSA = Reg.SA;
        const std::uint16_t altSE = Reg.SE;
        LeseSA(true);
        LeseSE(true);
        // Converts only on a change. The status of the two reads isn't needed for this: a failed
        // read leaves the register as it was, so it looks unchanged.
        if (Reg.SA != altSA || Reg.SE != altSE) {
            Anzeige.SAWert = DistanzAusRegister8(Reg.SA);
            Anzeige.SEWert = DistanzAusRegister8(Reg.SE);
        }
    }
    const Entfernungsmessung ergebnis = LeseEntfernungMessen(false);
    Timer1Schalten(true);
    return ergebnis;
}

// One poll of a 16-bit sensor as a single chain: limits that are not programmable, the status
// byte, the distance, and pair 0 as closing read. A failure before the distance ends the poll with
// that status and 0 mm. LeseBTSK switches the timer off, so the caller restarts it.
Entfernungsmessung Entfernung16Messen()
{
    if (Zustand.DebugModus) {
        DebugMemoZeile(QStringLiteral("-- Ent16 --"));
        ProtokollZeile(QStringLiteral("kvxLesen: Entfernung16"));
    }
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

    // The same scheme for the analogue limits: remember, read, compare, and convert both when
    // either has moved.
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
    // Three bits of the status byte are used. An FR of 0x41 has bits 6 and 0 set, which means a
    // potentiometer setting error and an active switching state without a lock.
    Optionen.PotiEinstellfehler = Bit(Reg.FR, 6);
    Optionen.SperrZustand = Bit(Reg.FR, 1);
    Optionen.SchaltZustand = Bit(Reg.FR, 0);
    if (Hauptfenster* h = HauptfensterHolen()) {
        h->AnzeigeelementSichtbar(Hauptfenster::Anzeigeelement::sperr, Optionen.SperrZustand);
        h->AnzeigeelementSichtbar(Hauptfenster::Anzeigeelement::schalt, Optionen.SchaltZustand);
    }

    // The status is not looked at: if this read fails, F2 and F3 keep their values and the poll
    // goes on.
    if (Zustand.ArhGrob)
        LeseF2F3(true);

    Entfernungsmessung ergebnis = LeseEntfernungMessen(true);

    // A sensor swapped for another between two polls shows in pair 0.
    const std::uint16_t altBT = Reg.BT;
    // The old codes must be saved first because LeseBTSK overwrites them in the image. After a
    // swap the image holds the new codes and the next poll finds no difference, so the caller has
    // to act on this one result.
    const std::uint16_t altSK = Reg.SK;
    if ((st = LeseBTSK(false)) != StatusOK) {
        DebugPaar("-- fehl BTSK --", "Ent16 Fehler BTSK:", st);
        // Drops a distance that was read correctly, since it can't be assigned to the sensor with
        // certainty.
        ergebnis = {st, 0};
    } else if (Reg.BT != altBT || Reg.SK != altSK) {
        ergebnis = {StatusSensorFehlt, 0};
        DebugPaar("-- BTSK <> BTSK --", "Ent16 Fehler DUXO / Sensor Typ:", 0);
    }
    return ergebnis;
}

namespace {
// Folds status and distance into one number for the short variants below. Small numbers can mean
// either one, so code that must tell them apart uses the Messen functions.
std::int16_t Konvention(const Entfernungsmessung& e)
{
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
    // Read as signed because the value is stored in 16 bits: a step from 0 to -10 is kept as 65526
    // and comes back as -10 on the next call.
    int wert = static_cast<std::int16_t>(Zustand.DemoEntfernungWert);
    wert += Zustand.DemoRichtung == 1 ? 10 : -10;
    // Turns round 50 mm before the end of the range. With an end of 2907 and a start of 70 the
    // value climbs to 2860, the first step above 2857, and falls from the next call on.
    if (wert > int(Anzeige.BereichEndeMM) - 50)
        Zustand.DemoRichtung = 0;
    // Tested second, so it wins in a range too short for both margins.
    if (wert < int(Anzeige.BereichAnfangMM) + 50)
        Zustand.DemoRichtung = 1;
    Zustand.DemoEntfernungWert = Low16(wert);
    return Zustand.DemoEntfernungWert;
}

// Resets the image, the undo copy and the type data to their defaults. The transaction cells,
// options and connection state are not covered.
void kvxLesenZuruecksetzen()
{
    Reg = SensorRegister{};
    Altwerte = AltwerteSpeicher{};
    TypDaten = SensorTypDaten{};
}

} // namespace kvx
