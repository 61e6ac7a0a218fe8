// Data sets: the two layouts, their writers and loaders, the entry points of the main
// window's commands and the register editor's loader.
#include "kvxDatensatz.h"

#include "AnsiText.h"
#include "DosPath.h"
#include "Hauptfenster.h"
#include "Numeric.h"
#include "Programmzustand.h"
#include "Zbalert.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxLesen.h"
#include "kvxwrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <vector>

namespace kvx {

DatensatzLadezustand Ladezustand;
QString& GespeicherteNotiz = Ladezustand.GespeicherteNotiz;
bool& MagicGefunden = Ladezustand.MagicGefunden;
bool& AltesFormatGeladen = Ladezustand.AltesFormatGeladen;
bool& InfoNurAnzeigen = Ladezustand.InfoNurAnzeigen;

QString DatensatzMagic()
{
    return platform::fromAnsi(QByteArrayLiteral("\xB0\xB0KVX98\xB0\xB0"));
}

namespace {

using platform::FileResult;
using Glied = std::uint16_t SensorRegister::*;

// A file with the information block has 51 lines; an older one, whose line 1 is a note,
// ends after line 31 as far as the readers are concerned.
constexpr int ZeilenMitInfo = 51;
constexpr int ZeilenOhneInfo = 31;
constexpr int ErsteRegisterzeile = 4;
constexpr int ErstePaarzeile = 32;
constexpr int ErsteInfozeile = 36;

void Fehler(const QString& text)
{
    Meldung(text, 1, 4);
}

bool Frage(const QString& text)
{
    return Meldung(text, 0, 3) == 6;
}

QString Anzeigename(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

bool FamilieN()
{
    return TypDaten.SensorFamilie == Familie::N;
}

bool FamilieAlt()
{
    return TypDaten.SensorFamilie == Familie::S || TypDaten.SensorFamilie == Familie::A;
}

// What lines 15 to 17 carry: KV, KI, KT in the old layout; KA, 0, REF in the new one.
enum class Mitte { KVKIKT, KAREF, KA, Keine };

// One of lines 4 to 31: a register, FR (a byte), or a line written as 0 and skipped.
struct Registerzeile {
    Glied glied = nullptr;
    bool fr = false;
};

std::vector<Registerzeile> Registerzeilen(Mitte mitte)
{
    using R = SensorRegister;
    std::vector<Registerzeile> z;
    for (Glied g : {&R::SE, &R::SA, &R::EB, &R::NB, &R::SI, &R::TZ, &R::EI, &R::EM, &R::VE, &R::SH, &R::LT})
        z.push_back({g});
    switch (mitte) {
    case Mitte::KVKIKT: z.insert(z.end(), {{&R::KV}, {&R::KI}, {&R::KT}}); break;
    case Mitte::KAREF: z.insert(z.end(), {{&R::KA}, {}, {&R::REF}}); break;
    case Mitte::KA: z.insert(z.end(), {{&R::KA}, {}, {}}); break;
    case Mitte::Keine: z.insert(z.end(), {{}, {}, {}}); break;
    }
    for (Glied g : {&R::FM, &R::UK, &R::SZ, &R::AA, &R::AE, &R::MW})
        z.push_back({g});
    z.insert(z.end(), {{}, {}, {&R::PR}, {nullptr, true}, {&R::VS}, {}, {&R::GA}, {}});
    return z;
}

// Lines 32 to 35 of the new layout: one pair each, first register in the high byte.
struct Paarzeile {
    Glied hoch;
    Glied tief;
};
const std::array<Paarzeile, 4> Paarzeilen{{{&SensorRegister::MT, &SensorRegister::TH},
                                           {&SensorRegister::TL, &SensorRegister::F1},
                                           {&SensorRegister::F2, &SensorRegister::F3},
                                           {&SensorRegister::TE, &SensorRegister::F4}}};

QString Einzeilig(QString text, int max)
{
    // A line break inside a text would shift every line after it.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.left(max);
}

// The 51 lines of a data set of the register image, the type and DsInfo.
QStringList DatensatzZeilen(bool neu)
{
    const SensorRegister& r = Reg;
    QStringList z{DatensatzMagic(), FamilienText(TypDaten.SensorFamilie), TypDaten.SensorBereich};
    for (const Registerzeile& zeile : Registerzeilen(neu ? Mitte::KAREF : Mitte::KVKIKT))
        z << QString::number(zeile.fr ? r.FR : zeile.glied ? r.*zeile.glied : 0);
    for (const Paarzeile& p : Paarzeilen)
        z << (neu ? QString::number(Low16(std::int64_t(r.*p.hoch) * 256 + r.*p.tief)) : DatensatzMagic());
    const DatensatzInfo& i = DsInfo;
    z << Einzeilig(i.Firma, 60) << Einzeilig(i.Abt, 40) << Einzeilig(i.Name, 60) << Einzeilig(i.Ort, 60)
      << Einzeilig(i.Strasse, 60) << Einzeilig(i.Land, 60);
    for (const QString& b : i.Beschreibung)
        z << Einzeilig(b, 60);
    return z;
}

// A file can be created under pfad: its folder exists and takes files, and what stands
// under the name is a file (or nothing).
bool Anlegbar(const QString& pfad)
{
    const QFileInfo f(pfad);
    const QFileInfo ordner(f.absolutePath());
    return ordner.isDir() && ordner.isWritable() && (!f.exists() || f.isFile());
}

bool Speichern(bool neu)
{
    if (FamilieN() != neu) {
        Fehler(neu ? QCoreApplication::translate("DatensatzSpeichernNeu", "Data Store Neu mit falscher Kennung")
                   : QCoreApplication::translate("DatensatzSpeichernAlt", "Data Store Alt mit falscher Kennung"));
        return false;
    }
    if (Zustand.DemoModus)
        TypDaten.SensorTypCode = TypDaten.DemoTypCode;
    Timer1Schalten(false);
    const QString code = TypDaten.SensorTypCode;
    const QString gewaehlt = DatensatzZumSpeichernWaehlen(QStringLiteral("KELVARO|*.") + code);
    if (gewaehlt.isEmpty()) {
        Timer1Schalten(true);
        return false;
    }
    const QString name = DatensatzName(gewaehlt, code);
    const QString pfad = platform::findCaseBlind(name);
    if (DateiExistiert(pfad)
        && !Frage(QCoreApplication::translate("DatensatzSpeichern",
                                              "Bestehende Datei : %1\rSoll die Datei überschrieben werden ?")
                      .arg(Anzeigename(name)))) {
        Timer1Schalten(true);
        return false;
    }
    // Told before the user fills in the information, not after.
    if (!Anlegbar(pfad)) {
        Timer1Schalten(true);
        Fehler(QCoreApplication::translate("DatensatzSpeichern", "Datei Fehler : Schreiben / Öffnen %1")
                   .arg(platform::dosErrorNumber(FileResult::OpenFailed, pfad, true)));
        return false;
    }
    if (!DatensatzInfoEingeben()) {
        Timer1Schalten(true);
        return false;
    }

    RedAlertAn(QCoreApplication::translate("DatensatzSpeichern", "Daten werden gespeichert."));
    // The new file replaces an old one only when complete: a full disk or a failed close
    // keeps the data set stored before.
    const FileResult r = platform::writeAnsiFileReplacing(pfad, DatensatzZeilen(neu));
    Timer1Schalten(true);
    if (r != FileResult::Ok) {
        RedAlertAus();
        const int n = platform::dosErrorNumber(r, pfad, true);
        if (r == FileResult::OpenFailed)
            Fehler(QCoreApplication::translate("DatensatzSpeichern", "Datei Fehler : Schreiben / Öffnen %1").arg(n));
        else if (r == FileResult::WriteFailed)
            Fehler(QCoreApplication::translate("DatensatzSpeichern", "Datei Fehler : Schreiben %1 : %2")
                       .arg(n)
                       .arg(Anzeigename(name)));
        else
            Fehler(QCoreApplication::translate("DatensatzSpeichern", "Datei Fehler : Schreiben / Schließen %1")
                       .arg(n));
        return false;
    }
    Warte(1000);
    RedAlertAus();
    return true;
}

// --- reading -------------------------------------------------------------------------------

// What a loader takes from a file once the whole file was found sound.
struct Geladen {
    QString notiz;
    bool magic = false;
    SensorRegister reg;
    DatensatzInfo info;
};

// The texts of a file that is no sound data set; nothing of it is taken.
void Unlesbar(const QString& pfad, const QString& grund)
{
    Fehler(QCoreApplication::translate("DatensatzLaden",
                                       "Der Datensatz %1 kann nicht gelesen werden: %2\r"
                                       "Es wurden keine Daten übernommen.")
               .arg(Anzeigename(pfad), grund));
}

void EndetVor(const QString& pfad, int zeile)
{
    Unlesbar(pfad, QCoreApplication::translate("DatensatzLaden", "Die Datei endet vor Zeile %1.").arg(zeile));
}

// A number line: the number at the start of the line, the rest of the line ignored.
enum class Zahlbefund { Ok, KeineZahl, ZuGross };
Zahlbefund ZahlAmZeilenanfang(const QString& zeile, std::uint16_t& wert)
{
    QString t = zeile.trimmed();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i).isSpace()) {
            t.truncate(i);
            break;
        }
    }
    if (ZahlLesen(t, wert))
        return Zahlbefund::Ok;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Zahlbefund::KeineZahl;
    return t.isEmpty() ? Zahlbefund::KeineZahl : Zahlbefund::ZuGross;
}

