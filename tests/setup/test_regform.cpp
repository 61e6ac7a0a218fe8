// The registration window and the registration fax: the window's texts and place per
// language, and the fax page as the printer canvas records it.
#include "SetupFixture.h"

#include "DruckInDatei.h"
#include "Mausklick.h"
#include "Numeric.h"
#include "PrinterCanvas.h"

#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>

using namespace setuptest;
using kvx::platform::CanvasOp;
using kvx::platform::MapMode;

namespace {

// The expected texts hold umlauts as UTF-8 bytes, so they are decoded here before they are
// compared with a widget's or the canvas's text.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Adds a recording canvas as the printer to the installer fixture. A test fills the wizard's
// edits, sets the language number, shows the registration window and then reads the fax back from
// the canvas operations.
class Registration : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        kvx::platform::setPrinter(&canvas);
    }
    void TearDown() override
    {
        // The canvas is a member of the fixture and dies with it, so the platform must let go of
        // the pointer first.
        kvx::platform::setPrinter(nullptr);
        SetupTest::TearDown();
    }

    // The wizard's page 4 filled in, in the order name, company, department, street,
    // postcode/town, country, phone, e-mail.
    void fill(const QStringList& data)
    {
        // Writes into the edits directly, without walking through the wizard's pages, so nothing
        // the wizard does on a page change happens. Fields beyond the end of data are cleared:
        // with six entries, phone and e-mail become empty.
        QLineEdit* edits[8] = {form->NaEdit,  form->faEdit,   form->abtEdit, form->strEdit,
                               form->ortEdit, form->LandEdit, form->TelEdit, form->EmailEdit};
        for (int i = 0; i < 8; ++i)
            edits[i]->setText(i < data.size() ? data.at(i) : QString());
    }

    kvx::platform::RecordingCanvas canvas;
};

// In the wizard's order, name before company. The window and the fax put the company first, which
// is why the expectations below begin with kData[1], kData[0].
const QStringList kData = {U("Erika Muster"), U("Müller & Söhne"), U("Entwicklung"), U("Hauptstraße 5"),
                           U("12345 Beispielstadt"), U("Deutschland"), U("+49 30 1234"), U("erika@example.com")};

// Languages 0 and 4 have texts of their own; the other five expect the English ones.
TEST_F(Registration, WindowTextsPlaceAndDataByLanguage)
{
    struct Row {
        int lang;
        const char* caption;
        const char* headline;
        const char* print;
        const char* end;
    };
    const Row rows[] = {
        {0, "Registrierung", "KELVARO für Windows wird registriert für :", "   Drucken", "   Ende"},
        {1, "Registration", "KELVARO for Windows will be registrated for :", "   Print", "   End"},
        {2, "Registration", "KELVARO for Windows will be registrated for :", "   Print", "   End"},
        {3, "Registration", "KELVARO for Windows will be registrated for :", "   Print", "   End"},
        {4, "Registrar", "KELVARO para Windows será registrado para :", "   Imprimir", "   Terminar"},
        {5, "Registration", "KELVARO for Windows will be registrated for :", "   Print", "   End"},
        {6, "Registration", "KELVARO for Windows will be registrated for :", "   Print", "   End"},
    };
    fill(kData);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lang);
        // The window was built in SetUp, before this language was set, and the same window serves
        // every row. It must therefore take its texts from the current language when it is shown.
        zbsetup::SprachNr = static_cast<std::int16_t>(r.lang);
        reg->show();
        EXPECT_EQ(reg->windowTitle(), U(r.caption));
        EXPECT_EQ(reg->Ueber->text(), U(r.headline));
        EXPECT_EQ(reg->wknprint->text(), U(r.print));
        EXPECT_EQ(reg->wknexit->text(), U(r.end));
        EXPECT_EQ(reg->size(), QSize(350, 280));
        const QRect screen = reg->screen()->geometry();
        // Centred on the screen, then moved 50 right and 50 up. On a 1920 x 1080 screen this gives
        // x = 785 + 50 = 835 and y = 400 - 50 = 350. An odd screen size leaves a half, so the
        // expectation uses the program's own Round to fall on the same pixel.
        EXPECT_EQ(reg->pos(), QPoint(screen.x() + static_cast<int>(kvx::Round((screen.width() - 350) / 2.0L)) + 50,
                                     screen.y() + static_cast<int>(kvx::Round((screen.height() - 280) / 2.0L)) - 50));
        EXPECT_EQ(reg->Ueber->pos(), QPoint(20, 20));
        EXPECT_EQ(reg->Z1->pos(), QPoint(20, 40));
        EXPECT_EQ(reg->z6->pos(), QPoint(20, 140));
        EXPECT_EQ(reg->wknprint->geometry(), QRect(20, 200, 120, 30));
        EXPECT_EQ(reg->wknexit->geometry(), QRect(200, 200, 120, 30));
        EXPECT_EQ((QStringList{reg->Z1->text(), reg->z2->text(), reg->z3->text(), reg->z4->text(), reg->z5->text(),
                               reg->z6->text()}),
                  (QStringList{kData[1], kData[0], kData[2], kData[3], kData[4], kData[5]}));
        // Showing a window that is already visible has no effect in Qt, so it is hidden to make
        // the next row's show a real one.
        reg->hide();
    }
}

