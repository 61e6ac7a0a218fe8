// The main display build: which tabs, menus, groups and pop-up items the main window has
// for every demo type and for identified sensors of every kind of output, the layout of
// the setting pages, the rebuild from one kind to another, the graphic's marks and
// labels, the output characteristic, the option marks, and a screenshot of the graphic.
#include "HauptformFixture.h"

#include <QImage>

#include <map>

using namespace kvx;
using namespace kvx::test;

namespace {

using Anzeige_ = Hauptform;

// Erwarten returns one expected display for each of these kinds, and a row of the type table names
// its kind by them, so a new kind needs a case there and in ArtName.
enum class Art { SchaltAnalog, Analog, Schalt, Frequenz, PWM, Fuellstand };

const char* ArtName(Art a)
{
    switch (a) {
    case Art::SchaltAnalog: return "switching and analogue";
    case Art::Analog: return "analogue only";
    case Art::Schalt: return "switching only";
    case Art::Frequenz: return "frequency only";
    case Art::PWM: return "PWM";
    case Art::Fuellstand: return "level";
    }
    return "";
}

// One row of the type table. The flag demo picks the way the display comes up: Demo(name) for a
// built-in demo type, or Verbinden(name) for a simulated sensor that has to be identified first.
struct Typ {
    const char* name;
    bool demo;    // a demo button, else a type code of the simulated sensor
    Art art;
    bool zeitfaktor; // 1.25: the analogue-only types lose their setting group
};

// What each kind of output shows, before the restrictions of family "S".
struct Erwartung {
    QStringList reiter;
    // The rows in Erwarten fill these flags by position, so their order is part of the table: two
    // swapped here would still compile and would quietly test the wrong control. A name joined
    // from two members gives one expectation for both.
    bool M_SA, M_AA, M_P_W, M_T49, MHySet_MFrq, Mmode_mMultiplex, Mmittel, MFout, HYEgroup, FRQGroup,
        ZustandGroup, EinstGroup, Fuellstand;
    // Null where FRQGroup is expected to be hidden; the title comparison is skipped then.
    const char* frqTitel;
};

// Gives the expectation for a kind alone. The caller combines it with family S, compensation and
// zeitfaktor, so a row here holds what an unrestricted type shows. The order of the tab titles
// counts as well: the first is the page that must be open after a build, for example the analogue
// page for Art::Analog.
Erwartung Erwarten(Art a)
{
    const QString S = QStringLiteral("Schaltausgang"), E = QStringLiteral("Einstellung"),
                  A = QStringLiteral("Analogausgang"), P = QStringLiteral("PWM-Ausgang");
    // The blanks at both ends belong to the group title, which is compared as a whole.
    const char* schalt = "  Schaltfrequenz  ";
    const char* reaktion = "  Reaktionsgeschwindigkeit  ";
    switch (a) {
    case Art::SchaltAnalog:
        // Read against the fields of Erwartung: M_SA and M_AA true, M_P_W and M_T49 false, then
        // the shared items, and at the end Fuellstand false and the switching frequency title.
        return {{S, E, A}, true, true, false, false, true, true, true, false, true, true, true, true, false, schalt};
    case Art::Analog:
        return {{A, E}, false, true, false, false, false, true, true, false, false, true, true, true, false, reaktion};
    case Art::Schalt:
        return {{S, E}, true, false, false, false, true, true, true, false, true, true, true, true, false, schalt};
    case Art::Frequenz:
        return {{E}, false, false, false, false, false, true, true, true, false, true, true, true, false, reaktion};
    case Art::PWM:
        return {{P, E}, false, false, true, false, false, false, true, false, false, false, false, true, false, nullptr};
    case Art::Fuellstand:
        // A level sensor has the switching page but not the menu M_SA; M_T49 stands in its place,
        // and Fuellstand turns the level-only controls on.
        return {{S, E}, false, false, false, true, false, false, false, false, false, false, false, false, true, nullptr};
    }
    return {};
}

// The one table of the main display over every demo type and an identified sensor of
// every kind and family.
TEST_F(Anzeige_, TabsMenusAndGroupsByKindOfOutput)
{
    // Apart from the level kind, which appears only as EA2, each kind is reached both as a demo
    // type and through the identification of a simulated sensor, so both ways into the display are
    // held to the same expectation.
    const Typ typen[] = {
        {"DL7400", true, Art::Schalt, false},     {"DL7200", true, Art::Schalt, false},
        {"DL7120", true, Art::Schalt, false},     {"DL780", true, Art::Schalt, false},
        {"DL8400", true, Art::SchaltAnalog, false}, {"DL8200", true, Art::SchaltAnalog, false},
        {"DL8120", true, Art::SchaltAnalog, false}, {"DL880", true, Art::SchaltAnalog, false},
        {"DL860", true, Art::SchaltAnalog, false},  {"DK400S", true, Art::Schalt, false},
        {"DK200S", true, Art::Schalt, false},     {"DK400A", true, Art::Analog, true},
        {"DK200A", true, Art::Analog, true},      {"DK400F", true, Art::Frequenz, false},
        {"DK200F", true, Art::Frequenz, false},   {"DK400P", true, Art::PWM, false},
        {"DK200P", true, Art::PWM, false},
        {"BS6", false, Art::Schalt, false},       {"BA4", false, Art::SchaltAnalog, false},
        {"BB4", false, Art::Schalt, false},       {"CA8", false, Art::Schalt, false},
        {"CB8", false, Art::Frequenz, false},     {"CE8", false, Art::SchaltAnalog, false},
        {"DC4", false, Art::Analog, true},        {"DA5", false, Art::PWM, false},
        {"EA2", false, Art::Fuellstand, false},
    };
    for (const Typ& t : typen) {
        SCOPED_TRACE(std::string(t.name) + " (" + ArtName(t.art) + ")");
        if (t.demo)
            Demo(t.name);
        else
            Verbinden(QLatin1String(t.name));
        // A fatal assertion inside a helper ends only that helper. Without this check the loop
        // would go on comparing a display that was never built.
        ASSERT_FALSE(HasFatalFailure());
        const Erwartung e = Erwarten(t.art);
        // Read from the live type data, since the table does not hold the family; it is valid only
        // once the demo or the connection has filled TypDaten.
        const bool familieS = TypDaten.SensorFamilie == Familie::S;
        // Either source is enough: the type has compensation itself, or the access flag has made
        // it visible.
        const bool komp = TypDaten.KompensationVorhanden || Zustand.KompensationSichtbar;

        QStringList reiter;
        for (int i = 0; i < form->einsteller->count(); ++i)
            reiter << form->einsteller->tabText(i);
        // The lists are compared whole, so a missing, doubled or misplaced tab fails, not just a
        // wrong title.
        EXPECT_EQ(reiter, e.reiter);
        EXPECT_EQ(form->einsteller->currentIndex(), 0);
        EXPECT_EQ(form->AngezeigteSeite(), e.reiter.front());

        EXPECT_EQ(Sichtbar(form->M_SA), e.M_SA);
        EXPECT_EQ(Sichtbar(form->M_AA), e.M_AA);
        EXPECT_EQ(Sichtbar(form->M_P_W), e.M_P_W);
        EXPECT_EQ(Sichtbar(form->M_T49), e.M_T49);
        EXPECT_TRUE(Sichtbar(form->M_EI));
        EXPECT_TRUE(Sichtbar(form->M_BE));
        EXPECT_TRUE(Sichtbar(form->M_HI));
        // MHySet and MFrq share one expected value, but family S takes away MHySet alone; MFrq
        // depends only on the kind.
        EXPECT_EQ(Sichtbar(form->MHySet), e.MHySet_MFrq && !familieS);
        EXPECT_EQ(Sichtbar(form->MFrq), e.MHySet_MFrq);
        EXPECT_EQ(Sichtbar(form->Mmode), e.Mmode_mMultiplex && !familieS);
        EXPECT_EQ(Sichtbar(form->mMultiplex), e.Mmode_mMultiplex && !familieS);
        EXPECT_EQ(Sichtbar(form->Mmittel), e.Mmittel && !familieS);
        EXPECT_EQ(Sichtbar(form->Mdaempfung), !familieS);
        EXPECT_EQ(Sichtbar(form->MSzustand), !familieS);
        EXPECT_EQ(Sichtbar(form->MFout), e.MFout && !familieS);
        EXPECT_EQ(Sichtbar(form->FOutGroup), e.MFout && !familieS);
        EXPECT_EQ(Sichtbar(form->MTemp), komp && !familieS);
        // The menu item and the group differ for one kind: a level sensor with compensation
        // outside family S keeps MTemp but not TEMPgroup.
        EXPECT_EQ(Sichtbar(form->TEMPgroup), komp && !familieS && t.art != Art::Fuellstand);
        // These two depend on zeitfaktor and not on the kind. DK400S has no analogue page and
        // still expects them to be switched visible, while DK400A expects them hidden.
        EXPECT_EQ(Sichtbar(form->MAein), !t.zeitfaktor);
        EXPECT_EQ(Sichtbar(form->AnalogEinGroup), !t.zeitfaktor);
        EXPECT_EQ(Sichtbar(form->HYEgroup), e.HYEgroup && !familieS);
        EXPECT_EQ(Sichtbar(form->FRQGroup), e.FRQGroup);
        if (e.frqTitel) {
            EXPECT_EQ(form->FRQGroup->title(), QString::fromUtf8(e.frqTitel));
        }
        EXPECT_EQ(Sichtbar(form->ZustandGroup), e.ZustandGroup && !familieS);
        EXPECT_EQ(Sichtbar(form->EinstGroup), e.EinstGroup);
        // The casts are needed because a braced list in a range-based for must have a single
        // element type, and labels and edit fields differ.
        for (QWidget* w : {static_cast<QWidget*>(form->MWlabel), static_cast<QWidget*>(form->VSlabel),
                           static_cast<QWidget*>(form->MWedit), static_cast<QWidget*>(form->VSedit)})
            EXPECT_EQ(Sichtbar(w), !familieS) << w->objectName().toStdString();
        EXPECT_TRUE(Sichtbar(form->BZedit));
        EXPECT_TRUE(Sichtbar(form->EBedit));

        // Controls that belong to the level sensor alone. Their visibility is compared in both
        // directions, so one left over on another kind fails too.
        for (QWidget* w : {static_cast<QWidget*>(form->TeachGroupe), static_cast<QWidget*>(form->HY2label),
                           static_cast<QWidget*>(form->HY2edit), static_cast<QWidget*>(form->HY2mm),
                           static_cast<QWidget*>(form->mwMarke), static_cast<QWidget*>(form->MWRedLabel),
                           static_cast<QWidget*>(form->MWRedEdit), static_cast<QWidget*>(form->MWBerLabel),
                           static_cast<QWidget*>(form->MWBerEdit), static_cast<QWidget*>(form->MWBermm)})
            EXPECT_EQ(Sichtbar(w), e.Fuellstand) << w->objectName().toStdString();
        for (QAction* p : {form->TeachPopUp, form->HYminPopUp, form->MWRedPopup, form->MWBerPopup})
            EXPECT_EQ(p->isVisible(), e.Fuellstand) << p->objectName().toStdString();
        // The opposite set: these pop-up items go away for a level sensor and stay for the other
        // kinds, even where the matching group is hidden.
        for (QAction* p : {form->HYErwPopup, form->TempPopup, form->FrqPopup, form->AusZuPopUp, form->AusFrqPopUp})
            EXPECT_EQ(p->isVisible(), !e.Fuellstand) << p->objectName().toStdString();
        // The same bar serves two purposes, grey for a level sensor and cyan otherwise, so the
        // build has to set its colour each time.
        EXPECT_EQ(form->seLI->fuellung(), e.Fuellstand ? QColor(192, 192, 192) : QColor(0, 255, 255));
        EXPECT_EQ(form->SAlabel->text(), e.Fuellstand ? QStringLiteral("Vollmeldung Smax")
                                                      : QStringLiteral("Anfang Schaltbereich"));
        EXPECT_FALSE(Sichtbar(form->sperr));
        EXPECT_FALSE(Sichtbar(form->schalt));

        // The graphic: the output characteristic with an analogue or PWM output, the
        // switching marks with a switching or PWM output, the range marks always.
        const bool kennlinie = t.art == Art::SchaltAnalog || t.art == Art::Analog || t.art == Art::PWM;
        EXPECT_EQ(Sichtbar(form->AnalogBMP), kennlinie);
        EXPECT_EQ(Sichtbar(form->aaLi), kennlinie);
        // Stated by exclusion so that the level sensor counts as switching. PWM meets this
        // condition and the one for the characteristic, and therefore shows both sets of marks.
        const bool schaltmarken = t.art != Art::Analog && t.art != Art::Frequenz;
        EXPECT_EQ(Sichtbar(form->saLI), schaltmarken);
        EXPECT_EQ(Sichtbar(form->SEFeld), schaltmarken);
        EXPECT_TRUE(Sichtbar(form->NBmarke));
        // The scale fits the range to 500 pixels from x 70, so the range end lands on the same
        // spot for each type: 70 + 500 - 2 = 568.
        EXPECT_EQ(form->EBmarke->x(), 568);
        EXPECT_TRUE(form->sbInter->isChecked());
        EXPECT_FALSE(form->sbSPS->isChecked());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("KELVARO für Windows V2.32p/ Sensor : ")
                                           + TypDaten.SensorBestellnummer + QLatin1Char(' ')
                                           + TypDaten.SensorAusgangstyp);

        // Comes last, because the checks above compare the form with the type data of the current
        // row.
        Neubeginn();
    }
}

