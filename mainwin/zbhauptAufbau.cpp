// The main display build: the setting pages for the sensor's kind of output, the option
// groups, the analogue characteristic and the graphic with its marks.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

#include "Cursor.h"
#include "EventPump.h"
#include "Grafik.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "RadioGroup.h"
#include "SerialPort.h"
#include "Timer.h"
#include "Zbanz.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxDemo.h"
#include "kvxLesen.h"
#include "kvxwrite.h"
#include "kvxRS232.h"
#include "kvxTexte.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace kvx {

using namespace zbhauptIntern;

// Gives the page's title, not its number, because callers compare it with EinstellEbeneSeiten. An
// empty stack (index -1) or a title list that is not filled yet gives an empty string instead of
// an access out of range.
QString TKVXFORM::AngezeigteSeite() const
{
    const int i = EinstellEbene->currentIndex();
    return i >= 0 && i < EinstellEbeneSeiten.size() ? EinstellEbeneSeiten.at(i) : QString();
}

// A tab's index is not the page's index, since a kind of sensor shows only some pages and in its
// own order. The title links the two: with the tabs {2, 1}, tab 0 reads "Analogausgang" and leads
// to page 2. An index without a tab has an empty text, is not found, and leaves the page as it is.
void TKVXFORM::einstellerChange(int index)
{
    const int seite = EinstellEbeneSeiten.indexOf(einsteller->tabText(index));
    if (seite >= 0)
        EinstellEbene->setCurrentIndex(seite);
}

// Rebuilds with the current data but keeps the page the user is on; FormAufbauen(true) would jump
// to the first page of the sensor's kind.
void TKVXFORM::AnzeigeNeuAufbauen()
{
    FormAufbauen(false);
}

