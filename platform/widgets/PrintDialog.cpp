// Print dialog on QPrintDialog, printer set-up on QPageSetupDialog.
#include "PrintDialog.h"

#include "PrinterCanvas.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

namespace kvx::platform {

namespace {
PrintDialogAnswerer g_answerer;
PrinterSetupAnswerer g_setupAnswerer;
}

PrintDialogAnswerer setPrintDialogAnswerer(PrintDialogAnswerer answerer)
{
    PrintDialogAnswerer previous = std::move(g_answerer);
    g_answerer = std::move(answerer);
    return previous;
}

bool PrintDialog::execute(QWidget* parent, const QString& jobName)
{
    PrinterCanvas& canvas = printer();
    // Before the dialog: it shows the job's file, and nothing after it may change the choice.
    canvas.setTitle(jobName);
    if (g_answerer)
        return g_answerer(canvas);
    QPrinter* qp = canvas.qPrinter();
    // A canvas without a printer behind it has nothing to choose.
    if (!qp)
        return true;
    QPrintDialog dialog(qp, parent);
    return dialog.exec() == QDialog::Accepted;
}

PrinterSetupAnswerer setPrinterSetupAnswerer(PrinterSetupAnswerer answerer)
{
    PrinterSetupAnswerer previous = std::move(g_setupAnswerer);
    g_setupAnswerer = std::move(answerer);
    return previous;
}

bool PrinterSetupDialog::execute(QWidget* parent)
{
    PrinterCanvas& canvas = printer();
    if (g_setupAnswerer)
        return g_setupAnswerer(canvas);
    QPrinter* qp = canvas.qPrinter();
    if (!qp)
        return true;
    QPageSetupDialog dialog(qp, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kvx::platform
