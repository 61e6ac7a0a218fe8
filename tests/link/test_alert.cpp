// Tests of the message box, the busy wait and the busy notice: Meldung's table of icons,
// buttons and results, its answers without a window side, Warte across the tick wrap and at
// its edges, its memo line, and the notice's switches. The windows themselves are tested
// in tests/linkui.
#include "Zbalert.h"

#include "Dienstfenster.h"
#include "EventPump.h"
#include "Grundzustand.h"
#include "Programmzustand.h"
#include "TickCount.h"
#include "Uhr.h"
#include "Zbdebug.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace kvx;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

class AlertTest : public test::Grundzustand {
protected:
    // Warte's waits as the steady clock counts them.
    const test::EchteZeit echt;

    void SetUp() override
    {
        Grundzustand::SetUp();
        platform::setTickOffset(0);
    }
    void TearDown() override
    {
        platform::setTickOffset(0);
        Grundzustand::TearDown();
    }
};

TEST_F(AlertTest, MeldungTable)
{
    struct Row {
        const char* name;
        std::uint8_t typ;
        std::uint16_t knoepfe;
        MsgAnswer gedrueckt;
        MsgIcon icon;
        MsgButtons buttons;
        std::uint16_t ergebnis;
    };
    const Row rows[] = {
        {"error, OK", 1, 4, MsgAnswer::Ok, MsgIcon::Error, MsgButtons::Ok, 1},
        {"error ignores OK/Cancel", 1, 12, MsgAnswer::Ok, MsgIcon::Error, MsgButtons::Ok, 1},
        {"information, OK", 2, 4, MsgAnswer::Ok, MsgIcon::Information, MsgButtons::Ok, 1},
        {"information ignores Yes/No", 2, 3, MsgAnswer::Ok, MsgIcon::Information, MsgButtons::Ok, 1},
        {"question OK", 0, 12, MsgAnswer::Ok, MsgIcon::Question, MsgButtons::OkCancel, 1},
        {"question Cancel", 0, 12, MsgAnswer::Cancel, MsgIcon::Question, MsgButtons::OkCancel, 2},
        {"question Yes", 0, 3, MsgAnswer::Yes, MsgIcon::Question, MsgButtons::YesNo, 6},
        {"question No", 0, 3, MsgAnswer::No, MsgIcon::Question, MsgButtons::YesNo, 7},
        {"question with OK alone", 0, 4, MsgAnswer::Ok, MsgIcon::Question, MsgButtons::Ok, 1},
        {"Yes/No box closed without a button", 0, 3, MsgAnswer::None, MsgIcon::Question, MsgButtons::YesNo, 7},
        {"OK/Cancel box closed without a button", 0, 12, MsgAnswer::None, MsgIcon::Question,
         MsgButtons::OkCancel, 2},
        {"question with OK alone closed without a button", 0, 4, MsgAnswer::None, MsgIcon::Question,
         MsgButtons::Ok, 1},
        {"error box closed without a button", 1, 4, MsgAnswer::None, MsgIcon::Error, MsgButtons::Ok, 1},
        {"information ignores OK/Cancel", 2, 12, MsgAnswer::Ok, MsgIcon::Information, MsgButtons::Ok, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<platform::MessageBoxRequest> seen;
        dienste.antwort = [&](const platform::MessageBoxRequest& req) {
            seen.push_back(req);
            return r.gedrueckt;
        };
        EXPECT_EQ(Meldung(QStringLiteral("Text\rzweite Zeile"), r.typ, r.knoepfe), r.ergebnis);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, QStringLiteral("Harnwick"));
        EXPECT_EQ(seen[0].text, QStringLiteral("Text\rzweite Zeile"));
        EXPECT_EQ(seen[0].icon, r.icon);
        EXPECT_EQ(seen[0].buttons, r.buttons);
    }
}

// A box that nobody answers, and no window side at all (the link without windows): Meldung
// returns at once with the answer that changes nothing instead of waiting for ever.
TEST_F(AlertTest, MeldungWithoutAnswererDoesNotHang)
{
    for (const bool mitFenster : {true, false}) {
        SCOPED_TRACE(mitFenster ? "a window side that presses no button" : "no window side");
        DienstfensterSetzen(mitFenster ? &dienste : nullptr);
        EXPECT_EQ(Meldung(QStringLiteral("Frage"), 0, 3), 7);
        EXPECT_EQ(Meldung(QStringLiteral("Frage"), 0, 12), 2);
        EXPECT_EQ(Meldung(QStringLiteral("Frage"), 0, 4), 1);
        EXPECT_EQ(Meldung(QStringLiteral("Fehler"), 1, 4), 1);
        EXPECT_EQ(Meldung(QStringLiteral("Hinweis"), 2, 4), 1);
    }
    EXPECT_EQ(dienste.aufrufe.size(), 5);
}