// Builds in layers: standard texts and places first, then defaults, then the deviations of the
// output kind, then those of family S, and the graphic last. Later layers override earlier ones,
// so the order decides what is visible. Neu selects the kind's first page; otherwise the shown
// page is kept.
void TKVXFORM::FormAufbauen(bool Neu)
{
    // During the start phase nothing at all is touched, so a caller cannot rely on tabs, titles or
    // the scale being set after such a call.
    if (Zustand.Startphase)
        return;

    FamilieUmrechnen();

    // These are references, not copies: what is read further down is the state of TypDaten and
    // Anzeige at that moment.
    const SensorTypDaten& typ = TypDaten;
    const AnzeigeWerte& a = Anzeige;
    if (Zustand.SpezialModus)
        setWindowTitle(tr("KELVARO Spezial ") + Programm.ProgrammVersion + QStringLiteral("/ ")
                       + typ.SensorBestellnummer + QStringLiteral(" ") + typ.SensorAusgangstyp);
    else
        setWindowTitle(tr("KELVARO für Windows ") + Programm.ProgrammVersion + tr("/ Sensor : ")
                       + typ.SensorBestellnummer + QStringLiteral(" ") + typ.SensorAusgangstyp);

    HauptPanel->show();
    // GrafikPanel is sized from this background further down, so the height has to be set first.
    // At 200 the panel becomes 195 high and starts 5 lower, which makes both lower edges meet.
    GrafikHintergrund->resize(GrafikHintergrund->width(), 200);
    einsteller->resize(einsteller->width(), 30);
    Ausrichten();

    // The position in this list is the page's index in EinstellEbene, and the titles also serve as
    // keys for tabs and focus. New pages must therefore keep list and stack in the same order, and
    // the titles must differ from each other. The list is refilled on each build before the shown
    // page is looked up, so that lookup yields a title in the current wording.
    EinstellEbeneSeiten = {tr("Schaltausgang"), tr("Einstellung"), tr("Analogausgang"), tr("PWM-Ausgang")};

    // Standard texts, undoing a level sensor's build.
    Beschriften(SAlabel, TexteSetzenText("SAlabel"));
    // The texts have to stand before the layout, because the fields are placed by the right edges
    // of their labels.
    Beschriften(SElabel, TexteSetzenText("SElabel"));
    Beschriften(HYlabel, TexteSetzenText("HYlabel"));
    AusgangGroup->setTitle(TexteSetzenText("AusgangGroup"));
    Beschriften(MWlabel, TexteSetzenText("MWlabel"));
    SApopup->setText(TexteSetzenText("SApopup"));
    SEpopup->setText(TexteSetzenText("SEpopup"));
    HYpopup->setText(TexteSetzenText("HYpopup"));
    Auspopup->setText(TexteSetzenText("Auspopup"));

    // First defaults.
    Sichtbar(mMultiplex, true);
    Sichtbar(MHySet, true);
    Sichtbar(Mmittel, true);
    Sichtbar(MFrq, true);
    Sichtbar(Mmode, true);
    for (QWidget* w : {static_cast<QWidget*>(MWRedLabel), static_cast<QWidget*>(MWRedEdit),
                       static_cast<QWidget*>(MWBerLabel), static_cast<QWidget*>(MWBerEdit),
                       static_cast<QWidget*>(MWBermm), static_cast<QWidget*>(mwMarke),
                       static_cast<QWidget*>(sperr), static_cast<QWidget*>(schalt)})
        w->hide();
    // Of the branches below, only the PWM one shows this menu again.
    Sichtbar(M_P_W, false);

    // Standard layout.
    GrafikPanel->setGeometry(5, GrafikHintergrund->y() + 5, GrafikHintergrund->width() - 10,
                             GrafikHintergrund->height() - 5);
    for (QGroupBox* b : {SchaltBox, EinBox, AnalogBox})
        b->move(5, 5);
    for (QGroupBox* b : {SchaltBox, EinBox, AnalogBox, PWMBox})
        b->resize(EinstellEbene->width() - 10, EinstellEbene->height() - 8);
    // A line of labels at their designed left edges, each with its field and unit after it.
    struct Feld {
        QLabel* label;
        int links;
        QLineEdit* edit;
        QLabel* mm;
    };
    // The order inside the loop matters: the field is placed by the label's right edge and the
    // unit by the field's, so each must already be in place. The next label keeps its distance
    // from the unit before it; the first one has none, and Nach is handed a null pointer for it.
    auto FeldZeile = [](std::initializer_list<Feld> zeile, int oben) {
        const QWidget* davor = nullptr;
        for (const Feld& f : zeile) {
            Setzen(f.label, Nach(f.links, {davor}, Abstand), oben);
            Setzen(f.edit, RechterRand(f.label) + AbstandKlein, oben);
            Setzen(f.mm, RechterRand(f.edit) + AbstandKlein, oben);
            davor = f.mm;
        }
    };
    FeldZeile({{SAlabel, 10, SAedit, SAmm}, {SElabel, 250, SEedit, SEmm}, {HYlabel, 480, HYedit, HYmm}}, 30);
    Einpassen(AusgangGroup, {20, 70, 140, 70});
    Einpassen(EinstGroup, {Nach(230, {AusgangGroup}, Abstand), 70, 140, 70});
    FeldZeile({{AAlabel, 20, AAedit, AAmm}, {AElabel, 250, AEedit, AEmm}}, 30);
    Einpassen(KennGroup, {20, 70, 140, 70});
    Einpassen(AnalogEinGroup, {Nach(230, {KennGroup}, Abstand), 70, 140, 70});
    Einpassen(StromGroup, {Nach(440, {AnalogEinGroup}, Abstand), 70, 140, 70});
    // Kept as a function because the level sensor changes the text of MWlabel afterwards and needs
    // the column laid out a second time.
    auto EinSpalte = [this] {
        QLabel* labels[] = {BZlabel, EBlabel, MWlabel, VSlabel};
        QLineEdit* edits[] = {BZedit, EBedit, MWedit, VSedit};
        // Two passes, because the fields share one left edge that is known only after all four
        // labels are measured. With a widest label of 120 the fields start at 150: 20 margin, 120
        // text, 10 gap. The rows lie at 30, 60, 90 and 120.
        int breitestes = 0;
        for (int i = 0; i < 4; ++i) {
            Setzen(labels[i], 20, 30 + 30 * i);
            breitestes = std::max(breitestes, Breite(labels[i]));
        }
        for (int i = 0; i < 4; ++i)
            Setzen(edits[i], breitestes + 30, 30 + 30 * i);
        Setzen(BZmm, RechterRand(BZedit) + 5, 30);
        Setzen(EBmm, RechterRand(EBedit) + 5, 60);
    };
    EinSpalte();
    // The settings page's two columns of groups stand right of the fields and units; they
    // are placed once the kind has given FRQGroup its caption (below).
    auto EinGruppen = [this] {
        // The first column must clear the units as well as the two fields without a unit, so all
        // four are given here. These widgets must already have been placed by EinSpalte.
        const int links1 = Nach(220, {BZmm, EBmm, MWedit, VSedit}, AbstandKlein);
        const int breite1 = SpaltenBreite({HYEgroup, TEMPgroup, FRQGroup});
        Einpassen(HYEgroup, {links1, 12, 200, 40}, breite1);
        Einpassen(TEMPgroup, {links1, 61, 200, 40}, breite1);
        Einpassen(FRQGroup, {links1, 110, 200, 40}, breite1);
        // The three groups of the first column share the left edge and breite1, so HYEgroup stands
        // for the whole column here. This also holds while it is hidden, as a hidden widget keeps
        // its geometry.
        const int links2 = Nach(425, {HYEgroup}, AbstandKlein);
        const int breite2 = SpaltenBreite({ZustandGroup, FOutGroup});
        Einpassen(ZustandGroup, {links2, 12, 190, 70}, breite2);
        Einpassen(FOutGroup, {links2, 110, 190, 40}, breite2);
    };
    // The PWM page's fields stand in three columns over its two lines.
    Setzen(MinPlabel, 60, 22);
    Setzen(anfPlabel, 12, 44);
    // The field must clear the labels of both lines, so both are placed before it. The field of
    // the second line then takes over its x, which keeps the column straight even when a
    // translated label is longer.
    Setzen(MinPedit, Nach(130, {MinPlabel, anfPlabel}, AbstandKlein), 22);
    Setzen(anfPedit, MinPedit->x(), 44);
    Setzen(MaxPlabel, Nach(236, {MinPedit}, Abstand), 22);
    Setzen(endPlabel, Nach(204, {anfPedit}, Abstand), 44);
    Setzen(MaxPedit, Nach(310, {MaxPlabel, endPlabel}, AbstandKlein), 22);
    Setzen(endPedit, MaxPedit->x(), 44);
    Setzen(frqPlabel, Nach(490, {MaxPedit}, Abstand), 22);
    Setzen(minProLabel, Nach(404, {endPedit}, Abstand), 44);
    Setzen(minProEdit, Nach(450, {minProLabel}, AbstandKlein), 44);
    Setzen(maxProLabel, Nach(504, {minProEdit}, Abstand), 44);
    // The last column is shared by the frequency on the upper line and the maximum percentage on
    // the lower one, so it is placed only after the labels of both lines.
    Setzen(frqPedit, Nach(555, {frqPlabel, maxProLabel}, AbstandKlein), 22);
    Setzen(MaxProEdit, frqPedit->x(), 44);
    Einpassen(PKennGroup, {36, 80, 140, 70});
    Einpassen(PEinGroup, {Nach(244, {PKennGroup}, Abstand), 80, 140, 70});
    Einpassen(pBereichGroup, {Nach(446, {PEinGroup}, Abstand), 80, 140, 70});

    // Second defaults.
    AnalogEinGroup->show();
    // The kinds below hide what they do not use, and the widgets live on between builds. What a
    // previous sensor hid must be shown again here: the level sensor hides EinstGroup, and an
    // analogue one with a Zeitfaktor above 1 hides AnalogEinGroup.
    EinstGroup->show();
    // Takes back the grey that the level sensor gives this bar.
    seLI->setFuellung(QColor(0, 255, 255));
    Sichtbar(MAein, true);
    HYEgroup->show();
    FRQGroup->show();
    FRQGroup->setTitle(TexteSetzenText("FRQGroup"));
    Sichtbar(MHySet, true);
    Sichtbar(MFrq, true);
    Sichtbar(Mmode, true);
    for (QWidget* w : {static_cast<QWidget*>(MWlabel), static_cast<QWidget*>(VSlabel),
                       static_cast<QWidget*>(MWedit), static_cast<QWidget*>(VSedit)})
        w->show();
    Sichtbar(Mmittel, true);
    Sichtbar(Mdaempfung, true);
    ZustandGroup->show();
    Sichtbar(MSzustand, true);
    Sichtbar(mMultiplex, true);
    for (QWidget* w : {static_cast<QWidget*>(HY2label), static_cast<QWidget*>(HY2edit),
                       static_cast<QWidget*>(HY2mm), static_cast<QWidget*>(TeachGroupe)})
        w->hide();
    Sichtbar(M_T49, false);
    for (QAction* p : {HYminPopUp, TeachPopUp, MWRedPopup, MWBerPopup})
        Sichtbar(p, false);
    for (QAction* p : {HYErwPopup, TempPopup, FrqPopup, AusZuPopUp, AusFrqPopUp})
        Sichtbar(p, true);

    // Only a default: the level sensor hides the group again further down, and family S hides both
    // the group and the menu.
    const bool kompensation = typ.KompensationVorhanden || Zustand.KompensationSichtbar;
    TEMPgroup->setVisible(kompensation);
    Sichtbar(MTemp, kompensation);

    // The tabs and settings of the sensor's kind of output.
    const QString seiteVorher = AngezeigteSeite();
    {
        // Removing the current tab makes the tab bar emit currentChanged. With the signal blocked,
        // emptying the bar cannot move the page stack by way of einstellerChange.
        const QSignalBlocker block(einsteller);
        while (einsteller->count() > 0)
            einsteller->removeTab(0);
    }
    // Takes page indices in the order the tabs shall have; the list must not be empty, as its
    // first entry is dereferenced. The signals are blocked while tabs are added, so for a new
    // build the page has to be set by hand along with tab 0: {2, 1} shows page 2 under the first
    // tab.
    auto Reiter = [&](std::initializer_list<int> seiten) {
        {
            const QSignalBlocker block(einsteller);
            for (int s : seiten)
                einsteller->addTab(EinstellEbeneSeiten.at(s));
        }
        if (Neu) {
            EinstellEbene->setCurrentIndex(*seiten.begin());
            const QSignalBlocker block(einsteller);
            einsteller->setCurrentIndex(0);
        }
    };
    const int schaltausgaenge = typ.AnzahlSchaltausgaenge;
    const bool analog = typ.HatAnalogausgang;
    const bool pwm = typ.HatPWMAusgang;
    const bool fuellstand = typ.TypMerker.FuellstandSensor;
    const QString reaktion = tr("  Reaktionsgeschwindigkeit  ");

    // The first four conditions exclude each other through the number of switching outputs and the
    // analogue output. PWM and level sensor are tested on their own and come later, so their
    // visibility settings win over those made here.
    if (schaltausgaenge >= 1 && analog) {
        Reiter({0, 1, 2});
        for (QMenu* m : {M_SA, M_EI, M_AA, MHySet, MFrq})
            Sichtbar(m, true);
        Sichtbar(MFout, false);
        HYEgroup->show();
        FRQGroup->show();
        FRQGroup->setTitle(TexteSetzenText("FRQGroup"));
        FOutGroup->hide();
    }
    // Without a switching output the analogue page comes first, and hysteresis and switching page
    // drop out. FRQGroup stays in use, but under the caption of a reaction speed.
    if (schaltausgaenge == 0 && analog) {
        Reiter({2, 1});
        for (QMenu* m : {M_SA, MHySet, MFrq, MFout})
            Sichtbar(m, false);
        Sichtbar(M_EI, true);
        Sichtbar(M_AA, true);
        HYEgroup->hide();
        FRQGroup->show();
        FRQGroup->setTitle(reaktion);
        FOutGroup->hide();
        if (typ.Zeitfaktor > 1.0L) {
            AnalogEinGroup->hide();
            Sichtbar(MAein, false);
        }
    }
    if (schaltausgaenge >= 1 && !analog && !fuellstand) {
        Reiter({0, 1});
        for (QMenu* m : {M_SA, M_EI, MHySet, MFrq})
            Sichtbar(m, true);
        Sichtbar(M_AA, false);
        Sichtbar(MFout, false);
        HYEgroup->show();
        FRQGroup->show();
        FRQGroup->setTitle(TexteSetzenText("FRQGroup"));
        FOutGroup->hide();
    }
    // A sensor with none of these outputs has only the settings page. This is the only branch that
    // shows the output frequency.
    if (schaltausgaenge == 0 && !analog && !pwm && !fuellstand) {
        Reiter({1});
        for (QMenu* m : {M_SA, M_AA, MHySet, MFrq})
            Sichtbar(m, false);
        Sichtbar(M_EI, true);
        Sichtbar(MFout, true);
        HYEgroup->hide();
        FRQGroup->show();
        FRQGroup->setTitle(reaktion);
        FOutGroup->show();
    }
    if (pwm) {
        Reiter({3, 1});
        for (QMenu* m : {M_SA, M_AA, MHySet, MFrq, Mmode, MFout})
            Sichtbar(m, false);
        Sichtbar(mMultiplex, false);
        Sichtbar(M_EI, true);
        Sichtbar(M_P_W, true);
        for (QWidget* w : {HYEgroup, FRQGroup, FOutGroup, ZustandGroup})
            w->hide();

        // A range of exactly 5 to 95 % at 5000 Hz is the default range; its fields are
        // fixed then.
        const bool standard = a.PwmMaxProzent == 95 && a.PwmMinProzent == 5 && a.PwmFrequenz == 5000;
        // Item 0 is the default range and item 1 the user's own. The fields and menu ticks are set
        // by a separate call so that they agree with the chosen item.
        pBereichGroup->setItemIndex(standard ? 0 : 1);
        PWMBereichFelderSetzen(standard);
        // The percentage labels and fields appear only while the switching points are not
        // programmable; the frequency field is not affected.
        const bool programmierbar = Optionen.SchaltpunkteProgrammierbar;
        for (QWidget* w : {static_cast<QWidget*>(minProLabel), static_cast<QWidget*>(maxProLabel),
                           static_cast<QWidget*>(minProEdit), static_cast<QWidget*>(MaxProEdit)})
            w->setVisible(!programmierbar);
    }
    if (fuellstand) {
        Reiter({0, 1});
        for (QMenu* m : {M_SA, M_AA, M_P_W, MFout, MHySet, MFrq, Mmode})
            Sichtbar(m, false);
        Sichtbar(mMultiplex, false);
        Sichtbar(Mmittel, false);
        Sichtbar(M_EI, true);
        Sichtbar(M_T49, true);
        for (QWidget* w : {EinstGroup, ZustandGroup, FOutGroup, FRQGroup, HYEgroup, TEMPgroup})
            w->hide();
        TeachGroupe->show();
        // Grey instead of cyan marks the bar as the hysteresis of Smin, which GrafikAufbauen draws
        // on the other side of its switching point for this sensor.
        seLI->setFuellung(QColor(192, 192, 192));

        // The level sensor's texts.
        Beschriften(SAlabel, tr("Vollmeldung Smax"));
        Beschriften(SElabel, tr("Leermeldung Smin"));
        Beschriften(HYlabel, tr("Hysterese für Smax"));
        AusgangGroup->setTitle(tr("  Ausgang Smin  "));
        Auspopup->setText(tr("Ausgang Smin"));
        Beschriften(MWlabel, tr("Mittelwert Standard"));
        SApopup->setText(tr("Vollmeldung Smax"));
        SEpopup->setText(tr("Leermeldung Smin"));
        HYpopup->setText(tr("Hysterese für Smax"));

        // The switching page in two rows: each field stands after both labels of its column.
        Setzen(SAlabel, 10, 30);
        Setzen(HYlabel, 10, 55);
        // The field must clear both labels of its column, and the lower one, "Hysterese für Smax",
        // may be the longer. HYedit then takes over the x, so HYlabel has to be placed before
        // either field.
        Setzen(SAedit, Nach(RechterRand(SAlabel) + 15, {HYlabel}, AbstandKlein), 30);
        Setzen(HYedit, SAedit->x(), 55);
        Setzen(SAmm, RechterRand(SAedit) + 15, 30);
        Setzen(HYmm, SAmm->x(), 55);
        Setzen(SElabel, Nach(240, {SAmm}, Abstand), 30);
        Setzen(HY2label, SElabel->x(), 55);
        Setzen(SEedit, Nach(RechterRand(SElabel) + 15, {HY2label}, AbstandKlein), 30);
        Setzen(HY2edit, SEedit->x(), 55);
        Setzen(SEmm, RechterRand(SEedit) + 15, 30);
        Setzen(HY2mm, SEmm->x(), 55);
        for (QWidget* w : {static_cast<QWidget*>(HY2label), static_cast<QWidget*>(HY2edit),
                           static_cast<QWidget*>(HY2mm)})
            w->show();
        // Replaces the standard place at 20, 70: the second row of fields at 55 needs the room, so
        // the group moves 10 down and under the right column.
        Einpassen(AusgangGroup, {240, 80, 140, 70});
        Einpassen(TeachGroupe, {Nach(460, {SEmm, AusgangGroup}, AbstandKlein), 20, 140, 80});

        // The settings page with the reduced mean value.
        for (QWidget* w : {static_cast<QWidget*>(MWRedLabel), static_cast<QWidget*>(MWRedEdit),
                           static_cast<QWidget*>(MWBerLabel), static_cast<QWidget*>(MWBerEdit),
                           static_cast<QWidget*>(MWBermm)})
            w->show();
        for (QAction* p : {TeachPopUp, HYminPopUp, MWRedPopup, MWBerPopup})
            Sichtbar(p, true);
        for (QAction* p : {HYErwPopup, TempPopup, FrqPopup, AusZuPopUp, AusFrqPopUp})
            Sichtbar(p, false);
        // MWlabel now carries a longer text, so the column is measured anew; the fields would
        // otherwise keep the edge of the standard text.
        EinSpalte();
        // The label names the start of the reduced range and the field after it the end: with
        // SAWert 100 and AEWert 180 it runs from 100 to 180 mm, the same stretch mwMarke covers in
        // the graphic. The text must be set before the field is placed by the label's right edge.
        Beschriften(MWBerLabel, tr("Mittelwert Reduziert Bereich: ") + Zahl(a.SAWert) + tr(" mm   --- "));
        Setzen(MWRedLabel, RechterRand(MWedit) + 70, 90);
        Setzen(MWRedEdit, RechterRand(MWRedLabel) + 10, 90);
        Setzen(MWBerLabel, MWRedLabel->x(), 120);
        Setzen(MWBerEdit, RechterRand(MWBerLabel) + 10, 120);
        Setzen(MWBermm, RechterRand(MWBerEdit) + 10, 120);
    }
    // Placed only now because the caption of FRQGroup influences the column width and the level
    // sensor may have shifted the fields to the left of it.
    EinGruppen();

    if (!Neu) {
        // The page shown stays; its tab, if the kind still has it, stays chosen.
        const QSignalBlocker block(einsteller);
        // Searches by title, since the same page has a different tab number from kind to kind:
        // "Einstellung" is tab 1 in {0, 1, 2} but tab 0 in {1}. If the title is gone, the loop
        // changes nothing.
        for (int i = 0; i < einsteller->count(); ++i) {
            if (einsteller->tabText(i) == seiteVorher)
                einsteller->setCurrentIndex(i);
        }
    }

    einsteller->adjustSize();
    // adjustSize may leave the bar narrower than the panel and changes its height, so both are
    // corrected afterwards: at least the panel's width, and 30 high again.
    einsteller->resize(std::max(einsteller->width(), HauptPanel->width()), 30);
    einsteller->update();

    // Must stay behind the branches of the output kinds, which show several of these widgets
    // again.
    if (TypDaten.SensorFamilie == Familie::S) {
        for (QMenu* m : {MHySet, Mmode, MTemp, MSzustand, MFout})
            Sichtbar(m, false);
        for (QAction* p : {Mmittel, Mdaempfung, mMultiplex})
            Sichtbar(p, false);
        for (QWidget* w : {static_cast<QWidget*>(HYEgroup), static_cast<QWidget*>(TEMPgroup),
                           static_cast<QWidget*>(MWlabel), static_cast<QWidget*>(VSlabel),
                           static_cast<QWidget*>(MWedit), static_cast<QWidget*>(VSedit),
                           static_cast<QWidget*>(ZustandGroup), static_cast<QWidget*>(FOutGroup)})
            w->hide();
    }

    // Has to come before the characteristic is drawn: AnalogGrafikEin sets the heights of the
    // marks, and AnalogKennlinieZeichnen moves them only sideways.
    if (pwm || analog)
        AnalogGrafikEin();
    else
        AnalogGrafikAus();

    GrafikAufbauen();
    // The characteristic and its marks at the values just built (on the scale GrafikAufbauen
    // set), not at their design places until the next polling tick redraws them.
    if (pwm || analog)
        AnalogKennlinieZeichnen();

    // Each completed build goes back to sbInter, whatever was chosen before.
    sbSPS->setChecked(false);
    sbInter->setChecked(true);
}