// Lines 4 to 51 of z into a copy of the register image and of DsInfo, with the registers
// bounded by the family's widths. False, with the message shown, when a line is missing or
// a number line holds no number or too large a one. What follows the last line read is not
// looked at: a comment an editor added at the end, or lines 32 to 51 of a file whose magic
// an editor changed (saved as UTF-8, its line 1 is then a note).
bool Einlesen(const QStringList& z, const QString& pfad, Mitte mitte, bool paare, Geladen& g)
{
    g.notiz = z.value(0).left(255);
    g.magic = z.value(0) == DatensatzMagic();
    g.reg = Reg;
    g.info = DsInfo;
    const int zeilen = g.magic ? ZeilenMitInfo : ZeilenOhneInfo;
    if (z.size() < zeilen) {
        EndetVor(pfad, static_cast<int>(z.size()) + 1);
        return false;
    }

    auto zahl = [&](int nr, std::uint16_t max, std::uint16_t& wert) {
        const Zahlbefund b = ZahlAmZeilenanfang(z.at(nr - 1), wert);
        if (b == Zahlbefund::Ok && wert <= max)
            return true;
        if (b == Zahlbefund::KeineZahl)
            Unlesbar(pfad, QCoreApplication::translate("DatensatzLaden", "Zeile %1 ist keine Zahl.").arg(nr));
        else
            Unlesbar(pfad,
                     QCoreApplication::translate("DatensatzLaden", "Zeile %1 ist größer als %2.").arg(nr).arg(max));
        return false;
    };

    const Familie familie = TypDaten.SensorFamilie;
    int nr = ErsteRegisterzeile;
    for (const Registerzeile& zeile : Registerzeilen(mitte)) {
        std::uint16_t wert = 0;
        const std::uint16_t max =
            zeile.fr ? FRHoechstwert : zeile.glied ? RegisterHoechstwert(zeile.glied, familie) : 0xFFFF;
        if (!zahl(nr, max, wert))
            return false;
        if (zeile.fr)
            g.reg.FR = Low8(wert);
        else if (zeile.glied)
            g.reg.*zeile.glied = wert;
        ++nr;
    }
    if (!g.magic)
        return true;

    // An old-layout file repeats the magic in lines 32 to 35; it leaves the pairs as they are.
    for (const Paarzeile& p : Paarzeilen) {
        if (paare && z.at(nr - 1) != DatensatzMagic()) {
            std::uint16_t wert = 0;
            if (!zahl(nr, 0xFFFF, wert))
                return false;
            g.reg.*p.hoch = wert >> 8;
            g.reg.*p.tief = wert & 0xFF;
        }
        ++nr;
    }
    DatensatzInfo& i = g.info;
    i.Firma = z.at(ErsteInfozeile - 1).left(60);
    i.Abt = z.at(ErsteInfozeile).left(40);
    i.Name = z.at(ErsteInfozeile + 1).left(60);
    i.Ort = z.at(ErsteInfozeile + 2).left(60);
    i.Strasse = z.at(ErsteInfozeile + 3).left(60);
    i.Land = z.at(ErsteInfozeile + 4).left(60);
    for (int b = 0; b < 10; ++b)
        i.Beschreibung[b] = z.at(ErsteInfozeile + 5 + b).left(60);
    return true;
}