// FormAufbauen must do nothing while the start panel is up: no title, no tabs, no change of panel.
TEST_F(Anzeige_, BuildDuringTheStartPhaseChangesNothing)
{
    Starten();
    const QString titel = form->windowTitle();
    // Usable type data are filled in first, so that the build is held back by the start phase and
    // not by an empty type.
    TypDaten.SensorFamilie = Familie::N;
    TypDaten.HatAnalogausgang = 1;
    form->FormAufbauen(true);
    EXPECT_EQ(form->windowTitle(), titel);
    EXPECT_FALSE(Sichtbar(form->HauptPanel));
    EXPECT_EQ(form->einsteller->count(), 0);
    EXPECT_TRUE(Sichtbar(form->HalloPanel));
}

// The argument of FormAufbauen decides the page: false keeps the open one, true goes back to the
// first. DL8200 is used because its three tabs (switching 0, setting 1, analogue 2) leave room to
// tell the two apart.
TEST_F(Anzeige_, RebuildKeepsOrResetsThePage)
{
    Demo("DL8200");
    form->einsteller->setCurrentIndex(1);
    EXPECT_EQ(form->AngezeigteSeite(), QStringLiteral("Einstellung"));
    form->FormAufbauen(false);
    EXPECT_EQ(form->AngezeigteSeite(), QStringLiteral("Einstellung"));
    EXPECT_EQ(form->einsteller->currentIndex(), 1);
    // Still three: a rebuild has to replace the tabs, not add them a second time.
    EXPECT_EQ(form->einsteller->count(), 3);
    form->FormAufbauen(true);
    EXPECT_EQ(form->AngezeigteSeite(), QStringLiteral("Schaltausgang"));
    EXPECT_EQ(form->einsteller->currentIndex(), 0);
    // After the rebuild a change of the tab must still switch the page, so the link between tab
    // bar and page has survived.
    form->einsteller->setCurrentIndex(2);
    EXPECT_EQ(form->AngezeigteSeite(), QStringLiteral("Analogausgang"));
}