// Carries Optionen to the radio groups and menu ticks and changes no option itself. Mind the item
// order: for AusgangGroup, ZustandGroup, TEMPgroup and FOutGroup a set flag is item 0, for the
// other groups it is item 1.
void TKVXFORM::OptionenAnzeigen()
{
    const Optionsflags& o = Optionen;
    const bool pwm = TypDaten.HatPWMAusgang;
    // Sets both ticks of a pair so that they cannot contradict each other. setChecked emits
    // toggled on a change, but not triggered.
    auto Paar = [](QAction* an, QAction* aus, bool gesetzt) {
        an->setChecked(gesetzt);
        aus->setChecked(!gesetzt);
    };

    AusgangGroup->setItemIndex(o.Schliesser ? 0 : 1);
    Paar(Mschliesser, moeffner, o.Schliesser);
    // The level sensor has a second pair of menu entries for the same flag; the standard pair is
    // kept in step as well.
    if (TypDaten.TypMerker.FuellstandSensor)
        Paar(M_ASS, M_ASOE, o.Schliesser);
    // PWM sensors have their own group and menu pair for this flag, but the flag itself is the
    // same. The characteristic further down is handled likewise.
    if (pwm) {
        PEinGroup->setItemIndex(o.SchaltpunkteProgrammierbar ? 1 : 0);
        Paar(MPprog, MPpoti, o.SchaltpunkteProgrammierbar);
    } else {
        EinstGroup->setItemIndex(o.SchaltpunkteProgrammierbar ? 1 : 0);
        Paar(MSprog, MSpoti, o.SchaltpunkteProgrammierbar);
    }
    ZustandGroup->setItemIndex(o.AusgangGespeichert ? 0 : 1);
    Paar(Mlatched, MnotLatched, o.AusgangGespeichert);
    StromGroup->setItemIndex(o.Strom4bis20mA ? 1 : 0);
    Paar(Mvier, Mnull, o.Strom4bis20mA);
    if (pwm) {
        PKennGroup->setItemIndex(o.KennlinieFallend ? 1 : 0);
        Paar(MPfallend, MPsteigend, o.KennlinieFallend);
    } else {
        KennGroup->setItemIndex(o.KennlinieFallend ? 1 : 0);
        Paar(Mfallend, Msteigend, o.KennlinieFallend);
    }
    AnalogEinGroup->setItemIndex(o.AnalogProgrammierbar ? 1 : 0);
    Paar(MAprog, MApoti, o.AnalogProgrammierbar);
    FRQGroup->setItemIndex(o.SchaltfrequenzSchnell ? 1 : 0);
    Paar(MFrqSchnell, MFrqNormal, o.SchaltfrequenzSchnell);
    HYEgroup->setItemIndex(o.HystereseErweitert ? 1 : 0);
    Paar(MHyErweitert, MHynormal, o.HystereseErweitert);
    TEMPgroup->setItemIndex(o.Temperaturkompensation ? 0 : 1);
    Paar(MTempEin, MTempAus, o.Temperaturkompensation);
    FOutGroup->setItemIndex(o.AusgangsfrequenzNiedrig ? 0 : 1);
    Paar(MFoutLangsam, MFoutSchnell, o.AusgangsfrequenzNiedrig);

    QAction* modi[] = {MRx, MtxRx, Mlocked, MTx};
    // The array order is the numbering of Funktionsmodus, 0 to 3. Any other value leaves all four
    // entries without a tick.
    for (int i = 0; i < 4; ++i)
        modi[i]->setChecked(o.Funktionsmodus == i);

    // The focus follows the visible page, so each rebuild of the graphic moves it too, because
    // GrafikAufbauen calls this method. On the PWM page it stays where it is. value() is used
    // because, unlike at(), it tolerates a list that is still empty.
    const QString seite = AngezeigteSeite();
    if (seite == EinstellEbeneSeiten.value(0))
        Fokus(AusgangGroup);
    else if (seite == EinstellEbeneSeiten.value(1))
        Fokus(BZedit);
    else if (seite == EinstellEbeneSeiten.value(2))
        Fokus(KennGroup);
}

