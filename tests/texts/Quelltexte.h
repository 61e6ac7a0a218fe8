// A small reader of the program's C++ sources for the texts tests: it finds the string
// literals that reach the user through a call that shows or sets a text (Meldung,
// RedAlertAn, setText, setWindowTitle, setToolTip, a message box request's text ...)
// without passing through tr(), QCoreApplication::translate or QT_TRANSLATE_NOOP, and
// the texts that are marked, with their context, for the check of the catalogues.
// It knows C++ only as far as these sources need it: comments, string and character
// literals with their escapes, adjacent literals joined, calls and their arguments.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace kvx::test {

// A literal handed unmarked to a call that shows it.
struct Unmarkiert {
    QString Datei; // "folder/file"
    int Zeile = 0;
    QString Aufruf; // the call that shows it ("Meldung", "setText", "=text" for `x.text = ...`)
    QString Ziel;   // the object the call is made on (`kCOM1->setToolTip` gives "kCOM1")
    QString Text;
};

// A text marked for translation.
struct Markiert {
    QString Datei;
    int Zeile = 0;
    QString Kontext; // empty when the class of a tr() could not be told
    QString Text;
    QString Kommentar;
};

struct Quelltextbefund {
    std::vector<Unmarkiert> Unmarkierte;
    std::vector<Markiert> Markierte;
};

namespace detail {

// The calls through which a text reaches the screen, set at run time.
inline const QSet<QString>& Anzeigeaufrufe()
{
    static const QSet<QString> a = {
        "Meldung",       "RedAlertAn",     "RedAlertFeldZeigen", "StatuszeileMelden", "TeachPunktText",
        "HysteresefeldZeigen", "HinweisSetzen", "setText",     "setTitle",           "setWindowTitle",
        "setToolTip",    "setStatusTip",   "setWhatsThis",       "setTabText",   "setItemText",
        "setItems",      "setPlaceholderText", "setPlainText",   "appendPlainText", "setHtml",
        "setLabelText",  "setButtonHint",  "setHorizontalHeaderLabels", "setVerticalHeaderLabels",
        "showMessage",   "addAction",      "addMenu",            "addTab",       "insertTab",
        "information",   "warning",        "critical",           "question",     "drawText",
    };
    return a;
}

// The calls that mark a text; TexteSetzenText looks a row of the edition text table up.
inline const QSet<QString>& Markierer()
{
    static const QSet<QString> m = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3",
                                    "TexteSetzenText"};
    return m;
}

