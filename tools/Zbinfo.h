// The data-set information dialog TFileForm: shows and edits DsInfo, the address and the
// ten-line description that every data set carries. The data-set writers open it
// editable, the loaders read-only (InfoNurAnzeigen); in special mode its print button
// prints the register listing with the dialog's current texts. Created per use, shown
// modally, released after it closed; OK is the modal result 1, Cancel 2.
#pragma once

#include "PrintDialog.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kvx {

class TFileForm : public QDialog {
    Q_OBJECT
public:
    explicit TFileForm(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel *LFA, *LAbt, *Lname, *Lort, *Lstr, *Lland;
    QLineEdit *EdFA, *EdAbt, *EdName, *EdOrt, *EdStr, *EdLand;
    QLabel* LText;
    QPlainTextEdit* MText;
    QPushButton *OKBtn, *CancelBtn, *DruckBtn;
    platform::PrintDialog FilePrintDialog;

    // The printout's header names the program's version and build; the opener sets them.
    QString ProgrammVersion;
    QString ProgrammBuild;

    // Timer1 off, layout, the fields from DsInfo, read-only or editable, captions; runs at
    // every showing.
    void FormShow();
    void FormActivate();
    void OKBtnClick();
    void CancelBtnClick();
    // Escape and the close box.
    void FormClose();
    void DruckBtnClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
};

} // namespace kvx
