// Windows-1252 ("ANSI") text with CR LF line ends: every file of the program is written
// and read in this form. The one place that converts between QString and those bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

namespace kvx::platform {

// QString to Windows-1252 bytes; a character that has no Windows-1252 byte becomes '?'.
QByteArray toAnsi(const QString& text);
// Windows-1252 bytes to QString. The five bytes the code page leaves unassigned become the
// C1 controls U+0081, U+008D, U+008F, U+0090 and U+009D, which toAnsi turns back into
// them: every byte survives a read and a write.
QString fromAnsi(const QByteArray& bytes);
// True when every character of text has a Windows-1252 byte.
bool isAnsi(const QString& text);

// The lines joined with CR LF after each line, as Windows-1252 bytes.
QByteArray ansiLines(const QStringList& lines);
// Splits Windows-1252 text at CR LF, LF or CR; a last line without a line end counts,
// an empty text gives no lines.
QStringList splitAnsiLines(const QByteArray& bytes);

enum class FileResult { Ok, OpenFailed, WriteFailed, CloseFailed, ReadFailed };

// The DOS I/O error number of a failed file step, as the file messages show it: 2 file not
// found, 3 path not found, 5 access denied, 100 read error, 101 write error (0 for Ok).
int dosErrorNumber(FileResult result, const QString& path, bool writing);

// Opens path for reading when it is a regular file; anything else (a folder, a FIFO, a
// device) counts as a file that cannot be opened, and the open never blocks.
bool openForReading(QFile& file, const QString& path);
// Reads a whole text file (a regular file only). Ok with the lines, or the step that
// failed.
FileResult readAnsiFile(const QString& path, QStringList& lines);
// Writes the lines to a new file beside path and replaces path with it only when the new
// file is complete, so a failed write loses nothing already stored. What stands under path
// must be a regular file (or nothing): anything else is OpenFailed and stays as it is.
FileResult writeAnsiFileReplacing(const QString& path, const QStringList& lines);

} // namespace kvx::platform