// Fixed coordinates are checked where the layout is fixed, and distances where a position depends
// on the width of a text, which varies with the font.
TEST_F(Anzeige_, LayoutOfTheSettingPages)
{
    Demo("DL8200");
    const int breite = form->EinstellEbene->width();
    const int hoehe = form->EinstellEbene->height();
    // All four boxes are sized to the same area, including PWMBox, although DL8200 has no PWM tab.
    for (QGroupBox* b : {form->SchaltBox, form->EinBox, form->AnalogBox, form->PWMBox})
        EXPECT_EQ(b->size(), QSize(breite - 10, hoehe - 8)) << b->objectName().toStdString();
    EXPECT_EQ(form->SchaltBox->pos(), QPoint(5, 5));
    // Inset by 5 pixels at the left, right and top; 5 + 195 fills the 200 pixels of the
    // background, so the panel ends flush with its lower edge.
    EXPECT_EQ(form->GrafikPanel->geometry(),
              QRect(5, form->GrafikHintergrund->y() + 5, form->GrafikHintergrund->width() - 10, 195));
    EXPECT_EQ(form->GrafikHintergrund->height(), 200);
    EXPECT_EQ(form->einsteller->height(), 30);
    // Each field follows its label, each unit its field.
    EXPECT_EQ(form->SAlabel->pos(), QPoint(10, 30));
    EXPECT_EQ(form->SAedit->x(), form->SAlabel->x() + form->SAlabel->width() + 5);
    EXPECT_EQ(form->SAmm->x(), form->SAedit->x() + form->SAedit->width() + 5);
    EXPECT_EQ(form->HYlabel->pos(), QPoint(480, 30));
    EXPECT_EQ(form->AElabel->pos(), QPoint(250, 30));
    EXPECT_EQ(form->AEedit->x(), form->AElabel->x() + form->AElabel->width() + 5);
    for (QWidget* w : {static_cast<QWidget*>(form->SAlabel), static_cast<QWidget*>(form->SAedit),
                       static_cast<QWidget*>(form->BZedit), static_cast<QWidget*>(form->anfPedit)})
        EXPECT_EQ(w->height(), 16) << w->objectName().toStdString();
    EXPECT_EQ(form->AusgangGroup->geometry(), QRect(20, 70, 140, 70));
    EXPECT_EQ(form->StromGroup->geometry(), QRect(440, 70, 140, 70));
    EXPECT_EQ(form->ZustandGroup->geometry(), QRect(425, 12, 190, 70));
    EXPECT_EQ(form->FRQGroup->geometry(), QRect(220, 110, 200, 40));
    EXPECT_EQ(form->FOutGroup->geometry(), QRect(425, 110, 190, 40));
    EXPECT_EQ(form->MaxProEdit->pos(), QPoint(555, 44));
    EXPECT_EQ(form->pBereichGroup->pos(), QPoint(446, 80));
}