TEST_F(Registration, HeadlineAndCompanyInArial)
{
    reg->show();
    EXPECT_EQ(reg->Ueber->font().family(), U("Arial"));
    EXPECT_EQ(reg->Ueber->font().pixelSize(), 13);
    EXPECT_TRUE(reg->Ueber->font().bold());
    EXPECT_EQ(reg->Z1->font().family(), U("Arial"));
    EXPECT_EQ(reg->Z1->font().pixelSize(), 13);
    EXPECT_FALSE(reg->Z1->font().bold());
    // The other lines keep the window's font.
    for (QLabel* l : {reg->z2, reg->z3, reg->z4, reg->z5, reg->z6})
        EXPECT_EQ(l->font(), reg->font());
    const QLabel* lines[6] = {reg->Z1, reg->z2, reg->z3, reg->z4, reg->z5, reg->z6};
    // Six lines in steps of 20 pixels, from y = 40 for the company to y = 140 for the country.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i]->pos(), QPoint(20, 40 + 20 * i)) << i;
    EXPECT_EQ(reg->wknprint->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_FALSE(reg->wknprint->icon().isNull());
    // The window stays above the others and has no close button, so the title bar offers no way
    // past the print and end buttons.
    EXPECT_TRUE(reg->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(reg->windowFlags() & Qt::WindowCloseButtonHint);
    reg->hide();
}

// A QLabel left at its default format guesses whether a text is markup and would render the first
// entry as a bold name. text() returns the raw string in either case, so the check of the format
// is the one that proves what the user sees.
TEST_F(Registration, DataThatLookLikeMarkupAreShownAsTyped)
{
    fill({U("<b>Erika</b>"), U("<img src=\"x.png\">"), U("A & B"), U("<i>"), U("1 < 2"), U("<br>")});
    reg->show();
    for (QLabel* l : {reg->Ueber, reg->Z1, reg->z2, reg->z3, reg->z4, reg->z5, reg->z6})
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(reg->Z1->text(), U("<img src=\"x.png\">"));
    EXPECT_EQ(reg->z2->text(), U("<b>Erika</b>"));
    reg->hide();
}

// One text operation expected on the fax page. Positions and height are in 0.1 mm; y runs negative
// down the page, so -500 is 50 mm below the top. With frame at 0 the height must match exactly,
// otherwise the text may be smaller so that it fits its column.
struct Expected {
    int x, y, height;
    QString text;
    int frame = 0; // a line of the sender or recipient column: the frame line on its right
};

// The width of text on the fax page in the given height, in 0.1 mm.
int faxWidth(const QString& text, int height)
{
    // Measures on a canvas of its own, set to the fax's map mode and font, so the recording under
    // test gains no operations.
    kvx::platform::RecordingCanvas m;
    m.setMapMode(MapMode::LoMetric);
    m.setFontName(U("Arial"));
    m.setFontHeight(height);
    return m.textWidth(text);
}

// A column line stays left of its frame line, 3 mm clear of it as the recipient column
// starts 3 mm right of x1; it keeps the full height when it fits so, else it is made
// smaller, never cut.
void expectInsideItsBox(const CanvasOp& op, const Expected& e)
{
    // For a sender line on A4 this is 783 - 30 - 250 = 503, or 50.3 mm; for a recipient line it is
    // 1336 - 30 - 813 = 493.
    const int room = e.frame - 30 - e.x;
    if (faxWidth(e.text, e.height) <= room) {
        EXPECT_EQ(op.font.height, e.height);
    } else {
        // Only a text too wide at full height may shrink, and it must not shrink to nothing.
        EXPECT_LT(op.font.height, e.height);
        EXPECT_GT(op.font.height, 0);
    }
    // Uses the position, text and height really recorded, so a line that was made smaller but not
    // small enough still fails.
    EXPECT_LE(op.x + faxWidth(op.text, op.font.height), e.frame - 30)
        << "height " << op.font.height << ", frame line at " << e.frame;
}

// The page of an A4 printer (210 mm): W 2100, c 533, x1 783, x2 1336.
QList<Expected> faxPage(bool german, const QStringList& sender, const QStringList& values)
{
    // The left margin is 250 and c is (2100 - 500) / 3 = 533 rounded, which gives x1 = 250 + 533
    // and x2 = 250 + 2 * 533 + 20.
    const int x0 = 250, x1 = 783, x2 = 1336;
    // The entries stand in drawing order, because expectPage compares them with the recorded texts
    // index by index.
    QList<Expected> e;
    e.append({x0, -200, 150, U("FAX")});
    e.append({x0, -350, 100, german ? U("VON") : U("FROM")});
    e.append({x1 + 50, -350, 100, german ? U("AN") : U("TO")});
    const QStringList office =
        german ? QStringList{U("Harnwick Sensorik GmbH"), U(""), U("Am Messfeld 12"), U("D-71234 Harnwick"),
                             U("Fax 07123 / 4567-89")}
               : QStringList{U("Harnwick Sensorik GmbH"), U(""), U("Am Messfeld 12"), U("D-71234 Harnwick, Germany"),
                             U("Fax +49 7123 4567-89")};
    // Sender and recipient lines alternate. The sender has six lines and the office five, so the
    // last row at y = -750 has only a sender. Empty strings count too: the office's second line is
    // still expected as a text operation.
    for (int i = 0; i < 6; ++i) {
        e.append({x0, -500 - 50 * i, 50, sender.at(i), x1});
        if (i < 5)
            e.append({x1 + 30, -500 - 50 * i, 50, office.at(i), x2});
    }
    e.append({x2 + 50, -900, 50, U("07.03.2024")});
    e.append({x0, -1100, 100, german ? U("Registrierung KELVARO") : U("KELVARO Registration")});
    e.append({x0, -1300, 50,
              german ? U("Bitte registrieren Sie das Programm KELVARO für WINDOWS V2.32p für :")
                     : U("Please register the version V2.32p of KELVARO for Windows for:")});
    // Postcode/town and country continue the address and carry no label, but their colon and value
    // are still printed. The eight rows run from y = -1400 to -1750.
    const char* const de[8] = {"Fima", "Name", "Abt.", "Adresse", nullptr, nullptr, "Tel", "Email"};
    const char* const en[8] = {"Company", "Name", "Dep.", "Address", nullptr, nullptr, "Phone", "Email"};
    for (int i = 0; i < 8; ++i) {
        const int y = -1400 - 50 * i;
        const char* label = german ? de[i] : en[i];
        if (label)
            e.append({x0, y, 50, U(label)});
        e.append({x0 + 200, y, 50, U(":")});
        e.append({x0 + 220, y, 50, values.at(i)});
    }
    e.append({x0, -1850, 50,
              german ? U("Wir sind einverstanden, daß unsere Daten und Anschrift an die zuständige")
                     : U("I agree that my personal data will be stored in a computer system and that")});
    e.append({x0, -1900, 50,
              german ? U("Harnwick Dienststelle weitergegeben werden.")
                     : U("a copy is passed on to the competent Harnwick office.")});
    e.append({x0, -2600, 30, german ? U("(Unterschrift)") : U("(sign)")});
    return e;
}

// Checks a whole recorded job: the opening operations, then every text in order, then the frame
// lines. An ASSERT that fails here leaves only this helper; the calling test goes on.
void expectPage(const kvx::platform::RecordingCanvas& canvas, const QList<Expected>& expected)
{
    const QList<CanvasOp>& ops = canvas.ops();
    ASSERT_GE(ops.size(), 4);
    EXPECT_EQ(ops.front().kind, CanvasOp::BeginDoc);
    EXPECT_EQ(ops.back().kind, CanvasOp::EndDoc);
    // A blank at the device origin first, in device units.
    EXPECT_EQ(ops[1].kind, CanvasOp::Text);
    EXPECT_EQ(ops[1].text, U(" "));
    EXPECT_EQ(ops[1].mapMode, MapMode::Text);
    EXPECT_EQ(QPoint(ops[1].x, ops[1].y), QPoint(0, 0));
    EXPECT_EQ(ops[2].kind, CanvasOp::MapModeSet);
    EXPECT_EQ(ops[2].mapMode, MapMode::LoMetric);
    EXPECT_EQ(ops[3].kind, CanvasOp::TextAlignSet);
    EXPECT_EQ(ops[3].textAlign, kvx::platform::TextAlign::LeftTop);

    QList<CanvasOp> texts = canvas.texts();
    // The blank at the origin was checked above and is not part of the expected page.
    texts.removeFirst();
    // The loop below indexes both lists with the same i, so a difference in length has to stop
    // here.
    ASSERT_EQ(texts.size(), expected.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(QPoint(texts[i].x, texts[i].y), QPoint(expected[i].x, expected[i].y));
        if (expected[i].frame)
            expectInsideItsBox(texts[i], expected[i]);
        else
            EXPECT_EQ(texts[i].font.height, expected[i].height);
        EXPECT_EQ(texts[i].font.name, U("Arial"));
        EXPECT_EQ(texts[i].mapMode, MapMode::LoMetric);
    }

    QList<QLine> lines;
    for (const CanvasOp& op : ops) {
        if (op.kind == CanvasOp::Line) {
            lines.append(QLine(op.x, op.y, op.x2, op.y2));
            EXPECT_EQ(op.penWidth, 2);
        }
    }
    // One line closes the block at the bottom, from the margin to 2100 - 250 = 1850, and two
    // verticals separate the columns at x1 and x2. Their order counts among themselves, but not
    // relative to the texts.
    EXPECT_EQ(lines, (QList<QLine>{QLine(250, -850, 1850, -850), QLine(783, -350, 783, -850),
                                   QLine(1336, -350, 1336, -850)}));
}

// Goes through the button itself: one print dialog, one complete page, the window hidden and the
// installer ended once.
TEST_F(Registration, GermanFaxOnAnA4Printer)
{
    fill(kData);
    zbsetup::SprachNr = 0;
    reg->show();
    reg->wknprint->click();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(canvas.title(), U("Registrierungsfax"));
    const QStringList sender = {kData[1], kData[0], kData[2], kData[3], kData[4], kData[5]};
    const QStringList values = {kData[1], kData[0], kData[2], kData[3], kData[4], kData[5], kData[6], kData[7]};
    expectPage(canvas, faxPage(true, sender, values));
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(boxes.shown.empty());
}

// Covers language 4 as well, whose window is in Spanish while its fax is in English.
TEST_F(Registration, EveryOtherLanguagePrintsTheEnglishFax)
{
    const QStringList sender = {kData[1], kData[0], kData[2], kData[3], kData[4], kData[5]};
    const QStringList values = {kData[1], kData[0], kData[2], kData[3], kData[4], kData[5], kData[6], kData[7]};
    fill(kData);
    for (int lang = 1; lang <= 6; ++lang) {
        SCOPED_TRACE(lang);
        // The canvas and the termination counter accumulate over the fixture's life, so each
        // language starts them afresh.
        canvas.clear();
        terminations = 0;
        zbsetup::SprachNr = static_cast<std::int16_t>(lang);
        reg->show();
        reg->wknprintClick();
        expectPage(canvas, faxPage(false, sender, values));
        EXPECT_EQ(terminations, 1);
    }
}

TEST_F(Registration, NotRegisteredCompanyAndEmptyFieldsAsTheWindowShowedThem)
{
    // Walks through the wizard instead of using fill, because it is the wizard that puts the
    // placeholder into an empty company field.
    toPage5(0, QDir::homePath() + U("/KELVARO"));
    ASSERT_EQ(form->faEdit->text(), U("Nicht registriert"));
    reg->show();
    reg->wknprintClick();
    // The empty fields are expected as empty texts, not left out, so the page has the same number
    // of operations as a filled one.
    const QStringList sender = {U("Nicht registriert"), U(""), U(""), U(""), U(""), U("")};
    const QStringList values = {U("Nicht registriert"), U(""), U(""), U(""), U(""), U(""), U(""), U("")};
    expectPage(canvas, faxPage(true, sender, values));
}

TEST_F(Registration, ColumnsFollowThePageWidth)
{
    canvas.setPageSizeMm(216, 279);
    fill(kData);
    reg->show();
    reg->wknprintClick();
    // W 2160: c = 553 (1660 / 3 rounded), x1 = 803, x2 = 1376, the frame ends at 1910.
    QList<QLine> lines;
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind == CanvasOp::Line)
            lines.append(QLine(op.x, op.y, op.x2, op.y2));
    }
    EXPECT_EQ(lines, (QList<QLine>{QLine(250, -850, 1910, -850), QLine(803, -350, 803, -850),
                                   QLine(1376, -350, 1376, -850)}));
    const QList<CanvasOp> texts = canvas.texts();
    // The date is the only text at y = -900, so its height on the page identifies it; x is x2 + 50
    // = 1426.
    const auto date = std::find_if(texts.begin(), texts.end(), [](const CanvasOp& op) { return op.y == -900; });
    ASSERT_NE(date, texts.end());
    EXPECT_EQ(date->x, 1426);
    EXPECT_EQ(date->text, U("07.03.2024"));
}

