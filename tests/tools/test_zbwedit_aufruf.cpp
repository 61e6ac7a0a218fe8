// How the main window reaches the register editor: the preselect buttons open a port and
// the editor without reading the sensor type; "Werteeditor" and "Urladen" in special mode;
// after the editor closes the main window identifies the sensor again and reads it; the
// polling cycle refreshes the open editor. The simulated sensor sits behind COM1 on a
// pseudo-terminal; the modal editor is driven by a timer and closed by its "ENDE".
#include "Editorrahmen.h"
#include "HauptformFixture.h"
#include "Kataloge.h"
#include "Mausklick.h"

#include "Programmzustand.h"
#include "Zbalert.h"
#include "Zbwedit.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "ZbalertFenster.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

using namespace kvx;
using namespace kvx::test;

namespace {

bool Enthaelt(const std::vector<sim::Frame>& rahmen, std::size_t ab, const sim::Frame& f)
{
    return std::find(rahmen.begin() + static_cast<long>(std::min(ab, rahmen.size())), rahmen.end(), f)
           != rahmen.end();
}

class Editoraufruf : public Hauptform {
protected:
    void SetUp() override
    {
        ZbweditZuruecksetzen();
        Hauptform::SetUp();
    }
    void TearDown() override
    {
        fahrer.reset();
        ZbweditZuruecksetzen();
        Hauptform::TearDown();
    }

    // Once the modal editor stands and its first read is done, `dann` looks at it and "ENDE"
    // closes it. An editor that never gets there is closed after 30 s, so no test hangs.
    void BeimEditor(std::function<void(TWerteeditor&)> dann)
    {
        gesehen = false;
        fahrer = std::make_unique<QTimer>();
        fahrer->setInterval(20);
        auto uhr = std::make_shared<QElapsedTimer>();
        uhr->start();
        QObject::connect(fahrer.get(), &QTimer::timeout, [this, dann, uhr] {
            TWerteeditor* e = Werteeditor();
            if (e && e->isVisible() && Zustand.EditorAktiv && !Editor.EditorBeschaeftigt) {
                fahrer->stop();
                gesehen = true;
                if (dann)
                    dann(*e);
                e->knEnde->click();
            } else if (uhr->elapsed() > 30000) {
                fahrer->stop();
                if (e)
                    e->done(QDialog::Rejected);
                ADD_FAILURE() << "the editor did not finish its first read";
            }
        });
        fahrer->start();
    }

    // The road a service technician takes to the preselect buttons: Strg+A on the start
    // panel, the service code, Enter.
    void VorwahlZeigen()
    {
        QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(form->PassFeld->isVisible());
        QTest::keyClicks(form->PassFeld, QStringLiteral("QXV"));
        QTest::keyClick(form->PassFeld, Qt::Key_Return);
        ASSERT_TRUE(form->com1_ohne->isVisible());
        ASSERT_TRUE(form->com2_ohne->isVisible());
    }

    std::unique_ptr<QTimer> fahrer;
    bool gesehen = false;
};

} // namespace

TEST_F(Editoraufruf, APreselectButtonOpensTheEditorWithoutReadingTheType)
{
    sim::SimSensor* s = SensorAn(1, QStringLiteral("CA8"));
    Starten();
    VorwahlZeigen();
    std::vector<sim::Frame> bisDahin;
    QString zeileDabei;
    std::uint8_t vorwahlDabei = 0;
    BeimEditor([&](TWerteeditor& e) {
        bisDahin = s->received();
        zeileDabei = form->zeile->text();
        vorwahlDabei = Zustand.VorwahlModus;
        EXPECT_EQ(e.Text(1, 1), HexText(Reg.SE));
    });
    EXPECT_EQ(WidgetAnStelle(form->com1_ohne, form->com1_ohne->rect().center()), form->com1_ohne);
    KlickAnStelle(form->com1_ohne);

    EXPECT_TRUE(gesehen);
    // The sensor got the editor's read and nothing before it: no type read, no resync.
    EXPECT_EQ(bisDahin, Auslesen());
    EXPECT_EQ(zeileDabei, QStringLiteral("COM1 öffnen"));
    EXPECT_EQ(vorwahlDabei, 1);
    // Closed, the main window takes the sensor anew: its type, then its registers.
    EXPECT_TRUE(Enthaelt(s->received(), bisDahin.size(), F(0x40))) << "no type read after the editor";
    EXPECT_TRUE(Enthaelt(s->received(), bisDahin.size(), F(0x60))) << "no read-all after the editor";
    EXPECT_EQ(Zustand.VorwahlModus, 0);
    EXPECT_EQ(Zustand.EditorAktiv, 0);
    EXPECT_EQ(Zustand.HauptbildAktiv, 1);
    EXPECT_EQ(Zustand.Startphase, 0);
    EXPECT_EQ(Werteeditor(), nullptr); // released
    EXPECT_FALSE(ResetDateiDa("RESNEU.TMP"));
    EXPECT_FALSE(ResetDateiDa("RESALT.TMP"));
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_FALSE(AlertForm()->isVisible());
    EXPECT_TRUE(form->Timer1->enabled());
}

