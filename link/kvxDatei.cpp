// The settings file, the reset files and the data-set information record.
#include "kvxDatei.h"

#include "DateTimeText.h"
#include "DosPath.h"
#include "Hauptfenster.h"
#include "kvxLesen.h"
#include "Numeric.h"
#include "Programmzustand.h"
#include "Registerpaar.h"
#include "Zbalert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace kvx {

BenutzerDaten Benutzer;
Einstellungen Einstellung;
DatensatzInfo DsInfo;

namespace {

using platform::FileResult;

// The settings file lives in the working directory; the installer spells it "KVX.INI".
QString IniPfad()
{
    return platform::findCaseBlind(QString(), QStringLiteral("kvx.ini"));
}

// Line nr (from 1) cut to max characters, or vorgabe when the file has no such line.
QString TextZeile(const QStringList& zeilen, int nr, int max, const QString& vorgabe)
{
    if (nr > zeilen.size())
        return vorgabe;
    return zeilen.at(nr - 1).left(max);
}

std::uint16_t ZahlZeile(const QStringList& zeilen, int nr, std::uint16_t vorgabe)
{
    std::uint16_t wert = 0;
    if (nr > zeilen.size() || !ZahlLesen(zeilen.at(nr - 1), wert))
        return vorgabe;
    return wert;
}

// The month of a date written as day, month, year with two-digit fields (characters 4 and
// 5); false when they are no number.
bool MonatAusDatum(const QString& datum, int& monat)
{
    const QString feld = datum.mid(3, 2);
    if (feld.isEmpty())
        return false;
    monat = 0;
    for (QChar c : feld) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        monat = monat * 10 + (c.unicode() - '0');
    }
    return true;
}

void HinweisZeigen()
{
    // Type 2 ignores the button set: the reader passes Yes/No and the box shows OK alone.
    Meldung(QCoreApplication::translate("IniLesen",
                                        "Neuigkeiten und Hilfe zu Ultraschall Sensoren\r"
                                        "finden Sie unter : ")
                + Einstellung.HinweisAdresse,
            2, 3);
}

// Once a month the user is pointed to the maker's news. Line 9 carries the month of the
// last hint after a ":"; the installer writes a bare date there, which starts the count.
void NeuigkeitenHinweis()
{
    Einstellungen& e = Einstellung;
    e.HinweisMonat = 0;
    if (e.Zeile9.size() <= 8)
        return;
    const qsizetype doppelpunkt = e.Zeile9.indexOf(QLatin1Char(':'));
    std::uint16_t gespeichert = 0;
    if (doppelpunkt >= 0 && ZahlLesen(e.Zeile9.mid(doppelpunkt + 1), gespeichert))
        e.HinweisMonat = gespeichert;

    const int monatHeute = platform::now().date().month();
    int monatHinweis = 0;
    if (!MonatAusDatum(e.HinweisDatum, monatHinweis) || monatHinweis == 0) {
        e.HinweisDatum = platform::shortDateNow().left(20);
        HinweisZeigen();
        e.HinweisMonat = Low16(e.HinweisMonat + 1);
    } else if (monatHeute != e.HinweisMonat) {
        HinweisZeigen();
        e.HinweisMonat = Low16(monatHeute);
    }
}

// No settings file. Land is cleared with the other address lines, so the record never
// mixes a country of some earlier reading with the "-----" of a missing file.
void IniVorgaben()
{
    Benutzer.Firma = QStringLiteral("-----");
    Benutzer.Abt.clear();
    Benutzer.Name.clear();
    Benutzer.Ort.clear();
    Benutzer.Strasse.clear();
    Benutzer.Land.clear();
    Zustand.StillModus = 0;
    Einstellung.HinweisDatum = QStringLiteral("00.00.00");
    Einstellung.Zeile9 = QStringLiteral("00.00.00");
    Einstellung.AutostartPort = 0;
    Einstellung.AutostartService = 0;
}

void Fehler(const QString& text)
{
    Meldung(text, 1, 4);
}

