// Multiplex addressing against the simulated sensor: the PR values the dialog programs, the
// checks of both edits with their messages, the question, "Zurück", the opener's guards,
// and the dialog's size and texts.
#include "Kataloge.h"
#include "SetzerFixture.h"

#include "Zbmux.h"

#include <QScrollBar>

#include <QPlainTextEdit>
#include <QTimer>

namespace kvx::test {
namespace {

// The expected messages in full. The CR parts the lines inside a box, and the first line names the
// edit the message is about.
const QString AnzahlFalsch = QStringLiteral("Multiplex Anzahl :\rFalsche Eingabe! Nur Zahlen sind erlaubt !");
const QString AnzahlBereich = QStringLiteral("Multiplex Anzahl :\rBereichs\u00fcberschreitung !\rm\u00f6glich: 1..10");
const QString AdresseFalsch = QStringLiteral("Multiplex Adresse :\rFalsche Eingabe! Nur Zahlen sind erlaubt !");
const QString AdresseBereich =
    QStringLiteral("Multiplex Adresse :\rBereichs\u00fcberschreitung !\rm\u00f6glich: 1..10");
const QString Frage = QStringLiteral("Soll die neue Einstellung programmiert werden ?");

// Pair 19 of a sensor at address 2 in a group of 3: OE 1, PR 0x22.
constexpr std::uint16_t Paar19Vorher = 0x0122;

// Sets up its sensor in each test rather than in SetUp, so that a loop over cases can begin each
// one with a fresh sensor.
class Multiplex : public Setzer {
protected:
    // A family-N sensor at address 2 of 3.
    sim::SimSensor* Sensor()
    {
        return Angeschlossen(QStringLiteral("CA8"), [](sim::SimSensor& s) { s.setPair(19, Paar19Vorher); });
    }

