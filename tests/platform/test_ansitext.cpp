// The Windows-1252 text of every file of the program: each of the 256 bytes comes back
// unchanged through the conversion and through a file written and read again, and the
// file reader opens only regular files, so a FIFO or a device neither hangs nor is read.
#include "AnsiText.h"
#include "FifoWaechter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvx::platform;

namespace {

QByteArray alleBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(static_cast<char>(i));
    return b;
}

TEST(AnsiText, EveryByteSurvivesTheConversionBothWays)
{
    const QByteArray bytes = alleBytes();
    const QString text = fromAnsi(bytes);
    ASSERT_EQ(text.size(), 256);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        const QByteArray eins(1, static_cast<char>(i));
        EXPECT_EQ(toAnsi(fromAnsi(eins)), eins);
        EXPECT_NE(text.at(i), QChar(0xFFFD));
        EXPECT_TRUE(isAnsi(text.mid(i, 1)));
        // No two bytes share a character, or one of them would come back as the other.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(text.at(i), text.at(j)) << "byte " << j;
    }
    EXPECT_EQ(toAnsi(text), bytes);
}

TEST(AnsiText, MapsTheCodePagesCharactersAndItsFiveGaps)
{
    struct Fall {
        const char* name;
        unsigned char byte;
        char16_t zeichen;
    };
    const Fall faelle[] = {
        {"euro sign", 0x80, u'\u20AC'},   {"gap 0x81", 0x81, u'\u0081'},
        {"single low quote", 0x82, u'\u201A'}, {"gap 0x8D", 0x8D, u'\u008D'},
        {"Z with caron", 0x8E, u'\u017D'}, {"gap 0x8F", 0x8F, u'\u008F'},
        {"gap 0x90", 0x90, u'\u0090'},     {"left single quote", 0x91, u'\u2018'},
        {"gap 0x9D", 0x9D, u'\u009D'},     {"z with caron", 0x9E, u'\u017E'},
        {"no-break space", 0xA0, u'\u00A0'}, {"a umlaut", 0xE4, u'\u00E4'},
        {"y umlaut", 0xFF, u'\u00FF'},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray b(1, static_cast<char>(f.byte));
        EXPECT_EQ(fromAnsi(b), QString(QChar(f.zeichen)));
        EXPECT_EQ(toAnsi(QString(QChar(f.zeichen))), b);
    }
    // What the code page cannot carry still becomes '?', and isAnsi says so.
    EXPECT_EQ(toAnsi(QString(QChar(0x0080))), QByteArray("?"));
    EXPECT_EQ(toAnsi(QStringLiteral("\u0394")), QByteArray("?"));
    EXPECT_FALSE(isAnsi(QStringLiteral("a\u0394")));
}

// A file written and read again keeps every byte but the line ends.
TEST(AnsiText, EveryByteSurvivesAFileWrittenAndReadAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("alle.txt"));
    QByteArray ohneZeilenende = alleBytes();
    ohneZeilenende.remove(13, 1).remove(10, 1);
    const QStringList zeilen{fromAnsi(ohneZeilenende), fromAnsi(ohneZeilenende.mid(128))};

    ASSERT_EQ(writeAnsiFileReplacing(path, zeilen), FileResult::Ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ohneZeilenende + "\r\n" + ohneZeilenende.mid(128) + "\r\n");

    QStringList gelesen;
    ASSERT_EQ(readAnsiFile(path, gelesen), FileResult::Ok);
    EXPECT_EQ(gelesen, zeilen);
    ASSERT_EQ(writeAnsiFileReplacing(path, gelesen), FileResult::Ok);
    QFile wieder(path);
    ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
    EXPECT_EQ(wieder.readAll(), ohneZeilenende + "\r\n" + ohneZeilenende.mid(128) + "\r\n");
}

