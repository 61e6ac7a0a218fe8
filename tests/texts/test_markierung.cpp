// Every text the program shows is an edition's text: a scan of the sources of link/,
// linkui/, mainwin/, platform/ and tools/ finds each string literal that reaches the user
// through a call that shows or sets a text (messages, busy notices, captions, labels, hints,
// status lines, message box requests) without being marked for translation, and fails on it
// unless it is one of the texts that stay the same in every edition (listed below, each
// with its reason). Log lines are written by other calls and are not looked at. Each
// marked text must then have a finished translation in all six catalogues.
#include "Kataloge.h"
#include "Quelltexte.h"
#include "kvxTexte.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace kvx;
using namespace kvx::test;

namespace {

// Texts that are the same in every edition: forms' own texts that no routine writes, the
// items the service keeps German, the product's and the maker's names.
struct Ausnahme {
    const char* Datei; // "folder/file"
    const char* Text;
    const char* Grund;
};

const Ausnahme Ausnahmen[] = {
    {"linkui/ZbdebugFenster.cpp", "Debug", "the debug window's form caption, German like its menu item"},
    {"mainwin/Zbfinfo.cpp", "Infos", "the about box's form caption"},
    {"mainwin/Zbfinfo.cpp", "Kelvaro für Windows", "the about box's product line, a form text"},
    {"mainwin/Zbinput.cpp", "Dialog", "the input dialog's form caption, replaced before every showing"},
    {"mainwin/zbhauptFormular.cpp", "ARH", "ARHLabel, German in every edition"},
};

// The names that stand in the same form in every edition.
bool NurNamen(QString text)
{
    for (const char* name : {"KELVARO", "DUXO", "Harnwick"})
        text.remove(QLatin1String(name));
    static const QRegularExpression wort(QStringLiteral("\\p{L}{2,}"));
    return !wort.match(text).hasMatch();
}

// A form text that TexteSetzen writes over with the edition's text: the control is a
// row's control and the text is that row's German text.
bool VonTexteSetzenUeberschrieben(const Unmarkiert& u)
{
    for (const TexteSetzenZeile& z : TexteSetzenTabelle()) {
        if (u.Ziel == QLatin1String(z.Steuerelement) && u.Text == QString::fromUtf8(z.Text.source))
            return true;
    }
    return false;
}

// Windows whose texts, messages included, stay German in every edition: the service
// technician's register editor and the potentiometer calibration.
const char* const DeutscheFenster[] = {"tools/Zbwedit.cpp", "tools/zbpotab.cpp"};

bool Erlaubt(const Unmarkiert& u)
{
    if (NurNamen(u.Text) || VonTexteSetzenUeberschrieben(u))
        return true;
    for (const char* datei : DeutscheFenster) {
        if (u.Datei == QLatin1String(datei))
            return true;
    }
    for (const Ausnahme& a : Ausnahmen) {
        if (u.Datei == QLatin1String(a.Datei) && u.Text == QString::fromUtf8(a.Text))
            return true;
    }
    return false;
}

std::vector<Unmarkiert> Verstoesse(const std::vector<Unmarkiert>& funde)
{
    std::vector<Unmarkiert> v;
    for (const Unmarkiert& u : funde) {
        if (!Erlaubt(u))
            v.push_back(u);
    }
    return v;
}

std::string Beschreibung(const Unmarkiert& u)
{
    QString t = u.Text;
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    const QString aufruf = u.Aufruf.startsWith(QLatin1Char('='))
                               ? u.Ziel + QLatin1Char('.') + u.Aufruf.mid(1) + QStringLiteral(" =")
                               : (u.Ziel.isEmpty() ? QString() : u.Ziel + QStringLiteral("->")) + u.Aufruf;
    return QStringLiteral("%1:%2: %3 \"%4\"").arg(u.Datei).arg(u.Zeile).arg(aufruf, t).toStdString();
}

const QStringList Ordner = {QStringLiteral("link"), QStringLiteral("linkui"), QStringLiteral("mainwin"), QStringLiteral("platform"),
                            QStringLiteral("platform/widgets"), QStringLiteral("tools")};

const Quelltextbefund& Programm()
{
    static const Quelltextbefund b = QuelltexteLesen(QStringLiteral(KVX_SOURCE_DIR), Ordner);
    return b;
}

} // namespace

