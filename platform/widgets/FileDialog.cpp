// Open and save dialogs on QFileDialog.
#include "FileDialog.h"

#include "Cursor.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

namespace kvx::platform {

namespace {
// Shared by every FileDialog; while it is empty, execute goes on to the platform check and the
// real dialog.
FileDialogAnswerer g_answerer;
}

FileDialogAnswerer setFileDialogAnswerer(FileDialogAnswerer answerer)
{
    // Moved out before the slot is overwritten, so a caller can hand the returned answerer back
    // later to restore it.
    FileDialogAnswerer previous = std::move(g_answerer);
    g_answerer = std::move(answerer);
    return previous;
}

QString qtNameFilter(const QString& filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList qt;
    // Steps over whole pairs, so a last description without a pattern is dropped: "A|*.x;*.y|B"
    // splits into three parts, i = 0 gives "A (*.x *.y)", and i = 2 fails 3 < 3. An empty filter
    // gives an empty result.
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        // Patterns are separated by ";" in the class library, by blanks in Qt.
        QString muster = teile.at(i + 1).trimmed();
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        qt << teile.at(i).trimmed() + QStringLiteral(" (") + muster + QLatin1Char(')');
    }
    return qt.join(QStringLiteral(";;"));
}

bool FileDialog::execute(QWidget* parent)
{
    const NormalCursorWhileWaiting normalCursor;
    QString gewaehlt;
    // Asked ahead of the platform check, so scripted answers work offscreen too. The answerer gets
    // Filter as set, not in Qt's form.
    if (g_answerer) {
        gewaehlt = g_answerer({m_mode, Filter, FileName});
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())
               || QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // Nobody could choose a file: cancelled rather than waiting for ever.
        qWarning("file dialog that nobody can answer (no answerer, no screen): %s", qUtf8Printable(Filter));
        return false;
    } else {
        QFileDialog dialog(parent);
        dialog.setNameFilter(qtNameFilter(Filter));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (m_mode == Mode::Open) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
        }
        if (!FileName.isEmpty())
            dialog.selectFile(FileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            gewaehlt = dialog.selectedFiles().constFirst();
    }
    // Cancel and an empty answer both end here, with FileName still holding the name offered.
    if (gewaehlt.isEmpty())
        return false;
    FileName = gewaehlt;
    return true;
}

} // namespace kvx::platform
