// The printer canvas: the mapping and font arithmetic both canvases share, the QPainter
// canvas on QPrinter and the recorder.
#include "PrinterCanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <cstdlib>

namespace kvx::platform {

namespace {

// Device pixels per logical unit: 1 in MM_TEXT, 300 / 254 in 0.1 mm.
qreal unitScale(MapMode mode)
{
    return mode == MapMode::LoMetric ? PrinterCanvas::Dpi / 254.0 : 1.0;
}

} // namespace

PrinterCanvas::~PrinterCanvas() = default;

void PrinterCanvas::setTitle(const QString& title)
{
    m_title = title;
}

int PrinterCanvas::pageWidth() const
{
    return qRound(horizontalSizeMm() * Dpi / 25.4);
}

int PrinterCanvas::pageHeight() const
{
    return qRound(verticalSizeMm() * Dpi / 25.4);
}

void PrinterCanvas::setFontSize(int points)
{
    m_font.size = points;
    m_font.height = 0;
}

void PrinterCanvas::setMapMode(MapMode mode)
{
    m_mapMode = mode;
    mapModeChanged();
}

void PrinterCanvas::setTextAlign(TextAlign align)
{
    m_textAlign = align;
    textAlignChanged();
}

void PrinterCanvas::moveTo(int x, int y)
{
    m_pos = QPoint(x, y);
}

QFont PrinterCanvas::deviceFont() const
{
    QFont f(m_font.name);
    f.setBold(m_font.bold);
    qreal pixels = 0;
    if (m_font.height > 0) {
        // A positive LOGFONT height is the cell (ascent + descent), not the em.
        QFont ref(f);
        ref.setPixelSize(1000);
        const QFontMetricsF fm(ref);
        const qreal cell = fm.ascent() + fm.descent();
        pixels = toDeviceLength(m_font.height) * (cell > 0 ? 1000.0 / cell : 1.0);
    } else if (m_font.height < 0) {
        pixels = toDeviceLength(-m_font.height);
    } else {
        pixels = m_font.size * Dpi / 72.0;
    }
    f.setPixelSize(qMax(1, qRound(pixels)));
    return f;
}

QPointF PrinterCanvas::toDevice(int x, int y) const
{
    const qreal s = unitScale(m_mapMode);
    return m_mapMode == MapMode::LoMetric ? QPointF(x * s, -y * s) : QPointF(x, y);
}

qreal PrinterCanvas::toDeviceLength(int length) const
{
    return length * unitScale(m_mapMode);
}

QPointF PrinterCanvas::textTopLeft(int x, int y) const
{
    QPointF p = toDevice(x, y);
    if (m_textAlign == TextAlign::LeftBaseline)
        p.ry() -= QFontMetricsF(deviceFont()).ascent();
    return p;
}

int PrinterCanvas::textHeight(const QString& /*text*/) const
{
    const QFontMetricsF fm(deviceFont());
    return qRound(fm.height() / unitScale(m_mapMode));
}

int PrinterCanvas::textWidth(const QString& text) const
{
    const QFontMetricsF fm(deviceFont());
    return qRound(fm.horizontalAdvance(text) / unitScale(m_mapMode));
}

// --- QPainter on QPrinter -----------------------------------------------------------------

namespace {

void setUpPdf(QPrinter& p, const QString& file)
{
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    p.setPageSize(QPageSize(QPageSize::A4));
    // A PDF has no unprintable edge: the printable area is the whole sheet.
    p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString pdfFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !docs.isEmpty() && QDir(docs).exists() ? docs : QDir::homePath();
}

QString pdfName(const QString& title)
{
    QString name = title.isEmpty() ? QStringLiteral("print") : title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return pdfFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
}

} // namespace

QtPrinterCanvas::QtPrinterCanvas() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setResolution(Dpi);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        setUpPdf(*m_printer, pdfName(QString()));
        m_pdfFallback = true;
    }
}

QtPrinterCanvas::~QtPrinterCanvas()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void QtPrinterCanvas::setTitle(const QString& title)
{
    PrinterCanvas::setTitle(title);
    m_printer->setDocName(title);
    // Only the preset: the print dialog may change it, and the job prints where it says.
    if (m_pdfFallback)
        m_printer->setOutputFileName(pdfName(title));
}

void QtPrinterCanvas::printToPdf(const QString& file)
{
    setUpPdf(*m_printer, file);
    m_printer->setResolution(Dpi);
    m_pdfFallback = false;
}

bool QtPrinterCanvas::beginDoc()
{
    if (m_printing)
        return false;
    // A new job starts with a fresh device context, as a new printer DC did.
    setMapMode(MapMode::Text);
    setTextAlign(TextAlign::LeftTop);
    m_pos = QPoint();
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        return false;
    }
    m_printing = true;
    return true;
}