// Shows the analogue part and sets its vertical places. The x positions of marks and labels are
// left as they are, since they depend on the scale and are set by AnalogKennlinieZeichnen.
void TKVXFORM::AnalogGrafikEin()
{
    // The output marker stands only at a measured value: the polling cycle shows it, and
    // measuring off takes it away.
    for (QWidget* w : {static_cast<QWidget*>(AnalogBMP), static_cast<QWidget*>(AAfeld),
                       static_cast<QWidget*>(AEfeld), static_cast<QWidget*>(stromOben),
                       static_cast<QWidget*>(stromUnten), static_cast<QWidget*>(anaFeld),
                       static_cast<QWidget*>(aaLi), static_cast<QWidget*>(aeLi)})
        w->show();
    // Starts at 70 and is 520 wide like the axis line trenner, so that a value lies at the same x
    // in both parts of the graphic.
    AnalogBMP->setGeometry(70, 120, 520, 50);
    AnalogSymbol->setGeometry(AnalogSymbol->x(), 130, AnalogSymbol->width(), 30);
    anaFeld->move(anaFeld->x(), 140);
    AAfeld->move(AAfeld->x(), 170);
    AEfeld->move(AEfeld->x(), 170);
    stromOben->move(40, 120);
    stromUnten->move(40, 160);
    aaLi->setGeometry(aaLi->x(), 160, 4, 10);
    aeLi->setGeometry(aeLi->x(), 160, 4, 10);

    // Choosing a current range has no meaning for a voltage output, so group and menu disappear.
    const bool strom = !Optionen.Spannungsausgang;
    StromGroup->setVisible(strom);
    Sichtbar(Mstrom, strom);

    // The image has the size of the widget, so one image point is one pixel there. It stays white
    // until the characteristic is drawn.
    QImage leer(520, 50, QImage::Format_RGB32);
    leer.fill(Qt::white);
    AnalogBMP->setBild(leer);
}