TEST_F(Editoraufruf, APreselectPortThatCannotBeOpenedEndsTheProgram)
{
    Starten();
    VorwahlZeigen();
    KlickAnStelle(form->com2_ohne);
    const QStringList t = BoxTexte();
    ASSERT_EQ(t.size(), 2) << t.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("OPEN Error : COM2"))) << t[0].toStdString();
    EXPECT_EQ(t[1], QStringLiteral("COM2 Schnittstelle nicht bereit"));
    EXPECT_EQ(programmEnden, std::vector<int>{0});
    EXPECT_EQ(Werteeditor(), nullptr);
    EXPECT_EQ(Zustand.VorwahlModus, 0);
}

TEST_F(Editoraufruf, TheServiceItemsOpenTheEditorAndTheMainWindowReadsTheSensorAfterwards)
{
    struct Fall {
        const char* name;
        bool spezial;
        bool demo;
        std::function<void(TKVXFORM&)> waehlen;
        bool oeffnet;
        std::uint8_t urladen;
        QStringList hinweise; // the initial-load prompts, in order
    };
    const QString sensor = QStringLiteral("Urlade Modus\rNeuen Sensor anschließen\rOK drücken");
    const QString duxo = QStringLiteral("Urlade Modus\rNeuen DUXO anschließen\rOK drücken");
    const Fall faelle[] = {
        {"Werteeditor", true, false, [](TKVXFORM& f) { f.QHTEdit->trigger(); }, true, 0, {}},
        {"Urladen", true, false, [](TKVXFORM& f) { f.QHTUr->trigger(); }, true, 1, {sensor, duxo}},
        {"Werteeditor outside special mode", false, false, [](TKVXFORM& f) { f.QHTEditClick(); }, false, 0, {}},
        {"Urladen on a demo type", true, true, [](TKVXFORM& f) { f.QHTUrClick(); }, false, 0, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neubeginn();
        if (f.spezial)
            IniSchreibenMit(0, 1);
        sim::SimSensor* s = nullptr;
        if (f.demo)
            Demo("DL7400");
        else
            s = Verbinden(QStringLiteral("CA8"));
        form->MessenEin();
        Zustand.UrladeModus = 1 - f.urladen;
        const std::size_t vorher = s ? s->received().size() : 0;
        boxen.clear();

        std::vector<sim::Frame> bisDahin;
        std::uint8_t urladenDabei = 0xFF, messenDabei = 0xFF;
        bool einGedruecktDabei = true;
        QStringList boxenDabei;
        BeimEditor([&](TWerteeditor&) {
            bisDahin = s->received();
            urladenDabei = Zustand.UrladeModus;
            messenDabei = Zustand.MessenAktiv;
            einGedruecktDabei = form->sbMeEin->isChecked();
            boxenDabei = BoxTexte();
        });
        f.waehlen(*form);

        EXPECT_EQ(gesehen, f.oeffnet);
        fahrer.reset();
        if (!f.oeffnet) {
            EXPECT_EQ(Werteeditor(), nullptr);
            EXPECT_EQ(Zustand.MessenAktiv, 1);
            if (s) {
                EXPECT_EQ(s->received().size(), vorher);
            }
            continue;
        }
        EXPECT_EQ(urladenDabei, f.urladen);
        EXPECT_EQ(messenDabei, 0);
        EXPECT_FALSE(einGedruecktDabei);
        EXPECT_TRUE(form->SbMeAus->isChecked());
        EXPECT_EQ(boxenDabei, f.hinweise);
        const std::vector<sim::Frame> editorRahmen(bisDahin.begin() + static_cast<long>(vorher), bisDahin.end());
        EXPECT_EQ(editorRahmen, Auslesen());
        ASSERT_GT(s->received().size(), bisDahin.size());
        EXPECT_EQ(s->received()[bisDahin.size()], F(0x40)) << "the type read first";
        EXPECT_TRUE(Enthaelt(s->received(), bisDahin.size(), F(0x60)));
        EXPECT_EQ(Werteeditor(), nullptr);
        EXPECT_EQ(Zustand.EditorAktiv, 0);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_FALSE(AlertForm()->isVisible());
    }
}

TEST_F(Editoraufruf, ThePollingCycleRefreshesTheOpenEditor)
{
    Verbinden(QStringLiteral("CA8"));
    auto* e = new TWerteeditor(form);
    e->EditorFeld->item(1, 1)->setText(QStringLiteral("zz"));
    e->EditorFeld->item(1, 1)->setBackground(Zellfarbe::Rot);
    Zustand.EditorAktiv = 1;
    form->MessenEin();
    EXPECT_TRUE(WartenBis(
        [&] { return e->Text(1, 1) == HexText(Reg.SE) && e->Farbe(1, 1) == Zellfarbe::Weiss; }, 10000));
    form->MessenAus();
}

// All 25 rows stand whole inside the grid, with no scroll bar, in the editor's window of
// 341 x 530, whichever edition runs it and whichever fonts the main window uses: a screen
// with large fonts has a larger system font too. The last row is clicked where it stands.
TEST_F(Editoraufruf, TheGridShowsEveryRowWholeInEveryEditionAndFontSize)
{
    IniSchreibenMit(0, 1);
    Verbinden(QStringLiteral("CA8"));
    ASSERT_EQ(Zustand.SpezialModus, 1);
    const QFont systemschrift = QApplication::font();
    ASSERT_GT(systemschrift.pointSizeF(), 0) << "the system font is set in points";
    // The system font back for the next tests, however this one ends.
    struct SchriftZurueck {
        QFont schrift;
        ~SchriftZurueck() { QApplication::setFont(schrift); }
    } const zurueck{systemschrift};
    std::vector<const char*> sprachen = {"de"};
    for (const char* s : Sprachen)
        sprachen.push_back(s);
    for (const char* sprache : sprachen) {
        Sprache katalog(sprache);
        ASSERT_TRUE(katalog.ok()) << sprache;
        for (const bool klein : {true, false}) {
            SCOPED_TRACE(std::string(sprache) + (klein ? " small fonts" : " large fonts"));
            QFont schrift = systemschrift;
            if (!klein)
                schrift.setPointSizeF(systemschrift.pointSizeF() * 120 / 96);
            QApplication::setFont(schrift);
            if (klein)
                form->SchriftenKleinSetzen();
            else
                form->SchriftenGrossSetzen();
            BeimEditor([&](TWerteeditor& e) {
                EXPECT_EQ(e.size(), QSize(341, 530));
                QTableWidget* g = e.EditorFeld;
                EXPECT_TRUE(QRect(QPoint(0, 0), e.size()).contains(g->geometry()));
                EXPECT_FALSE(g->verticalScrollBar()->isVisible());
                EXPECT_EQ(g->verticalScrollBar()->maximum(), 0) << "the grid scrolls";
                const QRect sicht = g->viewport()->rect();
                for (int r = 0; r < 25; ++r)
                    for (int s = 0; s < 3; ++s)
                        EXPECT_TRUE(sicht.contains(g->visualRect(g->model()->index(r, s))))
                            << e.Text(r, 0).toStdString() << " column " << s;
                const QPoint mitte = g->viewport()->mapTo(&e, g->visualRect(g->model()->index(24, 1)).center());
                EXPECT_EQ(KlickBei(&e, mitte), g->viewport()) << "TE / F4 lies under another control";
                EXPECT_EQ(g->currentRow(), 24);
                EXPECT_EQ(g->currentColumn(), 1);
            });
            form->QHTEdit->trigger();
            EXPECT_TRUE(gesehen);
            fahrer.reset();
        }
    }
}
