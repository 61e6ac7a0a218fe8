// The class library's open and save dialogs (TOpenDialog, TSaveDialog): a filter in the
// class library's form ("KELVARO|*.CA4|KELVARO alt | *.BA4", description and pattern by
// turns), a file name, Execute. Built on QFileDialog; tests answer them through a scripted
// answerer, so no dialog opens.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kvx::platform {

class FileDialog {
public:
    // Open accepts only existing files in existing folders; Save any name, without a
    // question of its own about a file that exists (the program asks itself).
    enum class Mode { Open, Save };

    explicit FileDialog(Mode mode) : m_mode(mode) {}

    Mode mode() const { return m_mode; }
    QString Filter;
    QString FileName; // in: the name offered; out: the chosen path

    // Runs the dialog. True with FileName the chosen path, false when cancelled.
    bool execute(QWidget* parent = nullptr);

private:
    Mode m_mode;
};

// The filter as QFileDialog takes it: "KELVARO (*.CA4);;KELVARO alt (*.BA4)".
QString qtNameFilter(const QString& filter);

struct FileDialogRequest {
    FileDialog::Mode mode = FileDialog::Mode::Open;
    QString filter;   // as the program set it
    QString fileName; // the name offered
};
// The chosen path, or empty for Cancel.
using FileDialogAnswerer = std::function<QString(const FileDialogRequest&)>;
// Replaces the dialogs (an empty function puts them back). Returns the previous answerer.
FileDialogAnswerer setFileDialogAnswerer(FileDialogAnswerer answerer);

} // namespace kvx::platform