    // "Multiplex" chosen; `bedienen` works the open dialog, which is closed after it should
    // it still be open, so that no test waits on the modal window.
    bool Oeffnen(const std::function<void(TMuxForm&)>& bedienen)
    {
        // The timer is set before the menu item is triggered, because a modal dialog keeps
        // trigger() from returning. The callback then runs inside the dialog's own event loop.
        bool offen = false;
        QTimer::singleShot(0, form, [&] {
            // If the opener refuses, there is no visible dialog, the callback leaves at once and
            // the result stays false.
            TMuxForm* m = MuxForm();
            if (!m || !m->isVisible())
                return;
            offen = true;
            bedienen(*m);
            // Asked again rather than using the old pointer, since the callback may have closed
            // the dialog itself.
            if (MuxForm() && MuxForm()->isVisible())
                MuxForm()->done(0);
        });
        form->mMultiplex->trigger();
        // Lets the timer run even when no dialog opened. It must not fire after the return,
        // because its callback refers to local variables of this function.
        QApplication::processEvents();
        return offen;
    }
};

// The edits are filled with text as typed, and pr is the value expected from them: the address in
// the upper four bits, the number of sensors less one in the lower four.
struct PRFall {
    const char* name;
    const char* anzahl;
    const char* adresse;
    std::uint8_t pr;
};

TEST_F(Multiplex, ProgramsAddressAndGroupSizeIntoPR)
{
    // Address 3 of 4 gives 3 * 16 + 3 = 51, and 10 of 10 gives 10 * 16 + 9 = 169, the largest
    // value. A leading blank and a plus sign are accepted: 1 of 2 gives 0x11.
    const PRFall faelle[] = {
        {"4 sensors, address 3", "4", "3", 51},
        {"10 sensors, address 10", "10", "10", 169},
        {"typed with a blank and a sign", " +2", " 1", 0x11},
    };
    for (const PRFall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Sensor();
        frage = platform::MsgAnswer::Yes;
        bool zu = false;
        ASSERT_TRUE(Oeffnen([&](TMuxForm& m) {
            m.muxAnzEdit->setText(QLatin1String(f.anzahl));
            m.muxAdrEdit->setText(QLatin1String(f.adresse));
            m.mkprog->click();
            // Noted inside the callback, because Oeffnen closes a dialog left open and would hide
            // that the button had not done so.
            zu = !m.isVisible();
        }));
        EXPECT_TRUE(zu);
        ASSERT_EQ(BoxTexte(), QStringList{Frage});
        EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::YesNo);
        // The register image holds the new value as soon as the dialog is closed, while the sensor
        // is still being written.
        EXPECT_EQ(Reg.PR, f.pr);
        // The polling waits for the end of the programming.
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
        EXPECT_FALSE(form->Timer1->enabled());
        ASSERT_TRUE(ProgrammierungAbwarten());
        EXPECT_FALSE(Pruefsummefehler());
        // The whole write table, PR in the last frame's data 2.
        const std::vector<sim::Frame> w = Schreibrahmen(s);
        ASSERT_EQ(w.size(), 23u);
        // The first byte is 0xA0 plus the pair number 19 (0x13), the second the OE value 1, which
        // has to survive. The last is the XOR of the three before it: for PR 0x33 that is 0xB3 ^
        // 0x01 ^ 0x33 = 0x81.
        EXPECT_EQ(w[17], (sim::Frame{0xB3, 0x01, f.pr, std::uint8_t(0xB3 ^ 0x01 ^ f.pr)}));
        EXPECT_EQ(s->pair(19), 0x0100 | f.pr);
        EXPECT_EQ(Anzeige.MuxAdresse, f.pr >> 4);
        // Holds the number less one, as PR does: after typing 4 it is 3.
        EXPECT_EQ(Anzeige.MuxAnzahl, f.pr & 0x0F);
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

// One edit at a time is wrong in each case, so the single message shows which check spoke.
struct Ablehnung {
    const char* name;
    const char* anzahl;
    const char* adresse;
    QString meldung;
    // What the edits show after the message: the rejected one its stored value, the other
    // as typed.
    const char* anzahlDanach;
    const char* adresseDanach;
};

TEST_F(Multiplex, ARejectedValueIsSetBackAndNothingIsProgrammed)
{
    // The stored PR 0x22 means address 2 in a group of 2 + 1 = 3, hence the values set back. The
    // number of 17 digits has to be called out of range, not a wrong input. A trailing blank is
    // refused, although a leading one is accepted.
    const Ablehnung faelle[] = {
        {"number 0", "0", "3", AnzahlBereich, "3", "3"},
        {"number 11", "11", "3", AnzahlBereich, "3", "3"},
        {"number -4", "-4", "3", AnzahlBereich, "3", "3"},
        {"number of 17 digits", "40000000000000004", "3", AnzahlBereich, "3", "3"},
        {"number no number", "vier", "3", AnzahlFalsch, "3", "3"},
        {"number empty", "", "3", AnzahlFalsch, "3", "3"},
        {"number with a trailing blank", "4 ", "3", AnzahlFalsch, "3", "3"},
        {"address 0", "4", "0", AdresseBereich, "4", "2"},
        {"address 11", "4", "11", AdresseBereich, "4", "2"},
        {"address no number", "4", "3a", AdresseFalsch, "4", "2"},
    };
    for (const Ablehnung& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Sensor();
        frage = platform::MsgAnswer::Yes;
        bool offenDanach = false;
        QString anzahl, adresse;
        ASSERT_TRUE(Oeffnen([&](TMuxForm& m) {
            m.muxAnzEdit->setText(QLatin1String(f.anzahl));
            m.muxAdrEdit->setText(QLatin1String(f.adresse));
            m.mkprog->click();
            // State and texts are read while the dialog is still open, before "Zurück" closes it.
            offenDanach = m.isVisible();
            anzahl = m.muxAnzEdit->text();
            adresse = m.muxAdrEdit->text();
            // Leaving must not bring another message: exactly one box is expected for the whole
            // visit.
            m.mkexit->click();
        }));
        EXPECT_TRUE(offenDanach);
        ASSERT_EQ(BoxTexte(), QStringList{f.meldung});
        EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Information);
        EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(anzahl, QLatin1String(f.anzahlDanach));
        EXPECT_EQ(adresse, QLatin1String(f.adresseDanach));
        EXPECT_EQ(Reg.PR, 0x22);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        // Gives a transfer started by mistake the time to reach the sensor before its records are
        // searched.
        Vergehen(50);
        EXPECT_TRUE(Schreibrahmen(s).empty());
        EXPECT_EQ(s->pair(19), Paar19Vorher);
    }
}

TEST_F(Multiplex, LeavingAnEditChecksItButNotWhenAButtonTakesTheFocus)
{
    Sensor();
    // Built and shown directly instead of through the menu, so it doesn't block and the test can
    // move the focus step by step.
    TMuxForm m(form);
    m.show();
    QApplication::processEvents();
    EXPECT_EQ(m.muxAnzEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(m.muxAdrEdit->text(), QStringLiteral("2"));

    m.muxAnzEdit->setFocus();
    m.muxAnzEdit->setText(QStringLiteral("12"));
    // Moving from one edit to the other is what sets off the check. No button is pressed.
    m.muxAdrEdit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(BoxTexte(), QStringList{AnzahlBereich});
    EXPECT_EQ(m.muxAnzEdit->text(), QStringLiteral("3"));

    // The message before is dropped, so that the next comparison sees the address check alone.
    boxen.clear();
    m.muxAdrEdit->setText(QStringLiteral("x"));
    m.muxAnzEdit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(BoxTexte(), QStringList{AdresseFalsch});
    EXPECT_EQ(m.muxAdrEdit->text(), QStringLiteral("2"));

    // "Zurück" throws the typed value away without a word about it.
    boxen.clear();
    // A value that would be refused, left for a button this time: checking it would tell the user
    // off for something being given up anyway.
    m.muxAnzEdit->setText(QStringLiteral("0"));
    m.mkexit->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Multiplex, BackOrNoChangesNothingAndTheUndoCopyHoldsTheImageFromBefore)
{
    for (const bool zurueck : {true, false}) {
        SCOPED_TRACE(zurueck ? "Zurück" : "No to the question");
        sim::SimSensor* s = Sensor();
        const SensorRegister vorher = Reg;
        frage = platform::MsgAnswer::No;
        ASSERT_TRUE(Oeffnen([&](TMuxForm& m) {
            // Both values are valid, so nothing but the chosen way out keeps them from being
            // programmed.
            m.muxAnzEdit->setText(QStringLiteral("7"));
            m.muxAdrEdit->setText(QStringLiteral("5"));
            (zurueck ? m.mkexit : m.mkprog)->click();
        }));
        EXPECT_EQ(BoxTexte(), zurueck ? QStringList{} : QStringList{Frage});
        EXPECT_EQ(Reg, vorher);
        // The cast compares just the register part of Altwerte, which has to equal the image from
        // before the dialog.
        EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), vorher);
        // Still the stored group of 3, kept as 3 - 1.
        EXPECT_EQ(Anzeige.MuxAnzahl, 2);
        EXPECT_EQ(Anzeige.MuxAdresse, 2);
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        Vergehen(50);
        EXPECT_TRUE(Schreibrahmen(s).empty());
    }
}

TEST_F(Multiplex, OpensOnlyOnTheMainDisplayWithoutAPollOrATransfer)
{
    struct Sperre {
        const char* name;
        // A pointer to the member lets one loop work on a different flag in each case.
        std::uint8_t Programmzustand::*flag;
        std::uint8_t wert;
    };
    const Sperre faelle[] = {
        {"no main display", &Programmzustand::HauptbildAktiv, 0},
        {"a transfer runs", &Programmzustand::SensorZugriffAktiv, 1},
        {"a poll runs", &Programmzustand::ZyklusAktiv, 1},
    };
    for (const Sperre& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor();
        // Switched on beforehand, so that a refused opening which stops the polling would be
        // noticed.
        form->Timer1->setEnabled(true);
        Zustand.*f.flag = f.wert;
        EXPECT_FALSE(Oeffnen([](TMuxForm&) {}));
        EXPECT_TRUE(form->Timer1->enabled());
        // Back to the opposite value, 0 to 1 and 1 to 0, so that the next case is blocked by its
        // own flag alone.
        Zustand.*f.flag = static_cast<std::uint8_t>(1 - f.wert);
    }
}

TEST_F(Multiplex, OnADemoTypeTheImageTakesTheValues)
{
    Neuanfang();
    Demo("DL7400");
    frage = platform::MsgAnswer::Yes;
    ASSERT_TRUE(Oeffnen([](TMuxForm& m) {
        m.muxAnzEdit->setText(QStringLiteral("4"));
        m.muxAdrEdit->setText(QStringLiteral("3"));
        m.mkprog->click();
    }));
    ASSERT_TRUE(ProgrammierungAbwarten());
    // The same sum as with a sensor, 3 * 16 + 3, but here it is checked in the register image, as
    // a demo type has no simulated sensor behind it.
    EXPECT_EQ(Reg.PR, 51);
    EXPECT_EQ(Anzeige.MuxAdresse, 3);
    EXPECT_EQ(Anzeige.MuxAnzahl, 3);
}

TEST_F(Multiplex, SizeByTheFontsTextsAndEditsBesideTheirLabels)
{
    Sensor();
    for (const bool klein : {true, false}) {
        SCOPED_TRACE(klein ? "small fonts" : "large fonts");
        // Set before the dialog is built, because its size depends on it.
        Zustand.KleineSchriften = klein;
        TMuxForm m(form);
        m.show();
        QApplication::processEvents();
        EXPECT_EQ(m.size(), klein ? QSize(420, 300) : QSize(520, 380));
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Multiplex"));
        EXPECT_EQ(m.mkprog->text(), QStringLiteral("Programmieren"));
        EXPECT_EQ(m.mkexit->text(), QStringLiteral("Zur\u00fcck"));
        const QStringList zeilen = m.muxMemo->toPlainText().split(QLatin1Char('\n'));
        ASSERT_EQ(zeilen.size(), 7);
        EXPECT_EQ(zeilen[0], QStringLiteral("Geben Sie die Adresse des angeschlossenen Sensor ein, sowie die"));
        // The line that parts the paragraphs holds one blank, it is not empty.
        EXPECT_EQ(zeilen[2], QStringLiteral(" "));
        EXPECT_EQ(zeilen[6],
                  QStringLiteral("m\u00fcssen Sie die anderen Sensoren auch mit den entsprechenden Adressen "
                                 "programmieren."));
        EXPECT_EQ(m.muxAnzTxt->text(), QStringLiteral("Summe aller Sensoren:"));
        EXPECT_EQ(m.muxAdrTxt->text(), QStringLiteral("Adresse des angeschlossenen Sensors:"));
        EXPECT_EQ(m.muxAnzTxt->x(), 10);
        // The label begins at 10 and a gap of 10 follows it, so the edit moves along with the
        // width of the text.
        EXPECT_EQ(m.muxAnzEdit->x(), m.muxAnzTxt->width() + 20);
        EXPECT_EQ(m.muxAdrEdit->x(), m.muxAdrTxt->width() + 20);
        for (QWidget* w : std::initializer_list<QWidget*>{m.muxMemo, m.muxAnzTxt, m.muxAnzEdit, m.muxAdrTxt,
                                                          m.muxAdrEdit, m.mkprog, m.mkexit})
            EXPECT_TRUE(QRect(QPoint(0, 0), m.size()).contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_FALSE(m.muxAnzEdit->hasFrame());
    }
}

// Each edition, large and small fonts: the edition's texts, none cut off, the memo whole
// without scrolling. KVX_SCREENS names a folder for a picture of each.
TEST_F(Multiplex, EveryEditionShowsItsTextsWhole)
{
    Sensor();
    std::vector<const char*> sprachen = {"de"};
    for (const char* s : Sprachen)
        sprachen.push_back(s);
    for (const char* sprache : sprachen) {
        // The language is in place before the dialog is built and lasts for both font sizes.
        Sprache s(sprache);
        ASSERT_TRUE(s.ok()) << sprache;
        for (const bool klein : {true, false}) {
            SCOPED_TRACE(std::string(sprache) + (klein ? " small fonts" : " large fonts"));
            Zustand.KleineSchriften = klein;
            TMuxForm m(form);
            m.show();
            QApplication::processEvents();
            // Checks both directions: German has this text, and no other edition may still show
            // it.
            EXPECT_EQ(m.mkexit->text() == QStringLiteral("Zur\u00fcck"), QLatin1String(sprache) == QLatin1String("de"));
            const QRect innen(QPoint(0, 0), m.size());
            for (QLabel* l : {m.muxAnzTxt, m.muxAdrTxt}) {
                EXPECT_GE(l->width(), l->sizeHint().width());
                EXPECT_TRUE(innen.contains(l->geometry())) << l->text().toStdString();
            }
            for (QLineEdit* e : {m.muxAnzEdit, m.muxAdrEdit})
                EXPECT_TRUE(innen.contains(e->geometry())) << e->objectName().toStdString();
            for (QPushButton* b : {m.mkprog, m.mkexit}) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
                EXPECT_TRUE(innen.contains(b->geometry()));
                // The row of buttons must begin below the address edit, however much room the
                // texts above take.
                EXPECT_GE(b->y(), m.muxAdrEdit->y() + m.muxAdrEdit->height());
            }
            EXPECT_GE(m.muxAnzEdit->y(), m.muxMemo->y() + m.muxMemo->height());
            // A maximum of 0 means there is nothing to scroll, so the whole text is visible.
            EXPECT_EQ(m.muxMemo->verticalScrollBar()->maximum(), 0);
            const QByteArray bilder = qgetenv("KVX_SCREENS");
            if (!bilder.isEmpty())
                m.grab().save(QStringLiteral("%1/mux_%2_%3.png")
                                  .arg(QString::fromLocal8Bit(bilder), QLatin1String(sprache),
                                       klein ? QStringLiteral("klein") : QStringLiteral("gross")));
        }
    }
}

} // namespace
} // namespace kvx::test
