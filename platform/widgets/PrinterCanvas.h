// The printer object of the class library and its canvas, for every printout of the
// programs (register listings, value table, registration fax): font, text at a point placed
// by its top-left corner, pen, move-to/line-to, begin and end of the job, new page, and the
// device as a 300 dpi printer. The metric mapping mode of the fax (0.1 mm units, y up) is
// one of its modes. Two canvases: QPainter on QPrinter (a PDF file when no printer is
// installed) and a recorder for tests; printer() is the one the printouts use.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

class QPrinter;
class QPainter;

namespace kvx::platform {

// MM_TEXT: device units, y down. MM_LOMETRIC: 0.1 mm, y up from the device origin, so
// positions down the page are negative.
enum class MapMode { Text, LoMetric };
// Where a text's reference point lies: its top-left corner (the Windows default) or the
// left end of its baseline.
enum class TextAlign { LeftTop, LeftBaseline };

// The canvas's font as the class library held it: a name, a size in points or a height in
// logical units (a height other than 0 wins: positive is the cell height, negative the
// character height, as in a LOGFONT), and bold.
struct CanvasFont {
    QString name = QStringLiteral("Arial");
    int size = 10;
    int height = 0;
    bool bold = false;
};

class PrinterCanvas {
public:
    static constexpr int Dpi = 300;

    virtual ~PrinterCanvas();

    // Printer.Title: the job's name. With no printer installed it also names the PDF file
    // that the print dialog offers (PrintDialog sets it before the dialog opens).
    virtual void setTitle(const QString& title);
    QString title() const { return m_title; }

    virtual bool beginDoc() = 0;
    virtual bool endDoc() = 0;
    virtual bool newPage() = 0;
    bool printing() const { return m_printing; }

    // The printable area: in millimetres (GetDeviceCaps HORZSIZE, VERTSIZE) and in device
    // units.
    virtual int horizontalSizeMm() const = 0;
    virtual int verticalSizeMm() const = 0;
    virtual int pageWidth() const;
    virtual int pageHeight() const;

    void setFontName(const QString& name) { m_font.name = name; }
    // Size in points; clears a height set before.
    void setFontSize(int points);
    // Height in logical units of the mapping mode in force when text is drawn.
    void setFontHeight(int height) { m_font.height = height; }
    void setFontBold(bool bold) { m_font.bold = bold; }
    const CanvasFont& font() const { return m_font; }

    void setPenWidth(int width) { m_penWidth = width; }
    int penWidth() const { return m_penWidth; }

    void setMapMode(MapMode mode);
    MapMode mapMode() const { return m_mapMode; }
    void setTextAlign(TextAlign align);
    TextAlign textAlign() const { return m_textAlign; }

    // In logical units.
    virtual void textOut(int x, int y, const QString& text) = 0;
    void moveTo(int x, int y);
    virtual void lineTo(int x, int y) = 0;
    QPoint penPos() const { return m_pos; }
    int textHeight(const QString& text) const;
    int textWidth(const QString& text) const;

    // The QPrinter behind the canvas, for the print dialog; none for the recorder.
    virtual QPrinter* qPrinter() { return nullptr; }

protected:
    // What a mapping-mode or alignment change does beyond keeping the value (the recorder
    // notes it).
    virtual void mapModeChanged() {}
    virtual void textAlignChanged() {}

    // The font at the device's 300 dpi in device pixels, for the mapping mode in force.
    QFont deviceFont() const;
    QPointF toDevice(int x, int y) const;
    qreal toDeviceLength(int length) const;
    // The device point where the top-left corner of text's box lies for the reference point.
    QPointF textTopLeft(int x, int y) const;

    bool m_printing = false;
    QPoint m_pos;

private:
    QString m_title;
    CanvasFont m_font;
    int m_penWidth = 1;
    MapMode m_mapMode = MapMode::Text;
    TextAlign m_textAlign = TextAlign::LeftTop;
};

// QPainter on a QPrinter at 300 dpi. With no printer installed it prints into a PDF file:
// the one chosen in the print dialog, which offers the title's name in the user's documents
// folder.
class QtPrinterCanvas : public PrinterCanvas {
public:
    QtPrinterCanvas();
    ~QtPrinterCanvas() override;

    void setTitle(const QString& title) override;
    // Prints into this PDF file (A4, no margins) instead of a printer.
    void printToPdf(const QString& file);

    bool beginDoc() override;
    bool endDoc() override;
    bool newPage() override;
    int horizontalSizeMm() const override;
    int verticalSizeMm() const override;
    int pageWidth() const override;
    int pageHeight() const override;
    void textOut(int x, int y, const QString& text) override;
    void lineTo(int x, int y) override;
    QPrinter* qPrinter() override { return m_printer.get(); }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    bool m_pdfFallback = false; // no printer: the title presets the file name
};

// One drawing step as the recorder keeps it, in logical units.
struct CanvasOp {
    enum Kind { BeginDoc, EndDoc, NewPage, Text, Line, MapModeSet, TextAlignSet };
    Kind kind = Text;
    int x = 0, y = 0;   // text: reference point; line: start
    int x2 = 0, y2 = 0; // line: end
    QString text;
    CanvasFont font;
    int penWidth = 1;
    MapMode mapMode = MapMode::Text;
    TextAlign textAlign = TextAlign::LeftTop;
};

// Records what a printout draws; the page is A4 unless a test sets another width.
class RecordingCanvas : public PrinterCanvas {
public:
    void setPageSizeMm(int width, int height)
    {
        m_widthMm = width;
        m_heightMm = height;
    }

    bool beginDoc() override;
    bool endDoc() override;
    bool newPage() override;
    int horizontalSizeMm() const override { return m_widthMm; }
    int verticalSizeMm() const override { return m_heightMm; }
    void textOut(int x, int y, const QString& text) override;
    void lineTo(int x, int y) override;

    const QList<CanvasOp>& ops() const { return m_ops; }
    // The text steps only, in order.
    QList<CanvasOp> texts() const;
    void clear() { m_ops.clear(); }

protected:
    void mapModeChanged() override;
    void textAlignChanged() override;

private:
    QList<CanvasOp> m_ops;
    int m_widthMm = 210;
    int m_heightMm = 297;
};

// The printer object the printouts draw on: a QtPrinterCanvas made on first use, or the
// canvas a test set.
PrinterCanvas& printer();
// Sets the printer object (nullptr: back to the real one). Returns the previous one set.
PrinterCanvas* setPrinter(PrinterCanvas* canvas);

} // namespace kvx::platform
