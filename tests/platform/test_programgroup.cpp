// The Program Manager commands as XDG entries: where the files go, what they hold, that
// desktop-file-validate takes them, that a program path with blanks or shell characters
// starts, and which commands are refused.
#include "ProgramGroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvx::platform;

namespace {

// A file that cannot be opened reads as empty text, so a missing file looks like an empty one
// here; tests that care check for existence first.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The value of key, with the string escapes undone.
QString value(const QString& file, const QString& key)
{
    for (const QString& l : readText(file).split(QLatin1Char('\n'))) {
        // Including the equals sign keeps a longer key such as "NameX" from matching "Name". The
        // first match wins, whichever section it stands in.
        if (!l.startsWith(key + QLatin1Char('=')))
            continue;
        const QString raw = l.mid(key.size() + 1);
        QString out;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A backslash takes the next character with it, so two backslashes in the file come
            // back as one. A single backslash at the very end has no partner and is kept.
            if (raw.at(i) == QLatin1Char('\\') && i + 1 < raw.size()) {
                const QChar n = raw.at(++i);
                out.append(n == QLatin1Char('n') ? QChar('\n') : n == QLatin1Char('s') ? QChar(' ') : n);
            } else {
                out.append(raw.at(i));
            }
        }
        return out;
    }
    return QString();
}

// Splits an Exec value into arguments as a launcher does: quoting undone, "%%" a "%".
QStringList execArguments(const QString& exec)
{
    QStringList args;
    QString cur;
    bool quoted = false;
    // Remembers that quotes were seen, so that an empty quoted argument still counts as one
    // although cur is empty.
    bool any = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            // The backslash is tested before the closing quote; otherwise an escaped quote inside
            // an argument would end it. Folding "%%" also happens just inside quotes, so "100%%u"
            // in quotes yields 100%u.
            if (c == QLatin1Char('\\') && i + 1 < exec.size())
                cur.append(exec.at(++i));
            else if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%'))
                cur.append(exec.at(++i));
            else
                cur.append(c);
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(' ')) {
            // Several blanks in a row add no empty arguments, because neither cur nor any is set
            // between them.
            if (any || !cur.isEmpty())
                args.append(cur);
            cur.clear();
            any = false;
        } else {
            cur.append(c);
        }
    }
    // The last argument has no blank after it, so it is added here.
    if (any || !cur.isEmpty())
        args.append(cur);
    return args;
}

// Returns the tool's exit code, 0 when the entry is accepted, and puts its messages into output
// for the failure text. Without the tool the result is -1, so the calling test fails with the
// reason instead of passing unchecked.
int validate(const QString& file, QString& output)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (tool.isEmpty()) {
        output = QStringLiteral("desktop-file-validate is not installed (Debian package desktop-file-utils)");
        return -1;
    }
    QProcess p;
    // Errors and normal output are merged so that the single readAll below collects both.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool, {file});
    p.waitForFinished(-1);
    output = QString::fromLocal8Bit(p.readAll());
    return p.exitCode();
}

// Gives each test its own temporary data and config folders through the XDG variables, plus an
// open progman link, so that commands write there and not into the user's menus. The old variable
// values are saved first and put back in TearDown.
class ProgramGroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        m_data = qgetenv("XDG_DATA_HOME");
        m_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        dde.setLink(QStringLiteral("progman"), QStringLiteral("progman"));
        ASSERT_TRUE(dde.openLink());
    }
    void TearDown() override
    {
        dde.closeLink();
        qputenv("XDG_DATA_HOME", m_data);
        qputenv("XDG_CONFIG_HOME", m_config);
    }

    // Builds the path of an entry from its id, the group's file stem and the program's stem joined
    // by a hyphen: kelvaro.grp and kvxde.exe give kelvaro-kvxde.
    QString item(const QString& id) const
    {
        return home.filePath(QStringLiteral("data/applications/")) + id + QStringLiteral(".desktop");
    }

    // Created in the working directory and removed with the fixture object, which gtest builds
    // anew for each test.
    QTemporaryDir home{QDir::currentPath() + QStringLiteral("/xdg-XXXXXX")};
    DdeClientConv dde;

private:
    QByteArray m_data;
    QByteArray m_config;
};