TEST_F(AlertTest, WaitAcrossTheTickWrap)
{
    // Start 40 ms below the wrap of the 32-bit tick.
    const std::uint32_t now = platform::GetTickCount(); // the offset is 0
    platform::setTickOffset(static_cast<std::uint32_t>(0u - now - 40u));
    const std::uint32_t start = platform::GetTickCount();
    ASSERT_GT(start, 0xFFFFFF00u);
    QElapsedTimer t;
    t.start();
    Warte(100);
    const qint64 dauer = t.elapsed();
    EXPECT_GE(dauer, 99); // the tick is whole milliseconds
    EXPECT_LT(dauer, 1000);
    EXPECT_LT(platform::GetTickCount(), 0x1000u); // it did cross the wrap
    EXPECT_EQ(fenster.warteBeendet, 1);
}

TEST_F(AlertTest, ZeroAndNegativeWaitsReturnAtOnceAndHideTheRedLabel)
{
    for (std::int32_t ms : {0, -1, -100000, INT32_MIN}) {
        SCOPED_TRACE(ms);
        fenster.warteBeendet = 0;
        QElapsedTimer t;
        t.start();
        Warte(ms);
        EXPECT_LT(t.elapsed(), 50);
        EXPECT_EQ(fenster.warteBeendet, 1);
    }
}

TEST_F(AlertTest, WaitKeepsTheProgramResponsive)
{
    bool gelaufen = false;
    // The timer fires 5 ms into the wait, and its lambda can run there only if Warte processes
    // events; a plain sleep would leave the flag false.
    QTimer::singleShot(5, [&] { gelaufen = true; });
    Warte(60);
    EXPECT_TRUE(gelaufen);
}

TEST_F(AlertTest, WaitMemoLineOnlyAboveTenMilliseconds)
{
    DebugFensterGezeigt();
    ASSERT_EQ(Zustand.DebugModus, 1);
    Warte(10);
    EXPECT_TRUE(dienste.memo.isEmpty());
    Warte(11);
    EXPECT_EQ(dienste.memo, QStringList{QStringLiteral("Warte :11ms")});
    Warte(0); // no line for 0 either
    EXPECT_EQ(dienste.memo.size(), 1);

    // Without the debug window's mode no line is added.
    Zustand.DebugModus = 0;
    Warte(20);
    EXPECT_EQ(dienste.memo.size(), 1);
}

TEST_F(AlertTest, NoticeIsNotCounted)
{
    fenster.timer1Ein = true;
    RedAlertAn(QStringLiteral("Sensor wird gelesen"));
    EXPECT_TRUE(dienste.hinweisSichtbar);
    EXPECT_EQ(dienste.hinweisText, QStringLiteral("Sensor wird gelesen"));
    EXPECT_FALSE(fenster.timer1Ein);
    EXPECT_TRUE(dienste.sanduhr);

    RedAlertAn(QStringLiteral("Wert wird programmiert !"));
    EXPECT_EQ(dienste.hinweisText, QStringLiteral("Wert wird programmiert !"));

    RedAlertAus();
    EXPECT_FALSE(dienste.hinweisSichtbar);
    EXPECT_TRUE(fenster.timer1Ein);
    EXPECT_FALSE(dienste.sanduhr);

    // RedAlertAus switches Timer1 on also when it was off before the notice.
    fenster.timer1Ein = false;
    RedAlertAus();
    EXPECT_TRUE(fenster.timer1Ein);
}

// Without a window side the notice still stops and starts Timer1.
TEST_F(AlertTest, NoticeWithoutWindowsSwitchesTimer1)
{
    DienstfensterSetzen(nullptr);
    fenster.timer1Ein = true;
    RedAlertAn(QStringLiteral("Kontrolle"));
    EXPECT_FALSE(fenster.timer1Ein);
    RedAlertAus();
    EXPECT_TRUE(fenster.timer1Ein);
}

} // namespace
