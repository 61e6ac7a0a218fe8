// Windows-1252 conversion on glibc's iconv, and the text-file helpers built on it.
#include "AnsiText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace kvx::platform {

namespace {

// Converts with iconv; returns false when a character cannot be converted.
bool convert(const char* to, const char* from, const QByteArray& in, QByteArray& out)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::vector<char> buf(static_cast<size_t>(in.size()) * 4 + 16);
    char* inp = const_cast<char*>(in.constData());
    size_t inleft = static_cast<size_t>(in.size());
    char* outp = buf.data();
    size_t outleft = buf.size();
    size_t rc = iconv(cd, &inp, &inleft, &outp, &outleft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1))
        return false;
    out = QByteArray(buf.data(), static_cast<qsizetype>(buf.size() - outleft));
    return true;
}

// The upper half of Windows-1252, asked of iconv once: byte 0x80 + i is table()[i]. The
// five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// C1 control of the same number, as the Windows conversion does, so that every byte of a
// file comes back unchanged when the program writes the file again.
const std::array<char16_t, 128>& upperHalf()
{
    static const std::array<char16_t, 128> table = [] {
        std::array<char16_t, 128> t{};
        for (int i = 0; i < 128; ++i) {
            t[static_cast<size_t>(i)] = static_cast<char16_t>(0x80 + i);
            QByteArray conv;
            if (convert("UTF-8", "WINDOWS-1252", QByteArray(1, static_cast<char>(0x80 + i)), conv)) {
                const QString s = QString::fromUtf8(conv);
                if (s.size() == 1)
                    t[static_cast<size_t>(i)] = s.at(0).unicode();
            }
        }
        return t;
    }();
    return table;
}

// The Windows-1252 byte of c; false when it has none.
bool ansiByte(QChar c, char& byte)
{
    if (c.unicode() < 0x80) {
        byte = static_cast<char>(c.unicode());
        return true;
    }
    const auto& table = upperHalf();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == c.unicode()) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

QByteArray toAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        char byte = '?';
        ansiByte(c, byte);
        out.append(byte);
    }
    return out;
}

QString fromAnsi(const QByteArray& bytes)
{
    const auto& table = upperHalf();
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(b < 0x80 ? QChar(b) : QChar(table[b - 0x80u]));
    }
    return out;
}

bool isAnsi(const QString& text)
{
    char byte = 0;
    for (QChar c : text) {
        if (!ansiByte(c, byte))
            return false;
    }
    return true;
}

QByteArray ansiLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) {
        out.append(toAnsi(l));
        out.append("\r\n");
    }
    return out;
}

QStringList splitAnsiLines(const QByteArray& bytes)
{
    QStringList lines;
    QByteArray cur;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(fromAnsi(cur));
            cur.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            cur.append(c);
        }
    }
    if (!cur.isEmpty())
        lines.append(fromAnsi(cur));
    return lines;
}

int dosErrorNumber(FileResult result, const QString& path, bool writing)
{
    switch (result) {
    case FileResult::Ok:
        return 0;
    case FileResult::OpenFailed: {
        const QFileInfo file(path);
        if (!QFileInfo(file.absolutePath()).isDir())
            return 3;
        if (!writing && !file.exists())
            return 2;
        return 5;
    }
    case FileResult::ReadFailed:
        return 100;
    case FileResult::WriteFailed:
    case FileResult::CloseFailed:
        return writing ? 101 : 100;
    }
    return 0;
}

bool openForReading(QFile& file, const QString& path)
{
    // A FIFO or a device would block the open or the read (a kvx.ini that is a FIFO hangs
    // the start before any window shows), so only a regular file is opened; it is looked at
    // before the open, and the open itself never waits, since the name may change between.
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

FileResult readAnsiFile(const QString& path, QStringList& lines)
{
    QFile f;
    if (!openForReading(f, path))
        return FileResult::OpenFailed;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return FileResult::ReadFailed;
    f.close();
    lines = splitAnsiLines(all);
    return FileResult::Ok;
}

FileResult writeAnsiFileReplacing(const QString& path, const QStringList& lines)
{
    // Only a regular file is replaced. The new file would take the place of whatever stands
    // under the name, or at the end of a link of that name: a folder, a FIFO, a device.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return FileResult::OpenFailed;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return FileResult::OpenFailed;
    const QByteArray data = ansiLines(lines);
    // QSaveFile buffers: only a flush shows a full disk before commit() replaces the file.
    if (f.write(data) != data.size() || !f.flush()) {
        f.cancelWriting();
        return FileResult::WriteFailed;
    }
    if (!f.commit())
        return FileResult::CloseFailed;
    return FileResult::Ok;
}

} // namespace kvx::platform
