// The two help files (kvxde.html for the German edition, kvxen.html for the six others):
// every context number the program passes has its topic of real text in both, the contents
// topic reaches every topic, every link leads somewhere, the contact topic names the
// address the program's news hint shows, and the help window opens each topic with its
// heading in view.
#include "HelpViewer.h"
#include "kvxDatei.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace kvx;

namespace {

// Every help call of the program: the context number and where it comes from.
struct Aufruf {
    int kontext;
    // Used only in failure messages, to lead from a missing topic back to its caller.
    const char* woher;
};

// Numbers repeat where several callers share a topic, such as 100 and 2800. Kontexte in
// test_edition.cpp holds the same numbers without repeats, so a new context number belongs in
// both.
const Aufruf Aufrufe[] = {
    {100, "Mhelp \"KELVARO\" (F1)"},
    {100, "sbHelp on the main display"},
    {700, "sbHelp on the start panel and while the sensor is bridged to the PLC"},
    {100, "\"Hilfe\" of the pop-up menus SchaltPopup, EinPopup, AnalogPopup"},
    {1200, "F1 in the menu \"Datei\" (M_DA)"},
    {2800, "Mkontakt \"Kontakt zu Harnwick\""},
    {2800, "F1 in the field AAedit"},
    {1500, "SApopup, SEpopup"},
    {1600, "HYpopup, HYErwPopup"},
    {1700, "Auspopup, SchaltEinPopup, AusZuPopUp"},
    {1800, "AApopup, AEpopup, kennPopup, AEinpopup, StromPopup"},
    {1850, "AusFrqPopUp"},
    {1900, "FrqPopup"},
    {1910, "MWpopup"},
    {2000, "VSpopup"},
    {2400, "TempPopup"},
    {1300, "BZpopup"},
    {1400, "EBpopup"},
    {3000, "HYminPopUp"},
    {3010, "TeachPopUp"},
    {3020, "MWRedPopup"},
    {3030, "MWBerPopup"},
};

// KVXDE.HLP of the German edition and KVXEN.HLP of the six others.
struct Hilfedatei {
    const char* html;
};

// BothFilesHaveTheSameTopics compares entries 0 and 1, so the table needs both rows.
const Hilfedatei Hilfedateien[] = {{"kvxde.html"}, {"kvxen.html"}};

// The compiler joins KVX_HELP_DIR and "/" into one literal, so the macro must expand to a quoted
// string.
QString QuellPfad(const Hilfedatei& h)
{
    return QStringLiteral(KVX_HELP_DIR "/") + QLatin1String(h.html);
}

// One topic of a help file: from a heading with an anchor to the next such heading.
struct Thema {
    // A list, because one heading can carry several anchors and is then the topic of several
    // context numbers.
    QStringList anker;
    QString titel;
    // The blocks below the heading, each ended by a newline; the heading's own words are not in it
    // and do not count towards the text's length.
    QString text;
    QStringList verweise; // hrefs of the links in the topic's text
};

// The topics of a file as the help window reads it (same loading, same decoding).
std::vector<Thema> Themen(const QString& pfad, QString* volltext = nullptr)
{
    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(pfad), QTextDocument::HtmlResource);
    const QTextDocument* doc = browser.document();
    // Taken from the whole document, so it also holds text before the first heading, which no
    // topic receives.
    if (volltext)
        *volltext = doc->toPlainText();
    std::vector<Thema> themen;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QStringList anker;
        QStringList verweise;
        // Formats belong to fragments, not to blocks: a link in mid-sentence is a fragment of its
        // own, so all of them are searched.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            anker += f.anchorNames();
            // A named anchor without a target is also an anchor to Qt; only those with an href are
            // links.
            if (f.isAnchor() && !f.anchorHref().isEmpty())
                verweise += f.anchorHref();
        }
        // A block with an anchor name opens a new topic, and blocks without one are added to the
        // last topic opened. Anything before the first anchor is dropped.
        if (!anker.isEmpty()) {
            themen.push_back({anker, block.text().trimmed(), {}, verweise});
        } else if (!themen.empty()) {
            themen.back().text += block.text() + QLatin1Char('\n');
            themen.back().verweise += verweise;
        }
    }
    return themen;
}