inline bool IstBezeichnerAnfang(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

inline bool IstBezeichnerZeichen(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The source with its comments blanked out; line breaks and literals stay where they are.
inline QString OhneKommentare(const QString& s)
{
    QString out = s;
    const int n = int(s.size());
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('/')) {
            while (i < n && s[i] != QLatin1Char('\n'))
                out[i++] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const int ende = s.indexOf(QStringLiteral("*/"), i + 2);
            const int bis = ende < 0 ? n : ende + 2;
            for (; i < bis; ++i) {
                if (s[i] != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            ++i;
            while (i < n && s[i] != c) {
                if (s[i] == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// Reads the literal whose opening quote is at `i`; returns its text and leaves `i` after
// the closing quote.
inline QString LiteralLesen(const QString& s, int& i)
{
    QString text;
    const int n = int(s.size());
    ++i;
    while (i < n && s[i] != QLatin1Char('"')) {
        QChar c = s[i++];
        if (c != QLatin1Char('\\') || i >= n) {
            text += c;
            continue;
        }
        c = s[i++];
        switch (c.unicode()) {
        case 'r': text += QLatin1Char('\r'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 't': text += QLatin1Char('\t'); break;
        case '0': text += QChar(0); break;
        case 'x':
        case 'u': {
            const int laenge = c == QLatin1Char('u') ? 4 : 2;
            text += QChar(s.mid(i, laenge).toUShort(nullptr, 16));
            i += laenge;
            break;
        }
        default: text += c; break;
        }
    }
    ++i;
    return text;
}

// Where the definitions of member functions ("Klasse::Name(" at the start of a line) and
// of classes begin, with the class: tr() takes its context from the last one before it.
struct Klassenstelle {
    int Pos;
    QString Klasse;
};

inline std::vector<Klassenstelle> Klassenstellen(const QString& s)
{
    static const QRegularExpression definition(
        QStringLiteral(R"(^(?:[\w:<>*&]+[ \t]+)*(\w+)::~?\w+[ \t]*\(|^[ \t]*class[ \t]+(\w+)[^;]*$)"),
        QRegularExpression::MultilineOption);
    std::vector<Klassenstelle> stellen;
    auto it = definition.globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        stellen.push_back({int(m.capturedStart()), m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)});
    }
    return stellen;
}

inline QString KlasseBei(const std::vector<Klassenstelle>& stellen, int pos)
{
    QString klasse;
    for (const Klassenstelle& k : stellen) {
        if (k.Pos > pos)
            break;
        klasse = k.Klasse;
    }
    return klasse;
}

struct Rahmen {
    QString Name; // the called name; "=text" / "=caption" for an assignment to a request
    QString Ziel;
    int Zeile = 0;
    bool Zuweisung = false;
    // The arguments so far; an argument that is not one literal (or adjacent literals) is
    // held as a null string.
    QStringList Argumente{QString(QLatin1String(""))};
    bool ArgumentNurLiteral = true;
    bool ArgumentLeer = true;
};

} // namespace detail

// Reads one source. `Namensraum` is what tr() puts before a class name ("kvx::").
inline Quelltextbefund QuelltextLesen(const QString& quelltext, const QString& datei,
                                      const QString& Namensraum = QStringLiteral("kvx::"))
{
    using namespace detail;
    Quelltextbefund befund;
    const QString s = OhneKommentare(quelltext);
    const int n = int(s.size());
    const std::vector<Klassenstelle> klassen = Klassenstellen(s);
    std::vector<Rahmen> stapel;
    int zeile = 1;
    QString letzterBezeichner;
    int letzterBezeichnerEnde = -1;
    QString letztesZiel;

    // Everything but a literal makes the current argument of the innermost call no plain
    // literal.
    auto anderes = [&] {
        if (!stapel.empty()) {
            stapel.back().ArgumentNurLiteral = false;
            stapel.back().ArgumentLeer = false;
        }
    };
    auto argumentAbschliessen = [](Rahmen& r) {
        if (!r.ArgumentNurLiteral || r.ArgumentLeer)
            r.Argumente.back() = QString();
    };
    auto rahmenSchliessen = [&](int pos) {
        Rahmen r = stapel.back();
        stapel.pop_back();
        argumentAbschliessen(r);
        if (!Markierer().contains(r.Name) || r.Name == QLatin1String("TexteSetzenText"))
            return;
        auto arg = [&](int k) { return k < r.Argumente.size() ? r.Argumente[k] : QString(); };
        Markiert m{datei, r.Zeile, {}, {}, {}};
        if (r.Name == QLatin1String("tr") || r.Name == QLatin1String("QT_TR_NOOP")) {
            m.Text = arg(0);
            m.Kommentar = arg(1).isNull() ? QString(QLatin1String("")) : arg(1);
            const QString klasse = KlasseBei(klassen, pos);
            m.Kontext = klasse.isEmpty() ? QString() : Namensraum + klasse;
        } else {
            m.Kontext = arg(0);
            m.Text = arg(1);
            m.Kommentar = arg(2).isNull() ? QString(QLatin1String("")) : arg(2);
            if (m.Kontext.isNull())
                return; // a context held in a variable
        }
        if (!m.Text.isNull())
            befund.Markierte.push_back(m);
    };

    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == QLatin1Char('\n')) {
            ++zeile;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const int anfang = i;
            const int literalZeile = zeile;
            QString text = LiteralLesen(s, i);
            // Adjacent literals are one.
            for (;;) {
                int j = i;
                while (j < n && s[j].isSpace())
                    ++j;
                if (j < n && s[j] == QLatin1Char('"')) {
                    i = j;
                    text += LiteralLesen(s, i);
                } else {
                    break;
                }
            }
            zeile += int(s.mid(anfang, i - anfang).count(QLatin1Char('\n')));
            if (!stapel.empty()) {
                Rahmen& r = stapel.back();
                r.Argumente.back() += text;
                r.ArgumentLeer = false;
            }
            // Shown, and not marked on its way there?
            bool gezeigt = false, markiert = false;
            QString aufruf, ziel;
            for (auto it = stapel.rbegin(); it != stapel.rend(); ++it) {
                if (Markierer().contains(it->Name))
                    markiert = true;
                if (!gezeigt && (Anzeigeaufrufe().contains(it->Name) || it->Zuweisung)) {
                    gezeigt = true;
                    aufruf = it->Name;
                    ziel = it->Ziel;
                }
            }
            if (gezeigt && !markiert)
                befund.Unmarkierte.push_back({datei, literalZeile, aufruf, ziel, text});
            letzterBezeichner.clear();
            continue;
        }
        if (c == QLatin1Char('\'')) {
            ++i;
            while (i < n && s[i] != QLatin1Char('\'')) {
                if (s[i] == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            ++i;
            anderes();
            letzterBezeichner.clear();
            continue;
        }
        if (IstBezeichnerAnfang(c)) {
            const int anfang = i;
            while (i < n && IstBezeichnerZeichen(s[i]))
                ++i;
            const QString name = s.mid(anfang, i - anfang);
            // A prefix of a literal (u8"..", u"..", L"..") is no identifier of its own.
            if (i < n && s[i] == QLatin1Char('"') && (name == "u8" || name == "u" || name == "U" || name == "L"))
                continue;
            // The object a call is made on: "ziel->name" or "ziel.name".
            int k = anfang - 1;
            while (k >= 0 && s[k].isSpace())
                --k;
            QString ziel;
            if (k >= 1 && ((s[k] == QLatin1Char('>') && s[k - 1] == QLatin1Char('-')) || s[k] == QLatin1Char('.'))) {
                int e = s[k] == QLatin1Char('.') ? k : k - 1;
                int a = e;
                while (a > 0 && IstBezeichnerZeichen(s[a - 1]))
                    --a;
                ziel = s.mid(a, e - a);
            }
            // "x.text = ..." on a message box request.
            int j = i;
            while (j < n && (s[j] == QLatin1Char(' ') || s[j] == QLatin1Char('\t')))
                ++j;
            if ((name == "text" || name == "caption") && s[k] == QLatin1Char('.') && j < n && s[j] == QLatin1Char('=')
                && (j + 1 >= n || s[j + 1] != QLatin1Char('='))) {
                anderes();
                Rahmen r;
                r.Name = QLatin1Char('=') + name;
                r.Ziel = ziel;
                r.Zeile = zeile;
                r.Zuweisung = true;
                stapel.push_back(r);
                i = j + 1;
                letzterBezeichner.clear();
                continue;
            }
            anderes();
            letzterBezeichner = name;
            letzterBezeichnerEnde = i;
            letztesZiel = ziel;
            continue;
        }
        if (c == QLatin1Char('(')) {
            anderes();
            Rahmen r;
            int j = i - 1;
            while (j >= 0 && s[j].isSpace())
                --j;
            if (!letzterBezeichner.isEmpty() && j + 1 == letzterBezeichnerEnde) {
                r.Name = letzterBezeichner;
                r.Ziel = letztesZiel;
            }
            r.Zeile = zeile;
            stapel.push_back(r);
            letzterBezeichner.clear();
            ++i;
            continue;
        }
        if (c == QLatin1Char(')')) {
            // An assignment inside the parentheses ends with them.
            while (!stapel.empty() && stapel.back().Zuweisung)
                stapel.pop_back();
            if (!stapel.empty())
                rahmenSchliessen(i);
            letzterBezeichner.clear();
            ++i;
            continue;
        }
        if (c == QLatin1Char(',') && !stapel.empty() && !stapel.back().Zuweisung) {
            Rahmen& r = stapel.back();
            argumentAbschliessen(r);
            r.Argumente.append(QString(QLatin1String("")));
            r.ArgumentNurLiteral = true;
            r.ArgumentLeer = true;
            letzterBezeichner.clear();
            ++i;
            continue;
        }
        if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            while (!stapel.empty() && stapel.back().Zuweisung)
                stapel.pop_back();
            // A brace inside parentheses (a lambda) leaves the call open.
            if (c == QLatin1Char(';') && !stapel.empty())
                anderes();
        } else {
            anderes();
        }
        letzterBezeichner.clear();
        ++i;
    }
    return befund;
}

// Reads every .cpp and .h of the folders (relative to `wurzel`).
inline Quelltextbefund QuelltexteLesen(const QString& wurzel, const QStringList& ordner)
{
    Quelltextbefund alle;
    for (const QString& o : ordner) {
        const QDir dir(wurzel + QLatin1Char('/') + o);
        const QString namensraum = o == QLatin1String("platform") ? QStringLiteral("kvx::platform::")
                                                                  : QStringLiteral("kvx::");
        for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                                                   QDir::Name)) {
            QFile datei(f.filePath());
            if (!datei.open(QIODevice::ReadOnly))
                continue;
            const Quelltextbefund b =
                QuelltextLesen(QString::fromUtf8(datei.readAll()), o + QLatin1Char('/') + f.fileName(), namensraum);
            alle.Unmarkierte.insert(alle.Unmarkierte.end(), b.Unmarkierte.begin(), b.Unmarkierte.end());
            alle.Markierte.insert(alle.Markierte.end(), b.Markierte.begin(), b.Markierte.end());
        }
    }
    return alle;
}

} // namespace kvx::test
