// Print dialog on QPrintDialog.
#include "PrintDialog.h"

#include "PrinterCanvas.h"

#include <QPrintDialog>

namespace kvx::platform {

namespace {
PrintDialogAnswerer g_answerer;
}

PrintDialogAnswerer setPrintDialogAnswerer(PrintDialogAnswerer answerer)
{
    // The move leaves g_answerer with unspecified content, so it is assigned again at once.
    PrintDialogAnswerer previous = std::move(g_answerer);
    g_answerer = std::move(answerer);
    return previous;
}

bool PrintDialog::execute(QWidget* parent)
{
    PrinterCanvas& canvas = printer();
    if (g_answerer)
        return g_answerer(canvas);
    QPrinter* qp = canvas.qPrinter();
    // A canvas without a printer behind it has nothing to choose.
    if (!qp)
        return true;
    // QPrintDialog stores accepted choices in the QPrinter it was given, so nothing has to be
    // copied back to the canvas.
    QPrintDialog dialog(qp, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kvx::platform
