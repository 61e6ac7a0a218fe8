// Program Manager commands as XDG desktop entries. The files are UTF-8 with LF, as the
// desktop and menu specifications require, and each is replaced only when written whole.
#include "ProgramGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kvx::platform {

namespace {

// Turns bracketed command strings into files of the desktop menu. After openLink, executeMacro
// parses a string whole and then carries its commands out one by one. createGroup writes the
// .directory file and makes its group the current one; addItem needs that group and writes a
// .desktop file whose name starts with the group's id. Both end in writeMenu, which rebuilds the
// group's .menu file from the entries found on disk. openLink and closeLink forget the current
// group, so AddItem must follow a CreateGroup within the same link.
QString xdgHome(const char* variable, const QString& fallback)
{
    const QString dir = qEnvironmentVariable(variable);
    // The XDG base-directory rules ignore a relative value.
    if (!dir.isEmpty() && QDir::isAbsolutePath(dir))
        return dir;
    return QDir::homePath() + fallback;
}

bool writeUtf8(const QString& path, const QString& text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile gathers the data in a temporary file and renames it over the target in commit, so
    // a failed open, write or commit leaves an earlier file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = text.toUtf8();
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// A name that may stand in a file name of the menu system: letters, digits, "_" and "-".
QString fileId(const QString& text)
{
    // Works one character at a time, so the length stays the same: "My Tools 2" becomes
    // "my-tools-2". An empty text gives an empty id, which the callers refuse.
    QString out;
    for (QChar c : text) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('_') || c == QLatin1Char('-'))
            out.append(c);
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            out.append(c.toLower());
        else
            out.append(QLatin1Char('-'));
    }
    return out;
}

QString xmlText(const QString& text)
{
    return text.toHtmlEscaped();
}

// Splits "[Cmd(a,b)] [Cmd2]" into commands with their arguments. False on any syntax the
// Program Manager would not take.
struct Command {
    QString name;
    QStringList args;
};

bool parseCommands(const QString& text, QList<Command>& out)
{
    // The index i only moves forward through the text. Commands read before a syntax error stay in
    // out, so the list may be used only when the result is true. Text that is empty or all blanks
    // is an error too.
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    skipBlanks();
    if (i >= n)
        return false;
    while (i < n) {
        if (text.at(i) != QLatin1Char('['))
            return false;
        ++i;
        Command cmd;
        while (i < n && text.at(i) != QLatin1Char('(') && text.at(i) != QLatin1Char(']'))
            cmd.name.append(text.at(i++));
        cmd.name = cmd.name.trimmed();
        if (i >= n || cmd.name.isEmpty())
            return false;
        if (text.at(i) == QLatin1Char('(')) {
            ++i;
            // Each pass takes one argument and the separator after it. "Cmd()" therefore yields
            // one empty argument, "Cmd(a,)" yields "a" and an empty one, and "Cmd" without
            // parentheses yields none; the command methods check for empty arguments as well as
            // for missing ones.
            for (;;) {
                skipBlanks();
                QString arg;
                if (i < n && text.at(i) == QLatin1Char('"')) {
                    ++i;
                    for (;;) {
                        if (i >= n)
                            return false;
                        if (text.at(i) == QLatin1Char('"')) {
                            // The character after a quote decides: in "a""b" the second quote is
                            // followed by another, so one is kept and both are passed over, while
                            // the last quote has none after it and ends the argument.
                            if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                                arg.append(QLatin1Char('"'));
                                i += 2;
                                continue;
                            }
                            ++i;
                            break;
                        }
                        arg.append(text.at(i++));
                    }
                    // Only blanks may stand between the closing quote and the comma or
                    // parenthesis; other text there ends in the return of false below.
                    skipBlanks();
                } else {
                    // An unquoted argument runs to the next comma or closing parenthesis. Blanks
                    // inside it stay, those at its end are cut.
                    while (i < n && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char(')'))
                        arg.append(text.at(i++));
                    arg = arg.trimmed();
                }
                cmd.args.append(arg);
                if (i >= n)
                    return false;
                if (text.at(i) == QLatin1Char(',')) {
                    ++i;
                    continue;
                }
                if (text.at(i) == QLatin1Char(')')) {
                    ++i;
                    break;
                }
                return false;
            }
            skipBlanks();
        }
        if (i >= n || text.at(i) != QLatin1Char(']'))
            return false;
        ++i;
        out.append(cmd);
        skipBlanks();
    }
    return true;
}

} // namespace

QString xdgApplicationsDir()
{
    return xdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/applications");
}

QString xdgDesktopDirectoriesDir()
{
    return xdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/desktop-directories");
}

QString xdgMergedMenusDir()
{
    return xdgHome("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/menus/applications-merged");
}

QString desktopStringValue(const QString& text)
{
    // Each character is looked at once, so a backslash added by one escape is not escaped again,
    // as it would be with replacements run one after another.
    QString out;
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out.append(QStringLiteral("\\\\")); break;
        case '\n': out.append(QStringLiteral("\\n")); break;
        case '\r': out.append(QStringLiteral("\\r")); break;
        case '\t': out.append(QStringLiteral("\\t")); break;
        default: out.append(c); break;
        }
    }
    return out;
}

QString desktopExecArgument(const QString& path)
{
    // Two layers of escaping are built up: a$b first becomes "a\$b" with its quotes, and
    // desktopStringValue then doubles the backslash, giving "a\\$b" in the file.
    QString quoted = QStringLiteral("\"");
    for (QChar c : path) {
        switch (c.unicode()) {
        case '"':
        case '`':
        case '$':
        case '\\':
            quoted.append(QLatin1Char('\\'));
            quoted.append(c);
            break;
        // A single percent sign would start a field code in an Exec line.
        case '%': quoted.append(QStringLiteral("%%")); break;
        default: quoted.append(c); break;
        }
    }
    quoted.append(QLatin1Char('"'));
    // The string escapes are undone before the quoting, so they go on last.
    return desktopStringValue(quoted);
}

