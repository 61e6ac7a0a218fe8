// Windows-1252 conversion on glibc's iconv, and the text-file helpers built on it.
#include "AnsiText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <iconv.h>

#include <cerrno>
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

// The upper half of Windows-1252, asked of iconv once: byte 0x80 + i is table()[i].
const std::vector<char16_t>& upperHalf()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(128, u'\uFFFD');
        for (int i = 0; i < 128; ++i) {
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

} // namespace

QByteArray toAnsi(const QString& text)
{
    const auto& table = upperHalf();
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            out.append(static_cast<char>(c.unicode()));
            continue;
        }
        char byte = '?';
        for (int i = 0; i < 128; ++i) {
            if (table[static_cast<size_t>(i)] == c.unicode() && c.unicode() != 0xFFFD) {
                byte = static_cast<char>(0x80 + i);
                break;
            }
        }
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
    QByteArray conv;
    return convert("WINDOWS-1252", "UTF-8", text.toUtf8(), conv);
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

FileResult readAnsiFile(const QString& path, QStringList& lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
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