bool QtPrinterCanvas::endDoc()
{
    if (!m_printing)
        return false;
    m_printing = false;
    const bool ok = m_painter->end();
    m_painter.reset();
    return ok;
}

bool QtPrinterCanvas::newPage()
{
    return m_printing && m_printer->newPage();
}

int QtPrinterCanvas::horizontalSizeMm() const
{
    return qRound(m_printer->pageLayout().paintRect(QPageLayout::Millimeter).width());
}

int QtPrinterCanvas::verticalSizeMm() const
{
    return qRound(m_printer->pageLayout().paintRect(QPageLayout::Millimeter).height());
}

int QtPrinterCanvas::pageWidth() const
{
    return m_printer->width();
}

int QtPrinterCanvas::pageHeight() const
{
    return m_printer->height();
}

void QtPrinterCanvas::textOut(int x, int y, const QString& text)
{
    if (!m_printing)
        return;
    const QFont f = deviceFont();
    m_painter->setFont(f);
    m_painter->setPen(QPen(Qt::black));
    const QPointF topLeft = textTopLeft(x, y);
    // QPainter places text by its baseline; the canvas by the top of its box.
    const QFontMetricsF fm(f, m_printer.get());
    m_painter->drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), text);
}

void QtPrinterCanvas::lineTo(int x, int y)
{
    if (m_printing) {
        m_painter->setPen(QPen(Qt::black, qMax<qreal>(1.0, toDeviceLength(penWidth()))));
        m_painter->drawLine(toDevice(m_pos.x(), m_pos.y()), toDevice(x, y));
    }
    m_pos = QPoint(x, y);
}

// --- recorder ------------------------------------------------------------------------------

bool RecordingCanvas::beginDoc()
{
    if (m_printing)
        return false;
    setMapMode(MapMode::Text);
    setTextAlign(TextAlign::LeftTop);
    m_pos = QPoint();
    m_printing = true;
    CanvasOp op;
    op.kind = CanvasOp::BeginDoc;
    m_ops.append(op);
    return true;
}

bool RecordingCanvas::endDoc()
{
    if (!m_printing)
        return false;
    m_printing = false;
    CanvasOp op;
    op.kind = CanvasOp::EndDoc;
    m_ops.append(op);
    return true;
}

bool RecordingCanvas::newPage()
{
    if (!m_printing)
        return false;
    CanvasOp op;
    op.kind = CanvasOp::NewPage;
    m_ops.append(op);
    return true;
}

void RecordingCanvas::textOut(int x, int y, const QString& text)
{
    CanvasOp op;
    op.kind = CanvasOp::Text;
    op.x = x;
    op.y = y;
    op.text = text;
    op.font = font();
    op.penWidth = penWidth();
    op.mapMode = mapMode();
    op.textAlign = textAlign();
    m_ops.append(op);
}

void RecordingCanvas::lineTo(int x, int y)
{
    CanvasOp op;
    op.kind = CanvasOp::Line;
    op.x = m_pos.x();
    op.y = m_pos.y();
    op.x2 = x;
    op.y2 = y;
    op.font = font();
    op.penWidth = penWidth();
    op.mapMode = mapMode();
    m_ops.append(op);
    m_pos = QPoint(x, y);
}

QList<CanvasOp> RecordingCanvas::texts() const
{
    QList<CanvasOp> out;
    for (const CanvasOp& op : m_ops) {
        if (op.kind == CanvasOp::Text)
            out.append(op);
    }
    return out;
}

void RecordingCanvas::mapModeChanged()
{
    if (!m_printing)
        return;
    CanvasOp op;
    op.kind = CanvasOp::MapModeSet;
    op.mapMode = mapMode();
    m_ops.append(op);
}

void RecordingCanvas::textAlignChanged()
{
    if (!m_printing)
        return;
    CanvasOp op;
    op.kind = CanvasOp::TextAlignSet;
    op.textAlign = textAlign();
    m_ops.append(op);
}

// --- the printer object --------------------------------------------------------------------

namespace {
PrinterCanvas* g_current = nullptr;
std::unique_ptr<QtPrinterCanvas> g_real;
} // namespace

PrinterCanvas& printer()
{
    if (g_current)
        return *g_current;
    if (!g_real) {
        g_real = std::make_unique<QtPrinterCanvas>();
        // The printer goes with the application object, not after it.
        qAddPostRoutine([] { g_real.reset(); });
    }
    return *g_real;
}

PrinterCanvas* setPrinter(PrinterCanvas* canvas)
{
    PrinterCanvas* previous = g_current;
    g_current = canvas;
    return previous;
}

} // namespace kvx::platform
