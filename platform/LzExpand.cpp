// LZ expansion on libmspack's SZDD decompressor. The decompressor works on memory through
// an mspack_system of our own, so that every read and write error is ours to see and the
// target file is written in one step that can be checked and committed.
#include "LzExpand.h"

#include "AnsiText.h"

#include <QFile>
#include <QSaveFile>

#include <mspack.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace kvx::platform {

namespace {

const char kSzddNormal[] = "SZDD\x88\xF0\x27\x33";
const char kSzddQBasic[] = "SZ \x88\xF0\x27\x33\xD1";

bool hasSzddSignature(const QByteArray& head)
{
    return head.startsWith(QByteArray(kSzddNormal, 8)) || head.startsWith(QByteArray(kSzddQBasic, 8));
}

// One open "file" of the memory system: the whole source, or the growing output.
struct MemFile {
    QByteArray* data = nullptr;
    qint64 pos = 0;
    bool writable = false;
};

struct MemSystem {
    mspack_system sys; // first member: libmspack passes &sys back to us
    QByteArray* input = nullptr;
    QByteArray* output = nullptr;
    bool outOfMemory = false;
};

MemSystem* self(mspack_system* s)
{
    return reinterpret_cast<MemSystem*>(s);
}

mspack_file* memOpen(mspack_system* s, const char* name, int mode)
{
    MemSystem* m = self(s);
    auto* f = new (std::nothrow) MemFile;
    if (!f)
        return nullptr;
    if (std::strcmp(name, "in") == 0 && mode == MSPACK_SYS_OPEN_READ) {
        f->data = m->input;
    } else if (std::strcmp(name, "out") == 0 && mode == MSPACK_SYS_OPEN_WRITE) {
        f->data = m->output;
        f->data->clear();
        f->writable = true;
    } else {
        delete f;
        return nullptr;
    }
    return reinterpret_cast<mspack_file*>(f);
}

void memClose(mspack_file* file)
{
    delete reinterpret_cast<MemFile*>(file);
}

int memRead(mspack_file* file, void* buffer, int bytes)
{
    auto* f = reinterpret_cast<MemFile*>(file);
    if (bytes < 0)
        return -1;
    const qint64 left = f->data->size() - f->pos;
    const qint64 n = left < bytes ? left : bytes;
    if (n > 0) {
        std::memcpy(buffer, f->data->constData() + f->pos, static_cast<size_t>(n));
        f->pos += n;
    }
    return static_cast<int>(n);
}

int memWrite(mspack_file* file, void* buffer, int bytes)
{
    auto* f = reinterpret_cast<MemFile*>(file);
    if (!f->writable || bytes < 0)
        return -1;
    f->data->append(static_cast<const char*>(buffer), bytes);
    f->pos = f->data->size();
    return bytes;
}

int memSeek(mspack_file* file, off_t offset, int mode)
{
    auto* f = reinterpret_cast<MemFile*>(file);
    qint64 base = 0;
    switch (mode) {
    case MSPACK_SYS_SEEK_START: base = 0; break;
    case MSPACK_SYS_SEEK_CUR: base = f->pos; break;
    case MSPACK_SYS_SEEK_END: base = f->data->size(); break;
    default: return -1;
    }
    const qint64 to = base + offset;
    if (to < 0 || to > f->data->size())
        return -1;
    f->pos = to;
    return 0;
}

off_t memTell(mspack_file* file)
{
    return static_cast<off_t>(reinterpret_cast<MemFile*>(file)->pos);
}

void memMessage(mspack_file*, const char*, ...)
{
    // libmspack's remarks are for a human at a console; the caller reports by code.
}

void* memAlloc(mspack_system* s, size_t bytes)
{
    void* p = std::malloc(bytes);
    if (!p)
        self(s)->outOfMemory = true;
    return p;
}

void memFree(void* p)
{
    std::free(p);
}

void memCopy(void* src, void* dest, size_t bytes)
{
    std::memmove(dest, src, bytes);
}

// Expands an SZDD image in memory. 0 or a negative LzError.
long expandSzdd(QByteArray& input, QByteArray& output)
{
    MemSystem m;
    std::memset(&m.sys, 0, sizeof m.sys);
    m.sys.open = memOpen;
    m.sys.close = memClose;
    m.sys.read = memRead;
    m.sys.write = memWrite;
    m.sys.seek = memSeek;
    m.sys.tell = memTell;
    m.sys.message = memMessage;
    m.sys.alloc = memAlloc;
    m.sys.free = memFree;
    m.sys.copy = memCopy;
    m.sys.null_ptr = nullptr;
    m.input = &input;
    m.output = &output;

    msszdd_decompressor* d = mspack_create_szdd_decompressor(&m.sys);
    if (!d)
        return LzErrorGlobalAlloc;
    long result = 0;
    msszddd_header* h = d->open(d, "in");
    if (!h) {
        // The signature was there, so anything the header reader dislikes is damage.
        result = d->last_error(d) == MSPACK_ERR_NOMEMORY ? LzErrorGlobalAlloc : LzErrorRead;
    } else {
        const int err = d->extract(d, h, "out");
        if (err == MSPACK_ERR_NOMEMORY || m.outOfMemory)
            result = LzErrorGlobalAlloc;
        else if (err != MSPACK_ERR_OK)
            result = LzErrorRead;
        // The expander runs to the end of the input; a cut or padded file shows only in
        // a length that differs from the one the header promised.
        else if (static_cast<qint64>(h->length) != output.size())
            result = LzErrorRead;
        d->close(d, h);
    }
    mspack_destroy_szdd_decompressor(d);
    return result;
}

} // namespace

bool isLzCompressed(const QString& path)
{
    QFile f;
    if (!openForReading(f, path))
        return false;
    return hasSzddSignature(f.read(8));
}

long copyLZFile(const QString& source, const QString& target, const LzCopyOptions& options)
{
    // A regular file only: a FIFO of the source's name would hold the copy until a writer came.
    QFile in;
    if (!openForReading(in, source))
        return LzErrorBadInHandle;
    QByteArray raw = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return LzErrorBadInHandle;
    in.close();

    QByteArray expanded;
    const QByteArray* data = &raw;
    if (hasSzddSignature(raw)) {
        const long rc = expandSzdd(raw, expanded);
        if (rc < 0)
            return rc;
        data = &expanded;
    }

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return LzErrorBadOutHandle;
    if (out.write(*data) != data->size()) {
        out.cancelWriting();
        return LzErrorWrite;
    }
    if (options.executable) {
        const QFileDevice::Permissions exec = QFileDevice::ExeOwner | QFileDevice::ExeUser
                                              | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        if (!out.setPermissions(out.permissions() | exec)) {
            out.cancelWriting();
            return LzErrorWrite;
        }
    }
    if (!out.commit())
        return LzErrorWrite;
    return static_cast<long>(data->size());
}

} // namespace kvx::platform
