// The LZ expansion: SZDD files made by mscompress expand to the bytes they were made from,
// plain files are copied, and damage, a missing source or a target that cannot be written
// give the Windows LZ error codes without touching an existing target.
#include "LzExpand.h"
#include "Dateigrenze.h"
#include "FifoWaechter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvx::platform;

namespace {

// An unreadable file and an empty one both give an empty array. Where that matters the tests also
// compare names(), which shows whether the file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so the loops below can reuse one file name without remains of a longer
// earlier case.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

// Compresses data with the external mscompress, so the expansion is tested against an independent
// encoder. Without the tool the test is marked as failed and an empty array comes back.
QByteArray szdd(const QByteArray& data)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("mscompress"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "mscompress is not installed (Debian package mscompress)";
        return QByteArray();
    }
    QTemporaryDir scratch;
    QFile f(scratch.filePath(QStringLiteral("file.bin")));
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return QByteArray();
    // Closing flushes the buffer; the other process would otherwise read a file that is still
    // incomplete.
    f.close();
    QProcess p;
    // The tool gets a bare file name, so both its input and the file.bin_ it writes lie in the
    // scratch folder, which is deleted on return after the result has been read.
    p.setWorkingDirectory(scratch.path());
    p.start(tool, {QStringLiteral("file.bin")});
    p.waitForFinished(-1);
    EXPECT_EQ(p.exitCode(), 0);
    return readAll(scratch.filePath(QStringLiteral("file.bin_")));
}

// An SZDD file written out by hand: the header for length bytes, then the given data
// stream. mscompress mangles inputs of less than 16 bytes, so the smallest cases are made
// this way.
QByteArray handMade(quint32 length, const QByteArray& stream)
{
    // The length is passed explicitly. These 8 bytes, the two appended next and the 4 length bytes
    // make up the 14-byte header that the damage cases count on.
    QByteArray out("SZDD\x88\xF0\x27\x33", 8);
    out.append('A');
    out.append('\0');
    // The length goes in low byte first: 300 is 0x12C and becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((length >> (8 * i)) & 0xFF));
    return out + stream;
}

// Repeatable pseudo-random bytes that compress badly: the same seed gives the same data. The
// unsigned product wraps at 32 bits by definition, and the top byte is taken because the low bits
// of such a generator repeat quickly. Seed 1 becomes 1103527590, whose top byte is 65.
QByteArray noise(int size, quint32 seed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        out[i] = static_cast<char>(seed >> 24);
    }
    return out;
}

// Each test gets a fixture object of its own and with it a fresh folder, removed at the end, so
// names() sees only what that test left behind.
class LzExpand : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList names() const
    {
        // Hidden files are included so that a temporary file left by the copy would show up too.
        QStringList n = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        n.sort();
        return n;
    }
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/lz-XXXXXX")};
};

