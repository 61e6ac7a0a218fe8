// What the installer's suites share: SZDD files made with mscompress from known bytes, a
// distribution folder with every diskette file, a scripted message box that records every
// box, and a fixture that builds the wizard and the registration window with every exit
// of the installer replaced by a recorder, so no test ends the process or waits on a box.
#pragma once

#include "DateTimeText.h"
#include "DirectoryEdit.h"
#include "MessageBox.h"
#include "PrintDialog.h"
#include "ProgramExit.h"
#include "ZBSetma.h"
#include "ZBSetreg.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace setuptest {

using kvx::platform::MessageBoxRequest;
using kvx::platform::MsgAnswer;

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Known bytes for a file: a text part (so the compressor finds repeats) and every byte
// value, different for every seed.
inline QByteArray knownBytes(int seed, int size = 6000)
{
    QByteArray out;
    out.reserve(size);
    quint32 x = 2463534242u + static_cast<quint32>(seed) * 7919u;
    while (out.size() < size) {
        if ((out.size() / 512) % 2 == 0) {
            out.append(QByteArray("KELVARO program image ") + QByteArray::number(seed) + ' ');
        } else {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            out.append(static_cast<char>(x & 0xFF));
        }
    }
    out.truncate(size);
    return out;
}

// The SZDD form of data, made by mscompress in a scratch folder. Empty on failure (the
// test then fails on it).
inline QByteArray szdd(const QByteArray& data)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("mscompress"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "mscompress is not installed (Debian package mscompress)";
        return QByteArray();
    }
    QTemporaryDir scratch;
    const QString plain = scratch.filePath(QStringLiteral("file.bin"));
    if (!writeAll(plain, data))
        return QByteArray();
    QProcess p;
    p.setWorkingDirectory(scratch.path());
    p.start(tool, {QStringLiteral("file.bin")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        ADD_FAILURE() << "mscompress failed";
        return QByteArray();
    }
    return readAll(scratch.filePath(QStringLiteral("file.bin_")));
}

// The seven programs and two help files of a distribution folder, each its own bytes.
struct Diskettes {
    QString dir;
    QByteArray program[7]; // by SprachNr
    QByteArray helpDe;
    QByteArray helpEn;
};

inline const char* const kProgramFiles[7] = {"kvxde", "kvxen", "kvxfr", "kvxit", "kvxsp", "kvxpo", "kvxnl"};

inline void makeDiskettes(Diskettes& d, const QString& dir)
{
    d.dir = dir;
    QDir().mkpath(dir);
    for (int i = 0; i < 7; ++i) {
        d.program[i] = knownBytes(i + 1);
        writeAll(dir + QLatin1Char('/') + QLatin1String(kProgramFiles[i]) + QStringLiteral(".ex_"), szdd(d.program[i]));
    }
    d.helpDe = knownBytes(100, 3000);
    d.helpEn = knownBytes(200, 3500);
    writeAll(dir + QStringLiteral("/kvxde.hl_"), szdd(d.helpDe));
    writeAll(dir + QStringLiteral("/kvxen.hl_"), szdd(d.helpEn));
}

// Every box is recorded; answers come from the script in order (OK for information boxes
// when the script has none left, a failure for an unscripted question).
struct ScriptedBoxes {
    std::vector<MessageBoxRequest> shown;
    std::deque<MsgAnswer> answers;
    // Runs before the box answers, with the box; a test "inserts a diskette" here.
    std::function<void(const MessageBoxRequest&)> onShow;

    MsgAnswer answer(const MessageBoxRequest& r)
    {
        shown.push_back(r);
        if (onShow)
            onShow(r);
        if (r.buttons == kvx::platform::MsgButtons::Ok)
            return MsgAnswer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question: " << r.text.toStdString();
            return MsgAnswer::No;
        }
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& r : shown)
            out.append(r.text);
        return out;
    }
};

// The wizard and the registration window, with the process exit, the application's
// termination, the message boxes and the dialogs replaced.
class SetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_cwd = QDir::currentPath();
        zbsetup::ZBSetmaZuruecksetzen();
        kvx::platform::setClock(QDateTime(QDate(2024, 3, 7), QTime(10, 30)));
        kvx::platform::setMessageBoxAnswerer([this](const MessageBoxRequest& r) { return boxes.answer(r); });
        kvx::platform::setProgramExitHandler([this](int code) { exitCodes.push_back(code); });
        zbsetup::setAnwendungBeendenHandler([this] { ++terminations; });
        kvx::platform::setFolderBrowserAnswerer([this](const QString& initial) {
            browsedFrom = initial;
            return browseAnswer;
        });
        kvx::platform::setPrintDialogAnswerer([this](kvx::platform::PrinterCanvas&) {
            ++printDialogs;
            return printAnswer;
        });
        form = std::make_unique<zbsetup::TSetForm>();
        reg = std::make_unique<zbsetup::TRegForm>();
        form->show();
    }

    void TearDown() override
    {
        reg.reset();
        form.reset();
        kvx::platform::setPrintDialogAnswerer({});
        kvx::platform::setFolderBrowserAnswerer({});
        zbsetup::setAnwendungBeendenHandler({});
        kvx::platform::setProgramExitHandler({});
        kvx::platform::setMessageBoxAnswerer({});
        kvx::platform::setClock(QDateTime());
        QDir::setCurrent(m_cwd);
    }

    // From page 1 to page 5 in language lang with target and the personal data, in the
    // order name, company, department, street, postcode/town, country, phone, e-mail.
    void toPage5(int lang, const QString& target, const QStringList& data = {})
    {
        form->SprachWahl->button(lang)->click();
        form->knWeiter->click();
        form->VerzWahl->setText(target);
        form->knWeiter->click();
        form->knWeiter->click();
        QLineEdit* edits[8] = {form->NaEdit,  form->faEdit,   form->abtEdit, form->strEdit,
                               form->ortEdit, form->LandEdit, form->TelEdit, form->EmailEdit};
        for (int i = 0; i < 8 && i < data.size(); ++i)
            edits[i]->setText(data.at(i));
        form->knWeiter->click();
    }

    ScriptedBoxes boxes;
    std::vector<int> exitCodes;
    int terminations = 0;
    QString browseAnswer;
    QString browsedFrom;
    bool printAnswer = true;
    int printDialogs = 0;
    std::unique_ptr<zbsetup::TSetForm> form;
    std::unique_ptr<zbsetup::TRegForm> reg;

private:
    QString m_cwd;
};

} // namespace setuptest
