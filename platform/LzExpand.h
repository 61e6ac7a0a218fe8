// The Windows LZ expansion (CopyLZFile) for the installer: files of the distribution
// folder in the SZDD format of COMPRESS.EXE are expanded on libmspack, a file without the
// SZDD signature is copied as it stands. Errors are the negative codes of the Windows LZ
// functions, so the installer's messages show the numbers its users knew.
#pragma once

#include <QString>

namespace kvx::platform {

// The LZERROR_ codes of the Windows LZ functions.
enum LzError : long {
    LzErrorBadInHandle = -1,  // the source cannot be opened or read
    LzErrorBadOutHandle = -2, // the target cannot be created
    LzErrorRead = -3,         // the compressed data are damaged
    LzErrorWrite = -4,        // the target cannot be written completely
    LzErrorGlobalAlloc = -5,  // out of memory
};

struct LzCopyOptions {
    // The target gets the execute permissions (a program file; DOS needed no such bit).
    bool executable = false;
};

// True when the file starts with an SZDD signature (the normal or the QBasic variant).
bool isLzCompressed(const QString& path);

// Expands source into target (CopyLZFile); a source without the SZDD signature is copied
// as it is, as the Windows expansion does, and only a source that has the signature and is
// damaged is refused (LzErrorRead). The target is written under a temporary name in
// its folder and takes the place of an existing file only when it is complete, so a failed
// expansion leaves an older file untouched and no partial file behind. Returns the number of
// bytes written, or a negative LzError.
long copyLZFile(const QString& source, const QString& target, const LzCopyOptions& options = {});

} // namespace kvx::platform