void Uebernehmen(const Geladen& g)
{
    Reg = g.reg;
    if (g.magic)
        DsInfo = g.info;
    GespeicherteNotiz = g.notiz;
    MagicGefunden = g.magic;
}

// The file the user chose, read whole: false with the message shown when it is missing,
// cannot be opened or read, or has not even its three head lines. Only a name under which
// nothing stands is missing (fehlt); a file the user may not read, a folder or a FIFO of
// that name is an open error with its I/O error number (oeffnen, its %1), as every other
// file error.
bool DateiLesen(const QString& name, const QString& fehlt, const QString& oeffnen, QString& pfad, QStringList& z)
{
    pfad = platform::findCaseBlind(name);
    if (!QFileInfo::exists(pfad)) {
        Fehler(fehlt);
        return false;
    }
    const FileResult r = platform::readAnsiFile(pfad, z);
    if (r == FileResult::OpenFailed) {
        Fehler(oeffnen.arg(platform::dosErrorNumber(r, pfad, false)));
        return false;
    }
    if (r != FileResult::Ok) {
        Unlesbar(pfad, QCoreApplication::translate("DatensatzLaden", "Lesefehler %1.")
                           .arg(platform::dosErrorNumber(r, pfad, false)));
        return false;
    }
    if (z.size() < 3) {
        EndetVor(pfad, static_cast<int>(z.size()) + 1);
        return false;
    }
    return true;
}