// The edit column of the settings page moves with the widest of its four labels.
TEST_F(Anzeige_, SettingsColumnFollowsTheWidestLabel)
{
    Demo("DL8200");
    // Measures the labels anew on each call, so the same lambda serves before and after the text
    // is changed.
    auto Breitestes = [this] {
        int b = 0;
        for (QLabel* l : {form->BZlabel, form->EBlabel, form->MWlabel, form->VSlabel})
            b = std::max(b, l->width());
        return b;
    };
    // All four fields share one x, 30 pixels beyond the widest width: if the widest label measured
    // 120, each field would stand at 150, whatever the width of its own label.
    for (QLineEdit* e : {form->BZedit, form->EBedit, form->MWedit, form->VSedit})
        EXPECT_EQ(e->x(), Breitestes() + 30);
    const int vorher = form->BZedit->x();
    // A wider label (an edition's longer word) moves the whole column.
    form->VSlabel->setText(QStringLiteral("Dämpfung des Empfängers in Stufen"));
    // The new text alone moves nothing; the column is laid out again by the build. False is
    // enough, as the page does not matter here.
    form->FormAufbauen(false);
    EXPECT_GT(form->BZedit->x(), vorher);
    // With the check above, this shows that the build kept the longer text and fitted the label to
    // it, which makes VSlabel the widest of the four.
    EXPECT_EQ(form->VSlabel->width(), Breitestes());
    for (QLineEdit* e : {form->BZedit, form->EBedit, form->MWedit, form->VSedit})
        EXPECT_EQ(e->x(), Breitestes() + 30);
    EXPECT_EQ(form->BZmm->x(), form->BZedit->x() + form->BZedit->width() + 5);
}

