// Tests of the data-set information dialog: the fields from DsInfo, read-only or editable,
// what OK stores (cut to the field widths, ten description lines), Cancel, the print button
// of special mode, and the register printout on the recording canvas, checked by position.
#include "DruckInDatei.h"
#include "Grundzustand.h"
#include "Kataloge.h"
#include "Mausklick.h"

#include "PrintDialog.h"
#include "PrinterCanvas.h"
#include "Programmzustand.h"
#include "Zbinfo.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxDatensatz.h"
#include "kvxLesen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kvx;
using platform::CanvasOp;
using platform::RecordingCanvas;

// Clicks through the data-set information dialog as a user would and compares the global DsInfo,
// the timer flag of fenster and the operations on a recording canvas with fixed expectations. A
// test first sets the globals the form works from (DsInfo, InfoNurAnzeigen, Zustand, Reg), then
// builds the form with Zeigen, then types and presses buttons. The printer and the print dialog's
// answer are process-wide hooks, so they have to be in place before the print button is pressed,
// and TearDown takes them out again. The form belongs to the fixture, and a pointer from Zeigen is
// valid until the next Zeigen or reset.
class Infodialog : public test::Grundzustand {
protected:
    // The form goes first, while everything it may refer to is still there. The canvas and the
    // answerer's captures are locals of the test body and already gone when TearDown runs, so both
    // hooks are cleared before the base class takes its state down.
    void TearDown() override
    {
        form.reset();
        platform::setPrinter(nullptr);
        platform::setPrintDialogAnswerer({});
        Grundzustand::TearDown();
    }

    TFileForm* Zeigen(bool nurAnzeigen)
    {
        InfoNurAnzeigen = nurAnzeigen;
        // The new form is constructed before the assignment deletes the old one, so for a moment
        // two exist; a test that wants the old one gone first calls form.reset() itself.
        form = std::make_unique<TFileForm>();
        form->show();
        QApplication::processEvents();
        return form.get();
    }

    // Gives each field a text of its own, so that two swapped fields would be noticed, and fills
    // all ten description lines: index 0 holds "Zeile 1", index 9 "Zeile 10".
    static void InfoFuellen()
    {
        DsInfo.Firma = QStringLiteral("Müller GmbH");
        DsInfo.Abt = QStringLiteral("Prüffeld");
        DsInfo.Name = QStringLiteral("Jörg");
        DsInfo.Ort = QStringLiteral("12345 Ort");
        DsInfo.Strasse = QStringLiteral("Weg 1");
        DsInfo.Land = QStringLiteral("D");
        for (int i = 0; i < 10; ++i)
            DsInfo.Beschreibung[i] = QStringLiteral("Zeile %1").arg(i + 1);
    }

    std::unique_ptr<TFileForm> form;
};