// DateiLesen with the data-set loaders' texts.
bool DatensatzDateiLesen(const QString& name, QString& pfad, QStringList& z)
{
    return DateiLesen(
        name, QCoreApplication::translate("DatensatzLaden", "Datei :%1\rExistiert nicht! ").arg(Anzeigename(name)),
        QCoreApplication::translate("DatensatzLaden", "Datei Fehler : Lesen / Öffnen %1"), pfad, z);
}

// The chosen name without its extension, as the wrong-type message names it.
QString OhneEndung(const QString& name)
{
    const qsizetype punkt = platform::extensionDot(name);
    return Anzeigename(punkt < 0 ? name : name.left(punkt));
}

void FalscherTyp(const QString& name)
{
    Fehler(QCoreApplication::translate("DatensatzLaden", "Fehler : Datei mit falschen Sensor Typ") + OhneEndung(name));
}

// Family "A": a data set stored for a voltage output must not go into a current output
// or the other way round. A file from before the "U"/"I" prefix cannot tell and is loaded
// only when the user says so.
bool BereichPasst(const QString& bereich)
{
    if (TypDaten.SensorFamilie != Familie::A || bereich == TypDaten.SensorBereich)
        return true;
    if (BereichOhnePraefix() == bereich)
        return Frage(QCoreApplication::translate(
            "DatensatzLaden", "ACHTUNG !! Altes Datenformat!\rSTROM- und SPANNUNGS-AUSGANG kann nicht unterschieden "
                              "werden.\rStellen Sie sicher, daß Sie nicht Daten eines Sensors mit STROM-AUSGANG in "
                              "\reinen Sensor mit SPANNUNGS-AUSGANG oder umgekehrt laden !\rWollen Sie die Daten "
                              "laden ?\r"));
    const QString kopf = QCoreApplication::translate(
        "DatensatzLaden",
        "Achtung !! Gespeicherte Daten passen nicht zu erkanntem Sensor !\rDatenlesen wird abgebrochen !\r");
    const QString uAn =
        QCoreApplication::translate("DatensatzLaden", "Angeschlossen : Sonar Sensor mit Spannungsausgang 0..10V;");
    const QString iDaten = QCoreApplication::translate(
        "DatensatzLaden", "Daten für     :   \"     \"    mit Stromausgang 0..20mA / 4..20mA;");
    const QString iAn = QCoreApplication::translate(
        "DatensatzLaden", "Angeschlossen :   \"     \"    mit Stromausgang 0..20mA / 4..20mA;");
    const QString uDaten =
        QCoreApplication::translate("DatensatzLaden", "Daten für     : Sonar Sensor mit Spannungsausgang 0..10V;");
    const QChar cr = QLatin1Char('\r');
    if (Optionen.Spannungsausgang)
        Fehler(kopf + uAn + cr + iDaten + cr);
    else
        Fehler(kopf + iAn + cr + uDaten + cr);
    return false;
}