// The first half checks the level build after identifying EA2. The second changes the type data in
// place and rebuilds the same form, which works only if the build writes its texts, positions and
// colours for the other kinds too and does not rely on their initial values.
TEST_F(Anzeige_, LevelSensorLayoutAndRebuildToAnotherKind)
{
    Verbinden(QStringLiteral("EA2"));
    EXPECT_EQ(form->SElabel->text(), QStringLiteral("Leermeldung Smin"));
    EXPECT_EQ(form->HYlabel->text(), QStringLiteral("Hysterese für Smax"));
    EXPECT_EQ(form->AusgangGroup->title(), QStringLiteral("  Ausgang Smin  "));
    EXPECT_EQ(form->MWlabel->text(), QStringLiteral("Mittelwert Standard"));
    EXPECT_EQ(form->SApopup->text(), QStringLiteral("Vollmeldung Smax"));
    EXPECT_EQ(form->Auspopup->text(), QStringLiteral("Ausgang Smin"));
    // Two hysteresis values need a row of their own: HYlabel leaves its usual place at (480, 30)
    // for the line below the limits, with HY2label beside it.
    EXPECT_EQ(form->HYlabel->pos(), QPoint(10, 55));
    EXPECT_EQ(form->HY2label->pos(), QPoint(240, 55));
    // The gap between label and field is 15 pixels here, where the ordinary switching page has 5.
    EXPECT_EQ(form->SAedit->x(), form->SAlabel->x() + form->SAlabel->width() + 15);
    // The second row takes its x from the first, so fields and units stand in columns below those
    // of Smax and Smin.
    EXPECT_EQ(form->HYedit->pos(), QPoint(form->SAedit->x(), 55));
    EXPECT_EQ(form->HY2mm->pos(), QPoint(form->SEmm->x(), 55));
    EXPECT_EQ(form->TeachGroupe->pos(), QPoint(460, 20));
    EXPECT_EQ(form->AusgangGroup->pos(), QPoint(240, 80));
    // The label carries the current Smax value in its text, so it has to be composed again
    // whenever the display is built.
    EXPECT_EQ(form->MWBerLabel->text(),
              QStringLiteral("Mittelwert Reduziert Bereich: ") + QString::number(Anzeige.SAWert)
                  + QStringLiteral(" mm   --- "));
    EXPECT_EQ(form->MWRedLabel->x(), form->MWedit->x() + form->MWedit->width() + 70);
    EXPECT_EQ(form->MWBerLabel->pos(), QPoint(form->MWRedLabel->x(), 120));
    EXPECT_EQ(form->MWBermm->x(), form->MWBerEdit->x() + form->MWBerEdit->width() + 10);
    // Values in the edit fields start with a blank, which the whole-text comparison includes.
    EXPECT_EQ(form->HY2edit->text(), QStringLiteral(" ") + QString::number(Anzeige.HYSminWert));
    EXPECT_EQ(form->MWRedEdit->text(), QStringLiteral(" ") + QString::number(Reg.PR));
    // The Smin hysteresis lies below the end value.
    const int smin = static_cast<int>(Round(Anzeige.HYSminWert * Massstab.PixelProMM));
    // The bar ends at the end value instead of starting there: with the end at x 400 and a
    // hysteresis of 12 pixels it would cover 388 to 399. On a plain switching sensor seLI begins
    // at the end value.
    EXPECT_EQ(form->seLI->geometry(), QRect(TKVXFORM::AchsenX(Anzeige.SEWert) - smin, 75, smin, 15));
    EXPECT_EQ(form->mwMarke->x(), TKVXFORM::AchsenX(Anzeige.SAWert));

    // Another kind on the same window takes back every level text and colour.
    TypDaten.TypMerker.FuellstandSensor = 0;
    // Clearing the level flag and giving the type one switching output makes it an ordinary
    // switching kind for the build that follows; both must be set before the call.
    TypDaten.AnzahlSchaltausgaenge = 1;
    form->FormAufbauen(true);
    EXPECT_EQ(form->SAlabel->text(), QStringLiteral("Anfang Schaltbereich"));
    EXPECT_EQ(form->SElabel->text(), QStringLiteral("Ende Schaltbereich"));
    EXPECT_EQ(form->HYlabel->text(), QStringLiteral("Hysterese"));
    EXPECT_EQ(form->AusgangGroup->title(), QStringLiteral("  Ausgangsfunktion  "));
    EXPECT_EQ(form->MWlabel->text(), QStringLiteral("Mittelwert"));
    EXPECT_EQ(form->SApopup->text(), QStringLiteral("Anfang Schaltbereich"));
    EXPECT_EQ(form->HYlabel->pos(), QPoint(480, 30));
    EXPECT_EQ(form->seLI->fuellung(), QColor(0, 255, 255));
    EXPECT_FALSE(Sichtbar(form->TeachGroupe));
    EXPECT_FALSE(Sichtbar(form->mwMarke));
    EXPECT_FALSE(Sichtbar(form->M_T49));
    EXPECT_TRUE(Sichtbar(form->M_SA));
}

