// The data-set commands of the main window: open and store, from the menu and the tool bar,
// and the dialogs the link's data-set routines show through the main form.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

#include "EventPump.h"
#include "FileDialog.h"
#include "Programmzustand.h"
#include "Timer.h"
#include "Zbinfo.h"
#include "kvxDatensatz.h"
#include "kvxLesen.h"

#include <QAction>
#include <QToolButton>

namespace kvx {

namespace {

// The polling stops while the dialogs are open; a programming the command started keeps
// it off until its last step.
void DatensatzBefehl(TKVXFORM& form, bool oeffnen)
{
    form.Timer1->setEnabled(false);
    platform::processPendingEvents();
    if (oeffnen) {
        AltwerteSichern();
        DatensatzOeffnen();
    } else {
        DatensatzSpeichern();
    }
    zbhauptIntern::Timer1Weiter(form);
}

// The menu items wait for a measuring tick to end; the tool-bar buttons do not look at it.
bool MenueGesperrt()
{
    return !Zustand.HauptbildAktiv || Zustand.ZyklusAktiv || Zustand.SensorZugriffAktiv;
}

bool KnopfGesperrt()
{
    return !Zustand.HauptbildAktiv || Zustand.SensorZugriffAktiv;
}

} // namespace

void TKVXFORM::DatensatzVerbinden()
{
    connect(MDopen, &QAction::triggered, this, &TKVXFORM::MDopenClick);
    connect(MDstore, &QAction::triggered, this, &TKVXFORM::MDstoreClick);
    connect(sbOpen, &QToolButton::clicked, this, &TKVXFORM::sbOpenClick);
    connect(sbSave, &QToolButton::clicked, this, &TKVXFORM::sbSaveClick);
}

void TKVXFORM::MDopenClick()
{
    if (!MenueGesperrt())
        DatensatzBefehl(*this, true);
}

void TKVXFORM::sbOpenClick()
{
    if (!KnopfGesperrt())
        DatensatzBefehl(*this, true);
}

void TKVXFORM::MDstoreClick()
{
    if (!MenueGesperrt())
        DatensatzBefehl(*this, false);
}

void TKVXFORM::sbSaveClick()
{
    if (!KnopfGesperrt())
        DatensatzBefehl(*this, false);
}

QString TKVXFORM::DatensatzZumOeffnenWaehlen(const QString& filter)
{
    platform::FileDialog OpenDialog1(platform::FileDialog::Mode::Open);
    OpenDialog1.Filter = filter;
    return OpenDialog1.execute(this) ? OpenDialog1.FileName : QString();
}

QString TKVXFORM::DatensatzZumSpeichernWaehlen(const QString& filter)
{
    platform::FileDialog SaveDialog1(platform::FileDialog::Mode::Save);
    SaveDialog1.Filter = filter;
    return SaveDialog1.execute(this) ? SaveDialog1.FileName : QString();
}

bool TKVXFORM::DatensatzInfoBearbeiten(bool /*nurAnzeigen: the dialog reads InfoNurAnzeigen*/)
{
    auto* FileForm = new TFileForm(this);
    FileForm->ProgrammVersion = Programm.ProgrammVersion;
    FileForm->ProgrammBuild = Programm.ProgrammBuild;
    const int ergebnis = FileForm->exec();
    delete FileForm;
    return ergebnis == 1;
}

} // namespace kvx