// The loaded GA carries the connected sensor's voltage-output bit: the output kind is
// the sensor's, whatever the file says.
void SpannungsbitSetzen(SensorRegister& r)
{
    if (Optionen.Spannungsausgang)
        r.GA |= 0x02;
    else
        r.GA &= static_cast<std::uint16_t>(~0x02u);
}

// The demo type of a data set's extension.
struct DemoEndung {
    const char* endung;
    std::uint16_t sk;
};
const DemoEndung DemoEndungen[] = {
    {"BS6", 1},  {"BS8", 2},  {"BS1", 3},  {"BS2", 4},  {"BS4", 5},  {"CA8", 10}, {"BA8", 10}, {"BB8", 10},
    {"CA1", 11}, {"BA1", 11}, {"BB1", 11}, {"CA2", 12}, {"BA2", 12}, {"BB2", 12}, {"CA4", 13}, {"BA4", 13},
    {"BB4", 13}, {"CC8", 26}, {"CC1", 27}, {"CC2", 28}, {"CC4", 29}, {"CD8", 34}, {"CD1", 35}, {"CD2", 36},
    {"CD4", 37}, {"CE8", 42}, {"CE1", 43}, {"CE2", 44}, {"CE4", 45}, {"CB8", 50}, {"CB1", 51}, {"CB2", 52},
    {"CB4", 53}, {"DA2", 56}, {"DA4", 57}, {"DB2", 58}, {"DB4", 59}, {"DC2", 60}, {"DC4", 61}, {"DD2", 62},
    {"DD4", 63},
};

} // namespace

// --- names -----------------------------------------------------------------------------------

QString DatensatzName(const QString& gewaehlt, const QString& typCode)
{
    return platform::withExtension(gewaehlt, typCode);
}

QString DatensatzEndung(const QString& gewaehlt)
{
    const qsizetype punkt = platform::extensionDot(gewaehlt);
    return punkt < 0 ? QStringLiteral("xxx") : gewaehlt.mid(punkt + 1);
}

bool DateiExistiert(const QString& Name)
{
    if (Name.isEmpty())
        return false;
    QFile f;
    return platform::openForReading(f, Name);
}

// --- writers -----------------------------------------------------------------------------------

bool DatensatzSpeichernAlt()
{
    return Speichern(false);
}

bool DatensatzSpeichernNeu()
{
    return Speichern(true);
}

bool DatensatzSpeichern()
{
    if (FamilieAlt())
        return DatensatzSpeichernAlt();
    if (FamilieN())
        return DatensatzSpeichernNeu();
    return false;
}

// --- loaders -----------------------------------------------------------------------------------

