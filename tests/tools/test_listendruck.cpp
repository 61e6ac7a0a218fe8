// The listings' line rule on the recording canvas: where each text lands, blank lines, and
// the page break when the page is full.
#include "Listendruck.h"
#include "PrinterCanvas.h"

#include <gtest/gtest.h>

using namespace kvx;
using kvx::platform::CanvasOp;
using kvx::platform::RecordingCanvas;

TEST(Listendruck, LinesAdvanceByTheirHeightAndThreeAndColumnsSitAtTheirOffsets)
{
    RecordingCanvas c;
    Listendruck d(c);
    ASSERT_TRUE(d.beginnen());
    const int h = c.textHeight(QStringLiteral("X"));
    ASSERT_GT(h, 0);
    d.zeile(QStringLiteral("eins"));
    d.leerzeilen();
    d.zeile({{0, QStringLiteral("SE")}, {300, QStringLiteral("12CE")}, {600, QString()}});
    ASSERT_TRUE(d.beenden());

    const QList<CanvasOp> t = c.texts();
    ASSERT_EQ(t.size(), 3); // the empty column prints nothing
    EXPECT_EQ(t[0].x, 200);
    EXPECT_EQ(t[0].y, 200);
    EXPECT_EQ(t[0].font.name, QStringLiteral("Courier New"));
    EXPECT_EQ(t[0].font.size, 11);
    EXPECT_EQ(t[1].y, 200 + 2 * (h + 3));
    EXPECT_EQ(t[2].x, 500);
    EXPECT_EQ(t[2].y, t[1].y);
    EXPECT_EQ(c.ops().front().kind, CanvasOp::BeginDoc);
    EXPECT_EQ(c.ops().back().kind, CanvasOp::EndDoc);
}

TEST(Listendruck, AFullPageContinuesOnANewPageAtTheTop)
{
    RecordingCanvas c;
    c.setPageSizeMm(210, 40); // 472 device units: room for a few lines only
    Listendruck d(c);
    ASSERT_TRUE(d.beginnen());
    for (int i = 0; i < 20; ++i)
        d.zeile(QString::number(i));
    d.beenden();

    int seiten = 1;
    int letztesY = 0;
    for (const CanvasOp& op : c.ops()) {
        if (op.kind == CanvasOp::NewPage) {
            ++seiten;
            letztesY = 0;
        } else if (op.kind == CanvasOp::Text) {
            EXPECT_GT(op.y, letztesY) << op.text.toStdString();
            EXPECT_LE(op.y + c.textHeight(op.text), c.pageHeight() - 200) << op.text.toStdString();
            letztesY = op.y;
        }
    }
    EXPECT_GT(seiten, 2);
    EXPECT_EQ(d.seite(), seiten);
    EXPECT_EQ(c.texts().size(), 20); // nothing lost at a break
}
