// Tests of the help window that stands in for WinHelp: the file a help file name stands
// for and where it is found, the topic it opens, the messages for a missing file or topic,
// the seam that records help calls, and the F1 key of a control with a help context.
#include "HelpViewer.h"
#include "MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace kvx::platform;

namespace {

// A help file in the working directory (each suite runs in a fresh one), with a long
// first topic so that the second lies below the window's first page.
void HilfeSchreiben(const QString& name)
{
    // The anchors are named after context numbers, which is what lets showHelp(name, 1500) end at
    // the fragment "1500"; the title element comes back later as the window title "Test Hilfe".
    QString html = QStringLiteral("<html><head><title>Test Hilfe</title></head><body>"
                                  "<h1><a name=\"100\">Inhalt</a></h1>");
    // The scroll checks rest on these 200 paragraphs: with a short page both topics would fit in
    // the window, and the scroll bar would stay at 0 for either.
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Zeile %1</p>").arg(i);
    html += QStringLiteral("<h2><a name=\"1500\">Schaltbereich</a></h2><p>Text</p></body></html>");
    QFile datei(QDir::current().filePath(name));
    // ASSERT_TRUE works only in a function returning void, and a failure leaves just this helper,
    // so the calling test goes on.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The file is flushed and closed when datei goes out of scope, so the caller can read it as
    // soon as this returns.
    datei.write(html.toUtf8());
}

// Answers each message box with Ok for as long as the object lives and keeps the requests, so a
// test can check which messages came, or that none did.
struct Meldungen {
    Meldungen()
    {
        // The lambda holds this, so the object must stay where it was created; the destructor
        // takes the answerer out again before liste is gone.
        setMessageBoxAnswerer([this](const MessageBoxRequest& r) {
            liste.append(r);
            return MsgAnswer::Ok;
        });
    }
    ~Meldungen() { setMessageBoxAnswerer({}); }
    QList<MessageBoxRequest> liste;
};

// The same pattern for help calls: while an object lives, they land in liste as pairs of file and
// context number.
struct Aufrufe {
    Aufrufe()
    {
        setHelpHandler([this](const QString& datei, int kontext) { liste.append({datei, kontext}); });
    }
    ~Aufrufe() { setHelpHandler({}); }
    QList<std::pair<QString, int>> liste;
};

} // namespace