TEST_F(ProgramGroup, GroupAndItemBecomeAMenuFolderAndADesktopEntry)
{
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)]")));
    // The item goes into the group created just before. The line end after the bracket must be
    // accepted as well.
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[AddItem(/opt/KELVARO/kvxde.exe,KELVARO)]\r\n")));

    const QString directory = home.filePath(QStringLiteral("data/desktop-directories/kelvaro.directory"));
    const QString menu = home.filePath(QStringLiteral("config/menus/applications-merged/kelvaro.menu"));
    const QString desktop = item(QStringLiteral("kelvaro-kvxde"));
    ASSERT_TRUE(QFileInfo::exists(directory));
    ASSERT_TRUE(QFileInfo::exists(menu));
    ASSERT_TRUE(QFileInfo::exists(desktop));

    EXPECT_EQ(value(directory, QStringLiteral("Type")), QStringLiteral("Directory"));
    EXPECT_EQ(value(directory, QStringLiteral("Name")), QStringLiteral("KELVARO"));
    EXPECT_EQ(value(desktop, QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(value(desktop, QStringLiteral("Name")), QStringLiteral("KELVARO"));
    // The path is quoted even though it holds no blank.
    EXPECT_EQ(value(desktop, QStringLiteral("Exec")), QStringLiteral("\"/opt/KELVARO/kvxde.exe\""));
    // The program reads kvx.ini from its working directory: the install folder.
    EXPECT_EQ(value(desktop, QStringLiteral("Path")), QStringLiteral("/opt/KELVARO"));

    const QString m = readText(menu);
    // The file merged into the desktop's menu names the Applications menu, and the KELVARO submenu
    // ties the directory file and the entry together by file name.
    EXPECT_TRUE(m.contains(QStringLiteral("<Name>Applications</Name>")));
    EXPECT_TRUE(m.contains(QStringLiteral("<Name>KELVARO</Name>")));
    EXPECT_TRUE(m.contains(QStringLiteral("<Directory>kelvaro.directory</Directory>")));
    EXPECT_TRUE(m.contains(QStringLiteral("<Filename>kelvaro-kvxde.desktop</Filename>")));

    QString out;
    EXPECT_EQ(validate(desktop, out), 0) << out.toStdString();
    EXPECT_EQ(validate(directory, out), 0) << out.toStdString();
}

TEST_F(ProgramGroup, ProgramPathsWithBlanksAndShellCharactersStart)
{
    struct Case {
        const char* name;
        QString path;
    };
    // Exec carries two layers of escaping: quoting for the arguments, and string escapes for the
    // file. One backslash in the path becomes two by quoting and four in the file; value brings it
    // back to two and execArguments to one. A percent sign is doubled so that %u is not taken as a
    // field code.
    const Case cases[] = {
        {"blank", QStringLiteral("/home/erika/My Programs/KELVARO/kvxde.exe")},
        {"dollar and backtick", QStringLiteral("/tmp/$HOME/`id`/kvxde.exe")},
        {"quote and backslash", QStringLiteral("/tmp/a\"b\\c/kvxde.exe")},
        {"percent", QStringLiteral("/tmp/100%u/kvxde.exe")},
        {"semicolon and ampersand", QStringLiteral("/tmp/a;b&c|d/kvxde.exe")},
        {"umlaut", QStringLiteral("/home/jürgen/KELVARO/kvxde.exe")},
    };
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)]")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString arg = c.path;
        // Inside a quoted macro argument a quote is written twice, so a"b is sent as a""b.
        arg.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        ASSERT_TRUE(dde.executeMacro(QStringLiteral("[AddItem(\"") + arg + QStringLiteral("\",KELVARO)]")));
        // The id depends on the program's file name, not its folder, so each case overwrites the
        // entry of the one before.
        const QString desktop = item(QStringLiteral("kelvaro-kvxde"));
        EXPECT_EQ(execArguments(value(desktop, QStringLiteral("Exec"))), QStringList{c.path});
        // Path is not an argument list: undoing the string escapes is enough, without
        // execArguments.
        EXPECT_EQ(value(desktop, QStringLiteral("Path")), QFileInfo(c.path).absolutePath());
        QString out;
        EXPECT_EQ(validate(desktop, out), 0) << out.toStdString();
    }
}