// The default range holds only when all three values match. Each deviating row changes one
// register from the default row, and the last row goes back to it, so the build must lock the
// fields again after it has opened them.
TEST_F(Anzeige_, PwmDefaultRangeOnlyAtExactly5To95PercentAnd5000Hz)
{
    Demo("DK200P");
    struct Fall {
        const char* name;
        // These are raw register values; the second line holds what the display must make of them.
        // One step of F2, from 159 to 160, already turns 5000 Hz into 4969 Hz and so leaves the
        // default.
        std::uint16_t UK, F4, F2; // minimum duty, maximum duty, period
        std::uint16_t min, max, frq;
        bool standard;
    };
    const Fall faelle[] = {
        {"default", 4, 11, 159, 5, 95, 5000, true},
        {"min 6", 6, 11, 159, 6, 95, 5000, false},
        {"max 94", 4, 13, 159, 5, 94, 5000, false},
        {"4969 Hz", 4, 11, 160, 5, 95, 4969, false},
        {"default again", 4, 11, 159, 5, 95, 5000, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Reg.UK = f.UK;
        Reg.F4 = f.F4;
        Reg.F2 = f.F2;
        // Changing Reg does not touch the display by itself; the build has to bring the new values
        // into Anzeige and the fields.
        form->FormAufbauen(false);
        // Fatal, because the checks on the group and the fields mean nothing if the registers were
        // not converted as the row assumes.
        ASSERT_EQ(Anzeige.PwmMinProzent, f.min);
        ASSERT_EQ(Anzeige.PwmMaxProzent, f.max);
        ASSERT_EQ(Anzeige.PwmFrequenz, f.frq);
        EXPECT_EQ(form->pBereichGroup->itemIndex(), f.standard ? 0 : 1);
        for (QLineEdit* e : {form->minProEdit, form->MaxProEdit, form->frqPedit}) {
            // At the default the fields only show their values: read-only and without a frame. Any
            // other range makes them editable and gives the frame back.
            EXPECT_EQ(e->isReadOnly(), f.standard) << e->objectName().toStdString();
            EXPECT_EQ(e->hasFrame(), !f.standard) << e->objectName().toStdString();
        }
        EXPECT_EQ(form->frqPedit->text(), QStringLiteral(" ") + QString::number(f.frq));
        EXPECT_EQ(form->MPWMdefault->isChecked(), f.standard);
        EXPECT_EQ(form->MPWMuser->isChecked(), !f.standard);
    }
}

// The expectation follows the option found in the demo data of DK200P, so the test holds for
// either value. The frequency field is not among those hidden.
TEST_F(Anzeige_, PwmPercentFieldsHiddenWithProgrammableSwitchingPoints)
{
    Demo("DK200P");
    const bool programmierbar = Optionen.SchaltpunkteProgrammierbar;
    for (QWidget* w : {static_cast<QWidget*>(form->minProLabel), static_cast<QWidget*>(form->maxProLabel),
                       static_cast<QWidget*>(form->minProEdit), static_cast<QWidget*>(form->MaxProEdit)})
        EXPECT_EQ(Sichtbar(w), !programmierbar) << w->objectName().toStdString();
    EXPECT_EQ(form->PEinGroup->itemIndex(), programmierbar ? 1 : 0);
    EXPECT_EQ(form->MPprog->isChecked(), programmierbar);
}

// Walks through the two sources in turn: the type's own flag, neither of them, then the access
// flag alone. Each step needs a rebuild before the controls follow.
TEST_F(Anzeige_, CompensationControlsByTypeOrAccessCode)
{
    Demo("DK200S");
    // Must hold at the start, otherwise the controls found hidden further down would prove nothing
    // about the cleared flag.
    ASSERT_TRUE(Sichtbar(form->TEMPgroup));
    TypDaten.KompensationVorhanden = 0;
    form->FormAufbauen(false);
    EXPECT_FALSE(Sichtbar(form->TEMPgroup));
    EXPECT_FALSE(Sichtbar(form->MTemp));
    Zustand.KompensationSichtbar = 1;
    form->FormAufbauen(false);
    EXPECT_TRUE(Sichtbar(form->TEMPgroup));
    EXPECT_TRUE(Sichtbar(form->MTemp));
}

// DL7400: blind zone 57 mm, range end 328 mm, switching 90 to 288 mm, hysteresis 1 mm;
// 500 / 328 pixels per millimetre from x 70.
TEST_F(Anzeige_, GraphicMarksAndLabels)
{
    Demo("DL7400");
    // The coordinates in the table below are worked out for exactly this range, so another one
    // ends the test here.
    ASSERT_EQ(Anzeige.BereichAnfangMM, 57);
    ASSERT_EQ(Anzeige.BereichEndeMM, 328);
    struct Marke {
        const char* name;
        QWidget* w;
        QRect rahmen;
    };
    // Blind zone: 57 * 500 / 328 = 86.9, rounded 87, and 70 + 87 - 2 = 155, as the mark starts 2
    // pixels before its position. The switching marks start right on theirs: 90 mm give 70 + 137 =
    // 207 and 288 mm give 70 + 439 = 509. The hysteresis of 1 mm is 1.5 pixels, rounded to a width
    // of 2.
    const Marke marken[] = {
        {"blind zone", form->NBmarke, {155, 75, 4, 15}},
        {"range end", form->EBmarke, {568, 75, 4, 15}},
        {"switching start, hysteresis wide", form->saLI, {207, 75, 2, 15}},
        {"switching end, hysteresis wide", form->seLI, {509, 75, 2, 15}},
        {"exact switching start", form->saAnf, {207, 75, 3, 15}},
        {"exact switching end", form->seAnf, {509, 75, 3, 15}},
        {"axis", form->trenner, {70, 89, 520, 2}},
        {"sensor picture", form->DuxoBmp, {10, 15, 595, 60}},
    };
    for (const Marke& m : marken)
        EXPECT_EQ(m.w->geometry(), m.rahmen) << m.name;
    struct Feld {
        const char* name;
        QLabel* l;
        const char* text;
    };
    const Feld felder[] = {
        {"blind zone", form->NBfeld, " 57 mm"},
        {"range end", form->EBFeld, " 328 mm"},
        {"switching start", form->SAFeld, " 90 mm"},
        {"switching end", form->SEFeld, " 288 mm"},
    };
    for (const Feld& f : felder)
        EXPECT_EQ(f.l->text(), QLatin1String(f.text)) << f.name;
    EXPECT_EQ(form->NBfeld->pos(), QPoint(95, 95));
    EXPECT_EQ(form->EBFeld->pos(), QPoint(560, 95));
    EXPECT_EQ(form->SAedit->text(), QStringLiteral(" 90"));
    EXPECT_EQ(form->EBedit->text(), QStringLiteral(" 328"));

    // A start value close to the blind zone: its label starts at the mark's right edge; an
    // end value close to the range end keeps 7 pixels from the range-end mark.
    Anzeige.SAWert = 58;
    Anzeige.SEWert = 327;
    // The options are kept and put back around the redraw, so they are the same after the call as
    // before it.
    const Optionsflags o = Optionen;
    form->GrafikAufbauen();
    Optionen = o;
    // The blind-zone mark is 4 pixels wide from 155, so the first free pixel is 159.
    EXPECT_EQ(form->SAFeld->x(), 159);
    // The label's width depends on the font, so its right edge is checked instead of its x: it
    // must end at 561.
    EXPECT_EQ(form->SEFeld->x() + form->SEFeld->width() + 7, 568);
}

// The display build places the characteristic's marks at the values it shows, without
// waiting for the next polling tick to redraw them.
TEST_F(Anzeige_, TheBuildPlacesTheCharacteristicsMarks)
{
    Demo("DL8200");
    // With the timer running, a tick could put the marks right and hide a build that does not.
    form->Timer1->setEnabled(false);
    // An x of 1 lies left of the axis at 70, where no value of the range can put the mark, so a
    // mark the build leaves alone is noticed.
    form->aaLi->move(1, form->aaLi->y());
    form->aeLi->move(1, form->aeLi->y());
    form->FormAufbauen(false);
    EXPECT_EQ(form->aaLi->x(), 70 + static_cast<int>(Round(Anzeige.AAWert * Massstab.PixelProMM)) - 2);
    EXPECT_EQ(form->aeLi->x(), 70 + static_cast<int>(Round(Anzeige.AEWert * Massstab.PixelProMM)) - 2);
    EXPECT_EQ(form->AAfeld->text(), QString::number(Anzeige.AAWert) + QStringLiteral(" mm"));
}

// Calls the drawing routine directly, without a build, so that the values and options set here
// reach the picture unchanged. Labels, marks and single pixels of the bitmap are then compared for
// each row.
TEST_F(Anzeige_, OutputCharacteristic)
{
    Demo("DL8200");
    struct Fall {
        const char* name;
        bool spannung, vier, fallend;
        const char* unten;
        const char* oben;
    };
    // The voltage row leaves the other two flags clear, so its labels must come from
    // Spannungsausgang and not from the current range.
    const Fall faelle[] = {
        {"4..20 rising", false, true, false, "4mA", "20mA"},
        {"0..20 falling", false, false, true, "0mA", "20mA"},
        {"voltage", true, false, false, "0V", "10V"},
    };
    Anzeige.AAWert = 400;
    Anzeige.AEWert = 1000;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Optionen.Spannungsausgang = f.spannung;
        Optionen.Strom4bis20mA = f.vier;
        Optionen.KennlinieFallend = f.fallend;
        form->AnalogKennlinieZeichnen();
        EXPECT_EQ(form->stromUnten->text(), QLatin1String(f.unten));
        EXPECT_EQ(form->stromOben->text(), QLatin1String(f.oben));
        // DL8200's range ends at 1372 mm: 400 mm lie at 146 pixels, 1000 mm at 364.
        const int xa = 146;
        // Both are coordinates inside the bitmap, whose left edge stands for the zero of the axis.
        // On the panel the marks are 70 further right and 2 back: 70 + 146 - 2 = 214 and 70 + 364
        // - 2 = 432.
        const int xe = 364;
        EXPECT_EQ(form->aaLi->x(), 214);
        EXPECT_EQ(form->aeLi->x(), 432);
        EXPECT_EQ(form->AAfeld->text(), QStringLiteral("400 mm"));
        const QImage& b = form->AnalogBMP->bild();
        ASSERT_EQ(b.size(), QSize(520, 50));
        // Bitmap rows count downwards, so 40 is the low output and 10 the high one. A rising
        // characteristic starts low on the left and ends high on the right; a falling one swaps
        // the two.
        const int links = f.fallend ? 10 : 40;
        const int rechts = f.fallend ? 40 : 10;
        // Sampled in the middle of the flat piece before the start value, at x 73, well away from
        // the slope; the next check does the same after the end value, at x 442.
        EXPECT_EQ(QColor(b.pixel(xa / 2, links)), QColor(Qt::black));
        EXPECT_EQ(QColor(b.pixel((xe + 520) / 2, rechts)), QColor(Qt::black));
        // The opposite level must be blank on the left. As the second row turns the direction
        // round, a line left from the first drawing would show up here.
        EXPECT_EQ(QColor(b.pixel(xa / 2, rechts)), QColor(Qt::white));
        EXPECT_EQ(QColor(b.pixel(260, 0)), QColor(192, 192, 192));
        EXPECT_EQ(QColor(b.pixel(260, 49)), QColor(192, 192, 192));
    }
}