// The three messages of a writer whose file could not be stored, with the writer's name as
// their context. Marked one by one so that the editions' catalogues can carry them.
struct Schreibtexte {
    const char* kontext;
    const char* oeffnen;    // the file cannot be created
    const char* schreiben;  // a line cannot be written (full disk)
    const char* schliessen; // the complete file cannot replace the old one
};

// A failed write, with the step that failed and its I/O error number.
void SchreibfehlerMelden(FileResult r, const QString& pfad, const Schreibtexte& texte)
{
    const char* text = texte.schliessen;
    if (r == FileResult::OpenFailed)
        text = texte.oeffnen;
    else if (r == FileResult::WriteFailed)
        text = texte.schreiben;
    Fehler(QCoreApplication::translate(texte.kontext, text).arg(platform::dosErrorNumber(r, pfad, true)));
}

const Schreibtexte IniSchreibtexte{
    "IniSchreiben",
    QT_TRANSLATE_NOOP("IniSchreiben", "Open Error Write%1 : KVX.INI"),
    QT_TRANSLATE_NOOP("IniSchreiben", "Write Error %1 : KVX.INI"),
    QT_TRANSLATE_NOOP("IniSchreiben", "Close Error Write %1 : KVX.INI"),
};

} // namespace

// --- shared helpers ----------------------------------------------------------------------

bool ZahlLesen(const QString& zeile, std::uint16_t& wert)
{
    const QString t = zeile.trimmed();
    if (t.isEmpty())
        return false;
    // Leading zeros are digits like any other ("00012" is 12); only the value must fit.
    std::uint32_t v = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + static_cast<std::uint32_t>(c.unicode() - '0');
        if (v > 0xFFFFu)
            return false;
    }
    wert = static_cast<std::uint16_t>(v);
    return true;
}

// A byte register is programmed from its low 8 bits only, and KV, KI of family A share one
// byte as nibbles: the family's layout says how wide each one is. A register that the
// family's sensors do not have, or any register with no known family (the register editor
// on a port without a sensor type), is bounded by the widest place any family gives it.
std::uint16_t RegisterHoechstwert(std::uint16_t SensorRegister::*glied, Familie familie)
{
    if (const std::uint16_t w = RegisterGroesstwert(glied, familie))
        return w;
    std::uint16_t w = 0;
    for (Familie f : {Familie::S, Familie::A, Familie::N})
        w = std::max(w, RegisterGroesstwert(glied, f));
    return w ? w : 0xFF;
}

// --- settings file -----------------------------------------------------------------------

void IniLesen()
{
    Timer1Schalten(false);
    const QString pfad = IniPfad();
    QStringList z;
    if (platform::readAnsiFile(pfad, z) != FileResult::Ok) {
        Einstellung.DateiUnlesbar = QFileInfo::exists(pfad);
        IniVorgaben();
        return;
    }
    Einstellung.DateiUnlesbar = false;

    // What a short or hand-edited file lacks takes the value of a missing file.
    Benutzer.Firma = TextZeile(z, 1, 60, QStringLiteral("-----"));
    Benutzer.Abt = TextZeile(z, 2, 40, QString());
    Benutzer.Name = TextZeile(z, 3, 60, QString());
    Benutzer.Ort = TextZeile(z, 4, 60, QString());
    Benutzer.Strasse = TextZeile(z, 5, 60, QString());
    Benutzer.Land = TextZeile(z, 6, 60, QString());
    Zustand.StillModus = TextZeile(z, 7, 255, QString()) == QLatin1String("J") ? 1 : 0;
    Einstellung.HinweisDatum = TextZeile(z, 8, 20, QStringLiteral("00.00.00"));
    Einstellung.Zeile9 = TextZeile(z, 9, 20, QStringLiteral("00.00.00"));

    NeuigkeitenHinweis();

    // Lines 12 and 13 of the installer's file (phone, e-mail) are not the program's.
    Einstellung.AutostartPort = ZahlZeile(z, 10, 0);
    Einstellung.AutostartService = ZahlZeile(z, 11, 0);

    DsInfo.Firma = Benutzer.Firma.left(60);
    DsInfo.Abt = Benutzer.Abt.left(40);
    DsInfo.Name = Benutzer.Name.left(60);
    DsInfo.Ort = Benutzer.Ort.left(60);
    DsInfo.Strasse = Benutzer.Strasse.left(60);
    DsInfo.Land = Benutzer.Land.left(60);
    for (QString& zeile : DsInfo.Beschreibung)
        zeile.clear();
}