// Only a regular file is read. A FIFO would wait for a writer for ever, a device such as
// /dev/zero would never end; both count as a file that cannot be opened.
TEST(AnsiText, ReadsOnlyRegularFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    {
        QFile f(d.filePath(QStringLiteral("datei.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eins\r\nzwei\r\n");
    }
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("datei.txt")), d.filePath(QStringLiteral("verweis.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), d.filePath(QStringLiteral("geraet.txt"))));
    ASSERT_TRUE(d.mkdir(QStringLiteral("ordner.txt")));
    kvx::test::FifoWaechter fifo(d.filePath(QStringLiteral("fifo.txt")));
    ASSERT_TRUE(fifo.ok());

    struct Fall {
        const char* name;
        FileResult ergebnis;
    };
    const Fall faelle[] = {
        {"datei.txt", FileResult::Ok},          {"verweis.txt", FileResult::Ok},
        {"geraet.txt", FileResult::OpenFailed}, {"ordner.txt", FileResult::OpenFailed},
        {"fifo.txt", FileResult::OpenFailed},   {"fehlt.txt", FileResult::OpenFailed},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString path = d.filePath(QString::fromLatin1(f.name));
        QStringList zeilen{QStringLiteral("vorher")};
        EXPECT_EQ(readAnsiFile(path, zeilen), f.ergebnis);
        if (f.ergebnis == FileResult::Ok)
            EXPECT_EQ(zeilen, (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
        else
            EXPECT_EQ(zeilen, QStringList{QStringLiteral("vorher")});
        QFile datei;
        EXPECT_EQ(openForReading(datei, path), f.ergebnis == FileResult::Ok);
    }
    EXPECT_FALSE(fifo.freigegeben()) << "the FIFO was opened and waited for a writer";
    // Access denied, as for a folder in the way.
    EXPECT_EQ(dosErrorNumber(FileResult::OpenFailed, d.filePath(QStringLiteral("fifo.txt")), false), 5);
}

// The writer replaces only a regular file: the new file would otherwise take the place of
// a FIFO, a folder, or whatever a link of that name leads to (a device, for root).
TEST(AnsiText, ReplacesOnlyRegularFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    auto pfad = [&d](const char* name) { return d.filePath(QString::fromLatin1(name)); };
    {
        QFile f(pfad("datei.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt\r\n");
    }
    ASSERT_TRUE(QFile::link(pfad("datei.txt"), pfad("verweis.txt")));
    ASSERT_TRUE(d.mkdir(QStringLiteral("ordner.txt")));
    kvx::test::FifoWaechter fifo(pfad("fifo.txt"));
    ASSERT_TRUE(fifo.ok());
    ASSERT_TRUE(QFile::link(pfad("fifo.txt"), pfad("fifoverweis.txt")));

    struct Fall {
        const char* name;
        FileResult ergebnis;
        const char* geschrieben; // the regular file that holds the new lines afterwards
    };
    const Fall faelle[] = {
        {"fehlt.txt", FileResult::Ok, "fehlt.txt"},
        {"datei.txt", FileResult::Ok, "datei.txt"},
        {"verweis.txt", FileResult::Ok, "datei.txt"},
        {"ordner.txt", FileResult::OpenFailed, nullptr},
        {"fifo.txt", FileResult::OpenFailed, nullptr},
        {"fifoverweis.txt", FileResult::OpenFailed, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString zeile = QStringLiteral("neu ") + QString::fromLatin1(f.name);
        EXPECT_EQ(writeAnsiFileReplacing(pfad(f.name), {zeile}), f.ergebnis);
        if (f.geschrieben) {
            QStringList gelesen;
            EXPECT_EQ(readAnsiFile(pfad(f.geschrieben), gelesen), FileResult::Ok);
            EXPECT_EQ(gelesen, QStringList{zeile});
        }
    }
    EXPECT_TRUE(QFileInfo(pfad("verweis.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo(pfad("ordner.txt")).isDir());
    EXPECT_TRUE(QFileInfo(pfad("fifoverweis.txt")).isSymLink());
    EXPECT_FALSE(QFileInfo(pfad("fifo.txt")).isFile()) << "the FIFO is still a FIFO";
    EXPECT_EQ(d.entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot).size(), 6)
        << "no temporary file left behind";
    EXPECT_FALSE(fifo.freigegeben());
}

} // namespace