// Each two-way option is shown twice, in a radio group and by a pair of check marks in the menu,
// and both must follow the flag. The table names flag, group and items by member pointers so that
// one loop covers them all.
TEST_F(Anzeige_, OptionMarksFollowTheFlags)
{
    Demo("DL8200");
    struct Fall {
        const char* name;
        std::uint8_t Optionsflags::*flag;
        Anzeigeteil<platform::RadioGroup> TKVXFORM::*gruppe;
        // The group's index while the flag is 1; a clear flag gives the other of the two. For
        // Schliesser the value is 0, so set shows 0 and clear shows 1, while for Strom4bis20mA it
        // is the other way round.
        int wennGesetzt;
        QAction* TKVXFORM::*an;
        QAction* TKVXFORM::*aus;
    };
    const Fall faelle[] = {
        {"Schliesser", &Optionsflags::Schliesser, &TKVXFORM::AusgangGroup, 0, &TKVXFORM::Mschliesser,
         &TKVXFORM::moeffner},
        {"programmierbar", &Optionsflags::SchaltpunkteProgrammierbar, &TKVXFORM::EinstGroup, 1, &TKVXFORM::MSprog,
         &TKVXFORM::MSpoti},
        {"gespeichert", &Optionsflags::AusgangGespeichert, &TKVXFORM::ZustandGroup, 0, &TKVXFORM::Mlatched,
         &TKVXFORM::MnotLatched},
        {"4..20 mA", &Optionsflags::Strom4bis20mA, &TKVXFORM::StromGroup, 1, &TKVXFORM::Mvier, &TKVXFORM::Mnull},
        {"fallend", &Optionsflags::KennlinieFallend, &TKVXFORM::KennGroup, 1, &TKVXFORM::Mfallend,
         &TKVXFORM::Msteigend},
        {"analog programmierbar", &Optionsflags::AnalogProgrammierbar, &TKVXFORM::AnalogEinGroup, 1,
         &TKVXFORM::MAprog, &TKVXFORM::MApoti},
        {"schnell", &Optionsflags::SchaltfrequenzSchnell, &TKVXFORM::FRQGroup, 1, &TKVXFORM::MFrqSchnell,
         &TKVXFORM::MFrqNormal},
        {"erweitert", &Optionsflags::HystereseErweitert, &TKVXFORM::HYEgroup, 1, &TKVXFORM::MHyErweitert,
         &TKVXFORM::MHynormal},
        {"Temperatur", &Optionsflags::Temperaturkompensation, &TKVXFORM::TEMPgroup, 0, &TKVXFORM::MTempEin,
         &TKVXFORM::MTempAus},
        {"niedrig", &Optionsflags::AusgangsfrequenzNiedrig, &TKVXFORM::FOutGroup, 0, &TKVXFORM::MFoutLangsam,
         &TKVXFORM::MFoutSchnell},
    };
    for (const Fall& f : faelle) {
        for (std::uint8_t wert : {0, 1}) {
            SCOPED_TRACE(std::string(f.name) + (wert ? " set" : " clear"));
            Optionen.*f.flag = wert;
            // Writing the flag changes nothing on the form; this call transfers the options to
            // groups and menu marks.
            form->OptionenAnzeigen();
            EXPECT_EQ((form->*f.gruppe)->itemIndex(), wert ? f.wennGesetzt : 1 - f.wennGesetzt);
            EXPECT_EQ((form->*f.an)->isChecked(), wert == 1);
            EXPECT_EQ((form->*f.aus)->isChecked(), wert == 0);
        }
    }
    // The position in this array is the mode number, so the order must match the values of
    // Funktionsmodus. Exactly one item may be marked in each mode.
    QAction* modi[] = {form->MRx, form->MtxRx, form->Mlocked, form->MTx};
    for (std::uint16_t m = 0; m < 4; ++m) {
        Optionen.Funktionsmodus = m;
        form->OptionenAnzeigen();
        for (std::uint16_t i = 0; i < 4; ++i)
            EXPECT_EQ(modi[i]->isChecked(), i == m) << "mode " << m << " item " << i;
    }
    // A click on a check-marked item leaves the mark to the program.
    ASSERT_TRUE(form->MTx->isChecked());
    // A checkable QAction flips its mark when triggered, which would clear this one. The mark must
    // still be there afterwards, since mode 3 from the last pass is unchanged.
    form->MTx->trigger();
    EXPECT_TRUE(form->MTx->isChecked());
}

