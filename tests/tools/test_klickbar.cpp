// Every control of the tool windows takes its own clicks, in every edition: the register
// editor after its first read, the value table on each of its pages, the data-set
// information dialog editable and read-only with its print button, the multiplex dialog in
// small and large fonts and the evaluation window, opened on the simulated sensor as the
// main window opens them; and the potentiometer calibration at each of its steps. The
// window finds each visible, enabled control (or one of its children) at the control's
// centre and at its corners; each finding names the edition, the window and what lies
// over what.
#include "Kataloge.h"
#include "Mausklick.h"
#include "ModalesFenster.h"
#include "SetzerFixture.h"

#include "Zbinfo.h"
#include "Zbmux.h"
#include "Zbwedit.h"
#include "Zbwerte.h"
#include "kvxDatensatz.h"
#include "zbmath.h"
#include "zbpotab.h"

#include <QTableWidget>
#include <QTimer>

namespace kvx::test {
namespace {

class Werkzeugklicks : public Setzer {
protected:
    void TearDown() override
    {
        ZbweditZuruecksetzen();
        ZbwerteZuruecksetzen();
        zbmathZuruecksetzen();
        zbpotabZuruecksetzen();
        Setzer::TearDown();
    }
};

class Klickbar : public InEdition<Werkzeugklicks> {
protected:
    void Pruefen(const QString& wo, QWidget* fenster, std::initializer_list<QWidget*> gezeigt = {})
    {
        UeberdeckungPruefen(QLatin1String(GetParam().name) + QStringLiteral(", ") + wo, fenster, gezeigt);
    }
};

TEST_P(Klickbar, ToolWindowsOnASensor)
{
    Angeschlossen(QStringLiteral("CA8"));
    ASSERT_FALSE(HasFatalFailure());

    // The register editor: the same window as the modal one the menu opens, shown without
    // its modal loop; looked at once its first read has filled the grid.
    auto* editor = new TWerteeditor(form);
    editor->show();
    ASSERT_TRUE(WartenBis([] { return Zustand.EditorAktiv && !Editor.EditorBeschaeftigt; }, 30000));
    QApplication::processEvents();
    Pruefen(QStringLiteral("register editor"), editor,
            {editor->EditorFeld, editor->knDUXOtyp, editor->knDUXOprog, editor->Button1, editor->Button2,
             editor->knEnde});
    editor->knEnde->click();
    ZbweditZuruecksetzen();

    EXPECT_TRUE(BeimModalenFenster<Twerteform>([&] { KlickAnStelle(form->sbTab); }, [&](Twerteform& w) {
        JedenReiterAnklicken(w.weinsteller, [&](const QString& seite) {
            Pruefen(QStringLiteral("value table, page ") + seite, &w, {w.wsbExit});
        });
    })) << "the value table did not open";

    InfoNurAnzeigen = false;
    EXPECT_TRUE(BeimModalenFenster<TFileForm>([] { DatensatzInfoEingeben(); }, [&](TFileForm& f) {
        Pruefen(QStringLiteral("data-set information, editable"), &f, {f.EdFA, f.MText, f.OKBtn, f.CancelBtn});
    })) << "the data-set information did not open";
    Zustand.SpezialModus = 1;
    EXPECT_TRUE(BeimModalenFenster<TFileForm>([] { DatensatzInfoAnzeigen(); }, [&](TFileForm& f) {
        Pruefen(QStringLiteral("data-set information, read-only, special mode"), &f,
                {f.EdFA, f.MText, f.OKBtn, f.DruckBtn});
    })) << "the read-only data-set information did not open";
    Zustand.SpezialModus = 0;

    for (const bool klein : {true, false}) {
        Zustand.KleineSchriften = klein;
        const QString wo = klein ? QStringLiteral("multiplex, small fonts") : QStringLiteral("multiplex, large fonts");
        EXPECT_TRUE(BeimModalenFenster<TMuxForm>([&] { form->mMultiplex->trigger(); }, [&](TMuxForm& m) {
            Pruefen(wo, &m, {m.muxAnzEdit, m.muxAdrEdit, m.mkprog, m.mkexit});
        })) << wo.toStdString() << " did not open";
    }

    form->MMath->trigger();
    QApplication::processEvents();
    ASSERT_NE(MathForm(), nullptr);
    Pruefen(QStringLiteral("evaluation"), MathForm(),
            {MathForm()->math_start, MathForm()->math_auf, MathForm()->math_stop});
}

INSTANTIATE_TEST_SUITE_P(Editionen, Klickbar, ::testing::ValuesIn(Programmeditionen),
                         [](const ::testing::TestParamInfo<Programmedition>& i) { return std::string(i.param.name); });

// The calibration keeps its German texts in every edition, so one edition shows the
// window of all: at each step, once the sensor holds what the last one sent, the step's
// button is clicked where it stands.
class Potiklicks : public Werkzeugklicks {
protected:
    static constexpr int Lange = 30000; // ms: a programming with its read-back takes some 4 s

    // Runs the steps once the window stands and its show handler's programming is being
    // sent; a window left open by a failed step is closed, so that no test waits on it.
    void Versuch()
    {
        TPotiForm* p = PotiForm();
        if (!p)
            return;
        if (PotiSchritt == 0 && !Tabelle.SequenzLaeuft && p->knopf6->isHidden()) {
            QTimer::singleShot(10, form, [this] { Versuch(); });
            return;
        }
        gesehen = true;
        Schritte(*p);
        if (PotiForm() && PotiForm()->isVisible())
            PotiForm()->close();
    }

    static void Schritte(TPotiForm& p)
    {
        const auto pruefen = [&p](const char* wo, std::initializer_list<QWidget*> gezeigt) {
            UeberdeckungPruefen(QStringLiteral("calibration, ") + QLatin1String(wo), &p, gezeigt);
        };
        const auto weiter = [](QPushButton* knopf) {
            return WartenBis([knopf] { return !knopf->isHidden(); }, Lange);
        };
        pruefen("the fixed set being sent", {p.abgl12});
        ASSERT_TRUE(weiter(p.knopf6));
        pruefen("step 1", {p.knopf6});
        KlickAnStelle(p.knopf6);
        pruefen("the live value", {p.abglWert, p.knopf1});
        KlickAnStelle(p.knopf1);
        ASSERT_TRUE(weiter(p.knopf2));
        pruefen("step 2", {p.knopf2});
        KlickAnStelle(p.knopf2);
        ASSERT_TRUE(weiter(p.knopf3));
        pruefen("step 3", {p.knopf3});
        KlickAnStelle(p.knopf3);
        ASSERT_TRUE(weiter(p.knopf4));
        pruefen("step 4", {p.knopf4});
        KlickAnStelle(p.knopf4);
        pruefen("the result", {p.knopf5});
        KlickAnStelle(p.knopf5);
    }

    bool gesehen = false;
};

TEST_F(Potiklicks, EveryStepOfTheCalibration)
{
    Angeschlossen(QStringLiteral("DA5"));
    ASSERT_FALSE(HasFatalFailure());
    Zustand.SpezialModus = 1;
    QTimer::singleShot(0, form, [this] { Versuch(); });
    form->pMPWMPoti->trigger();
    EXPECT_TRUE(gesehen) << "the calibration did not open";
    EXPECT_EQ(PotiForm(), nullptr) << "ENDE did not close the calibration";
    EXPECT_TRUE(ProgrammierungAbwarten());
}

} // namespace
} // namespace kvx::test