bool DatensatzLadenAlt()
{
    if (Zustand.DemoModus)
        return DatensatzLadenDemo();
    if (FamilieN()) {
        Fehler(QCoreApplication::translate("DatensatzLadenAlt", "Data Load Alt mit falscher Kennung"));
        return false;
    }
    Timer1Schalten(false);
    const QString code = TypDaten.SensorTypCode;
    const QString gewaehlt = DatensatzZumOeffnenWaehlen(QStringLiteral("KELVARO|*.") + code);
    if (gewaehlt.isEmpty())
        return false;
    const QString name = DatensatzName(gewaehlt, code);
    QString pfad;
    QStringList z;
    if (!DatensatzDateiLesen(name, pfad, z))
        return false;
    if (z.at(1).left(255) != FamilienText(TypDaten.SensorFamilie)) {
        FalscherTyp(name);
        return false;
    }
    if (!BereichPasst(z.at(2).left(255)))
        return false;

    RedAlertAn(QCoreApplication::translate("DatensatzLaden", "Data load"));
    Geladen g;
    const bool ok = Einlesen(z, pfad, Mitte::KVKIKT, false, g);
    RedAlertAus();
    if (!ok)
        return false;
    SpannungsbitSetzen(g.reg);
    Uebernehmen(g);
    return true;
}

bool DatensatzLadenNeu()
{
    if (Zustand.DemoModus)
        return DatensatzLadenDemo();
    AltesFormatGeladen = false;
    if (!FamilieN()) {
        Fehler(QCoreApplication::translate("DatensatzLadenNeu", "Data Load Neu mit falscher Kennung"));
        return false;
    }
    Timer1Schalten(false);
    const SensorTypDaten& t = TypDaten;
    QString filter = QStringLiteral("KELVARO|*.") + t.SensorTypCode;
    if (!t.TypMerker.M18)
        filter += QStringLiteral("|KELVARO alt | *.") + t.SensorTypCodeAlt;
    const QString gewaehlt = DatensatzZumOeffnenWaehlen(filter);
    if (gewaehlt.isEmpty())
        return false;
    // The dialog offers old-layout files too: a name with an extension is taken as it is.
    const QString name = platform::extensionDot(gewaehlt) >= 0 ? gewaehlt : gewaehlt + QLatin1Char('.') + t.SensorTypCode;
    QString pfad;
    QStringList z;
    if (!DatensatzDateiLesen(name, pfad, z))
        return false;
    const QString familie = z.at(1).left(255);
    bool alt = false;
    if (familie != QLatin1String("N")) {
        if (familie != QLatin1String("S") && familie != QLatin1String("A")) {
            FalscherTyp(name);
            return false;
        }
        if (!Frage(QCoreApplication::translate("DatensatzLadenNeu",
                                               "ACHTUNG !! Altes Datenformat!\rWollen Sie die Daten laden ?")))
            return false;
        alt = true;
    }

    RedAlertAn(QCoreApplication::translate("DatensatzLaden", "Data load"));
    Geladen g;
    // Lines 15 to 17 of an old-layout file are KV, KI and KT, which family N has not.
    const bool ok = Einlesen(z, pfad, alt ? Mitte::Keine : Mitte::KAREF, true, g);
    RedAlertAus();
    if (!ok)
        return false;
    SpannungsbitSetzen(g.reg);
    Uebernehmen(g);
    AltesFormatGeladen = alt;
    return true;
}

bool DatensatzLadenDemo()
{
    Timer1Schalten(false);
    const QString gewaehlt = DatensatzZumOeffnenWaehlen(QStringLiteral("KELVARO|*.*"));
    if (gewaehlt.isEmpty())
        return false;
    // Data-set extensions are upper case; the file system may show them otherwise.
    const QString endung =
        platform::extensionDot(gewaehlt) >= 0 ? DatensatzEndung(gewaehlt).toUpper() : DatensatzEndung(gewaehlt);
    QString pfad;
    QStringList z;
    if (!DatensatzDateiLesen(gewaehlt, pfad, z))
        return false;

    RedAlertAn(QCoreApplication::translate("DatensatzLaden", "Data load"));
    Geladen g;
    const bool ok = Einlesen(z, pfad, Mitte::KA, false, g);
    RedAlertAus();
    if (!ok)
        return false;
    Uebernehmen(g);
    std::uint16_t bt = 0;
    TypDaten.DemoBT = ZahlLesen(z.at(1), bt) ? bt : 0;
    for (const DemoEndung& e : DemoEndungen) {
        if (endung == QLatin1String(e.endung))
            TypDaten.DemoSK = e.sk;
    }
    TypDaten.DemoTypCode = endung;
    return true;
}