// Also hides AnalogSymbol, which AnalogGrafikEin does not show, so that no marker of a previous
// measurement is left behind.
void TKVXFORM::AnalogGrafikAus()
{
    for (QWidget* w : {static_cast<QWidget*>(AnalogBMP), static_cast<QWidget*>(AnalogSymbol),
                       static_cast<QWidget*>(AAfeld), static_cast<QWidget*>(AEfeld),
                       static_cast<QWidget*>(stromOben), static_cast<QWidget*>(stromUnten),
                       static_cast<QWidget*>(anaFeld), static_cast<QWidget*>(aaLi),
                       static_cast<QWidget*>(aeLi)})
        w->hide();
}

// Needs the scale from GrafikAufbauen and must run again whenever scale, values or options change.
// Without an analogue or PWM output it does nothing.
void TKVXFORM::AnalogKennlinieZeichnen()
{
    const AnzeigeWerte& a = Anzeige;
    const bool analog = TypDaten.HatAnalogausgang;
    const bool pwm = TypDaten.HatPWMAusgang;
    if (!analog && !pwm)
        return;
    const Real s = Massstab.PixelProMM;
    int xa = 0;
    int xe = 0;
    QString unten;
    QString oben;
    if (analog) {
        // xa and xe count from the start of the axis, as the image does, so the 70 pixels of the
        // axis offset are missing here. At 0.5 pixels per mm an AAWert of 200 gives xa = 100.
        xa = R(a.AAWert * s);
        xe = R(a.AEWert * s);
        Beschriften(AAfeld, Zahl(a.AAWert) + QStringLiteral(" mm"));
        Beschriften(AEfeld, Zahl(a.AEWert) + QStringLiteral(" mm"));
        unten = Optionen.Strom4bis20mA ? QStringLiteral("4mA") : QStringLiteral("0mA");
        oben = QStringLiteral("20mA");
        // A voltage output overrides the current labels, whatever Strom4bis20mA says.
        if (Optionen.Spannungsausgang) {
            unten = QStringLiteral("0V");
            oben = QStringLiteral("10V");
        }
    }
    // Comes after the analogue case and overwrites its positions and labels. The two input fields
    // are refreshed here as well, and the ends of the scale are percentages instead of currents.
    if (pwm) {
        xa = R(a.PwmSAWert * s);
        xe = R(a.PwmSEWert * s);
        Beschriften(AAfeld, Zahl(a.PwmSAWert) + QStringLiteral(" mm"));
        MinPedit->setText(Feldtext(a.PwmSAWert));
        Beschriften(AEfeld, Zahl(a.PwmSEWert) + QStringLiteral(" mm"));
        MaxPedit->setText(Feldtext(a.PwmSEWert));
        unten = Zahl(a.PwmMinProzent);
        oben = Zahl(a.PwmMaxProzent);
    }

    // The marks are 4 pixels wide and centred on their value: 70 - 2.
    aaLi->move(xa + 68, aaLi->y());
    // With xe = 400 the mark stands at 468 to 471, around 470 on the panel.
    aeLi->move(xe + 68, aeLi->y());
    // The labels follow the marks, so the marks have to be moved first.
    AAFeldSetzen(aaLi->x());
    AEFeldSetzen(aeLi->x(), 5);
    Beschriften(stromOben, oben);
    Beschriften(stromUnten, unten);

    // A reference to the widget's own image: the drawing goes straight into it and needs no
    // setBild, only the update at the end.
    QImage& bild = AnalogBMP->bild();
    if (bild.isNull()) {
        bild = QImage(520, 50, QImage::Format_RGB32);
    }
    bild.fill(Qt::white);
    {
        // The block ends the painter before the widget is asked to repaint, so nothing is still
        // painting on the image by then.
        QPainter p(&bild);
        const int breite = bild.width();
        p.setPen(QPen(QColor(192, 192, 192), 1));
        p.drawLine(0, 0, breite, 0);
        p.drawLine(0, 49, breite, 49);
        const bool fallend = Optionen.KennlinieFallend;
        // y grows downwards, so 40 is the low output and 10 the high one. Rising with xa = 100 and
        // xe = 400, the line runs (0,40), (100,40), (400,10), (520,10): constant outside the two
        // values and sloping between them.
        const int y1 = fallend ? 10 : 40;
        const int y2 = fallend ? 40 : 10;
        p.setPen(QPen(Qt::black, 2));
        const QPoint linie[] = {{0, y1}, {xa, y1}, {xe, y2}, {breite, y2}};
        p.drawPolyline(linie, 4);
    }
    AnalogBMP->update();
}

