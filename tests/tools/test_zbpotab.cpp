// The potentiometer calibration against the simulated sensor: the frames each step sends,
// the live switching distance from SE, the buttons that lead on once the sensor holds what
// the last step sent, the result of the OP bit, the restore of the 27 saved values at
// "ENDE" and at any closing, the transfer lock and the polling around the window.
#include "SetzerFixture.h"

#include "Zbdebug.h"
#include "zbpotab.h"
#include "ZbdebugFenster.h"

#include <QTimer>

#include <map>

namespace kvx::test {
namespace {

// The fixed calibration set as it travels, pair by pair (families N).
const std::map<int, std::uint16_t> Abgleichpaare = {
    {1, 3658},           {2, 218},          {4, 4814},         {5, 79},   {6, 495},
    {8, 5 << 8 | 3},     {9, 28 << 8 | 1},  {11, 138},         {12, 201 << 8 | 68},
    {13, 0},             {14, 13 << 8 | 205}, {16, 0 << 8 | 4}, {17, 3501},
    {18, 137 << 8 | 1},  {19, 1 << 8 | 16}, {23, 159 << 8 | 0}, {24, 0 << 8 | 11},
};

constexpr std::uint16_t ESVorher = 0x1234;
constexpr int Lange = 30000; // ms: a programming with its read-back takes some 4 s

class Potiabgleich : public Setzer {
protected:
    void TearDown() override
    {
        zbpotabZuruecksetzen();
        Setzer::TearDown();
    }

    // A PWM sensor (its switching points set by the potentiometer) with ES 0x1234, in
    // special mode, the calibration's question answered OK.
    sim::SimSensor* Sensor()
    {
        sim::SimSensor* s =
            Angeschlossen(QStringLiteral("DA5"), [](sim::SimSensor& sim) { sim.setPair(10, ESVorher); });
        Zustand.SpezialModus = 1;
        return s;
    }

    // "Potiabgleich" chosen; `bedienen` works the open window from the moment its first
    // programming runs. A window still open afterwards is closed, so no test waits on it.
    bool Abgleich(const std::function<void(TPotiForm&)>& bedienen)
    {
        m_offen = false;
        m_bedienen = bedienen;
        QTimer::singleShot(0, form, [this] { Versuch(); });
        form->pMPWMPoti->trigger();
        // A window that never opened leaves the first try waiting: it finds none now.
        QApplication::processEvents();
        m_bedienen = {};
        return m_offen;
    }

    void Versuch()
    {
        TPotiForm* p = PotiForm();
        if (!p || !m_bedienen)
            return;
        // Still inside the show handler, whose programming has not started sending.
        if (!m_offen && PotiSchritt == 0 && !Tabelle.SequenzLaeuft && p->knopf6->isHidden()) {
            platform::callAfter(10, form, [this] { Versuch(); });
            return;
        }
        m_offen = true;
        const auto bedienen = m_bedienen;
        m_bedienen = {};
        bedienen(*p);
        if (PotiForm() && PotiForm()->isVisible())
            PotiForm()->close();
    }

    bool m_offen = false;
    std::function<void(TPotiForm&)> m_bedienen;

    // The button of the next step, shown once the programming of the last one has ended.
    static bool Weiter(QPushButton* knopf) { return WartenBis([knopf] { return !knopf->isHidden(); }, Lange); }

    static void Klick(QPushButton* knopf)
    {
        ASSERT_FALSE(knopf->isHidden()) << knopf->objectName().toStdString();
        knopf->click();
    }

    static QString Abstand(std::uint16_t SE)
    {
        const Real mm = TypDaten.Zeitfaktor * (Real(4814) * SE / 4095.0L * 0.172L);
        return QString::number(Round(mm) + Anzeige.BereichAnfangMM);
    }

    static int Schreibfolgen(const sim::SimSensor* s)
    {
        return static_cast<int>(Schreibrahmen(s).size()) / 23;
    }

