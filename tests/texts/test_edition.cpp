// Tests of one edition, built as that edition's program is (kvx_edition): its help
// file, its own catalogue and Qt's catalogue of its language, its texts on the main form,
// and the help calls that open the help file beside the program. The same source is built
// once per edition.
#include "Edition.h"
#include "Hauptformtexte.h"
#include "HelpViewer.h"
#include "MessageBox.h"
#include "kvxTexte.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

using namespace kvx;

namespace {

// One row of expectations. The captions messenEin, schaltausgang and abbrechen are read as UTF-8,
// because a text like "Saída digital" goes beyond ASCII. The other fields are compared through
// QLatin1String and so have to stay plain ASCII.
struct Erwartung {
    const char* kennung;
    const char* sprache;
    const char* hilfe;
    const char* hilfeHtml;
    const char* messenEin;  // caption of sbMeEin
    const char* schaltausgang; // caption of M_T49
    const char* abbrechen;  // Qt's Cancel button
};

// The edition's identifier and its language code are not interchangeable: "po" goes with "pt" and
// "sp" with "es". Only the German row names a help file of its own.
const Erwartung Editionen[] = {
    {"de", "de", "KVXDE.HLP", "kvxde.html", "Ein", "Schaltausgang", "Abbrechen"},
    {"en", "en", "KVXEN.HLP", "kvxen.html", "On", "Switching Output", "Cancel"},
    {"fr", "fr", "KVXEN.HLP", "kvxen.html", "Marche", "Sortie de commande", "Annuler"},
    {"it", "it", "KVXEN.HLP", "kvxen.html", "Attiva", "Uscita a contatti", "Annulla"},
    {"nl", "nl", "KVXEN.HLP", "kvxen.html", "In", "Schakeluitgang", "Annuleren"},
    {"po", "pt", "KVXEN.HLP", "kvxen.html", "ON", "Saída digital", "Cancelar"},
    {"sp", "es", "KVXEN.HLP", "kvxen.html", "ON", "Salida digital", "Cancelar"},
};

// Looks the row up by EditionKennung(), so the same tests serve whichever edition they are built
// for.
const Erwartung& Diese()
{
    for (const Erwartung& e : Editionen) {
        if (EditionKennung() == QLatin1String(e.kennung))
            return e;
    }
    // A fatal ASSERT cannot be used in a function that returns a value. The failure is recorded
    // and the first row returned, so callers still get a valid reference and go on with the German
    // expectations.
    ADD_FAILURE() << "unknown edition " << EditionKennung().toStdString();
    return Editionen[0];
}

// Loads the edition's catalogues at most once per process. Tests that compare translated texts
// call it themselves, so each also works when run alone. The application object must be a
// QApplication that exists by then, as the cast is dereferenced directly.
void Laden()
{
    static bool geladen = false;
    if (!geladen) {
        EditionLaden(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        geladen = true;
    }
}

// The context numbers the main window's help calls pass.
const int Kontexte[] = {100,  700,  1200, 1300, 1400, 1500, 1600, 1700, 1800, 1850,
                        1900, 1910, 2000, 2400, 2800, 3000, 3010, 3020, 3030};

using EditionHauptform = test::Hauptformtexte;

// Collects the message texts while it lives and answers each with Ok. The answerer holds this
// object's address, so the object must not be copied or moved; the destructor removes the answerer
// before the address goes stale.
struct Meldungen {
    Meldungen()
    {
        platform::setMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
            texte.append(r.text);
            return platform::MsgAnswer::Ok;
        });
    }
    ~Meldungen() { platform::setMessageBoxAnswerer({}); }
    QStringList texte;
};

} // namespace

TEST(Edition, NamesItsLanguageAndHelpFile)
{
    const Erwartung& e = Diese();
    EXPECT_EQ(EditionSprache(), QLatin1String(e.sprache));
    EXPECT_EQ(HilfeDatei(), QLatin1String(e.hilfe));
}