TEST(HelpViewer, MapsAHelpFileNameToItsHtmlFile)
{
    struct Fall {
        const char* name;
        const char* html;
    };
    // The folder is dropped for both kinds of separator, the rest is lower-cased and the extension
    // replaced: C:\KVX\KVXDE.HLP gives KVXDE.HLP, then kvxde.html.
    const Fall faelle[] = {
        {"KVXDE.HLP", "kvxde.html"},
        {"KVXEN.HLP", "kvxen.html"},
        {"kvxen.hlp", "kvxen.html"},
        {"C:\\KVX\\KVXDE.HLP", "kvxde.html"},
        {"/opt/kvx/KVXEN.HLP", "kvxen.html"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(helpHtmlName(QString::fromLatin1(f.name)), QLatin1String(f.html)) << f.name;
}

TEST(HelpViewer, FindsTheFileInTheWorkingDirectoryWhateverItsCase)
{
    // The mixed case matches neither the name asked for nor its lower-case form, so on a
    // case-sensitive file system only a search that ignores case finds it. The result carries the
    // name as it stands on disk.
    HilfeSchreiben("KvxFund.HTML");
    const QString pfad = findHelpFile("KVXFUND.HLP");
    EXPECT_EQ(QFileInfo(pfad).fileName(), "KvxFund.HTML");
    EXPECT_EQ(findHelpFile("KVXNIX.HLP"), QString());
}

TEST(HelpViewer, OpensTheTopicOfTheContextNumber)
{
    HilfeSchreiben("kvxtest.html");
    Meldungen meldungen;
    showHelp("KVXTEST.HLP", 1500);
    HelpViewer* viewer = helpViewer();
    ASSERT_NE(viewer, nullptr);
    // Pending show and layout events have to run before visibility and scroll position are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Test Hilfe");
    EXPECT_EQ(viewer->browser()->source().fragment(), "1500");
    // The fragment only tells which topic was asked for; the scroll position shows that the window
    // really moved down to it.
    const int unten = viewer->browser()->verticalScrollBar()->value();
    EXPECT_GT(unten, 100);
    EXPECT_TRUE(meldungen.liste.isEmpty());

    // The same window, back at the first topic.
    showHelp("KVXTEST.HLP", 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(helpViewer(), viewer);
    EXPECT_EQ(viewer->browser()->source().fragment(), "100");
    EXPECT_LT(viewer->browser()->verticalScrollBar()->value(), 20);
    // The window outlives the test, so it is hidden here rather than left visible for the next
    // one.
    viewer->hide();
}

TEST(HelpViewer, OpensTheFileTheInstallerLaidOutUnderItsOwnName)
{
    // The installer copies the help file as kvxen.hlp into the program's folder.
    HilfeSchreiben("kvxinst.hlp");
    Meldungen meldungen;
    // The file holds HTML under the .hlp name; finding it is checked first, then that it is
    // displayed as HTML, by its title.
    EXPECT_EQ(QFileInfo(findHelpFile("KVXINST.HLP")).fileName(), "kvxinst.hlp");
    showHelp("KVXINST.HLP", 1500);
    HelpViewer* viewer = helpViewer();
    ASSERT_NE(viewer, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer->windowTitle(), "Test Hilfe");
    EXPECT_EQ(viewer->browser()->source().fragment(), "1500");
    EXPECT_TRUE(meldungen.liste.isEmpty());
    viewer->hide();
}

TEST(HelpViewer, ReportsAMissingFileAndOpensNothing)
{
    Meldungen meldungen;
    // An earlier test may have created the window, or none may exist yet. Hiding it first makes
    // the last check speak about this call alone.
    if (helpViewer())
        helpViewer()->hide();
    showHelp("KVXNIX.HLP", 100);
    ASSERT_EQ(meldungen.liste.size(), 1);
    // The message names the HTML file looked for, not the KVXNIX.HLP that was passed.
    EXPECT_TRUE(meldungen.liste[0].text.contains("kvxnix.html")) << meldungen.liste[0].text.toStdString();
    EXPECT_EQ(meldungen.liste[0].icon, MsgIcon::Error);
    EXPECT_EQ(meldungen.liste[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(!helpViewer() || !helpViewer()->isVisible());
}

TEST(HelpViewer, ReportsAMissingTopicAndShowsTheFileFromItsStart)
{
    HilfeSchreiben("kvxtest.html");
    Meldungen meldungen;
    // The valid topic first moves the window away from the top. Otherwise the empty fragment and
    // scroll value 0 below could simply be the initial state. The single message also shows that
    // this call reported nothing.
    showHelp("KVXTEST.HLP", 1500);
    showHelp("KVXTEST.HLP", 4711);
    ASSERT_EQ(meldungen.liste.size(), 1);
    EXPECT_TRUE(meldungen.liste[0].text.contains("4711")) << meldungen.liste[0].text.toStdString();
    ASSERT_NE(helpViewer(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(helpViewer()->isVisible());
    EXPECT_EQ(helpViewer()->browser()->source().fragment(), QString());
    EXPECT_EQ(helpViewer()->browser()->verticalScrollBar()->value(), 0);
    helpViewer()->hide();
}

TEST(HelpViewer, AHandlerReceivesTheCallsInsteadOfTheWindow)
{
    Meldungen meldungen;
    Aufrufe aufrufe;
    setApplicationHelpFile("KVXEN.HLP");
    // showHelpContext takes its file from setApplicationHelpFile, while showHelp brings its own
    // and ignores that setting; the two recorded pairs tell them apart.
    showHelpContext(700);
    showHelp("KVXDE.HLP", 100);
    ASSERT_EQ(aufrufe.liste.size(), 2);
    EXPECT_EQ(aufrufe.liste[0], std::make_pair(QString("KVXEN.HLP"), 700));
    EXPECT_EQ(aufrufe.liste[1], std::make_pair(QString("KVXDE.HLP"), 100));
    EXPECT_TRUE(meldungen.liste.isEmpty());
}

TEST(HelpViewer, F1OnAControlWithAHelpContextOpensItsTopicAheadOfTheWindowsShortcut)
{
    Aufrufe aufrufe;
    setApplicationHelpFile("KVXDE.HLP");
    QWidget form;
    auto* aaedit = new QLineEdit(&form);
    auto* andere = new QLineEdit(&form);
    aaedit->move(0, 0);
    andere->move(0, 40);
    int hilfeMenue = 0;
    auto* mhelp = new QAction(&form);
    // An action's shortcut applies to its whole window by default, so F1 in either edit field
    // would trigger it unless the help context comes first.
    mhelp->setShortcut(Qt::Key_F1);
    form.addAction(mhelp);
    QObject::connect(mhelp, &QAction::triggered, [&] { ++hilfeMenue; });
    setHelpContext(aaedit, 2800);
    form.show();
    // Qt matches window shortcuts only in the active window, so the second half of the test needs
    // this.
    QApplication::setActiveWindow(&form);

    aaedit->setFocus();
    QTest::keyClick(aaedit, Qt::Key_F1);
    ASSERT_EQ(aufrufe.liste.size(), 1);
    EXPECT_EQ(aufrufe.liste[0], std::make_pair(QString("KVXDE.HLP"), 2800));
    EXPECT_EQ(hilfeMenue, 0);

    // The counter-check: this field has no context, so F1 reaches the action. The recorded calls
    // stay at 1 and hilfeMenue goes from 0 to 1.
    andere->setFocus();
    QTest::keyClick(andere, Qt::Key_F1);
    EXPECT_EQ(aufrufe.liste.size(), 1);
    EXPECT_EQ(hilfeMenue, 1);
}

TEST(HelpViewer, F1InAMenuWithAHelpContextOpensItsTopic)
{
    Aufrufe aufrufe;
    setApplicationHelpFile("KVXEN.HLP");
    QMenu datei;
    datei.addAction("Datensatz öffnen");
    // The context belongs to the menu's own action, not to its entry. With the entry highlighted
    // by the Down key, F1 must still arrive at the menu's 1200.
    setHelpContext(datei.menuAction(), 1200);
    // popup returns at once, where exec would block until the menu closes, so the keys can be sent
    // from here.
    datei.popup(QPoint(10, 10));
    QTest::keyClick(&datei, Qt::Key_Down);
    QTest::keyClick(&datei, Qt::Key_F1);
    datei.close();
    ASSERT_EQ(aufrufe.liste.size(), 1);
    EXPECT_EQ(aufrufe.liste[0], std::make_pair(QString("KVXEN.HLP"), 1200));
}