// The pointer leads into the caller's vector and is valid only while that vector lives unchanged,
// so callers keep the result of Themen() in a local variable. It is null if no topic has the
// anchor.
const Thema* Finde(const std::vector<Thema>& themen, const QString& anker)
{
    for (const Thema& t : themen) {
        if (t.anker.contains(anker))
            return &t;
    }
    return nullptr;
}

// The block that carries the anchor: the topic's heading.
QTextBlock AnkerBlock(const QTextDocument* doc, const QString& anker)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anker))
                return b;
        }
    }
    return {};
}

int Saetze(const QString& text)
{
    static const QRegularExpression ende(QStringLiteral("[.!?](\\s|$)"));
    return int(text.count(ende));
}

// Counts runs of at least two word characters, digits included. Without the Unicode option an
// umlaut would split a word: "Füllstände" would give "llst" and "nde" and count twice.
int Woerter(const QString& text)
{
    static const QRegularExpression wort(QStringLiteral("\\w{2,}"), QRegularExpression::UseUnicodePropertiesOption);
    return int(text.count(wort));
}

} // namespace

TEST(Hilfe, EveryContextTheProgramPassesHasATopicOfRealTextInBothFiles)
{
    for (const Hilfedatei& h : Hilfedateien) {
        const std::vector<Thema> themen = Themen(QuellPfad(h));
        ASSERT_FALSE(themen.empty()) << h.html;
        for (const Aufruf& a : Aufrufe) {
            const Thema* t = Finde(themen, platform::helpAnchor(a.kontext));
            // Fatal, because the checks below read through the pointer.
            ASSERT_NE(t, nullptr) << h.html << ": no topic " << a.kontext << " for " << a.woher;
            EXPECT_FALSE(t->titel.isEmpty()) << h.html << " " << a.kontext;
            EXPECT_GE(Saetze(t->text), 2) << h.html << " " << a.kontext << " (" << a.woher << "): "
                                          << t->text.toStdString();
            EXPECT_GE(Woerter(t->text), 40) << h.html << " " << a.kontext << " (" << a.woher << ")";
        }
    }
}

TEST(Hilfe, EveryTopicHasTextOfItsOwn)
{
    for (const Hilfedatei& h : Hilfedateien) {
        std::map<QString, QString> gesehen; // text -> first anchor
        for (const Thema& t : Themen(QuellPfad(h))) {
            const QString anker = t.anker.join(QLatin1Char(','));
            EXPECT_GE(Saetze(t.text), 2) << h.html << " " << anker.toStdString();
            // The text is the key, with white space evened out so that different line breaks do
            // not hide a copy. If the text is already there, emplace keeps the old entry and
            // returns it, and the message can name both topics.
            const auto [it, neu] = gesehen.emplace(t.text.simplified(), anker);
            EXPECT_TRUE(neu) << h.html << ": topics " << it->second.toStdString() << " and "
                             << anker.toStdString() << " have the same text";
        }
    }
}

TEST(Hilfe, BothFilesHaveTheSameTopics)
{
    QList<QStringList> listen;
    for (const Hilfedatei& h : Hilfedateien) {
        QStringList anker;
        for (const Thema& t : Themen(QuellPfad(h)))
            anker += t.anker;
        // The anchors stay in document order, so the same topics in a different order also fail
        // the comparison.
        listen.append(anker);
    }
    EXPECT_EQ(listen[0], listen[1]);
}

TEST(Hilfe, TheContentsReachEveryTopicAndEveryLinkLeadsSomewhere)
{
    for (const Hilfedatei& h : Hilfedateien) {
        const std::vector<Thema> themen = Themen(QuellPfad(h));
        QSet<QString> alleAnker;
        for (const Thema& t : themen) {
            for (const QString& a : t.anker)
                alleAnker.insert(a);
        }
        const Thema* inhalt = Finde(themen, QStringLiteral("100"));
        ASSERT_NE(inhalt, nullptr) << h.html;
        for (const Thema& t : themen) {
            // The contents topic need not link to itself.
            if (&t == inhalt)
                continue;
            bool erreicht = false;
            // One link is enough for a topic with several anchors. The href carries the hash sign,
            // so anchor "1500" is looked for as "#1500".
            for (const QString& a : t.anker)
                erreicht = erreicht || inhalt->verweise.contains(QLatin1Char('#') + a);
            EXPECT_TRUE(erreicht) << h.html << ": the contents do not link to "
                                  << t.anker.join(QLatin1Char(',')).toStdString();
        }
        for (const Thema& t : themen) {
            for (const QString& v : t.verweise) {
                if (v.startsWith(QLatin1Char('#'))) {
                    EXPECT_TRUE(alleAnker.contains(v.mid(1)))
                        << h.html << ": topic " << t.anker.join(QLatin1Char(',')).toStdString()
                        << " links to the missing " << v.toStdString();
                } else {
                    // A link that is not a jump within the file must be a web address; a relative
                    // link to another file fails here.
                    EXPECT_TRUE(v.startsWith(QLatin1String("http://")) || v.startsWith(QLatin1String("https://")))
                        << h.html << ": " << v.toStdString();
                }
            }
        }
    }
}

