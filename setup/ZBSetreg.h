// The installer's registration window TRegForm, shown after a successful installation
// when the user wants to register, and the registration fax it prints: the user's data
// from the wizard, the registration office and a consent text to sign. Serves the
// installation routines of the wizard.
#pragma once

#include "PrintDialog.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>

namespace zbsetup {

class TRegForm : public QDialog {
    Q_OBJECT
public:
    explicit TRegForm(QWidget* parent = nullptr);
    ~TRegForm() override;

    QLabel* Ueber;
    QLabel* Z1;
    QLabel* z2;
    QLabel* z3;
    QLabel* z4;
    QLabel* z5;
    QLabel* z6;
    QToolButton* wknprint;
    QToolButton* wknexit;
    kvx::platform::PrintDialog Drucker;

    void FormShow();
    void wknexitClick();
    void wknprintClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// The form object, created hidden at program start.
extern TRegForm* RegForm;

// The fax page of SprachNr 0 to 6 on the printer object: the German text set for 0, the
// English one for the others, each with its language's registration office. The job ends
// with the installer's termination.
void FaxDruckenDE();
void FaxDruckenEN();
void FaxDruckenFR();
void FaxDruckenIT();
void FaxDruckenSP();
void FaxDruckenPO();
void FaxDruckenNL();

} // namespace zbsetup