TEST_F(Infodialog, FelderAusDsInfoUndGeometrie)
{
    InfoFuellen();
    // Switched on by hand, so that the false below is the dialog's doing and not the starting
    // value.
    fenster.timer1Ein = true;
    TFileForm* f = Zeigen(false);
    EXPECT_FALSE(fenster.timer1Ein) << "Timer1 off while the dialog shows";
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Informationen zum Datensatz"));
    EXPECT_EQ(f->size(), QSize(430, 440));
    EXPECT_EQ(f->Bevel1->geometry(), QRect(10, 10, 410, 345));
    EXPECT_EQ(f->EdStr->geometry().topLeft(), QPoint(100, 100));
    EXPECT_EQ(f->EdStr->width(), 300);
    EXPECT_EQ(f->Lland->geometry().topLeft(), QPoint(20, 120));
    EXPECT_EQ(f->MText->geometry(), QRect(20, 160, 380, 180));
    EXPECT_EQ(f->OKBtn->pos(), QPoint(200, 365));
    EXPECT_EQ(f->CancelBtn->pos(), QPoint(310, 365));
    EXPECT_EQ(f->Lstr->text(), QStringLiteral("Straße: "));
    EXPECT_EQ(f->LText->text(), QStringLiteral("Kurze Beschreibung (max. 10 Zeilen)"));
    EXPECT_EQ(f->EdFA->text(), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(f->EdAbt->text(), QStringLiteral("Prüffeld"));
    EXPECT_EQ(f->MText->toPlainText().split(QLatin1Char('\n')).size(), 10);
    EXPECT_FALSE(f->EdFA->isReadOnly());
    EXPECT_FALSE(f->MText->isReadOnly());
}

TEST_F(Infodialog, NurAnzeigenSperrtDieFelder)
{
    InfoFuellen();
    const DatensatzInfo vorher = DsInfo;
    TFileForm* f = Zeigen(true);
    for (QLineEdit* e : {f->EdFA, f->EdAbt, f->EdName, f->EdOrt, f->EdStr, f->EdLand})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_TRUE(f->MText->isReadOnly());
    f->OKBtn->click();
    EXPECT_EQ(f->result(), 1);
    EXPECT_EQ(DsInfo.Firma, vorher.Firma);
    EXPECT_EQ(DsInfo.Beschreibung, vorher.Beschreibung);
    EXPECT_TRUE(fenster.timer1Ein);
}

TEST_F(Infodialog, OKSpeichertGekuerzt)
{
    struct Fall {
        const char* name;
        QString memo;
        std::array<QString, 10> soll;
    };
    const QString siebzig(70, QLatin1Char('x'));
    // The initialiser leaves the other seven strings null. QString compares null and empty as
    // equal, so the dialog may store either for the missing lines.
    std::array<QString, 10> drei{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    std::array<QString, 10> elf;
    for (int i = 0; i < 10; ++i)
        elf[i] = QString::number(i + 1);
    // The ten characters past the limit are dropped, not wrapped: entry 1 and those after it stay
    // empty.
    std::array<QString, 10> lang{QString(60, QLatin1Char('x'))};
    QStringList elfZeilen;
    for (int i = 1; i <= 11; ++i)
        elfZeilen << QString::number(i);
    const Fall faelle[] = {
        {"three lines: the rest empty", QStringLiteral("a\nb\nc"), drei},
        {"an eleventh line is dropped", elfZeilen.join(QLatin1Char('\n')), elf},
        {"70 characters keep their first 60", siebzig, lang},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Fills all ten lines anew in each round. In the three-line case "Zeile 4" to "Zeile 10"
        // would survive if OK wrote the typed lines without emptying the rest.
        InfoFuellen();
        TFileForm* f = Zeigen(false);
        // Five characters over each limit: 65 become 60 for Firma, 45 become 40 for Abt.
        f->EdFA->setText(QString(65, QLatin1Char('F')));
        f->EdAbt->setText(QString(45, QLatin1Char('A')));
        f->EdLand->setText(QStringLiteral("Österreich"));
        f->MText->setPlainText(fall.memo);
        f->OKBtn->click();
        EXPECT_EQ(f->result(), 1);
        EXPECT_EQ(DsInfo.Firma, QString(60, QLatin1Char('F')));
        EXPECT_EQ(DsInfo.Abt, QString(40, QLatin1Char('A')));
        EXPECT_EQ(DsInfo.Land, QStringLiteral("Österreich"));
        EXPECT_EQ(DsInfo.Beschreibung, fall.soll);
    }
}

TEST_F(Infodialog, AbbrechenLaesstDsInfo)
{
    InfoFuellen();
    TFileForm* f = Zeigen(false);
    f->EdFA->setText(QStringLiteral("neu"));
    f->CancelBtn->click();
    EXPECT_EQ(f->result(), 2);
    EXPECT_EQ(DsInfo.Firma, QStringLiteral("Müller GmbH"));
    EXPECT_TRUE(fenster.timer1Ein);
}

TEST_F(Infodialog, DruckknopfNurImSpezialmodus)
{
    for (int spezial : {0, 1}) {
        SCOPED_TRACE(spezial);
        Zustand.SpezialModus = static_cast<std::uint8_t>(spezial);
        TFileForm* f = Zeigen(false);
        EXPECT_EQ(!f->DruckBtn->isHidden(), spezial == 1);
        EXPECT_EQ(f->DruckBtn->pos(), QPoint(20, 365));
        form.reset();
    }
}

// The listing on the recording canvas: header, the dialog's texts as they stand, and one
// line per register pair with its columns.
TEST_F(Infodialog, RegisterausdruckNachPositionen)
{
    InfoFuellen();
    Zustand.SpezialModus = 1;
    TypDaten.SensorBestellnummer = QStringLiteral("7XQ1601");
    TypDaten.SensorBezeichnung = QStringLiteral("DK400S");
    // A register pair is expected as two hex and two decimal columns: 16 prints as 10 and 16, 57
    // as 39 and 57. A word register takes one column of each kind: EB 4814 is 12CE, since 0x12 *
    // 256 + 0xCE = 4608 + 206. GA 141 gives 8D.
    Reg.BT = 16;
    Reg.SK = 57;
    Reg.EB = 4814;
    Reg.GA = 141;
    Reg.KA = 1;
    Anzeige.SAWert = 81;
    Anzeige.MuxAnzahl = 3;
    Optionen.Spannungsausgang = 1;
    Optionen.Funktionsmodus = 2;
    Optionen.PWMAusgangGewaehlt = 0;
    RecordingCanvas canvas;
    platform::setPrinter(&canvas);
    int dialoge = 0;
    platform::setPrintDialogAnswerer([&](platform::PrinterCanvas&) {
        ++dialoge;
        return true;
    });

    TFileForm* f = Zeigen(false);
    f->ProgrammVersion = QStringLiteral("V3.1");
    f->ProgrammBuild = QStringLiteral("42");
    // Typed after the form was filled from DsInfo, where the name is still "Jörg"; the printout
    // has to show the field's text.
    f->EdName->setText(QStringLiteral("getippt"));
    f->DruckBtn->click();
    EXPECT_EQ(dialoge, 1);
    EXPECT_TRUE(f->isVisible()) << "the dialog stays open after printing";

    const QList<CanvasOp> t = canvas.texts();
    const int h = canvas.textHeight(QStringLiteral("X"));
    // The line step of Listendruck: text height plus three, with the height taken from the canvas
    // itself so the expected positions follow its font. Row n then lies at y = 200 + n * zeile.
    const int zeile = h + 3;
    // Finds the text drawn at exactly this point. The placeholder for a miss lets the test also
    // assert that a column stayed empty.
    auto text = [&](int x, int y) -> QString {
        for (const CanvasOp& op : t)
            if (op.x == x && op.y == y)
                return op.text;
        return QStringLiteral("<nothing>");
    };
    EXPECT_EQ(text(200, 200), QStringLiteral("Kelvaro für Windows / Spezial Version  Ausdruck der Register"));
    EXPECT_EQ(text(200, 200 + zeile), QString(74, QLatin1Char('-')));
    EXPECT_EQ(text(200, 200 + 3 * zeile), QStringLiteral("Version: V3.1/ Typ: 7XQ1601 B:42"));
    EXPECT_EQ(text(200, 200 + 5 * zeile), QStringLiteral("Typ: DK400S"));
    EXPECT_TRUE(text(200, 200 + 6 * zeile).startsWith(QStringLiteral("Gedruckt: ")));
    EXPECT_EQ(text(200, 200 + 7 * zeile), QStringLiteral("Firma:"));
    EXPECT_EQ(text(500, 200 + 7 * zeile), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(text(500, 200 + 9 * zeile), QStringLiteral("getippt")) << "the field as it stands";
    EXPECT_EQ(text(200, 200 + 11 * zeile), QStringLiteral("Straße:"));
    EXPECT_EQ(text(200, 200 + 14 * zeile), QStringLiteral("Beschreibung:"));
    EXPECT_EQ(text(200, 200 + 15 * zeile), QStringLiteral("Zeile 1"));
    EXPECT_EQ(text(200, 200 + 24 * zeile), QStringLiteral("Zeile 10"));
    EXPECT_EQ(text(200, 200 + 25 * zeile), QString(74, QLatin1Char('-')));

    // Row 0 of the register table; row 4 is EB, row 12 holds the 8D and 01 of GA and KA, row 24 is
    // TE / F4. With the 26 rows above the table, TE / F4 stands in row 50 of the listing, and the
    // first page must still hold it.
    const int bt = 200 + 26 * zeile;
    EXPECT_EQ(text(200, bt), QStringLiteral("BT / SK"));
    EXPECT_EQ(text(500, bt), QStringLiteral("10"));
    EXPECT_EQ(text(600, bt), QStringLiteral("39"));
    EXPECT_EQ(text(800, bt), QStringLiteral("16"));
    EXPECT_EQ(text(950, bt), QStringLiteral("57"));
    EXPECT_EQ(text(1200, bt), QStringLiteral(":   Anf.Schalt. = 81 mm"));
    const int eb = bt + 4 * zeile;
    EXPECT_EQ(text(200, eb), QStringLiteral("EB"));
    EXPECT_EQ(text(500, eb), QStringLiteral("12CE"));
    EXPECT_EQ(text(800, eb), QStringLiteral("4814"));
    EXPECT_EQ(text(600, eb), QStringLiteral("<nothing>")) << "one register, no second column";
    EXPECT_EQ(text(1200, bt + 10 * zeile), QStringLiteral(":  0 .. 10 V "));
    EXPECT_EQ(text(500, bt + 12 * zeile), QStringLiteral("8D"));
    EXPECT_EQ(text(600, bt + 12 * zeile), QStringLiteral("01"));
    EXPECT_EQ(text(1200, bt + 17 * zeile), QStringLiteral(":  Sensor gesperrt"));
    EXPECT_EQ(text(1200, bt + 20 * zeile), QStringLiteral(":  Multiplex Anzahl : 3"));
    EXPECT_EQ(text(1200, bt + 22 * zeile), QStringLiteral("<nothing>")) << "no PWM output chosen";
    EXPECT_EQ(text(200, bt + 24 * zeile), QStringLiteral("TE / F4"));
    EXPECT_EQ(canvas.ops().back().kind, CanvasOp::EndDoc);
    int seiten = 0;
    for (const CanvasOp& op : canvas.ops())
        seiten += op.kind == CanvasOp::NewPage;
    EXPECT_EQ(seiten, 0) << "one page";
}

TEST_F(Infodialog, AbgebrochenerDruckdialogDrucktNichts)
{
    Zustand.SpezialModus = 1;
    RecordingCanvas canvas;
    platform::setPrinter(&canvas);
    platform::setPrintDialogAnswerer([](platform::PrinterCanvas&) { return false; });
    TFileForm* f = Zeigen(false);
    f->DruckBtn->click();
    // Not even a BeginDoc may be recorded, so a refused dialog leaves no empty print job.
    EXPECT_TRUE(canvas.ops().isEmpty());
}

// No printer installed: the register printout goes into the PDF file the print dialog ends
// with.
TEST_F(Infodialog, OhneDruckerInDieImDialogGewaehlteDatei)
{
    Zustand.SpezialModus = 1;
    test::DruckInDatei datei;
    QTemporaryDir ordner;
    TFileForm* f = Zeigen(false);
    datei.DreimalDrucken([&] { EXPECT_TRUE(test::KlickAuf(f->DruckBtn)); }, QStringLiteral("Registerausdruck"),
                         ordner.path());
}

// Each edition: the dialog's labels and buttons in the edition's texts, none cut off, none
// over another or past the frame. KVX_SCREENS names a folder for a picture of each.
TEST_F(Infodialog, EveryEditionShowsItsTextsWhole)
{
    Zustand.SpezialModus = 1;
    std::vector<const char*> sprachen = {"de"};
    for (const char* s : test::Sprachen)
        sprachen.push_back(s);
    for (const char* sprache : sprachen) {
        SCOPED_TRACE(sprache);
        // The edition has to be in place before the form is built, and it outlives the form, which
        // form.reset() deletes at the end of the round while s still exists.
        test::Sprache s(sprache);
        ASSERT_TRUE(s.ok());
        TFileForm* f = Zeigen(false);
        EXPECT_EQ(f->OKBtn->isVisible(), true);
        const QRect innen(QPoint(0, 0), f->size());
        for (QLabel* l : {f->LFA, f->LAbt, f->Lname, f->Lort, f->Lstr, f->Lland}) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            // x + width is the first pixel past the label, so it may touch the edit column at EdFA
            // but not run under it.
            EXPECT_LE(l->x() + l->width(), f->EdFA->x()) << l->text().toStdString();
        }
        EXPECT_TRUE(innen.contains(f->LText->geometry())) << f->LText->text().toStdString();
        EXPECT_GE(f->LText->width(), f->LText->sizeHint().width()) << f->LText->text().toStdString();
        for (QPushButton* b : {f->OKBtn, f->CancelBtn, f->DruckBtn}) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_TRUE(innen.contains(b->geometry())) << b->text().toStdString();
        }
        EXPECT_FALSE(f->DruckBtn->geometry().intersects(f->OKBtn->geometry()));
        EXPECT_FALSE(f->OKBtn->geometry().intersects(f->CancelBtn->geometry()));
        // Catches an edition that falls back to the German text, which would pass the size checks.
        if (QLatin1String(sprache) != QLatin1String("de"))
            EXPECT_NE(f->LText->text(), QStringLiteral("Kurze Beschreibung (max. 10 Zeilen)")) << "the edition's own text";
        const QByteArray bilder = qgetenv("KVX_SCREENS");
        if (!bilder.isEmpty())
            f->grab().save(QStringLiteral("%1/info_%2.png").arg(QString::fromLocal8Bit(bilder), QLatin1String(sprache)));
        form.reset();
    }
}

} // namespace