// The graphic as the user sees it: the range-end mark at 568..571 and the blind-zone mark
// drawn red over the axis, the switching marks on top of their ranges, the measured
// object in front of the sound cone, the characteristic in its bitmap.
TEST_F(Anzeige_, ScreenshotOfTheGraphic)
{
    Demo("DL8200");
    form->sbMeEin->click();
    // The simulated object starts 10 mm short: with direction 1 the single tick below takes it to
    // the 700 mm used in the checks.
    Zustand.DemoEntfernungWert = 690;
    Zustand.DemoRichtung = 1;
    // The tick is called directly, so the picture does not depend on when the timer fires.
    form->Timer1Timer();
    const QImage bild = form->GrafikPanel->grab().toImage();
    // On a scaled screen the grabbed image would be larger than the panel, and none of the
    // coordinates below would fit.
    ASSERT_EQ(bild.width(), form->GrafikPanel->width());
    auto Farbe = [&bild](int x, int y) { return QColor(bild.pixel(x, y)); };
    const QColor rot(255, 0, 0);
    for (int x = 568; x <= 571; ++x)
        EXPECT_EQ(Farbe(x, 82), rot) << "range end, x " << x;
    // The neighbours on both sides must not be red, which pins the mark to exactly 4 pixels.
    EXPECT_NE(Farbe(567, 82), rot);
    EXPECT_NE(Farbe(572, 82), rot);
    // Taken from the mark itself, as the blind zone of DL8200 is not fixed in this test; what
    // counts is that its full width is drawn red.
    const int nb = form->NBmarke->x();
    for (int x = nb; x < nb + 4; ++x)
        EXPECT_EQ(Farbe(x, 82), rot) << "blind zone, x " << x;
    // The exact switching start: a blue bar 3 pixels wide.
    const int sa = TKVXFORM::AchsenX(Anzeige.SAWert);
    // The middle one of the three pixels, so the edges of the bar play no part.
    EXPECT_EQ(Farbe(sa + 1, 82), QColor(0, 0, 255));
    // The object at 700 mm stands in front of the cone: dark, not the cone's light blue.
    const QRect o = form->oObjekt->geometry();
    // Confirms that the tick moved the object where expected before its colour is sampled.
    ASSERT_EQ(o.x(), TKVXFORM::AchsenX(700));
    const QColor objekt = Farbe(o.x() + 5, o.y() + o.height() / 2);
    // A limit on lightness (0 to 255) instead of an exact colour, because the object is a picture
    // with shades of its own.
    EXPECT_LT(objekt.lightness(), 130);
    // The characteristic's line lies inside its bitmap at y 120 + 40 left of the start.
    EXPECT_EQ(Farbe(75, 160), QColor(Qt::black));
    // The measured value's marker is red at the distance.
    EXPECT_EQ(Farbe(TKVXFORM::AchsenX(700) + 2, 145), rot);
}

} // namespace
