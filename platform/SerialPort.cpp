// The COM ports on QSerialPort: one table of open ports indexed by the handle, and the one
// function that turns a failed open into the result Windows gave.
#include "SerialPort.h"

#include "ClockSkip.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kvx::platform {

namespace {

void lineGone(QSerialPort* port);

// A line that has hung up (a USB adapter pulled, the far end of a pseudo-terminal closed)
// reads as end of file for ever and polls readable. QSerialPort's read notifier would then
// fire and read nothing in every turn of the event loop, which keeps a core busy for as
// long as the port stays open. This filter sits on that notifier (a child of the port):
// once the line has hung up with nothing left to read, it switches the notifier off and
// gives the port up as gone.
class HangupGuard : public QObject {
public:
    explicit HangupGuard(QSerialPort& port) : QObject(&port), port_(&port)
    {
        const auto notifiers = port.findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly);
        for (QSocketNotifier* n : notifiers) {
            if (n->type() == QSocketNotifier::Read && n->socket() == port.handle())
                n->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::SockAct)
            return false;
        auto* notifier = static_cast<QSocketNotifier*>(watched);
        pollfd pfd{static_cast<int>(notifier->socket()), POLLIN, 0};
        if (::poll(&pfd, 1, 0) != 1 || !(pfd.revents & (POLLHUP | POLLERR)))
            return false;
        int waiting = 0;
        if (::ioctl(pfd.fd, FIONREAD, &waiting) == 0 && waiting > 0)
            return false; // what arrived before the hang-up is still taken up
        notifier->setEnabled(false);
        lineGone(port_);
        return true;
    }

private:
    QSerialPort* port_;
};

struct OpenPort {
    std::unique_ptr<QSerialPort> port;
    QString device; // canonical path, to know a second open of the same device
    int inQueue = 0;
    int outQueue = 0;
    // The line hung up or refused a write: the device is let go and the handle answers
    // every call with IE_NOPEN until it is closed.
    bool gone = false;
};

std::vector<OpenPort>& ports()
{
    static std::vector<OpenPort> table;
    return table;
}

// Lets go of the device of a port whose line has gone: what is queued either way is
// dropped with it. A frame left in the write queue of a dead line would otherwise be
// written again and again, each time failing, for as long as the port is open.
void release(OpenPort& p)
{
    if (!p.gone || !p.port->isOpen())
        return;
    p.port->close();
    p.device.clear(); // the device may be opened anew (an adapter plugged in again)
}

// Marks the port gone. Called from inside QSerialPort (its error signal, its notifier's
// event), where the port must not be closed under its own feet: the close follows as soon
// as control is back in the event loop, or at the next call on the handle, whichever
// comes first.
void lineGone(QSerialPort* port)
{
    for (OpenPort& p : ports()) {
        if (p.port.get() != port || p.gone)
            continue;
        p.gone = true;
        QMetaObject::invokeMethod(
            port,
            [port] {
                for (OpenPort& q : ports()) {
                    if (q.port.get() == port)
                        release(q);
                }
            },
            Qt::QueuedConnection);
    }
}

OpenPort* portOf(int handle)
{
    auto& t = ports();
    if (handle < 0 || handle >= static_cast<int>(t.size()) || !t[static_cast<size_t>(handle)].port)
        return nullptr;
    return &t[static_cast<size_t>(handle)];
}

// The port behind a handle that still has its line; *result is IE_BADID for no open handle
// and IE_NOPEN for one whose line has gone (its device let go by now).
QSerialPort* livePort(int handle, int* result)
{
    OpenPort* p = portOf(handle);
    if (!p) {
        *result = IE_BADID;
        return nullptr;
    }
    if (p->gone) {
        release(*p);
        *result = IE_NOPEN;
        return nullptr;
    }
    *result = 0;
    return p->port.get();
}

// errno of opening the device ourselves, 0 when it opens; the descriptor is closed at once.
// O_NONBLOCK so that a modem line without carrier does not hold us up.
int probeOpen(const QString& device)
{
    const QByteArray path = QFile::encodeName(device);
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

// The one place that decides what a failed open means to the program. QSerialPort reports
// a lock file held by another program and a device the user may not open both as
// PermissionError, so the device is tried once more by hand to tell them apart.
//   busy, locked by another program or already open here -> IE_OPEN   ("already open")
//   no such device, or one that cannot be used             -> IE_NOPEN  ("not ready")
//   access denied                                          -> IE_HARDWARE ("is locked")
int windowsOpenResult(const QString& device, QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return IE_NOPEN;
    case QSerialPort::OpenError: return IE_OPEN;
    default: break;
    }
    switch (probeOpen(device)) {
    case 0:
        // The device itself can be opened: what stopped QSerialPort was the lock file of a
        // program that holds the port.
        return error == QSerialPort::PermissionError ? IE_OPEN : IE_NOPEN;
    case EBUSY: return IE_OPEN;
    case EACCES:
    case EPERM:
    case EROFS: return IE_HARDWARE;
    default: return IE_NOPEN;
    }
}

