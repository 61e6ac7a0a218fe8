// Case-blind file lookup and drive C.
#include "DosPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace kvx::platform {

QString findCaseBlind(const QString& dir, const QString& name)
{
    const QDir d(dir.isEmpty() ? QDir::currentPath() : dir);
    const QString exact = d.filePath(name);
    // An exact match wins: where both A.TXT and a.txt exist, the caller gets the spelling it asked
    // for. Folders pass this test too, while the scan below looks at files only.
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    }
    return exact;
}

QString findCaseBlind(const QString& path)
{
    const QFileInfo fi(path);
    // A bare name passes an empty folder on, which the other overload turns into the absolute
    // working directory; fi.path() would give "." instead.
    const QString dir = path.contains(QLatin1Char('/')) ? fi.path() : QString();
    return findCaseBlind(dir, fi.fileName());
}

QString driveC()
{
    QString dir = qEnvironmentVariable("KVX_DRIVE_C");
    if (dir.isEmpty()) {
        QString state = qEnvironmentVariable("XDG_STATE_HOME");
        if (state.isEmpty())
            state = QDir::homePath() + QStringLiteral("/.local/state");
        dir = state + QStringLiteral("/kvx");
    }
    QDir().mkpath(dir);
    return dir;
}

QString onDriveC(const QString& name)
{
    return findCaseBlind(driveC(), name);
}

qsizetype extensionDot(const QString& path)
{
    // Without a separator this is -1, so the search below starts at index 0.
    const qsizetype folder = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.indexOf(QLatin1Char('.'), folder + 1);
}

QString withExtension(const QString& path, const QString& extension)
{
    // For D.1/RUN.A.B and "txt" the dot is at 7, past the folder's own, which gives D.1/RUN.txt.
    const qsizetype dot = extensionDot(path);
    return (dot < 0 ? path : path.left(dot)) + QLatin1Char('.') + extension;
}

} // namespace kvx::platform
