// DOS file names on a case-sensitive file system: one case-blind lookup that every file
// routine uses, and drive C (c:\RESALT.TMP and its kind) as a folder of the user's.
#pragma once

#include <QString>

namespace kvx::platform {

// The path of an existing file named name in dir whatever the case of its letters; when
// none exists, dir/name as given (the name to create). dir empty means the working
// directory.
QString findCaseBlind(const QString& dir, const QString& name);
// The same for a full path: the folder is taken as it stands, the last name case-blind.
QString findCaseBlind(const QString& path);

// The folder standing in for drive C: $KVX_DRIVE_C if set, else $XDG_STATE_HOME/kvx
// (default ~/.local/state/kvx); created on first use.
QString driveC();
// A file on drive C ("RESALT.TMP"), looked up case-blind.
QString onDriveC(const QString& name);

// Where the extension of a chosen name begins: its file name's first "." (a "." in a
// folder's name is none), or -1.
qsizetype extensionDot(const QString& path);
// The chosen name with its extension replaced: everything from its file name's first "." is
// cut, then "." + extension is added (LAUF1.DAT with "txt" gives LAUF1.txt).
QString withExtension(const QString& path, const QString& extension);

} // namespace kvx::platform