void DdeClientConv::setLink(const QString& service, const QString& topic)
{
    // An open link and its current group stay as they are; the new service is looked at in the
    // next openLink.
    m_service = service;
    m_topic = topic;
}

bool DdeClientConv::openLink()
{
    // Only the Program Manager has a stand-in here.
    m_open = m_service.compare(QStringLiteral("progman"), Qt::CaseInsensitive) == 0;
    m_groupId.clear();
    m_groupName.clear();
    return m_open;
}

void DdeClientConv::closeLink()
{
    m_open = false;
    m_groupId.clear();
    m_groupName.clear();
}

bool DdeClientConv::executeMacro(const QString& command, bool /*waitFlag*/)
{
    if (!m_open)
        return false;
    // Parsing comes before any writing, so a syntax error anywhere in the string leaves the files
    // untouched. A command that fails while being carried out stops the run, but what the commands
    // before it wrote remains.
    QList<Command> commands;
    if (!parseCommands(command, commands))
        return false;
    for (const Command& c : commands) {
        // An unknown command name leaves this false and so counts as a failure.
        bool ok = false;
        if (c.name.compare(QStringLiteral("CreateGroup"), Qt::CaseInsensitive) == 0)
            ok = createGroup(c.args);
        else if (c.name.compare(QStringLiteral("AddItem"), Qt::CaseInsensitive) == 0)
            ok = addItem(c.args);
        if (!ok)
            return false;
    }
    return true;
}

// CreateGroup(name[, group file]): the group's menu folder; an existing one is taken over,
// as the Program Manager only activated a group that was there.
bool DdeClientConv::createGroup(const QStringList& args)
{
    if (args.isEmpty() || args.at(0).isEmpty())
        return false;
    const QString name = args.at(0);
    // The id comes from the group file when one is given: "TOOLS.GRP" gives "tools", whatever the
    // shown name is.
    QString id = args.size() > 1 && !args.at(1).isEmpty() ? QFileInfo(args.at(1)).completeBaseName() : name;
    id = fileId(id);
    if (id.isEmpty())
        return false;

    const QString directory = QStringLiteral("[Desktop Entry]\nType=Directory\nName=") + desktopStringValue(name)
                              + QStringLiteral("\n");
    if (!writeUtf8(xdgDesktopDirectoriesDir() + QLatin1Char('/') + id + QStringLiteral(".directory"), directory))
        return false;
    // Set only after the .directory file is written, so a failure there keeps the former group
    // current, and before writeMenu, which takes the id and the name from these members.
    m_groupId = id;
    m_groupName = name;
    return writeMenu();
}

// AddItem(program[, name[, icon[, index[, x, y[, working folder]]]]]): one desktop entry in
// the current group. The command line is the program's path as a whole.
bool DdeClientConv::addItem(const QStringList& args)
{
    if (m_groupId.isEmpty() || args.isEmpty() || args.at(0).isEmpty())
        return false;
    const QFileInfo program(args.at(0));
    const QString name = args.size() > 1 && !args.at(1).isEmpty() ? args.at(1) : program.completeBaseName();
    // The working folder is the seventh argument; the icon, its index and the position in between
    // are accepted but not used.
    const QString folder = args.size() > 6 && !args.at(6).isEmpty() ? args.at(6) : program.absolutePath();
    // The id comes from the program's file name and not from the shown name, so adding the same
    // program to the group again replaces its entry.
    const QString itemId = fileId(program.completeBaseName());
    if (itemId.isEmpty())
        return false;

    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    entry += QStringLiteral("Name=") + desktopStringValue(name) + QLatin1Char('\n');
    entry += QStringLiteral("Exec=") + desktopExecArgument(program.absoluteFilePath()) + QLatin1Char('\n');
    entry += QStringLiteral("Path=") + desktopStringValue(folder) + QLatin1Char('\n');
    entry += QStringLiteral("Terminal=false\n");
    if (!writeUtf8(xdgApplicationsDir() + QLatin1Char('/') + m_groupId + QLatin1Char('-') + itemId
                       + QStringLiteral(".desktop"),
                   entry))
        return false;
    // The entry must be on disk by now, because writeMenu finds the items by listing the folder.
    return writeMenu();
}

// The group's menu lists every item of the group that is installed, so a second item or a
// second installation keeps the first.
bool DdeClientConv::writeMenu()
{
    const QDir apps(xdgApplicationsDir());
    // The pattern matches the file names addItem builds. fileId lets no wildcard character into
    // the group id, so the id stands for itself here, and sorting by name keeps the order of the
    // list steady.
    const QStringList items =
        apps.entryList({m_groupId + QStringLiteral("-*.desktop")}, QDir::Files, QDir::Name);
    // The outer menu bears the name of the root menu it is merged into; the group is the submenu
    // inside it.
    QString menu = QStringLiteral(
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n");
    menu += QStringLiteral("    <Name>") + xmlText(m_groupName) + QStringLiteral("</Name>\n");
    menu += QStringLiteral("    <Directory>") + xmlText(m_groupId) + QStringLiteral(".directory</Directory>\n");
    menu += QStringLiteral("    <Include>\n");
    for (const QString& item : items)
        menu += QStringLiteral("      <Filename>") + xmlText(item) + QStringLiteral("</Filename>\n");
    menu += QStringLiteral("    </Include>\n  </Menu>\n</Menu>\n");
    return writeUtf8(xdgMergedMenusDir() + QLatin1Char('/') + m_groupId + QStringLiteral(".menu"), menu);
}

} // namespace kvx::platform