// Converts a distance to an x on the graphic, 70 being the start of the axis. With a range end of
// 1000 mm the scale is 0.5, so 400 mm lies at 270. Massstab must be set beforehand.
int TKVXFORM::AchsenX(Real mm)
{
    return 70 + R(mm * Massstab.PixelProMM);
}

// Brings options, input fields and graphic to the values in Anzeige. The scale is computed before
// the first mark is placed, because AchsenX reads it from Massstab.
void TKVXFORM::GrafikAufbauen()
{
    OptionenAnzeigen();

    const AnzeigeWerte& a = Anzeige;
    const std::pair<QLineEdit*, std::uint16_t> felder[] = {
        {SAedit, a.SAWert},          {SEedit, a.SEWert},         {HYedit, a.HYWert},
        {BZedit, a.BereichAnfangMM}, {EBedit, a.BereichEndeMM},  {MWedit, a.MWWert},
        {VSedit, a.Daempfung},       {AAedit, a.AAWert},         {AEedit, a.AEWert},
        {frqPedit, a.PwmFrequenz},   {minProEdit, a.PwmMinProzent}, {MaxProEdit, a.PwmMaxProzent},
        {anfPedit, a.PwmAnfangWert}, {endPedit, a.PwmEndeWert},  {MinPedit, a.PwmSAWert},
        {MaxPedit, a.PwmSEWert},
    };
    // Fills hidden fields too, so they are right when another kind shows them. Text typed but not
    // yet taken over into Anzeige is overwritten.
    for (const auto& [feld, wert] : felder)
        feld->setText(Feldtext(wert));

    DuxoBmp->setGeometry(10, 15, 595, 60);

    // A range end of 0 mm gives no scale: every mark then stands at the axis start and no
    // value is placed by it.
    if (a.BereichEndeMM == 0) {
        Massstab = Pixelmassstab{};
    } else {
        const Real ende = a.BereichEndeMM;
        // The range end always falls 500 pixels from the axis start, at x = 570, and leaves 20 of
        // the 520 pixels free behind it. For 1000 mm the three factors are 0.5, 0.02 and 0.039.
        Massstab.PixelProMM = Real(500) / ende;
        Massstab.AnstiegProMM = Real(20) / ende;
        Massstab.WachstumProMM = Real(39) / ende;
    }
    const Real s = Massstab.PixelProMM;

    trenner->setGeometry(70, 89, 520, 2);

    // PWM sensors use the same two marks and labels for the start and end values of their PWM
    // range.
    const bool pwm = TypDaten.HatPWMAusgang;
    const std::uint16_t anfang = pwm ? a.PwmAnfangWert : a.SAWert;
    const std::uint16_t ende = pwm ? a.PwmEndeWert : a.SEWert;
    // The bar starts at the switching point and reaches to the right by the hysteresis: 40 mm at
    // 0.5 pixels per mm are 20 pixels. With a hysteresis of 0 only the 3 pixel wide marks saAnf
    // and seAnf remain to be seen.
    const int hyBreite = R(a.HYWert * s);
    saLI->setGeometry(AchsenX(anfang), 75, hyBreite, 15);
    seLI->setGeometry(AchsenX(ende), 75, hyBreite, 15);
    saAnf->setGeometry(AchsenX(anfang), 75, 3, 15);
    seAnf->setGeometry(AchsenX(ende), 75, 3, 15);
    EinstSchalt->hide();
    EinstSchalt->setGeometry(EinstSchalt->x(), 75, EinstSchalt->width(), 15);
    SAFeld->move(SAFeld->x(), 95);
    SEFeld->move(SEFeld->x(), 95);
    Beschriften(SAFeld, QStringLiteral(" ") + Zahl(anfang) + QStringLiteral(" mm"));
    Beschriften(SEFeld, QStringLiteral(" ") + Zahl(ende) + QStringLiteral(" mm"));

    // The labels are pushed aside by the range marks where the last build left them.
    SAFeldSetzen(saLI->x());
    SEFeldSetzen(seLI->x());

    // Two pixels to the left, so that the 4 pixel wide mark is centred on its value.
    NBmarke->setGeometry(AchsenX(a.BereichAnfangMM) - 2, 75, 4, 15);
    EBmarke->setGeometry(AchsenX(a.BereichEndeMM) - 2, 75, 4, 15);
    // A fixed place is enough, as the scale puts any range end other than 0 at 570.
    EBFeld->move(560, 95);
    Beschriften(EBFeld, QStringLiteral(" ") + Zahl(a.BereichEndeMM) + QStringLiteral(" mm"));
    // The label stands to the left of its mark: for a range start of 0 mm the mark is at 68 and
    // the label at 8.
    NBfeld->move(NBmarke->x() - 60, 95);
    Beschriften(NBfeld, QStringLiteral(" ") + Zahl(a.BereichAnfangMM) + QStringLiteral(" mm"));

    sperr->setGeometry(10, 20, 10, 10);
    schalt->setGeometry(30, 20, 10, 10);
    sperr->hide();
    schalt->hide();

    // A purely analogue sensor has no switching points, so bars, marks and labels are hidden
    // though they were placed above.
    const bool schaltmarken = pwm || TypDaten.AnzahlSchaltausgaenge != 0;
    for (QWidget* w : {static_cast<QWidget*>(saLI), static_cast<QWidget*>(seLI),
                       static_cast<QWidget*>(SAFeld), static_cast<QWidget*>(SEFeld),
                       static_cast<QWidget*>(saAnf), static_cast<QWidget*>(seAnf)})
        w->setVisible(schaltmarken);

    if (TypDaten.TypMerker.FuellstandSensor) {
        // Marks the range of the reduced mean value from SAWert to AEWert. At 0.5 pixels per mm,
        // 100 to 180 mm give x = 120 and a width of 40. If AEWert is below SAWert the width is
        // held at 0 instead of turning negative.
        mwMarke->setGeometry(AchsenX(a.SAWert), 75, std::max(0, R(a.AEWert * s - a.SAWert * s)), 20);
        mwMarke->show();
        HY2edit->setText(Feldtext(a.HYSminWert));
        MWRedEdit->setText(Feldtext(Reg.PR));
        MWBerEdit->setText(Feldtext(a.AEWert));
        const int smin = R(a.HYSminWert * s);
        // Replaces the bar set above: the hysteresis of Smin lies before its switching point, not
        // behind it. With SEWert 800, HYSminWert 40 and 0.5 pixels per mm it reaches from 450 to
        // 470.
        seLI->setGeometry(AchsenX(a.SEWert) - smin, 75, smin, 15);
    }
}

// --- measuring -------------------------------------------------------------------------------

// The PWM range "Default" is 5000 Hz with 5 to 95 % duty: its three fields are fixed
// then. "User" frees them for times of the user's own.
void TKVXFORM::PWMBereichFelderSetzen(bool Standard)
{
    for (QLineEdit* e : {static_cast<QLineEdit*>(frqPedit), static_cast<QLineEdit*>(minProEdit),
                         static_cast<QLineEdit*>(MaxProEdit)}) {
        // Read-only rather than disabled: the values can still be selected and copied. The missing
        // frame and the grey ground show that they are fixed.
        e->setReadOnly(Standard);
        e->setFrame(!Standard);
        QPalette pal = e->palette();
        // When the fields are freed, the ground comes from the form's own palette, so it follows
        // the colours in use instead of a fixed white.
        pal.setColor(QPalette::Base, Standard ? QColor(192, 192, 192) : palette().color(QPalette::Base));
        e->setPalette(pal);
    }
    // Only the menu ticks are matched here; the caller has to set pBereichGroup itself.
    MPWMdefault->setChecked(Standard);
    MPWMuser->setChecked(!Standard);
}

} // namespace kvx