// The sender and recipient lines on pages of several widths, with the longest data the
// wizard takes: every line ends left of its frame line, and the heights after the column
// block are the full ones again.
TEST_F(Registration, ColumnLinesStayInsideTheirBoxes)
{
    struct Row {
        const char* name;
        int widthMm;
        int lang;
    };
    const Row rows[] = {
        {"A4, German", 210, 0}, {"A4, English", 210, 1}, {"Letter, Spanish", 216, 4}, {"A5, German", 148, 0},
        {"A5, Dutch", 148, 6},
    };
    const QString lang60 = U("Müller & Söhne Ultraschall- und Sensortechnik GmbH & Co. KG");
    // Phone and e-mail stay empty; they are printed below the columns and play no part here.
    fill({U("Erika Mustermann-Lüdenscheid"), lang60, U("Entwicklung"), U("Hauptstraße 5"), U("12345 Beispielstadt"),
          U("Deutschland")});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        canvas.clear();
        canvas.setPageSizeMm(r.widthMm, 297);
        zbsetup::SprachNr = static_cast<std::int16_t>(r.lang);
        reg->show();
        reg->wknprintClick();
        const int W = r.widthMm * 10;
        // On A5 this is (1480 - 500) / 3 = 327 rounded, so x1 = 577 and x2 = 924. A sender line
        // then has 577 - 30 - 250 = 297 units, against 503 on A4.
        const int c = static_cast<int>(kvx::Round((W - 500) / 3.0L));
        const int x1 = 250 + c, x2 = 250 + 2 * c + 20;
        int columnLines = 0;
        for (const CanvasOp& op : canvas.texts()) {
            // Keeps the column rows from -500 to -750 and drops the headings at -350 above them
            // and the date at -900 below.
            if (op.y > -500 || op.y < -750)
                continue;
            ++columnLines;
            SCOPED_TRACE(op.text.toStdString());
            // The expectation is built from the recorded operation itself, so only height and
            // width are tested here, not the wording. The start of the line tells its column: left
            // of x1 is the sender.
            expectInsideItsBox(op, {op.x, op.y, 50, op.text, op.x < x1 ? x1 : x2});
        }
        // Six sender and five recipient lines; without this count the loop would pass on a page
        // where it found none.
        EXPECT_EQ(columnLines, 11);
        const QList<CanvasOp> texts = canvas.texts();
        const auto date = std::find_if(texts.begin(), texts.end(), [](const CanvasOp& op) { return op.y == -900; });
        ASSERT_NE(date, texts.end());
        EXPECT_EQ(date->font.height, 50);
        reg->hide();
    }
}