TEST_F(ProgramGroup, ArgumentsInQuotesMayHoldCommasAndParentheses)
{
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)]")));
    // Outside quotes the comma would split the argument and the parenthesis would end the list.
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[AddItem(\"/tmp/a,b (c)/kvxen.exe\",KELVARO)]\r\n")));
    EXPECT_EQ(execArguments(value(item(QStringLiteral("kelvaro-kvxen")), QStringLiteral("Exec"))),
              QStringList{QStringLiteral("/tmp/a,b (c)/kvxen.exe")});
}

TEST_F(ProgramGroup, SecondItemKeepsTheFirstInTheMenu)
{
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)]")));
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[AddItem(/opt/a/kvxde.exe,KELVARO)]")));
    // Reopening the link and creating the same group again must keep the items already in its menu
    // file. The macro after it also carries two commands in one string, separated by a blank.
    dde.closeLink();
    ASSERT_TRUE(dde.openLink());
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)] [AddItem(/opt/b/kvxen.exe,KELVARO)]")));
    const QString m = readText(home.filePath(QStringLiteral("config/menus/applications-merged/kelvaro.menu")));
    EXPECT_TRUE(m.contains(QStringLiteral("<Filename>kelvaro-kvxde.desktop</Filename>")));
    EXPECT_TRUE(m.contains(QStringLiteral("<Filename>kelvaro-kvxen.desktop</Filename>")));
    // The same program again replaces its entry.
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[AddItem(/opt/c/kvxde.exe,KELVARO)]")));
    EXPECT_EQ(value(item(QStringLiteral("kelvaro-kvxde")), QStringLiteral("Path")), QStringLiteral("/opt/c"));
    // Three items were added but two files remain, since the kvxde entry was replaced, not
    // duplicated.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("data/applications"))).entryList(QDir::Files).size(), 2);
}

TEST_F(ProgramGroup, CommandsThatAreNotUnderstoodAreRefused)
{
    struct Case {
        const char* name;
        QString command;
    };
    // The item row relies on the fixture's link being fresh and on every CreateGroup in this table
    // being refused, so there is never a group to add to. In the last row the open quote swallows
    // the comma and the closing brackets.
    const Case cases[] = {
        {"empty", QString()},
        {"no brackets", QStringLiteral("CreateGroup(KELVARO,kelvaro.grp)")},
        {"unclosed", QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)")},
        {"unknown command", QStringLiteral("[DeleteGroup(KELVARO)]")},
        {"item before any group", QStringLiteral("[AddItem(/opt/x/kvxde.exe,KELVARO)]")},
        {"group without name", QStringLiteral("[CreateGroup()]")},
        {"open quote", QStringLiteral("[CreateGroup(\"KELVARO,kelvaro.grp)]")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(dde.executeMacro(c.command)) << c.name;
    // The refused commands must leave nothing behind, not even the folder for entries.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("data/applications"))));

    DdeClientConv other;
    other.setLink(QStringLiteral("winword"), QStringLiteral("system"));
    EXPECT_FALSE(other.openLink());
    EXPECT_FALSE(other.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)]")));
    // The names are right here but openLink is not called, so the command is refused for want of
    // an open link.
    DdeClientConv closed;
    closed.setLink(QStringLiteral("progman"), QStringLiteral("progman"));
    EXPECT_FALSE(closed.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)]")));
}

TEST_F(ProgramGroup, UnwritableFolderIsAFailedCommand)
{
    QDir().mkpath(home.filePath(QStringLiteral("data")));
    // A plain file sits where the folder would have to be, which stops the entry being written
    // even for root, whom permissions would not hold back. CreateGroup still succeeds because its
    // files go to other folders.
    QFile blocker(home.filePath(QStringLiteral("data/applications")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(dde.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)]")));
    EXPECT_FALSE(dde.executeMacro(QStringLiteral("[AddItem(/opt/x/kvxde.exe,KELVARO)]")));
}

TEST_F(ProgramGroup, DefaultsWithoutXdgVariablesAreUnderHome)
{
    // Only the path functions are called while the variables are unset, so nothing is written
    // under the real home. TearDown sets the variables again.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(xdgApplicationsDir(), QDir::homePath() + QStringLiteral("/.local/share/applications"));
    EXPECT_EQ(xdgDesktopDirectoriesDir(), QDir::homePath() + QStringLiteral("/.local/share/desktop-directories"));
    EXPECT_EQ(xdgMergedMenusDir(), QDir::homePath() + QStringLiteral("/.config/menus/applications-merged"));
}

} // namespace