    static std::vector<sim::Frame> Lesungen(const sim::SimSensor* s)
    {
        std::vector<sim::Frame> r;
        for (const sim::Frame& f : s->received())
            if (f[0] < 0x80)
                r.push_back(f);
        return r;
    }
};

struct Ergebnis {
    const char* name;
    bool bitBleibt; // the sensor keeps bit 6 of OP as it was sent
    const char* text;
    platform::MsgIcon symbol;
};

TEST_F(Potiabgleich, EveryStepSendsItsFramesAndEndeRestoresTheSavedSettings)
{
    const Ergebnis faelle[] = {
        {"the sensor clears the bit", false, "Poti Abgleich erfolgreich durchgef\u00fchrt",
         platform::MsgIcon::Information},
        {"the bit stays set", true, "Poti Abgleich Fehler", platform::MsgIcon::Error},
    };
    for (const Ergebnis& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Sensor();
        if (!f.bitBleibt)
            s->setDroppedBits(13, 0x0040);
        // The steps' lines in the debug window, while it is open.
        // (the next row's reset releases it)
        if (f.bitBleibt)
            (new TDebug)->show();
        auto zeileImDebug = [](const char* zeile) {
            return Debug() && Debug()->DebugTxt->toPlainText().contains(QLatin1String(zeile));
        };
        const auto vorher = Paare(s);
        ASSERT_TRUE(Abgleich([&](TPotiForm& p) {
            EXPECT_EQ(boxen.size(), 1u);
            EXPECT_EQ(p.size(), QSize(300, 370));
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Poti Abgleich"));
            // Step 0: the fixed set; no way on before the sensor holds it.
            EXPECT_FALSE(p.abgl12->isHidden());
            EXPECT_TRUE(p.knopf6->isHidden());
            ASSERT_TRUE(Weiter(p.knopf6));
            EXPECT_EQ(PotiSchritt, 0);
            for (const auto& [paar, wert] : Abgleichpaare)
                EXPECT_EQ(s->pair(paar), wert) << "pair " << paar;
            EXPECT_FALSE(Pruefsummefehler());

            // Step 1: the live value, from SE read alone every 500 ms.
            s->clearRecords();
            Klick(p.knopf6);
            EXPECT_TRUE(p.knopf6->isHidden());
            EXPECT_FALSE(p.abgl1->isHidden());
            EXPECT_FALSE(p.abglWert->isHidden());
            EXPECT_FALSE(p.knopf1->isHidden());
            ASSERT_TRUE(WartenBis([&] { return p.abglWert->text() == Abstand(3658); }, 3000))
                << p.abglWert->text().toStdString();
            s->setPair(1, 2000); // the potentiometer turned
            ASSERT_TRUE(WartenBis([&] { return p.abglWert->text() == Abstand(2000); }, 3000));
            for (const sim::Frame& r : Lesungen(s))
                EXPECT_EQ(r, (sim::Frame{0x41, 0, 0, 0x41}));
            EXPECT_TRUE(Schreibrahmen(s).empty());

            // Step 2: AA takes the SE last read.
            s->clearRecords();
            Klick(p.knopf1);
            EXPECT_EQ(zeileImDebug("AA --> SE"), f.bitBleibt);
            EXPECT_TRUE(p.abglWert->isHidden());
            EXPECT_FALSE(p.abgl2->isHidden());
            EXPECT_FALSE(p.abgl3->isHidden());
            EXPECT_FALSE(p.Bevel1->isHidden());
            EXPECT_TRUE(p.knopf2->isHidden());
            ASSERT_TRUE(Weiter(p.knopf2));
            EXPECT_EQ(PotiSchritt, 1);
            EXPECT_EQ(Schreibrahmen(s)[9], (sim::Frame{0xAB, 0x07, 0xD0, 0xAB ^ 0x07 ^ 0xD0}));
            EXPECT_EQ(s->pair(11), 2000);

            // Step 3: the low byte of ES 0xD0, its high byte kept.
            s->clearRecords();
            Klick(p.knopf2);
            EXPECT_EQ(zeileImDebug("D0 in ES setzen"), f.bitBleibt);
            EXPECT_FALSE(p.abgl5->isHidden());
            EXPECT_FALSE(p.abgl6->isHidden());
            ASSERT_TRUE(Weiter(p.knopf3));
            EXPECT_EQ(PotiSchritt, 2);
            EXPECT_EQ(Schreibrahmen(s)[8], (sim::Frame{0xAA, 0x12, 0xD0, 0xAA ^ 0x12 ^ 0xD0}));
            EXPECT_EQ(s->pair(10), 0x12D0);

            // Step 4: bit 6 of OP.
            s->clearRecords();
            Klick(p.knopf3);
            EXPECT_EQ(zeileImDebug("OP or $40"), f.bitBleibt);
            EXPECT_FALSE(p.abgl8->isHidden());
            ASSERT_TRUE(Weiter(p.knopf4));
            EXPECT_EQ(PotiSchritt, 3);
            EXPECT_EQ(Schreibrahmen(s)[11], (sim::Frame{0xAD, 0x00, 0x40, 0xAD ^ 0x40}));
            EXPECT_EQ(s->pair(13), f.bitBleibt ? 0x0040 : 0x0000);

            // Step 5: ES and VS/OP read back, the bit judged.
            s->clearRecords();
            boxen.clear();
            Klick(p.knopf4);
            EXPECT_FALSE(p.abgl11->isHidden());
            ASSERT_EQ(s->received().size(), 2u);
            EXPECT_EQ(s->received()[0], (sim::Frame{0x6A, 0, 0, 0x6A}));
            EXPECT_EQ(s->received()[1], (sim::Frame{0x4D, 0, 0, 0x4D}));
            ASSERT_EQ(BoxTexte(), QStringList{QString::fromUtf8(f.text)});
            EXPECT_EQ(boxen[0].icon, f.symbol);
            EXPECT_FALSE(p.knopf5->isHidden());

            // Step 6: "ENDE".
            s->clearRecords();
            Klick(p.knopf5);
            EXPECT_EQ(PotiSchritt, 5);
            EXPECT_FALSE(p.isVisible());
        }));
        EXPECT_EQ(PotiForm(), nullptr);
        // The restore is being sent: the lock and the polling are its end's.
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
        EXPECT_FALSE(form->Timer1->enabled());
        ASSERT_TRUE(ProgrammierungAbwarten());
        EXPECT_TRUE(form->Timer1->enabled());
        // The sensor's own settings again, with the calibrated ES; one sequence, no more.
        EXPECT_EQ(Geaendert(vorher, Paare(s)), (std::map<int, std::uint16_t>{{10, 0x12D0}}));
        Vergehen(200);
        EXPECT_EQ(Schreibfolgen(s), 1);
    }
}

struct Schliessen {
    const char* name;
    int schritte; // steps done before the window's close box
    std::map<int, std::uint16_t> bleibt; // what the restore leaves changed
    int folgen;   // write sequences the sensor received, the restore's included
};

TEST_F(Potiabgleich, ClosingTheWindowAtAnyStepRestoresTheSavedSettings)
{
    const Schliessen faelle[] = {
        {"while the fixed set is being sent", 0, {}, 2},
        {"while the live value runs", 1, {}, 2},
        {"after ES was changed", 3, {{10, 0x12D0}}, 4},
        {"after the result, before ENDE", 5, {{10, 0x12D0}}, 5},
    };
    for (const Schliessen& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Sensor();
        const auto vorher = Paare(s);
        ASSERT_TRUE(Abgleich([&](TPotiForm& p) {
            QPushButton* knoepfe[] = {p.knopf6, p.knopf1, p.knopf2, p.knopf3, p.knopf4};
            for (int i = 0; i < f.schritte; ++i) {
                ASSERT_TRUE(Weiter(knoepfe[i]));
                Klick(knoepfe[i]);
            }
            p.close();
            // A programming still running is not cut: the window closes at its end.
            if (f.schritte == 0)
                EXPECT_TRUE(p.isVisible());
        }));
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
        ASSERT_TRUE(ProgrammierungAbwarten());
        EXPECT_EQ(Geaendert(vorher, Paare(s)), f.bleibt);
        EXPECT_EQ(Schreibfolgen(s), f.folgen);
        EXPECT_FALSE(Pruefsummefehler());
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

TEST_F(Potiabgleich, AFailedSEReadShowsFehlerAndStopsTheLiveValue)
{
    sim::SimSensor* s = Sensor();
    ASSERT_TRUE(Abgleich([&](TPotiForm& p) {
        ASSERT_TRUE(Weiter(p.knopf6));
        Klick(p.knopf6);
        ASSERT_TRUE(WartenBis([&] { return p.abglWert->text() == Abstand(3658); }, 3000));
        s->addFault({1, sim::Fault::Silence, 0x80, 1});
        ASSERT_TRUE(WartenBis([&] { return p.abglWert->text() == QStringLiteral("fehler"); }, 5000));
        s->clearRecords();
        Vergehen(1200);
        EXPECT_TRUE(s->received().empty());
        EXPECT_FALSE(p.AbglTimer->enabled());
        // Step 2 still takes the last SE that was read.
        Klick(p.knopf1);
        ASSERT_TRUE(Weiter(p.knopf2));
        EXPECT_EQ(s->pair(11), 3658);
    }));
    ASSERT_TRUE(ProgrammierungAbwarten());
}

TEST_F(Potiabgleich, NoPollWhileTheWindowIsOpenAndPollingAgainAfterTheRestore)
{
    sim::SimSensor* s = Sensor();
    form->MessenEin();
    form->Timer1->setInterval(100);
    ASSERT_TRUE(Abgleich([&](TPotiForm& p) {
        ASSERT_TRUE(Weiter(p.knopf6));
        // Between the steps the sensor is free, and nobody reads it.
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        s->clearRecords();
        Vergehen(800);
        EXPECT_TRUE(s->received().empty());
        // The live value reads SE alone.
        Klick(p.knopf6);
        Vergehen(1200);
        EXPECT_FALSE(Lesungen(s).empty());
        for (const sim::Frame& r : Lesungen(s))
            EXPECT_EQ(r[0], 0x41);
    }));
    ASSERT_TRUE(ProgrammierungAbwarten());
    s->clearRecords();
    EXPECT_TRUE(WartenBis([&] { return Rahmen(s, 0x63) > 0; }, 5000)) << "the distance is polled again";
}

TEST_F(Potiabgleich, CancelOrAGuardLeavesTheSensorAlone)
{
    struct Fall {
        const char* name;
        std::uint8_t Programmzustand::*flag; // set before the choice, or null
        bool abbrechen;
    };
    const Fall faelle[] = {
        {"Cancel", nullptr, true},
        {"exit question open", &Programmzustand::ProgrammEnde, false},
        {"a poll runs", &Programmzustand::ZyklusAktiv, false},
        {"a transfer runs", &Programmzustand::SensorZugriffAktiv, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Sensor();
        if (f.abbrechen)
            platform::setMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
                boxen.push_back(r);
                return platform::MsgAnswer::Cancel;
            });
        if (f.flag)
            Zustand.*f.flag = 1;
        form->Timer1->setEnabled(false);
        EXPECT_FALSE(Abgleich([](TPotiForm&) {}));
        if (f.abbrechen) {
            ASSERT_EQ(BoxTexte(), QStringList{QStringLiteral("Poti Abgleich durchf\u00fchren")});
            EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Information);
            EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::OkCancel);
            EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
            EXPECT_TRUE(form->Timer1->enabled());
            SetUp();
        } else {
            EXPECT_TRUE(boxen.empty());
            Zustand.*f.flag = 0;
        }
        Vergehen(50);
        EXPECT_TRUE(Schreibrahmen(s).empty());
    }
}

TEST_F(Potiabgleich, ESKeepsItsHighByteAndGetsD0)
{
    const std::pair<std::uint16_t, std::uint16_t> faelle[] = {
        {0x1234, 0x12D0}, {0x00FF, 0x00D0}, {0xFFD0, 0xFFD0}, {0x0000, 0x00D0}};
    // Without a sensor type nothing is sent: the step's register change alone.
    FamilieN();
    TypDaten.SensorFamilie = Familie::Keine;
    for (const auto& [vorher, nachher] : faelle) {
        SCOPED_TRACE(vorher);
        TPotiForm p;
        p.show();
        QApplication::processEvents();
        Reg.ES = vorher;
        p.knopf2Click();
        EXPECT_EQ(Reg.ES, nachher);
        EXPECT_EQ(PotiSchritt, 2);
        p.knopf5Click();
    }
}

// Every step's label and button shown at once: none cut off, none over another.
// KVX_SCREENS names a folder for a picture.
TEST_F(Potiabgleich, TheStepsStandWholeInTheWindow)
{
    FamilieN();
    TypDaten.SensorFamilie = Familie::Keine;
    TPotiForm p;
    p.show();
    QApplication::processEvents();
    const QList<QWidget*> teile = p.Panel1->findChildren<QWidget*>();
    ASSERT_EQ(teile.size(), 15);
    for (QWidget* w : teile)
        w->show();
    for (QPushButton* b : {p.knopf6, p.knopf1, p.knopf2, p.knopf3, p.knopf4, p.knopf5})
        b->show();
    p.abglWert->show();
    p.abglWert->setText(QStringLiteral("fehler"));
    QApplication::processEvents();
    const QRect panel(QPoint(0, 0), p.Panel1->size());
    for (QLabel* l : p.Panel1->findChildren<QLabel*>()) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        EXPECT_TRUE(panel.contains(l->geometry())) << l->text().toStdString();
        for (QLabel* n : p.Panel1->findChildren<QLabel*>())
            EXPECT_TRUE(n == l || !n->geometry().intersects(l->geometry())) << l->text().toStdString();
    }
    const QRect fenster(QPoint(0, 0), p.size());
    std::vector<QWidget*> rechts = {p.knopf6, p.abglWert, p.knopf1, p.knopf2, p.knopf3, p.knopf4, p.knopf5};
    for (QWidget* w : rechts) {
        EXPECT_TRUE(fenster.contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_GE(w->x(), p.Panel1->x() + p.Panel1->width()) << w->objectName().toStdString();
        for (QWidget* n : rechts)
            EXPECT_TRUE(n == w || !n->geometry().intersects(w->geometry())) << w->objectName().toStdString();
    }
    for (QPushButton* b : {p.knopf6, p.knopf5})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    const QByteArray bilder = qgetenv("KVX_SCREENS");
    if (!bilder.isEmpty())
        p.grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/poti.png"));
    p.knopf5Click();
}

TEST_F(Potiabgleich, OnADemoTypeTheImageIsRestored)
{
    Neuanfang();
    Demo("DL7400");
    Zustand.SpezialModus = 1;
    const SensorRegister vorher = Reg;
    ASSERT_TRUE(Abgleich([&](TPotiForm& p) {
        ASSERT_TRUE(Weiter(p.knopf6));
        EXPECT_EQ(Reg.SE, 3658);
        EXPECT_EQ(Reg.FM, 205);
        Klick(p.knopf6);
        ASSERT_TRUE(WartenBis([&] { return p.abglWert->text() == Abstand(3658); }, 3000));
        for (QPushButton* k : {p.knopf1, p.knopf2, p.knopf3}) {
            Klick(k);
            ASSERT_TRUE(Weiter(k == p.knopf1 ? p.knopf2 : k == p.knopf2 ? p.knopf3 : p.knopf4));
        }
        Klick(p.knopf4);
        Klick(p.knopf5);
    }));
    ASSERT_TRUE(ProgrammierungAbwarten());
    SensorRegister erwartet = vorher;
    erwartet.ES = static_cast<std::uint16_t>((vorher.ES & 0xFF00) | 0xD0);
    EXPECT_EQ(Reg, erwartet);
}

} // namespace
} // namespace kvx::test
