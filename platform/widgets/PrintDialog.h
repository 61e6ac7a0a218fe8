// The class library's print dialog (TPrintDialog) and printer set-up dialog
// (TPrinterSetupDialog) on the printer object: QPrintDialog and QPageSetupDialog on the
// QPrinter behind it. Tests answer them through scripted answerers, so no dialog opens.
#pragma once

#include <functional>

class QString;
class QWidget;

namespace kvx::platform {

class PrinterCanvas;

class PrintDialog {
public:
    // Runs the dialog for printer(), with the job's name given to the printer first: where
    // no printer is installed that name is the PDF file the dialog offers. What the user
    // chooses there, printer or file, is where the printout goes. True when the user chose
    // to print.
    bool execute(QWidget* parent, const QString& jobName);
};

using PrintDialogAnswerer = std::function<bool(PrinterCanvas&)>;
// Replaces the dialog (an empty function puts it back). Returns the previous answerer.
PrintDialogAnswerer setPrintDialogAnswerer(PrintDialogAnswerer answerer);

class PrinterSetupDialog {
public:
    // Runs the set-up dialog for printer(); what the user sets there stays with the printer
    // object for the next printouts. True when the user accepted it.
    bool execute(QWidget* parent = nullptr);
};

using PrinterSetupAnswerer = std::function<bool(PrinterCanvas&)>;
// Replaces the set-up dialog (an empty function puts it back). Returns the previous answerer.
PrinterSetupAnswerer setPrinterSetupAnswerer(PrinterSetupAnswerer answerer);

} // namespace kvx::platform