// The main form started as the edition's program starts it: every row of the text table
// shows its control the edition's text (the German one in the German edition, otherwise the
// one of the edition's catalogue), the controls of the main display built after the show
// handler included; a control without a row keeps its German form text.
TEST_F(EditionHauptform, ShowsTheEditionsTextOfEveryRow)
{
    Laden();
    ASSERT_NO_FATAL_FAILURE(FormMitAllenSeiten());
    const bool deutsch = EditionSprache() == "de";
    const int katalog = int(std::find(std::begin(test::Sprachen), std::end(test::Sprachen), EditionSprache())
                            - std::begin(test::Sprachen));
    ASSERT_TRUE(deutsch || katalog < int(std::size(test::Sprachen))) << EditionSprache().toStdString();
    for (const TexteSetzenZeile& z : TexteSetzenTabelle()) {
        QString text = deutsch ? QString::fromUtf8(z.Text.source) : test::KatalogText(katalog, z);
        // A hint's line breaks as the tool tip shows them.
        if (z.Art == TextArt::Hint)
            text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        EXPECT_EQ(Gezeigt(z), text) << test::Schluessel(z).toStdString();
    }
    EXPECT_EQ(form->sbMeEin->text(), QString::fromUtf8(Diese().messenEin));
    EXPECT_EQ(form->M_T49->title(), QString::fromUtf8(Diese().schaltausgang));
    EXPECT_EQ(form->com1_ohne->text(), "COM1 Vorwahl");
}

TEST(Edition, StandardButtonsSpeakItsLanguage)
{
    // The catalogue has to be installed before the box creates its Cancel button and asks for the
    // text.
    Laden();
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
    // The button text may carry a mnemonic mark, so "&Cancel" is compared as "Cancel".
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QString::fromUtf8(Diese().abbrechen));
}

TEST(Edition, ItsHelpFileBesideTheProgramHasEveryTopic)
{
    // The lookup takes the .HLP name and yields the path of the HTML file: KVXEN.HLP has to lead
    // to kvxen.html.
    const QString pfad = platform::findHelpFile(HilfeDatei());
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_EQ(QFileInfo(pfad).fileName(), QLatin1String(Diese().hilfeHtml));
    platform::HelpViewer viewer;
    for (int kontext : Kontexte)
        EXPECT_TRUE(viewer.showTopic(pfad, kontext)) << kontext;
}

TEST(Edition, AHelpCallOpensTheTopicOfItsHelpFile)
{
    // In place before the help call, so that an error message would land in the list checked
    // below.
    Meldungen meldungen;
    platform::setApplicationHelpFile(HilfeDatei());
    // Only the number is passed; the file has to come from setApplicationHelpFile.
    platform::showHelpContext(1500);
    ASSERT_NE(platform::helpViewer(), nullptr);
    const QUrl quelle = platform::helpViewer()->browser()->source();
    EXPECT_EQ(QFileInfo(quelle.toLocalFile()).fileName(), QLatin1String(Diese().hilfeHtml));
    EXPECT_EQ(quelle.fragment(), "1500");
    EXPECT_TRUE(platform::helpViewer()->isVisible());
    EXPECT_TRUE(meldungen.texte.isEmpty());
    platform::helpViewer()->hide();
}

TEST(Edition, TheF1KeyOfAControlUsesTheHelpFileTheProgramStartSet)
{
    // As at program start: the help file is set, no help item has been used yet.
    platform::setApplicationHelpFile(HilfeDatei());
    QList<std::pair<QString, int>> aufrufe;
    platform::setHelpHandler([&](const QString& datei, int kontext) { aufrufe.append({datei, kontext}); });
    QWidget form;
    auto* aaedit = new QLineEdit(&form);
    platform::setHelpContext(aaedit, 2800);
    QTest::keyClick(aaedit, Qt::Key_F1);
    // Removed before the first ASSERT, which can leave the function early: the handler refers to
    // the local list aufrufe.
    platform::setHelpHandler({});
    ASSERT_EQ(aufrufe.size(), 1);
    EXPECT_EQ(aufrufe[0].first, HilfeDatei());
    EXPECT_EQ(aufrufe[0].second, 2800);
}

TEST(Edition, ReportsAMissingTopicInItsLanguage)
{
    Laden();
    Meldungen meldungen;
    // 4711 is not among the numbers in Kontexte; exactly one message is expected for it.
    platform::showHelp(HilfeDatei(), 4711);
    ASSERT_EQ(meldungen.texte.size(), 1);
    const QString& text = meldungen.texte[0];
    EXPECT_TRUE(text.contains("4711"));
    EXPECT_TRUE(text.contains(QLatin1String(Diese().hilfeHtml)));
    // Comparing two truth values checks both directions: the German message must contain the word,
    // and the others must not.
    EXPECT_EQ(text.contains("Hilfedatei"), EditionKennung() == "de") << text.toStdString();
    if (platform::helpViewer())
        platform::helpViewer()->hide();
}