// --- open ------------------------------------------------------------------------------------

bool DatensatzOeffnen()
{
    AltwerteSichern();
    const DatensatzInfo infoVorher = DsInfo;
    const SensorTypDaten typVorher = TypDaten;
    bool geladen = false;
    if (FamilieAlt())
        geladen = DatensatzLadenAlt();
    else if (FamilieN())
        geladen = DatensatzLadenNeu();
    if (!geladen)
        return false;

    // What is not programmed does not stay: the image keeps matching the sensor.
    auto verwerfen = [&] {
        AltwerteHolen();
        DsInfo = infoVorher;
        TypDaten.DemoBT = typVorher.DemoBT;
        TypDaten.DemoSK = typVorher.DemoSK;
        TypDaten.DemoTypCode = typVorher.DemoTypCode;
    };

    const bool bestaetigt =
        MagicGefunden ? DatensatzInfoAnzeigen()
                      : Frage(QCoreApplication::translate("DatensatzOeffnen",
                                                          "Gespeicherte Notiz :\r%1\r\rGeladene Daten überschreiben "
                                                          "die Sensor Parameter !\rSensor programmieren ?")
                                  .arg(GespeicherteNotiz));
    if (!bestaetigt) {
        verwerfen();
        return false;
    }

    // The sensor may have been replaced since the connection.
    const std::uint16_t bt = Reg.BT;
    const std::uint16_t sk = Reg.SK;
    const std::uint8_t status = LeseBTSK(false);
    Warte(1000);
    if (status != 0 || Reg.BT != bt || Reg.SK != sk) {
        if (status != 0)
            DispError(status, QStringLiteral("LeseBTSK"));
        else
            Fehler(QCoreApplication::translate("DatensatzOeffnen", "Sensor und Datensatz passen nicht zusammen."));
        verwerfen();
        AnzeigeNeuAufbauen();
        return false;
    }
    if (TypDaten.SensorFamilie == Familie::S)
        WerteUmrechnenS();
    else if (TypDaten.SensorFamilie == Familie::A)
        WerteUmrechnenA();
    else
        WerteUmrechnenN();
    RegisterSchreiben();
    AnzeigeNeuAufbauen();
    return true;
}

// --- information dialog ------------------------------------------------------------------------

bool DatensatzInfoEingeben()
{
    InfoNurAnzeigen = false;
    const bool ok = DatensatzInfoBearbeiten(false);
    InfoNurAnzeigen = true;
    return ok;
}

bool DatensatzInfoAnzeigen()
{
    InfoNurAnzeigen = true;
    return DatensatzInfoBearbeiten(true);
}

// --- register editor -----------------------------------------------------------------------------

bool EditorDatensatzLesen()
{
    Timer1Schalten(false);
    const QString gewaehlt = DatensatzZumOeffnenWaehlen(QStringLiteral("KELVARO | *.*"));
    if (gewaehlt.isEmpty())
        return false;
    QString pfad;
    QStringList z;
    if (!DateiLesen(gewaehlt, QCoreApplication::translate("EditorDatensatzLesen", "Datei existiert nicht"),
                    QCoreApplication::translate("EditorDatensatzLesen", "Datei Fehler %1"), pfad, z))
        return false;
    // The layout is the file's own, as line 2 names it: the lines 15 to 17 of an old-layout
    // file are KV, KI and KT, and its lines 32 to 35 repeat the magic.
    const QString familie = z.at(1).left(255);
    const bool neu = familie == QLatin1String("N");
    if (!neu && familie != QLatin1String("S") && familie != QLatin1String("A")) {
        FalscherTyp(gewaehlt);
        return false;
    }
    Geladen g;
    if (!Einlesen(z, pfad, neu ? Mitte::KAREF : Mitte::KVKIKT, neu, g))
        return false;
    Uebernehmen(g);
    if (g.magic)
        DatensatzInfoAnzeigen();
    return true;
}

void kvxDatensatzZuruecksetzen()
{
    Ladezustand = DatensatzLadezustand{};
}

} // namespace kvx
