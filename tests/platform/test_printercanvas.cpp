// The printer canvas: the 0.1 mm mapping with y up, text placed by its top-left corner,
// font heights as a LOGFONT gives them, the 300 dpi device of the QPainter canvas (a PDF
// here), the recorder, and the print dialog seam.
#include "PrintDialog.h"
#include "PrinterCanvas.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLine>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvx::platform;

namespace {

// The recorder with the shared arithmetic opened up.
class Probe : public RecordingCanvas {
public:
    using PrinterCanvas::deviceFont;
    using PrinterCanvas::textTopLeft;
    using PrinterCanvas::toDevice;
};

// An inch is 254 tenths of a millimetre and 300 dots, so toDevice multiplies by 300/254 and turns
// the sign of y: (254, -254) becomes (300, 300).
TEST(PrinterCanvas, MetricModeIsTenthMillimetresWithYUp)
{
    Probe p;
    EXPECT_EQ(p.toDevice(250, -200), QPointF(250, -200)); // device units before the switch
    p.setMapMode(MapMode::LoMetric);
    struct Case {
        const char* name;
        int x, y;
        QPointF device;
    };
    const Case cases[] = {
        {"origin", 0, 0, QPointF(0, 0)},
        {"one inch right, one down", 254, -254, QPointF(300, 300)},
        {"left margin of the fax", 250, -200, QPointF(250 * 300 / 254.0, 200 * 300 / 254.0)},
        {"A4 width", 2100, 0, QPointF(2100 * 300 / 254.0, 0)},
    };
    // The tolerance admits no rounding to whole dots: 250 must come out as about 295.276, not 295.
    for (const Case& c : cases) {
        const QPointF d = p.toDevice(c.x, c.y);
        EXPECT_NEAR(d.x(), c.device.x(), 1e-9) << c.name;
        EXPECT_NEAR(d.y(), c.device.y(), 1e-9) << c.name;
    }
}

TEST(PrinterCanvas, FontHeightIsTheCellHeightInLogicalUnits)
{
    Probe p;
    p.setFontName(QStringLiteral("Arial"));
    p.setMapMode(MapMode::LoMetric);
    // The allowance uses integer division, so it grows from 2 units at height 30 to 5 at height
    // 150.
    for (int h : {30, 50, 100, 150}) {
        p.setFontHeight(h);
        // A positive height is ascent + descent, as a LOGFONT takes it (within rounding
        // of the pixel size).
        EXPECT_NEAR(p.textHeight(QStringLiteral("FAX")), h, 2 + h / 50) << h;
    }
    // A negative height gives the em height without its sign, and that becomes the pixel size
    // directly: 100 * 300 / 254 = 118.1, so 118.
    p.setFontHeight(-100);
    const QFont em = p.deviceFont();
    EXPECT_EQ(em.pixelSize(), qRound(100 * 300 / 254.0));

    // A size in points at 300 dpi, in device units.
    p.setMapMode(MapMode::Text);
    p.setFontName(QStringLiteral("Courier New"));
    // Setting a size in points clears the height of -100 left from above; otherwise two measures
    // would compete for the pixel size. 11 points are 11 * 300 / 72 = 45.8, so 46 dots.
    p.setFontSize(11);
    EXPECT_EQ(p.font().height, 0);
    EXPECT_EQ(p.deviceFont().pixelSize(), qRound(11 * 300 / 72.0));
    EXPECT_GT(p.textHeight(QStringLiteral("X")), 40);
    EXPECT_GT(p.textWidth(QStringLiteral("XXXXXXXXXX")), p.textWidth(QStringLiteral("XXXXX")));
}

TEST(PrinterCanvas, TextIsPlacedByItsTopLeftCorner)
{
    Probe p;
    p.setMapMode(MapMode::LoMetric);
    p.setFontHeight(100);
    EXPECT_EQ(p.textTopLeft(250, -350), p.toDevice(250, -350));
    p.setTextAlign(TextAlign::LeftBaseline);
    // The ascent comes from the device font and is already in dots. Device y grows downwards, so
    // the top of the text lies at the baseline's y minus the ascent.
    const qreal ascent = QFontMetricsF(p.deviceFont()).ascent();
    EXPECT_NEAR(p.textTopLeft(250, -350).y(), p.toDevice(250, -350).y() - ascent, 1e-9);
}

TEST(PrinterCanvas, RecorderKeepsWhatWasDrawnInLogicalUnits)
{
    RecordingCanvas r;
    r.setPageSizeMm(210, 297);
    EXPECT_EQ(r.horizontalSizeMm(), 210);
    // 210 mm / 25.4 * 300 = 2480.3, kept as whole dots.
    EXPECT_EQ(r.pageWidth(), 2480);
    EXPECT_FALSE(r.endDoc());
    ASSERT_TRUE(r.beginDoc());
    EXPECT_FALSE(r.beginDoc());
    EXPECT_TRUE(r.printing());
    // Drawn before the switch to LoMetric, so that the recording shows each text carries the map
    // mode in force when it was drawn.
    r.textOut(0, 0, QStringLiteral(" "));
    r.setMapMode(MapMode::LoMetric);
    r.setFontName(QStringLiteral("Arial"));
    r.setFontHeight(50);
    r.textOut(250, -500, QStringLiteral("Firma"));
    r.setPenWidth(2);
    r.moveTo(250, -850);
    r.lineTo(1850, -850);
    // lineTo leaves the pen at its end point, while the recorded line takes its start from moveTo.
    EXPECT_EQ(r.penPos(), QPoint(1850, -850));
    ASSERT_TRUE(r.newPage());
    ASSERT_TRUE(r.endDoc());

    const QList<CanvasOp>& ops = r.ops();
    // Font, pen width and moveTo add no entries of their own; they show up in the text or line
    // that uses them. The refused endDoc and beginDoc leave no trace either. The size is asserted
    // because the indexes below rely on it.
    ASSERT_EQ(ops.size(), 7);
    EXPECT_EQ(ops[0].kind, CanvasOp::BeginDoc);
    EXPECT_EQ(ops[1].kind, CanvasOp::Text);
    EXPECT_EQ(ops[1].mapMode, MapMode::Text);
    EXPECT_EQ(ops[2].kind, CanvasOp::MapModeSet);
    EXPECT_EQ(ops[3].text, QStringLiteral("Firma"));
    EXPECT_EQ(QPoint(ops[3].x, ops[3].y), QPoint(250, -500));
    EXPECT_EQ(ops[3].font.height, 50);
    EXPECT_EQ(ops[3].font.name, QStringLiteral("Arial"));
    EXPECT_EQ(ops[4].kind, CanvasOp::Line);
    EXPECT_EQ(QLine(ops[4].x, ops[4].y, ops[4].x2, ops[4].y2), QLine(250, -850, 1850, -850));
    EXPECT_EQ(ops[4].penWidth, 2);
    EXPECT_EQ(ops[5].kind, CanvasOp::NewPage);
    EXPECT_EQ(ops[6].kind, CanvasOp::EndDoc);

    // A new job starts in device units again.
    ASSERT_TRUE(r.beginDoc());
    EXPECT_EQ(r.mapMode(), MapMode::Text);
}

TEST(PrinterCanvas, PainterCanvasPrintsA300DpiPdf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fax.pdf"));
    QtPrinterCanvas c;
    c.printToPdf(file);
    EXPECT_EQ(c.horizontalSizeMm(), 210);
    EXPECT_EQ(c.verticalSizeMm(), 297);
    // 297 mm come to 3507.9 dots; one dot of leeway covers how the printer rounds its page.
    EXPECT_NEAR(c.pageWidth(), 2480, 1);
    EXPECT_NEAR(c.pageHeight(), 3508, 1);
    ASSERT_NE(c.qPrinter(), nullptr);
    EXPECT_EQ(c.qPrinter()->resolution(), 300);

    EXPECT_FALSE(c.endDoc());
    ASSERT_TRUE(c.beginDoc());
    EXPECT_FALSE(c.beginDoc());
    c.textOut(0, 0, QStringLiteral(" "));
    c.setMapMode(MapMode::LoMetric);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontHeight(150);
    c.textOut(250, -200, QStringLiteral("FAX"));
    c.setPenWidth(2);
    c.moveTo(250, -850);
    c.lineTo(1850, -850);
    ASSERT_TRUE(c.newPage());
    c.setMapMode(MapMode::Text);
    c.setFontSize(11);
    c.textOut(200, 200, QStringLiteral("page two"));
    // The job must end before the file is read, since the PDF's page tree and trailer are written
    // only at the end.
    ASSERT_TRUE(c.endDoc());

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    EXPECT_TRUE(data.startsWith("%PDF"));
    // The page tree states its number of pages as /Count; newPage must have added exactly one to
    // the page beginDoc opened.
    EXPECT_TRUE(data.contains("/Count 2")) << "two pages";
}

TEST(PrinterCanvas, PrinterObjectAndPrintDialogSeams)
{
    RecordingCanvas r;
    // setPrinter hands back the canvas set before. Null here means none was set, so a test that
    // sets one has to take it back.
    EXPECT_EQ(setPrinter(&r), nullptr);
    EXPECT_EQ(&printer(), &r);

    PrinterCanvas* asked = nullptr;
    // The answerer stands in for the user: its false comes back from execute as a cancelled
    // dialog, and the canvas it is given must be the current printer.
    setPrintDialogAnswerer([&](PrinterCanvas& p) {
        asked = &p;
        return false;
    });
    PrintDialog dialog;
    EXPECT_FALSE(dialog.execute(nullptr, QStringLiteral("Job")));
    EXPECT_EQ(asked, &r);
    // The lambda refers to the local variable asked, so it must not stay installed after this
    // test.
    setPrintDialogAnswerer({});
    // A canvas with no printer behind it has nothing to ask.
    EXPECT_TRUE(dialog.execute(nullptr, QStringLiteral("Job")));

    // The recorder is local and must be withdrawn before it goes out of scope. With none set,
    // printer() still yields a canvas, one with a QPrinter behind it.
    EXPECT_EQ(setPrinter(nullptr), &r);
    EXPECT_NE(&printer(), &r);
    EXPECT_NE(printer().qPrinter(), nullptr);
}

} // namespace
