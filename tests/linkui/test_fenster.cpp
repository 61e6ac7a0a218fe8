// Tests of the link's windows as the program installs them: the busy notice's window with
// its switches, placement and cursor, the debug window with its memo, placement and
// release, and Meldung's boxes on the platform's message box.
#include "Linkfenster.h"
#include "ZbalertFenster.h"
#include "ZbdebugFenster.h"

#include "Cursor.h"
#include "Dienstfenster.h"
#include "Grundzustand.h"
#include "MessageBox.h"
#include "Numeric.h"
#include "Programmzustand.h"
#include "Zbalert.h"
#include "Zbdebug.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <vector>

using namespace kvx;

namespace {

class LinkfensterTest : public test::Grundzustand {
protected:
    void TearDown() override
    {
        platform::setMessageBoxAnswerer({});
        Grundzustand::TearDown();
    }

    static QStringList memoLines()
    {
        if (!Debug())
            return {};
        const QString text = Debug()->DebugTxt->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    static TDebug* fensterZeigen()
    {
        auto* d = new TDebug();
        d->show();
        return d;
    }
};

TEST_F(LinkfensterTest, TheFixtureGivesTheProgramsWindows)
{
    EXPECT_NE(DienstfensterHolen(), nullptr);
    EXPECT_NE(DienstfensterHolen(), &dienste);
}

TEST_F(LinkfensterTest, MeldungShowsThePlatformsBox)
{
    std::vector<platform::MessageBoxRequest> seen;
    platform::setMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
        seen.push_back(r);
        return platform::MsgAnswer::Yes;
    });
    EXPECT_EQ(Meldung(QStringLiteral("Sensor programmieren ?"), 0, 3), 6);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, QStringLiteral("Harnwick"));
    EXPECT_EQ(seen[0].text, QStringLiteral("Sensor programmieren ?"));
    EXPECT_EQ(seen[0].icon, platform::MsgIcon::Question);
    EXPECT_EQ(seen[0].buttons, platform::MsgButtons::YesNo);

    // Nobody can press a button on the offscreen platform: the answer that changes nothing.
    platform::setMessageBoxAnswerer({});
    EXPECT_EQ(Meldung(QStringLiteral("Frage"), 0, 3), 7);
}

TEST_F(LinkfensterTest, NoticeIsNotCounted)
{
    fenster.timer1Ein = true;
    RedAlertAn(QStringLiteral("Sensor wird gelesen"));
    EXPECT_TRUE(AlertForm()->isVisible());
    EXPECT_EQ(AlertForm()->AlertFeld->text(), QStringLiteral("Sensor wird gelesen"));
    EXPECT_FALSE(fenster.timer1Ein);
    EXPECT_TRUE(platform::hourglassCursorShown());

    RedAlertAn(QStringLiteral("Wert wird programmiert !"));
    EXPECT_EQ(AlertForm()->AlertFeld->text(), QStringLiteral("Wert wird programmiert !"));

    RedAlertAus();
    EXPECT_FALSE(AlertForm()->isVisible());
    EXPECT_TRUE(fenster.timer1Ein);
    EXPECT_FALSE(platform::hourglassCursorShown());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(LinkfensterTest, NoticeWindowPlacement)
{
    RedAlertAn(QStringLiteral("x"));
    TAlertForm* f = AlertForm();
    const QRect screen = f->screen()->geometry();
    EXPECT_EQ(f->width(), 400);
    EXPECT_EQ(f->height(), 100);
    EXPECT_EQ(f->x() - screen.x(), Round(static_cast<Real>(screen.width() - 400) / 2));
    EXPECT_EQ(f->y() - screen.y(), Round(static_cast<Real>(screen.height() - 100) / 2) + 50);
    EXPECT_EQ(f->AlertFeld->geometry(), QRect(0, 40, 400, 20));
    EXPECT_EQ(f->AlertFeld->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f->AlertFeld->font().pixelSize(), 12);
    EXPECT_EQ(f->AlertFeld->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kommunikation"));
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(f->isModal());

    // Placed again at each showing.
    RedAlertAus();
    f->move(3, 3);
    RedAlertAn(QStringLiteral("y"));
    EXPECT_EQ(f->x() - screen.x(), Round(static_cast<Real>(screen.width() - 400) / 2));
    RedAlertAus();
}

// Memo lines reach the debug window while it exists, and nothing before or after it.
TEST_F(LinkfensterTest, MemoLinesOnlyWhileTheWindowExists)
{
    DebugMemoZeile(QStringLiteral("vorher"));
    fensterZeigen();
    DebugMemoZeile(QStringLiteral("Warte :11ms"));
    EXPECT_EQ(memoLines(), QStringList{QStringLiteral("Warte :11ms")});
    Debug()->close();
    DebugMemoZeile(QStringLiteral("nachher"));
    EXPECT_TRUE(memoLines().isEmpty());
}

// The memo keeps the newest 20,000 lines: a service session left running for days must
// not grow the window's memory without end.
TEST_F(LinkfensterTest, MemoKeepsTheNewestLines)
{
    fensterZeigen();
    constexpr int Zeilen = 20000;
    for (int i = 0; i < Zeilen + 5; ++i)
        DebugMemoZeile(QStringLiteral("Zeile %1").arg(i));
    const QStringList memo = memoLines();
    ASSERT_EQ(memo.size(), Zeilen);
    EXPECT_EQ(memo.front(), QStringLiteral("Zeile 5"));
    EXPECT_EQ(memo.back(), QStringLiteral("Zeile 20004"));
}

// A shown window that is destroyed without being hidden (its owner went first) still
// ends the debug mode, so no routine goes on writing lines for a window that is gone.
TEST_F(LinkfensterTest, WindowDestroyedWhileShownEndsDebugMode)
{
    TDebug* d = fensterZeigen();
    ASSERT_EQ(Zustand.DebugModus, 1);
    delete d;
    EXPECT_EQ(Zustand.DebugModus, 0);
    EXPECT_EQ(Debug(), nullptr);
    // A window that was never shown leaves the flag alone.
    Zustand.DebugModus = 1;
    delete new TDebug();
    EXPECT_EQ(Zustand.DebugModus, 1);
}

TEST_F(LinkfensterTest, WindowShowAndHideRestoreTimer1Interval)
{
    fenster.timer1Intervall = 100;
    QPointer<TDebug> d = fensterZeigen();
    EXPECT_EQ(Debug(), d.data());
    EXPECT_EQ(Zustand.DebugModus, 1);
    EXPECT_EQ(d->geometry().size(), QSize(230, 480));
    EXPECT_EQ(d->pos(), QPoint(0, 100));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Debug"));
    EXPECT_EQ(d->DebugTxt->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(d->DebugTxt->font().pixelSize(), 12);

    fenster.timer1Intervall = 600; // as a type identification sets it
    d->hide();
    EXPECT_EQ(fenster.timer1Intervall, 100);
    EXPECT_EQ(Zustand.DebugModus, 0);
    EXPECT_EQ(Debug(), nullptr);
    DebugMemoZeile(QStringLiteral("nach dem Schliessen"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull()); // released

    // A new window for the next debug command.
    QPointer<TDebug> d2 = fensterZeigen();
    EXPECT_EQ(Debug(), d2.data());
    EXPECT_TRUE(memoLines().isEmpty());
    d2->close();
    EXPECT_EQ(Zustand.DebugModus, 0);
}

} // namespace
