// The six catalogues of the editions as their .ts files hold them (texts/kvx_*.ts), a
// translator that puts one language's compiled catalogue (.qm) in force for a while, and a
// fixture that runs each test in the edition its parameter names. Shared by the suites
// that look at the editions' texts and windows.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace kvx::test {

// The languages of the catalogues, in the order of the columns of the edition text table.
inline const char* const Sprachen[] = {"en", "fr", "it", "nl", "pt", "es"};

// The seven editions of the program: the name its program file carries and the language
// of its catalogue ("de" for the German edition, which has none).
struct Programmedition {
    const char* name;
    const char* sprache;
};
inline const Programmedition Programmeditionen[] = {
    {"de", "de"}, {"en", "en"}, {"fr", "fr"}, {"it", "it"}, {"nl", "nl"}, {"po", "pt"}, {"sp", "es"},
};
inline void PrintTo(const Programmedition& e, std::ostream* os)
{
    *os << e.name;
}

struct Eintrag {
    QString Uebersetzung;
    bool Unfertig = false;
};

struct Katalog {
    QString Sprache;
    // key: Kennung(context, source, comment)
    QMap<QString, Eintrag> Eintraege;
    QString Fehler;
};

inline QString Kennung(const QString& kontext, const QString& source, const QString& comment)
{
    return kontext + QLatin1Char('\n') + source + QLatin1Char('\n') + comment;
}

namespace detail {

// The text of an element, with lupdate's <byte value="xd"/> for control characters.
inline QString TextLesen(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            text += QChar(xml.attributes().value("value").mid(1).toUShort(nullptr, 16));
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

} // namespace detail

// Entries that lupdate marked vanished or obsolete are left out.
inline Katalog KatalogLesen(const QString& sprache)
{
    Katalog k;
    QFile datei(QStringLiteral(KVX_TS_DIR "/kvx_%1.ts").arg(sprache));
    if (!datei.open(QIODevice::ReadOnly)) {
        k.Fehler = QStringLiteral("cannot open ") + datei.fileName();
        return k;
    }
    QXmlStreamReader xml(&datei);
    QString kontext, source, comment;
    Eintrag eintrag;
    bool verschwunden = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto n = xml.name();
            if (n == QLatin1String("TS")) {
                k.Sprache = xml.attributes().value("language").toString();
            } else if (n == QLatin1String("name")) {
                kontext = detail::TextLesen(xml);
            } else if (n == QLatin1String("message")) {
                source.clear();
                comment.clear();
                eintrag = {};
                verschwunden = false;
            } else if (n == QLatin1String("source")) {
                source = detail::TextLesen(xml);
            } else if (n == QLatin1String("comment")) {
                comment = detail::TextLesen(xml);
            } else if (n == QLatin1String("translation")) {
                const QString typ = xml.attributes().value("type").toString();
                verschwunden = typ == "vanished" || typ == "obsolete";
                eintrag.Unfertig = typ == "unfinished";
                eintrag.Uebersetzung = detail::TextLesen(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !verschwunden) {
            k.Eintraege.insert(Kennung(kontext, source, comment), eintrag);
        }
    }
    if (xml.hasError())
        k.Fehler = xml.errorString();
    return k;
}

// The catalogue of Sprachen[nr], read once.
inline const Katalog& KatalogHolen(int nr)
{
    static const std::vector<Katalog> kataloge = [] {
        std::vector<Katalog> v;
        for (const char* s : Sprachen)
            v.push_back(KatalogLesen(QString::fromLatin1(s)));
        return v;
    }();
    return kataloge[static_cast<size_t>(nr)];
}

// Installs the compiled catalogue of one language for the life of the object; "de"
// installs none, as the German edition does.
class Sprache {
public:
    explicit Sprache(const char* code)
    {
        if (QLatin1String(code) == QLatin1String("de")) {
            m_ok = true;
            return;
        }
        m_geladen = m_translator.load(QStringLiteral(KVX_QM_DIR "/kvx_%1.qm").arg(QLatin1String(code)));
        if (m_geladen)
            QCoreApplication::installTranslator(&m_translator);
        m_ok = m_geladen;
    }
    ~Sprache()
    {
        if (m_geladen)
            QCoreApplication::removeTranslator(&m_translator);
    }
    Sprache(const Sprache&) = delete;
    Sprache& operator=(const Sprache&) = delete;
    bool ok() const { return m_ok; }

private:
    QTranslator m_translator;
    bool m_ok = false;
    bool m_geladen = false;
};

// The fixture Basis in the edition (or language) the test's parameter names by its
// `sprache`: the catalogue is in force from before the test's first window to its end.
template <class Basis, class Parameter = Programmedition>
class InEdition : public Basis, public ::testing::WithParamInterface<Parameter> {
protected:
    void SetUp() override
    {
        Basis::SetUp();
        const char* code = this->GetParam().sprache;
        m_sprache = std::make_unique<Sprache>(code);
        ASSERT_TRUE(m_sprache->ok()) << code;
    }
    void TearDown() override
    {
        m_sprache.reset();
        Basis::TearDown();
    }

private:
    std::unique_ptr<Sprache> m_sprache;
};

} // namespace kvx::test