// Lets the port take up what the system has received, without waiting. QSerialPort
// reports a wait that found nothing as a time-out error; that is no error here.
void pickUp(QSerialPort& port)
{
    port.waitForReadyRead(0);
    if (port.error() == QSerialPort::TimeoutError)
        port.clearError();
}

bool g_postRoutineAdded = false;

// A listening far end in this process, and the bytes written to its line that it has not
// taken yet, since the moment the oldest of them was written.
struct FarEnd {
    QString device; // canonical path
    qint64 owed = 0;
    std::chrono::steady_clock::time_point since{};
};

std::vector<FarEnd>& farEnds()
{
    static std::vector<FarEnd> ends;
    return ends;
}

FarEnd* farEndOf(const QString& canonical)
{
    for (FarEnd& f : farEnds())
        if (f.device == canonical)
            return &f;
    return nullptr;
}

QString canonicalDevice(const QString& device)
{
    const QString c = QFileInfo(device).canonicalFilePath();
    return c.isEmpty() ? device : c;
}

// Bytes that a flush dropped never reach the far end; after this long they are taken for
// dropped. A pseudo-terminal passes bytes in a few ms at worst.
constexpr std::chrono::milliseconds GivenUpAfter{50};

} // namespace

namespace detail {

bool bytesOnTheirWay()
{
    const auto now = std::chrono::steady_clock::now();
    bool onTheirWay = false;
    for (FarEnd& f : farEnds()) {
        if (f.owed > 0 && now - f.since > GivenUpAfter)
            f.owed = 0;
        onTheirWay = onTheirWay || f.owed > 0;
    }
    return onTheirWay;
}

} // namespace detail

void farEndListening(const QString& device, bool on)
{
    const QString c = canonicalDevice(device);
    auto& ends = farEnds();
    ends.erase(std::remove_if(ends.begin(), ends.end(), [&](const FarEnd& f) { return f.device == c; }), ends.end());
    if (on)
        ends.push_back(FarEnd{c});
}

void farEndTook(const QString& device, qint64 bytes)
{
    if (FarEnd* f = farEndOf(canonicalDevice(device)))
        f->owed = std::max<qint64>(0, f->owed - bytes);
}

QString commDevicePath(int nr)
{
    const QString env = qEnvironmentVariable(QStringLiteral("KVX_COM%1").arg(nr).toLatin1().constData());
    if (!env.isEmpty())
        return env;
    return QStringLiteral("/dev/ttyS%1").arg(nr - 1);
}

int openComm(const QString& name, int inQueue, int outQueue)
{
    static const QRegularExpression re(QStringLiteral("^COM([0-9]+):?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name.trimmed());
    if (!m.hasMatch())
        return IE_BADID;
    const int nr = m.captured(1).toInt();
    if (nr < 1)
        return IE_BADID;

    const QString device = commDevicePath(nr);
    const QFileInfo info(device);
    if (!info.exists())
        return windowsOpenResult(device, QSerialPort::DeviceNotFoundError);
    const QString canonical = info.canonicalFilePath();
    for (const OpenPort& p : ports()) {
        if (p.port && p.device == canonical)
            return windowsOpenResult(device, QSerialPort::OpenError);
    }

    auto port = std::make_unique<QSerialPort>();
    port->setPortName(device);
    if (!port->open(QIODevice::ReadWrite))
        return windowsOpenResult(device, port->error());
    port->setReadBufferSize(inQueue > 0 ? inQueue : 0);
    new HangupGuard(*port);
    // A write the line refuses (EIO once the device is gone) or a device that vanished.
    QObject::connect(port.get(), &QSerialPort::errorOccurred, port.get(),
                     [p = port.get()](QSerialPort::SerialPortError e) {
                         if (e == QSerialPort::WriteError || e == QSerialPort::ResourceError)
                             lineGone(p);
                     });

    if (!g_postRoutineAdded && QCoreApplication::instance()) {
        // QSerialPort must go before the application object does.
        qAddPostRoutine(closeAllComm);
        g_postRoutineAdded = true;
    }

    auto& t = ports();
    auto slot = std::find_if(t.begin(), t.end(), [](const OpenPort& p) { return !p.port; });
    if (slot == t.end()) {
        t.emplace_back();
        slot = t.end() - 1;
    }
    slot->port = std::move(port);
    slot->device = canonical;
    slot->inQueue = inQueue;
    slot->outQueue = outQueue;
    slot->gone = false;
    return static_cast<int>(slot - t.begin());
}

int buildCommSettings(const QString& text, CommSettings& settings)
{
    QString mode = text.trimmed();
    static const QRegularExpression prefix(QStringLiteral("^COM[0-9]+:"),
                                           QRegularExpression::CaseInsensitiveOption);
    mode.remove(prefix);
    const QStringList parts = mode.split(QLatin1Char(','));
    if (parts.isEmpty() || parts.size() > 4)
        return -1;

    CommSettings s;
    bool ok = false;
    int baud = parts.at(0).trimmed().toInt(&ok);
    if (!ok || baud <= 0)
        return -1;
    // The DOS MODE abbreviations: the first two digits of the rate.
    switch (baud) {
    case 11: baud = 110; break;
    case 15: baud = 150; break;
    case 30: baud = 300; break;
    case 60: baud = 600; break;
    case 12: baud = 1200; break;
    case 24: baud = 2400; break;
    case 48: baud = 4800; break;
    case 96: baud = 9600; break;
    case 19: baud = 19200; break;
    default: break;
    }
    s.baudRate = baud;
    if (parts.size() > 1) {
        const QString p = parts.at(1).trimmed().toLower();
        if (p.size() != 1 || !QStringLiteral("neoms").contains(p))
            return -1;
        s.parity = p.at(0).toLatin1();
    }
    if (parts.size() > 2) {
        s.dataBits = parts.at(2).trimmed().toInt(&ok);
        if (!ok || s.dataBits < 5 || s.dataBits > 8)
            return -1;
    }
    if (parts.size() > 3) {
        const QString st = parts.at(3).trimmed();
        if (st == QLatin1String("1"))
            s.stopBits = 1;
        else if (st == QLatin1String("2") || st == QLatin1String("1.5"))
            s.stopBits = 2;
        else
            return -1;
    }
    settings = s;
    return 0;
}

int setCommState(int handle, const CommSettings& settings)
{
    int result = 0;
    QSerialPort* live = livePort(handle, &result);
    if (!live)
        return result;
    QSerialPort& port = *live;
    if (settings.dataBits < 5 || settings.dataBits > 8
        || !port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)))
        return IE_BYTESIZE;
    if (!port.setBaudRate(settings.baudRate))
        return IE_BAUDRATE;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    switch (settings.parity) {
    case 'n': parity = QSerialPort::NoParity; break;
    case 'e': parity = QSerialPort::EvenParity; break;
    case 'o': parity = QSerialPort::OddParity; break;
    case 'm': parity = QSerialPort::MarkParity; break;
    case 's': parity = QSerialPort::SpaceParity; break;
    default: return IE_DEFAULT;
    }
    if (!port.setParity(parity))
        return IE_DEFAULT;
    if (!port.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop))
        return IE_DEFAULT;
    if (!port.setFlowControl(settings.handshake ? QSerialPort::HardwareControl
                                                : QSerialPort::NoFlowControl))
        return IE_DEFAULT;
    return 0;
}