TEST(Hilfe, TheContactTopicNamesTheMakerAndTheAddressTheProgramShows)
{
    const QString adresse = Einstellung.HinweisAdresse;
    // Every string contains the empty one, so an empty address would let the text check below pass
    // without proving anything.
    ASSERT_FALSE(adresse.isEmpty());
    for (const Hilfedatei& h : Hilfedateien) {
        const std::vector<Thema> themen = Themen(QuellPfad(h));
        const Thema* kontakt = Finde(themen, QStringLiteral("2800"));
        ASSERT_NE(kontakt, nullptr) << h.html;
        EXPECT_TRUE(kontakt->titel.contains(QLatin1String("Harnwick"))) << h.html;
        EXPECT_TRUE(kontakt->text.contains(adresse)) << h.html;
        // The address has to be the exact target of a link too, not just readable in the text.
        EXPECT_TRUE(kontakt->verweise.contains(adresse)) << h.html;
    }
}

TEST(Hilfe, TheWindowShowsTheFilesTextsUndamaged)
{
    struct Fall {
        const char* html;
        const char* wort; // a word with a letter beyond ASCII, as the file has it
    };
    const Fall faelle[] = {
        {"kvxde.html", "Dämpfung"},
        {"kvxde.html", "Schließer"},
        {"kvxde.html", "Füllstands Software"},
        {"kvxen.html", "640 × 480"},
    };
    for (const Fall& f : faelle) {
        QString text;
        Themen(QStringLiteral(KVX_HELP_DIR "/") + QLatin1String(f.html), &text);
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.wort))) << f.html << " " << f.wort;
        // U+FFFD is what a decoder puts in place of bytes it cannot read.
        EXPECT_FALSE(text.contains(QChar(0xFFFD))) << f.html;
        // "Ã" appears when UTF-8 is read as Latin-1: the two bytes of "ä" then show as "Ã¤".
        EXPECT_FALSE(text.contains(QString::fromUtf8("Ã"))) << f.html;
    }
}

TEST(Hilfe, TheHelpWindowOpensEachTopicWithItsHeadingInView)
{
    for (const Hilfedatei& h : Hilfedateien) {
        // One window goes through all topics of a file, so each jump starts from where the last
        // one left the view, and the repeated 100 asks for the topic already open.
        platform::HelpViewer viewer;
        QTextBrowser* browser = viewer.browser();
        for (const Aufruf& a : Aufrufe) {
            const QString anker = platform::helpAnchor(a.kontext);
            EXPECT_TRUE(viewer.showTopic(QuellPfad(h), a.kontext)) << h.html << " " << a.kontext;
            // Lets pending layout and scrolling happen before the position is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(browser->source().fragment(), anker) << h.html << " " << a.woher;

            const QTextBlock ueberschrift = AnkerBlock(browser->document(), anker);
            ASSERT_TRUE(ueberschrift.isValid()) << h.html << " " << a.kontext;
            // The block's top and the scroll bar's value are both measured from the top of the
            // document. With the bar at 800 and a viewport 400 high, a heading is accepted from
            // 799 up to just below 1200.
            const qreal oben = browser->document()->documentLayout()->blockBoundingRect(ueberschrift).top();
            const int von = browser->verticalScrollBar()->value();
            const int bis = von + browser->viewport()->height();
            // The layout position is fractional and the scroll bar's value whole, so one pixel of
            // rounding is allowed: 799.4 passes at 800.
            EXPECT_GE(oben, von - 1) << h.html << " " << a.kontext << " (" << a.woher << ")";
            EXPECT_LT(oben, bis) << h.html << " " << a.kontext << " (" << a.woher << ")";
        }
    }
}