TEST(Markierung, DerLeserFindetUnmarkierteTexteUndNurSie)
{
    struct Fall {
        const char* name;
        const char* quelltext;
        std::vector<const char*> unmarkiert;
    };
    const Fall faelle[] = {
        {"message", R"(Meldung(QStringLiteral("OPEN Error : ") + Name, 1, 4);)", {"OPEN Error : "}},
        {"message marked", R"(Meldung(QCoreApplication::translate("ComOeffnen", "OPEN Error : %1").arg(Name), 1, 4);)",
         {}},
        {"unmarked part beside a marked one", R"(RedAlertAn(tr("Wert") + QStringLiteral(" wird programmiert")))",
         {" wird programmiert"}},
        {"busy notice", R"(RedAlertAn(QStringLiteral("Kontrolle"));)", {"Kontrolle"}},
        {"message box request", "Box.text = QStringLiteral(\"Pr\xC3\xBC" "fsummefehler<\") + QString::number(n);",
         {"Prüfsummefehler<"}},
        {"request compared, not set", R"(if (Box.text == QStringLiteral("Kontrolle")) f();)", {}},
        {"caption", R"(setWindowTitle(QStringLiteral("Kommunikation"));)", {"Kommunikation"}},
        {"hint, adjacent literals", "kDemo->setToolTip(\"KELVARO im DEMO-MODE starten.\\r\"\n    \"Disk\");",
         {"KELVARO im DEMO-MODE starten.\rDisk"}},
        {"log lines are not shown", R"(ProtokollZeile(QStringLiteral("kvxwrite: RegisterSenden"));)", {}},
        {"comments", "// Meldung(QStringLiteral(\"Alt\"), 1, 4);\n/* setText(\"Alt\") */", {}},
        {"a character literal", R"(Feld->setText(QStringLiteral("Wert") + QLatin1Char(')') + QStringLiteral("mm"));)",
         {"Wert", "mm"}},
        {"texts without words", R"(Feld->setText(QStringLiteral(" : ") + Zahl + QStringLiteral(" B:"));)",
         {" : ", " B:"}},
        {"inside a lambda", R"(QTimer::singleShot(0, [] { Meldung(QStringLiteral("Spaet"), 2, 4); });)", {"Spaet"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Quelltextbefund b = QuelltextLesen(QString::fromUtf8(f.quelltext), QStringLiteral("x.cpp"));
        QStringList gefunden, erwartet;
        for (const Unmarkiert& u : b.Unmarkierte)
            gefunden << u.Text;
        for (const char* t : f.unmarkiert)
            erwartet << QString::fromUtf8(t);
        EXPECT_EQ(gefunden, erwartet);
    }
}

TEST(Markierung, NurWasJedeEditionGleichZeigtBleibtUnmarkiert)
{
    struct Fall {
        const char* name;
        const char* datei;
        const char* quelltext;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {"the maker's name", "link/Zbalert.cpp", R"(box.caption = QStringLiteral("Harnwick");)", true},
        {"product and brand", "mainwin/Grafik.cpp", R"(p.drawText(r, 0, QStringLiteral("DUXO  -  Harnwick"));)",
         true},
        {"a form text TexteSetzen writes over", "mainwin/zbhauptFormular.cpp",
         R"(sbMeEin->setText(QStringLiteral("Ein"));)", true},
        {"the same text on a control TexteSetzen leaves alone", "mainwin/zbhauptFormular.cpp",
         R"(kAuto->setText(QStringLiteral("Ein"));)", false},
        {"a listed form text in its own file", "mainwin/Zbfinfo.cpp", R"(setWindowTitle(QStringLiteral("Infos"));)",
         true},
        {"a listed form text elsewhere", "mainwin/Zbanz.cpp", R"(setWindowTitle(QStringLiteral("Infos"));)", false},
        {"a product line with words of its own", "mainwin/Zbanz.cpp",
         R"(setWindowTitle(QStringLiteral("KELVARO Anzeige"));)", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Quelltextbefund b = QuelltextLesen(QString::fromUtf8(f.quelltext), QString::fromLatin1(f.datei));
        ASSERT_EQ(b.Unmarkierte.size(), 1u);
        EXPECT_EQ(Verstoesse(b.Unmarkierte).empty(), f.erlaubt);
    }
}

TEST(Markierung, JederGezeigteTextDesProgrammsIstMarkiert)
{
    const Quelltextbefund& b = Programm();
    // The scan sees the program: the sources are there and hold shown texts.
    ASSERT_GT(b.Markierte.size(), 100u);
    for (const Unmarkiert& u : Verstoesse(b.Unmarkierte))
        ADD_FAILURE() << "not marked for translation: " << Beschreibung(u);
}

TEST(Markierung, DieAusnahmenStehenImProgramm)
{
    // A listed text that has gone from its file would let the same text elsewhere pass
    // unnoticed later: the list names only what is there.
    for (const Ausnahme& a : Ausnahmen) {
        bool da = false;
        for (const Unmarkiert& u : Programm().Unmarkierte)
            da = da || (u.Datei == QLatin1String(a.Datei) && u.Text == QString::fromUtf8(a.Text));
        EXPECT_TRUE(da) << a.Datei << ": " << a.Text << " (" << a.Grund << ")";
    }
}

TEST(Markierung, WasJedeEditionDeutschZeigtIstNichtMarkiert)
{
    // Forms' texts that no routine writes, and the service items: an edition that
    // translated them would show what the others do not. (Texts like "Aus" or "mm" that
    // are also rows of the table elsewhere are not listed.)
    const char* const deutsch[] = {
        "COM1 Vorwahl",          "COM2 Vorwahl",     "Werteeditor", "Urladen", "Ausrichthilfe",
        "Mit Entfernung (grob)", "Ohne Entfernung (fein)", "Teach-in", "Einstellung über Potis", "Debug",
        "ARH",                   "Infos",            "Kelvaro für Windows",
        "Harnwick Sensortechnik: Einstellprogramm für DUXO-Ultraschallsensoren",
    };
    for (const Markiert& m : Programm().Markierte) {
        for (const char* d : deutsch)
            EXPECT_NE(m.Text, QString::fromUtf8(d)) << m.Datei.toStdString() << ":" << m.Zeile;
    }
}

TEST(Markierung, JederMarkierteTextHatInAllenKatalogenSeineUebersetzung)
{
    for (int i = 0; i < 6; ++i) {
        const Katalog& k = KatalogHolen(i);
        ASSERT_TRUE(k.Fehler.isEmpty()) << k.Fehler.toStdString();
        // tr() whose class the reader could not tell: the text in any context.
        QSet<QString> quellen;
        for (auto it = k.Eintraege.cbegin(); it != k.Eintraege.cend(); ++it)
            quellen.insert(it.key().section(QLatin1Char('\n'), 1, 1));
        for (const Markiert& m : Programm().Markierte) {
            const std::string wo = std::string(Sprachen[i]) + " " + m.Datei.toStdString() + ":"
                                   + std::to_string(m.Zeile) + " " + m.Kontext.toStdString() + " \""
                                   + m.Text.toStdString() + "\"";
            if (m.Kontext.isEmpty()) {
                EXPECT_TRUE(quellen.contains(m.Text)) << "no entry: " << wo;
                continue;
            }
            const auto e = k.Eintraege.constFind(Kennung(m.Kontext, m.Text, m.Kommentar));
            if (e == k.Eintraege.cend()) {
                ADD_FAILURE() << "no entry: " << wo;
                continue;
            }
            EXPECT_FALSE(e->Unfertig) << "unfinished: " << wo;
            EXPECT_FALSE(e->Uebersetzung.isEmpty()) << "empty: " << wo;
        }
    }
}
