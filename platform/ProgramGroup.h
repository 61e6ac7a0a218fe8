// The installer's DDE conversation with the Program Manager, kept as the same command
// strings ("[CreateGroup(name,file.grp)]", "[AddItem(command,name)]") and carried out as
// XDG desktop entries: a group becomes a menu folder (a .directory file and a .menu under
// $XDG_CONFIG_HOME/menus/applications-merged), an item a .desktop file under
// $XDG_DATA_HOME/applications that starts the program in its own folder.
#pragma once

#include <QString>
#include <QStringList>

namespace kvx::platform {

// The class library's DDE client conversation, for the service "progman" only.
class DdeClientConv {
public:
    void setLink(const QString& service, const QString& topic);
    QString service() const { return m_service; }

    bool openLink();
    void closeLink();
    bool linked() const { return m_open; }

    // Carries out one or more bracketed commands ("[Cmd(arg,arg)]", blanks and CR LF
    // between them allowed). True when every command was understood and done. An argument
    // may be put in double quotes (a doubled quote inside stands for one) when it holds a
    // comma or a parenthesis. waitFlag is accepted for the class library's signature; the
    // commands are always complete when the call returns.
    bool executeMacro(const QString& command, bool waitFlag = false);

private:
    bool createGroup(const QStringList& args);
    bool addItem(const QStringList& args);
    bool writeMenu();

    QString m_service;
    QString m_topic;
    bool m_open = false;
    QString m_groupId;   // the current group: where AddItem puts its item
    QString m_groupName;
};

// Where the entries go ($XDG_DATA_HOME, default ~/.local/share; $XDG_CONFIG_HOME, default
// ~/.config).
QString xdgApplicationsDir();
QString xdgDesktopDirectoriesDir();
QString xdgMergedMenusDir();

// A path as one argument of a desktop entry's Exec line: quoted, with the characters the
// Desktop Entry rules reserve inside quotes escaped, "%" doubled, and the value escapes of
// a string key applied, so that a path with blanks or other reserved characters starts.
QString desktopExecArgument(const QString& path);
// A string value of a desktop entry (Name, Path): backslash, CR, LF and tab escaped.
QString desktopStringValue(const QString& text);

} // namespace kvx::platform