bool IniSchreiben()
{
    Timer1Schalten(false);
    const QString pfad = IniPfad();
    // What the reader could not read still holds the user's address: the defaults must not
    // replace it. Once the file is gone there is nothing left to lose.
    if (Einstellung.DateiUnlesbar && QFileInfo::exists(pfad)) {
        if (!Einstellung.VerweigerungGemeldet) {
            Einstellung.VerweigerungGemeldet = true;
            Fehler(QCoreApplication::translate("IniSchreiben",
                                               "Die Einstellungsdatei %1 konnte beim Programmstart "
                                               "nicht gelesen werden.\rSie wird nicht überschrieben, "
                                               "die Einstellungen werden nicht gespeichert.")
                       .arg(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath())));
        }
        return false;
    }
    const QStringList z{
        Benutzer.Firma,
        Benutzer.Abt,
        Benutzer.Name,
        Benutzer.Ort,
        Benutzer.Strasse,
        Benutzer.Land,
        Zustand.StillModus ? QStringLiteral("J") : QStringLiteral("N"),
        Einstellung.HinweisDatum,
        platform::shortDateNow() + QLatin1Char(':') + QString::number(Einstellung.HinweisMonat),
        QString::number(Einstellung.AutostartPort),
        QString::number(Einstellung.AutostartService),
    };
    // A new file replaces the old one only when complete: a full disk must not cost the
    // user's address and settings.
    const FileResult r = platform::writeAnsiFileReplacing(pfad, z);
    if (r == FileResult::Ok)
        return true;
    SchreibfehlerMelden(r, pfad, IniSchreibtexte);
    return false;
}

// --- access codes ------------------------------------------------------------------------

Zugangscodes ZugangscodesLesen()
{
    Zugangscodes codes;
    QStringList z;
    if (platform::readAnsiFile(platform::findCaseBlind(QString(), QLatin1String(ZugangscodeDatei)), z)
        != FileResult::Ok)
        return codes;
    auto Code = [&z](int nr, QString& code) {
        const QString zeile = TextZeile(z, nr, 255, QString()).trimmed().toUpper();
        if (!zeile.isEmpty())
            code = zeile;
    };
    Code(1, codes.Service);
    Code(2, codes.Kompensation);
    return codes;
}

// --- reset files -------------------------------------------------------------------------

