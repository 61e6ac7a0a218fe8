// Shared main of the test suites: a folder of the suite's own, then a widgets application on
// the offscreen platform (the suites of code without windows: a core application, built with
// KVX_TEST_OHNE_FENSTER) on the fast pace of the clock, then GoogleTest.
//
// On the fast pace the waits skip their quiet stretches, so a programming run costs what
// its work costs. The suites that pin the real waits set the real pace in their fixtures.
//
// Whoever starts a suite (ctest, or a developer in a shell with the real home folder), its
// home, XDG folders, drive C, temporary folder and working directory are new folders inside
// one temporary folder, removed when the suite ends. So a test that clears the menu folders
// (applications, desktop-directories, menus/applications-merged) or writes kvx.ini,
// kvxdebug.txt or RESALT.TMP never reaches the user's own.
#include "Clock.h"

#ifdef KVX_TEST_OHNE_FENSTER
#include <QCoreApplication>
using Anwendung = QCoreApplication;
#else
#include <QApplication>
using Anwendung = QApplication;
#endif
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const QFileDevice::Permissions kPrivat = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// Readable for others as a build folder is: a test that opens files after giving up root
// must still reach the working directory.
const QFileDevice::Permissions kOffen =
    kPrivat | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

bool eigenerOrdner(const QTemporaryDir& wurzel, const char* variable, const char* name,
                   QFileDevice::Permissions rechte = kOffen)
{
    const QString pfad = wurzel.filePath(QString::fromLatin1(name));
    if (!QDir().mkpath(pfad) || !QFile::setPermissions(pfad, rechte))
        return false;
    if (variable)
        qputenv(variable, QFile::encodeName(pfad));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir wurzel(QDir::tempPath() + QStringLiteral("/kvx-test-XXXXXX"));
    const bool ok = wurzel.isValid() && QFile::setPermissions(wurzel.path(), kOffen)
                    && eigenerOrdner(wurzel, "HOME", "home")
                    && eigenerOrdner(wurzel, "XDG_DATA_HOME", "xdg-data")
                    && eigenerOrdner(wurzel, "XDG_CONFIG_HOME", "xdg-config")
                    && eigenerOrdner(wurzel, "XDG_STATE_HOME", "xdg-state")
                    && eigenerOrdner(wurzel, "XDG_CACHE_HOME", "xdg-cache")
                    && eigenerOrdner(wurzel, "XDG_RUNTIME_DIR", "xdg-runtime", kPrivat)
                    && eigenerOrdner(wurzel, "KVX_DRIVE_C", "drive-c") && eigenerOrdner(wurzel, "TMPDIR", "tmp")
                    && eigenerOrdner(wurzel, nullptr, "cwd")
                    && QDir::setCurrent(wurzel.filePath(QStringLiteral("cwd")));
    if (!ok) {
        std::fprintf(stderr, "cannot make the suite's own folders under %s\n", qPrintable(QDir::tempPath()));
        return 2;
    }

    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    int rc = 0;
    {
        Anwendung app(argc, argv);
        kvx::platform::setClockPace(kvx::platform::ClockPace::Fast);
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    // The folders go with the suite; the working directory must not be inside them then.
    QDir::setCurrent(QDir::rootPath());
    return rc;
}
