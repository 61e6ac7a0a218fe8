// The class library's print dialog (TPrintDialog) on the printer object: QPrintDialog on
// the QPrinter behind it. Tests answer it through a scripted answerer, so no dialog opens.
#pragma once

#include <functional>

class QWidget;

namespace kvx::platform {

class PrinterCanvas;

class PrintDialog {
public:
    // Runs the dialog for printer(). True when the user chose to print.
    bool execute(QWidget* parent = nullptr);
};

using PrintDialogAnswerer = std::function<bool(PrinterCanvas&)>;
// Replaces the dialog (an empty function puts it back). Returns the previous answerer.
PrintDialogAnswerer setPrintDialogAnswerer(PrintDialogAnswerer answerer);

} // namespace kvx::platform