TEST_F(LzExpand, CompressedFilesExpandToTheirOriginalBytes)
{
    // 40 rounds of 256 values make 10240 bytes, in which every value occurs and everything after
    // the first round repeats at a distance of 256.
    QByteArray every;
    for (int r = 0; r < 40; ++r)
        for (int b = 0; b < 256; ++b)
            every.append(static_cast<char>(b));
    struct Case {
        const char* name;
        QByteArray data;
        QByteArray file; // made by mscompress when empty
    };
    // The last case is 70003 bytes long, more than 16 bits can count, so the upper half of the
    // header's length matters as well (0x11173, stored as 73 11 01 00).
    const Case cases[] = {
        {"empty", QByteArray(), handMade(0, QByteArray())},
        // One flag byte (bit 0 set: a literal follows), then the literal.
        {"one byte", QByteArray("x"), handMade(1, QByteArray("\x01x", 2))},
        {"sixteen bytes", QByteArray("0123456789abcdef"), {}},
        {"text", QByteArray("KELVARO KELVARO KELVARO for Windows\r\n").repeated(50), {}},
        {"every byte value", every, {}},
        {"noise", noise(20000, 7), {}},
        {"long runs", QByteArray(70000, '\0') + QByteArray(3, '\xff'), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString src = path(QStringLiteral("in.ex_"));
        const QString dst = path(QStringLiteral("out.exe"));
        // An empty file field asks for mscompress. The "empty" case is not caught by this, since
        // its hand-made file still has the 14 header bytes.
        writeAll(src, c.file.isEmpty() ? szdd(c.data) : c.file);
        EXPECT_TRUE(isLzCompressed(src));
        EXPECT_EQ(copyLZFile(src, dst), c.data.size());
        EXPECT_EQ(readAll(dst), c.data);
        EXPECT_EQ(names(), (QStringList{QStringLiteral("in.ex_"), QStringLiteral("out.exe")}));
        // Each case has to create its target anew; a leftover could pass for a result.
        QFile::remove(dst);
    }
}

TEST_F(LzExpand, FileWithoutTheSignatureIsCopiedAsItIs)
{
    struct Case {
        const char* name;
        QByteArray data;
    };
    // The last two cases sit at the edge of recognition: 7 of the 8 signature bytes, and all 8
    // with 0x34 in place of 0x33. Both count as plain data, not as damage.
    const Case cases[] = {
        {"noise", noise(3000, 3)},
        {"empty", QByteArray()},
        {"text", QByteArray("KELVARO help\r\n").repeated(40)},
        {"signature cut short", QByteArray("SZDD\x88\xF0\x27", 7)},
        {"signature with one byte wrong", QByteArray("SZDD\x88\xF0\x27\x34", 8) + noise(200, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path(QStringLiteral("plain.hl_")), c.data);
        EXPECT_FALSE(isLzCompressed(path(QStringLiteral("plain.hl_"))));
        // copy.hlp stays from case to case, so this also covers replacing an existing target:
        // after 3000 bytes of noise the empty file must leave 0 bytes, and the result 0 is a
        // success.
        EXPECT_EQ(copyLZFile(path(QStringLiteral("plain.hl_")), path(QStringLiteral("copy.hlp"))), c.data.size());
        EXPECT_EQ(readAll(path(QStringLiteral("copy.hlp"))), c.data);
        EXPECT_EQ(names(), (QStringList{QStringLiteral("copy.hlp"), QStringLiteral("plain.hl_")}));
    }
}

TEST_F(LzExpand, DamageIsAReadErrorAndLeavesTheTargetAsItWas)
{
    const QByteArray data = noise(5000, 11) + QByteArray("tail").repeated(300);
    const QByteArray good = szdd(data);
    // Guards the index 10 used below, and makes sure there is data after the header to cut away.
    ASSERT_GT(good.size(), 14);
    QByteArray longer = good;
    // Offset 10 is the lowest length byte. The data has 5000 + 1200 = 6200 bytes, 0x1838, so 0x38
    // becomes 0x39 or 0x37 without a carry and the header claims 6201 or 6199.
    longer[10] = static_cast<char>(longer[10] + 1);
    QByteArray shorter = good;
    shorter[10] = static_cast<char>(shorter[10] - 1);
    struct Case {
        const char* name;
        QByteArray file;
    };
    // All of these keep the whole signature, even the 9-byte one, so they must be reported as
    // damaged and not copied as plain files.
    const Case cases[] = {
        {"cut in half", good.left(good.size() / 2)},
        {"last byte missing", good.left(good.size() - 1)},
        {"header only", good.left(14)},
        {"header cut", good.left(9)},
        {"length too big", longer},
        {"length too small", shorter},
    };
    const QByteArray old("the working program of an earlier installation");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path(QStringLiteral("bad.ex_")), c.file);
        // The old program is written again for each case, so one case cannot hide or cause the
        // failure of another.
        writeAll(path(QStringLiteral("prog.exe")), old);
        EXPECT_EQ(copyLZFile(path(QStringLiteral("bad.ex_")), path(QStringLiteral("prog.exe"))), LzErrorRead);
        EXPECT_EQ(readAll(path(QStringLiteral("prog.exe"))), old);
        EXPECT_EQ(names(), (QStringList{QStringLiteral("bad.ex_"), QStringLiteral("prog.exe")}));
    }
}