namespace {

// Line 1 of a reset file: its kind and the firm. No reader uses it.
const char* const ResetKopfFirma = "Harnwick KELVARO";

enum class ResetLayout { Alt, Neu };

// The registers in the order of their lines after the three text lines; the empty entry
// stands for FR, which is a byte.
std::vector<std::uint16_t SensorRegister::*> ResetRegister(ResetLayout layout)
{
    using R = SensorRegister;
    std::vector<std::uint16_t R::*> v{&R::SE, &R::SA, &R::EB, &R::NB, &R::SI, &R::TZ,
                                      &R::EI, &R::EM, &R::VE, &R::SH, &R::LT};
    if (layout == ResetLayout::Alt)
        v.insert(v.end(), {&R::KV, &R::KI, &R::KT});
    else
        v.push_back(&R::KA);
    v.insert(v.end(), {&R::FM, &R::UK, &R::SZ, &R::AA, &R::AE, &R::MW, &R::OA, &R::OE, &R::PR,
                       nullptr, &R::VS, &R::ES, &R::GA, &R::OP});
    return v;
}

// One reset file with the texts of its writer and its reader. The blanks differ from text
// to text ("Open Error Write" and RESNEU's "Open Error Read" have none before the number)
// and are kept exactly so.
struct ResetDateiArt {
    ResetLayout layout;
    const char* datei; // name on drive C
    const char* kopf;  // start of line 1
    const char* schreibKennung;
    Schreibtexte schreiben;
    const char* lesRoutine;
    const char* lesKennung;
    const char* lesOeffnen;
    const char* lesFehler; // a line missing or no number
    const char* lesFremd;  // the file was written for another sensor
};

const ResetDateiArt ResetAlt{
    ResetLayout::Alt,
    "RESALT.TMP",
    "Temporäre Reset Daten Alt; ",
    QT_TRANSLATE_NOOP("ResetDatenSchreibenAlt", "Write RESALT.TMP: falsche Kennung"),
    {"ResetDatenSchreibenAlt",
     QT_TRANSLATE_NOOP("ResetDatenSchreibenAlt", "Open Error Write%1 : RESALT.TMP"),
     QT_TRANSLATE_NOOP("ResetDatenSchreibenAlt", "Write Error %1 : RESALT.TMP"),
     QT_TRANSLATE_NOOP("ResetDatenSchreibenAlt", "Close Error Write %1 : RESALT.TMP")},
    "ResetDatenLesenAlt",
    QT_TRANSLATE_NOOP("ResetDatenLesenAlt", "Read RESALT.TMP: falsche Kennung"),
    QT_TRANSLATE_NOOP("ResetDatenLesenAlt", "Open Error Read %1 : RESALT.TMP"),
    QT_TRANSLATE_NOOP("ResetDatenLesenAlt", "Read Error %1 : RESALT.TMP"),
    QT_TRANSLATE_NOOP("ResetDatenLesenAlt",
                      "RESALT.TMP enthält die Reset-Daten eines anderen Sensors (Familie %1, Bereich %2)."
                      "\rDer Anfangszustand wird nicht wiederhergestellt."),
};

const ResetDateiArt ResetNeu{
    ResetLayout::Neu,
    "RESNEU.TMP",
    "Temporäre Reset Daten Neu; ",
    QT_TRANSLATE_NOOP("ResetDatenSchreibenNeu", "Write RESNEU.TMP: falsche Kennung"),
    {"ResetDatenSchreibenNeu",
     QT_TRANSLATE_NOOP("ResetDatenSchreibenNeu", "Open Error Write%1 : RESNEU.TMP"),
     QT_TRANSLATE_NOOP("ResetDatenSchreibenNeu", "Write Error %1 : RESNEU.TMP"),
     QT_TRANSLATE_NOOP("ResetDatenSchreibenNeu", "Close Error Write %1 : RESNEU.TMP")},
    "ResetDatenLesenNeu",
    QT_TRANSLATE_NOOP("ResetDatenLesenNeu", "Read RESNEU.TMP: falsche Kennung"),
    QT_TRANSLATE_NOOP("ResetDatenLesenNeu", "Open Error Read%1 : RESNEU.TMP"),
    QT_TRANSLATE_NOOP("ResetDatenLesenNeu", "Read Error %1 : RESNEU.TMP"),
    QT_TRANSLATE_NOOP("ResetDatenLesenNeu",
                      "RESNEU.TMP enthält die Reset-Daten eines anderen Sensors (Familie %1, Bereich %2)."
                      "\rDer Anfangszustand wird nicht wiederhergestellt."),
};

// Family "N" has the new layout; every other family (S, A) the old one.
bool FamiliePasst(const ResetDateiArt& art)
{
    return (TypDaten.SensorFamilie == Familie::N) == (art.layout == ResetLayout::Neu);
}

QString ResetPfad(const ResetDateiArt& art)
{
    return platform::onDriveC(QString::fromLatin1(art.datei));
}

bool ResetSchreiben(const ResetDateiArt& art)
{
    if (!FamiliePasst(art)) {
        Fehler(QCoreApplication::translate(art.schreiben.kontext, art.schreibKennung));
        return false;
    }
    Timer1Schalten(false);
    QStringList z{QString::fromUtf8(art.kopf) + QString::fromUtf8(ResetKopfFirma), FamilienText(TypDaten.SensorFamilie),
                  TypDaten.SensorBereich};
    for (auto glied : ResetRegister(art.layout))
        z << QString::number(glied ? Reg.*glied : Reg.FR);

    const QString pfad = ResetPfad(art);
    const FileResult r = platform::writeAnsiFileReplacing(pfad, z);
    if (r == FileResult::Ok)
        return true;
    // The file left standing holds the registers of an earlier connection, perhaps of
    // another sensor: "Anfangszustand" must not find it. What is no file (a folder in the
    // way) the reader refuses anyway.
    if (QFileInfo(pfad).isFile())
        QFile::remove(pfad);
    SchreibfehlerMelden(r, pfad, art.schreiben);
    return false;
}

// Reads the whole file before anything is stored: a damaged or short file must not leave
// the register image half restored, since "Anfangszustand" would program it later. A file
// is restored only onto the sensor it was written for: one left by a crash or by an
// earlier connection may come from another sensor of the same layout.
bool ResetLesen(const ResetDateiArt& art)
{
    auto melden = [&art](const char* text, int nummer) {
        Fehler(QCoreApplication::translate(art.lesRoutine, text).arg(nummer));
    };
    if (!FamiliePasst(art)) {
        Fehler(QCoreApplication::translate(art.lesRoutine, art.lesKennung));
        return false;
    }
    Timer1Schalten(false);
    const QString pfad = ResetPfad(art);
    QStringList z;
    const FileResult r = platform::readAnsiFile(pfad, z);
    if (r != FileResult::Ok) {
        melden(r == FileResult::OpenFailed ? art.lesOeffnen : art.lesFehler, platform::dosErrorNumber(r, pfad, false));
        return false;
    }

    const auto glieder = ResetRegister(art.layout);
    if (z.size() < 3 + static_cast<qsizetype>(glieder.size())) {
        melden(art.lesFehler, platform::dosErrorNumber(FileResult::ReadFailed, pfad, false));
        return false;
    }
    const QString familie = z.at(1).left(255);
    const QString bereich = z.at(2).left(255);
    if (familie != FamilienText(TypDaten.SensorFamilie) || bereich != TypDaten.SensorBereich) {
        Fehler(QCoreApplication::translate(art.lesRoutine, art.lesFremd).arg(familie, bereich));
        return false;
    }
    SensorRegister neu = Reg;
    std::uint16_t fr = 0;
    for (size_t i = 0; i < glieder.size(); ++i) {
        // A byte register beyond 255 would be programmed as its low byte: the file is
        // damaged, as one with text in a number line.
        const std::uint16_t max = glieder[i] ? RegisterHoechstwert(glieder[i], TypDaten.SensorFamilie) : FRHoechstwert;
        std::uint16_t wert = 0;
        if (!ZahlLesen(z.at(3 + static_cast<qsizetype>(i)), wert) || wert > max) {
            melden(art.lesFehler, IoFehlerZahlformat);
            return false;
        }
        (glieder[i] ? neu.*glieder[i] : fr) = wert;
    }

    // Family and range are those of the file already.
    neu.FR = Low8(fr);
    Reg = neu;
    return true;
}

} // namespace

bool ResetDatenSchreibenAlt()
{
    return ResetSchreiben(ResetAlt);
}

bool ResetDatenSchreibenNeu()
{
    return ResetSchreiben(ResetNeu);
}

bool ResetDatenLesenAlt()
{
    return ResetLesen(ResetAlt);
}

bool ResetDatenLesenNeu()
{
    return ResetLesen(ResetNeu);
}

void ResetDateiLoeschen()
{
    const bool neu = TypDaten.SensorFamilie == Familie::N;
    QFile::remove(ResetPfad(neu ? ResetNeu : ResetAlt));
}

void kvxDateiZuruecksetzen()
{
    Benutzer = BenutzerDaten{};
    Einstellung = Einstellungen{};
    DsInfo = DatensatzInfo{};
}

} // namespace kvx