// No operation at all may be recorded, not even the start of a document, yet the installer still
// ends.
TEST_F(Registration, CancelledPrintDialogEndsWithoutPrinting)
{
    printAnswer = false;
    reg->show();
    reg->wknprint->click();
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(reg->isVisible());
    EXPECT_TRUE(canvas.ops().isEmpty());
    EXPECT_EQ(terminations, 1);
}

TEST_F(Registration, EndButtonEndsTheInstaller)
{
    reg->show();
    reg->wknexit->click();
    EXPECT_FALSE(reg->isVisible());
    EXPECT_EQ(printDialogs, 0);
    EXPECT_EQ(terminations, 1);
}

// No printer installed: the fax goes into the PDF file the print dialog ends with.
TEST_F(Registration, WithoutAPrinterTheFaxGoesIntoTheFileChosenInTheDialog)
{
    fill(kData);
    kvx::test::DruckInDatei datei;
    QTemporaryDir ordner;
    datei.DreimalDrucken(
        [&] {
            // Printing hides the window, so the action shows it again before each click.
            reg->show();
            EXPECT_TRUE(kvx::test::KlickAuf(reg->wknprint));
        },
        U("Registrierungsfax"), ordner.path());
    // Each printed fax ends the installer once, and the counter adds up over the runs.
    EXPECT_EQ(terminations, 3);
}

// A printer that refuses the job.
class BusyCanvas : public kvx::platform::RecordingCanvas {
public:
    // Returning false without calling the base class also keeps the refused job out of the
    // recording.
    bool beginDoc() override { return false; }
};

TEST_F(Registration, PrinterThatCannotStartIsReported)
{
    BusyCanvas busy;
    kvx::platform::setPrinter(&busy);
    // Language 1 selects the English wording of the message expected below.
    zbsetup::SprachNr = 1;
    reg->show();
    reg->wknprintClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, U("The printer cannot be started."));
    EXPECT_EQ(boxes.shown[0].icon, kvx::platform::MsgIcon::Error);
    // A failed print ends the installer just as a finished or cancelled one does.
    EXPECT_EQ(terminations, 1);
    // busy is local to this test, so the platform is pointed back at the fixture's canvas before
    // busy is destroyed.
    kvx::platform::setPrinter(&canvas);
}

} // namespace