TEST_F(LzExpand, MissingSourceAndUnwritableTarget)
{
    EXPECT_EQ(copyLZFile(path(QStringLiteral("none.ex_")), path(QStringLiteral("x.exe"))), LzErrorBadInHandle);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x.exe"))));

    // The source is valid here, so the error can only come from the target, whose folder does not
    // exist.
    writeAll(path(QStringLiteral("in.ex_")), szdd(noise(100, 1)));
    EXPECT_EQ(copyLZFile(path(QStringLiteral("in.ex_")), path(QStringLiteral("no/such/folder/x.exe"))),
              LzErrorBadOutHandle);
}

// A FIFO of the source's name is no diskette file: refused at once, never waited on (the
// guard releases a routine that waits, and the test fails on its result).
TEST_F(LzExpand, AFifoAsSourceIsRefusedWithoutWaiting)
{
    const QString fifo = path(QStringLiteral("fifo.ex_"));
    kvx::test::FifoWaechter waechter(fifo);
    ASSERT_TRUE(waechter.ok());
    EXPECT_FALSE(isLzCompressed(fifo));
    EXPECT_EQ(copyLZFile(fifo, path(QStringLiteral("x.exe"))), LzErrorBadInHandle);
    // Had either call waited on the FIFO, the guard would have had to release it; false means both
    // returned by themselves.
    EXPECT_FALSE(waechter.freigegeben());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x.exe"))));
}

TEST_F(LzExpand, WriteFailureKeepsTheOldTarget)
{
    // 50000 bytes are far above the limit of 1000 set below, so writing fails partway. The source
    // and the old target are written before the limit applies, and only the copy runs under it.
    const QByteArray data = noise(50000, 5);
    writeAll(path(QStringLiteral("in.ex_")), szdd(data));
    const QByteArray old("old");
    writeAll(path(QStringLiteral("prog.exe")), old);
    // The file size limit stands in for a full disk.
    const long rc = kvx::test::MitDateigrenze(
        1000, [&] { return copyLZFile(path(QStringLiteral("in.ex_")), path(QStringLiteral("prog.exe"))); });
    EXPECT_EQ(rc, LzErrorWrite);
    EXPECT_EQ(readAll(path(QStringLiteral("prog.exe"))), old);
    // No partly written file may remain beside the old target.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("in.ex_"), QStringLiteral("prog.exe")}));
}

TEST_F(LzExpand, ProgramFilesBecomeExecutable)
{
    // The script has 17 bytes, just above the 16 below which mscompress spoils its input.
    writeAll(path(QStringLiteral("in.ex_")), szdd("#!/bin/sh\nexit 0\n"));
    LzCopyOptions program;
    program.executable = true;
    ASSERT_GT(copyLZFile(path(QStringLiteral("in.ex_")), path(QStringLiteral("prog.exe")), program), 0);
    const QFileDevice::Permissions p = QFileInfo(path(QStringLiteral("prog.exe"))).permissions();
    EXPECT_TRUE(p & QFileDevice::ExeOwner);
    EXPECT_TRUE(p & QFileDevice::ReadOwner);
    EXPECT_TRUE(p & QFileDevice::WriteOwner);

    // The same source without options: the execute permission must come from the option, not from
    // the content or from the source file.
    ASSERT_GT(copyLZFile(path(QStringLiteral("in.ex_")), path(QStringLiteral("help.hlp"))), 0);
    const QFileDevice::Permissions h = QFileInfo(path(QStringLiteral("help.hlp"))).permissions();
    EXPECT_FALSE(h & QFileDevice::ExeOwner);
    // An installed file is for every user of the machine to read, as on DOS.
    EXPECT_TRUE(h & QFileDevice::ReadOther);
}

} // namespace
