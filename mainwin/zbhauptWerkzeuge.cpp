// The main window's menu items and tool-bar buttons that open the tool windows: the
// register editor, the value table, multiplex addressing, the potentiometer calibration and
// the evaluation window. The windows themselves are units of their own (tools/).
#include "zbhaupt.h"
#include "zbhauptIntern.h"

#include "Programmzustand.h"
#include "Timer.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "Zbwedit.h"
#include "Werkzeugfenster.h"
#include "Zbmux.h"
#include "Zbwerte.h"
#include "zbmath.h"
#include "zbpotab.h"
#include "kvxLesen.h"
#include "kvxwrite.h"

#include <QAction>
#include <QToolButton>

namespace kvx {

void TKVXFORM::WerkzeugeVerbinden()
{
    // register editor
    connect(QHTEdit, &QAction::triggered, this, &TKVXFORM::QHTEditClick);
    connect(QHTUr, &QAction::triggered, this, &TKVXFORM::QHTUrClick);
    // value table
    connect(sbTab, &QToolButton::clicked, this, &TKVXFORM::sbTabClick);
    connect(Mtabelle, &QAction::triggered, this, &TKVXFORM::MtabelleClick);
    connect(Mdruck, &QAction::triggered, this, &TKVXFORM::MdruckClick);
    connect(sbPrint, &QToolButton::clicked, this, &TKVXFORM::sbPrintClick);
    // multiplex, potentiometer calibration, evaluation
    connect(mMultiplex, &QAction::triggered, this, &TKVXFORM::mMultiplexClick);
    connect(pMPWMPoti, &QAction::triggered, this, &TKVXFORM::pMPWMPotiClick);
    connect(MMath, &QAction::triggered, this, &TKVXFORM::MMathClick);
}

// --- register editor ---------------------------------------------------------------------

void TKVXFORM::QHTEditClick()
{
    if (!Zustand.SpezialModus || Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    sbMeEin->setChecked(false);
    SbMeAus->setChecked(true);
    Zustand.MessenAktiv = 0;
    Zustand.UrladeModus = 0;
    WerteeditorAufrufen();
}

void TKVXFORM::QHTUrClick()
{
    // A demo type has no sensor to load.
    if (!Zustand.SpezialModus || Zustand.DemoModus || Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    sbMeEin->setChecked(false);
    SbMeAus->setChecked(true);
    Zustand.MessenAktiv = 0;
    Zustand.UrladeModus = 1;
    UrladeHinweisZeigen(Urladehinweis::Sensor);
    WerteeditorAufrufen();
}

void TKVXFORM::WerteeditorAufrufen()
{
    if (Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    Timer1->setEnabled(false);
    auto* editor = new TWerteeditor(this);
    editor->ProgrammVersion = Programm.ProgrammVersion;
    editor->ProgrammBuild = Programm.ProgrammBuild;
    ProtokollZeile(QStringLiteral("kvxHaupt : vor Werteeditor"));
    editor->exec();

    // Whatever the editor wrote is the sensor's state now: the main window takes it anew.
    RedAlertAn(tr("Kommunikation"));
    Warte(500);
    LeseDUXOSensorTyp();
    FamilieEinmalLesen();
    FormAufbauen(true);
    delete editor;
    Timer1->setEnabled(true);
    Zustand.VorwahlModus = 0;
    RedAlertAus();
}

// --- value table -------------------------------------------------------------------------

// The table's own opener refuses before the main display stands and during a transfer;
// the commands also wait for a running poll.
void TKVXFORM::sbTabClick()
{
    if (Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    WerteformAufrufen(Programm.ProgrammTitel, Programm.ProgrammVersion);
}

void TKVXFORM::MtabelleClick()
{
    sbTabClick();
}

void TKVXFORM::MdruckClick()
{
    sbTabClick();
}

void TKVXFORM::sbPrintClick()
{
    sbTabClick();
}

// --- multiplex addressing ----------------------------------------------------------------

void TKVXFORM::mMultiplexClick()
{
    if (!Zustand.HauptbildAktiv || Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    Timer1->setEnabled(false);
    AltwerteSichern();
    MuxFormZeigen(this);
    // A programming the dialog started keeps the polling off to its end.
    werkzeug::Timer1WiederEin();
}

// --- potentiometer calibration -----------------------------------------------------------

void TKVXFORM::pMPWMPotiClick()
{
    if (Zustand.ProgrammEnde || Zustand.ZyklusAktiv || Zustand.SensorZugriffAktiv) {
        OptionenAnzeigen();
        return;
    }
    Timer1->setEnabled(false);
    Transfersperre sperre;
    if (PotiAbgleichFragen())
        PotiFormZeigen(this);
    // The restore that the closing started is still being sent: its end releases the
    // lock and starts the polling.
    if (Tabelle.SequenzLaeuft) {
        sperre.Weitergeben();
        return;
    }
    Timer1->setEnabled(true);
}

// --- evaluation --------------------------------------------------------------------------

void TKVXFORM::MMathClick()
{
    MathFormZeigen(this);
}

} // namespace kvx