int getCommError(int handle, CommStatus* status)
{
    int result = 0;
    QSerialPort* port = livePort(handle, &result);
    if (port)
        pickUp(*port);
    // pickUp may be what finds the line gone.
    port = livePort(handle, &result);
    if (status) {
        *status = CommStatus{};
        if (port) {
            status->inQueue = static_cast<int>(port->bytesAvailable());
            status->outQueue = static_cast<int>(port->bytesToWrite());
        }
    }
    return result;
}

int readComm(int handle, char* buffer, int size)
{
    int result = 0;
    QSerialPort* port = livePort(handle, &result);
    if (!port)
        return result;
    if (size < 0)
        return IE_BADID;
    if (size == 0)
        return 0;
    if (port->bytesAvailable() < size)
        pickUp(*port);
    const qint64 n = port->read(buffer, size);
    return n < 0 ? 0 : static_cast<int>(n);
}

int writeComm(int handle, const char* data, int size)
{
    int result = 0;
    QSerialPort* port = livePort(handle, &result);
    if (!port)
        return result;
    if (size < 0)
        return IE_BADID;
    const OpenPort* p = portOf(handle);
    qint64 room = size;
    if (p->outQueue > 0)
        room = std::max<qint64>(0, p->outQueue - port->bytesToWrite());
    const qint64 n = std::min<qint64>(size, room);
    const qint64 queued = port->bytesToWrite();
    qint64 written = 0;
    if (n > 0)
        written = port->write(data, n);
    // Hand the bytes to the system now rather than at the next turn of the event loop.
    port->flush();
    if (FarEnd* f = farEndOf(p->device)) {
        const qint64 handedOver = queued + std::max<qint64>(written, 0) - port->bytesToWrite();
        if (handedOver > 0) {
            if (f->owed == 0)
                f->since = std::chrono::steady_clock::now();
            f->owed += handedOver;
        }
    }
    // A line that refused the bytes is let go now, its queue with it.
    if (!livePort(handle, &result))
        return result;
    return written < 0 ? 0 : static_cast<int>(written);
}

int flushComm(int handle, int queue)
{
    int result = 0;
    QSerialPort* port = livePort(handle, &result);
    if (!port)
        return result;
    QSerialPort::Direction d;
    if (queue == CommTransmitQueue)
        d = QSerialPort::Output;
    else if (queue == CommReceiveQueue)
        d = QSerialPort::Input;
    else
        return IE_BADID;
    return port->clear(d) ? 0 : IE_DEFAULT;
}

int closeComm(int handle)
{
    OpenPort* p = portOf(handle);
    if (!p)
        return IE_BADID;
    p->port->close();
    p->port.reset();
    p->device.clear();
    return 0;
}

void closeAllComm()
{
    auto& t = ports();
    for (size_t i = 0; i < t.size(); ++i)
        closeComm(static_cast<int>(i));
}

} // namespace kvx::platform
