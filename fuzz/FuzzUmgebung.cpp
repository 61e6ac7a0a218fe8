// The fuzz targets' shared surroundings.
#include "FuzzUmgebung.h"

#include "DateTimeText.h"
#include "Dienstfenster.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace kvx::fuzz {

namespace {

// Process-wide setup and file helpers for fuzz targets. UmgebungAufbauen has to run first, since
// it installs the answerer that raises this counter, and MeldungenAbholen takes the count and
// resets it. A relative path given to the file helpers lands in the temporary folder, which is the
// working directory from then on. Failed setup, a failed write and a broken property all end in
// abort, so none of them passes for a normal result.
int g_meldungen = 0;

// The link's window side: every box answered OK and counted, nothing else shown.
class Zaehler : public Dienstfenster {
public:
    platform::MsgAnswer BoxZeigen(const platform::MessageBoxRequest&) override
    {
        ++g_meldungen;
        return platform::MsgAnswer::Ok;
    }
    void HinweisZeigen(const QString&) override {}
    void HinweisVerbergen() override {}
    void SanduhrSetzen(bool) override {}
    void DebugMemoZeile(const QString&) override {}
};

} // namespace

void UmgebungAufbauen(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // Removed when the run ends normally; a run stopped by a finding leaves it for a look.
    static QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/kvx-fuzz-XXXXXX"));
    if (!ordner.isValid() || !QDir(ordner.path()).mkpath(QStringLiteral("drive-c"))
        || !QDir::setCurrent(ordner.path())) {
        std::fprintf(stderr, "cannot make the fuzz target's folders under %s\n", qPrintable(QDir::tempPath()));
        std::abort();
    }
    qputenv("KVX_DRIVE_C", QFile::encodeName(ordner.filePath(QStringLiteral("drive-c"))));
    std::atexit([] { QDir::setCurrent(QDir::rootPath()); });
    // A fixed day, so that the monthly hint of the settings file decides the same way for
    // the same input.
    platform::setClock(QDateTime(QDate(2024, 3, 20), QTime(10, 0, 0)));
    static Zaehler zaehler;
    DienstfensterSetzen(&zaehler);
}

int MeldungenAbholen()
{
    const int n = g_meldungen;
    g_meldungen = 0;
    return n;
}

void DateiSchreiben(const QString& pfad, const std::uint8_t* data, std::size_t size)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        std::abort();
    }
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray DateiLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> ZeilenBytes(const QByteArray& inhalt)
{
    QList<QByteArray> zeilen;
    QByteArray zeile;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt.at(i);
        if (c != '\r' && c != '\n') {
            zeile.append(c);
            continue;
        }
        zeilen.append(zeile);
        zeile.clear();
        // CR LF counts as one break: "a\r\n\nb" gives "a", "" and "b".
        if (c == '\r' && i + 1 < inhalt.size() && inhalt.at(i + 1) == '\n')
            ++i;
    }
    // Only an unterminated rest is added, so "a\n" is one line, not two, and empty content gives
    // no lines.
    if (!zeile.isEmpty())
        zeilen.append(zeile);
    return zeilen;
}

void Verletzt(const char* eigenschaft)
{
    std::fprintf(stderr, "property broken: %s\n", eigenschaft);
    std::abort();
}

} // namespace kvx::fuzz
