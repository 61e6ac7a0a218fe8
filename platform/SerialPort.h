// The serial ports COM1..COMn as the Windows 3.1 communications functions offered them
// (OpenComm, BuildCommDCB, SetCommState, GetCommError, ReadComm, WriteComm, FlushComm,
// CloseComm), built on QSerialPort for the sensor link. COMn is the device named in the
// environment variable KVX_COMn, else /dev/ttyS(n-1); any path works, a pseudo-terminal too.
// Ports are small integer handles into one table of open ports. Reads never block: they
// take what has arrived. A line that hangs up or refuses a write while open (an adapter
// pulled) is given up: what is queued is dropped, the device is let go, and every call on
// the handle but closeComm answers IE_NOPEN, so nothing is retried and the event loop does
// not wake for the dead line. Everything runs on the GUI thread's event loop.
#pragma once

#include <QString>

#include <cstdint>

namespace kvx::platform {

// Results of openComm and setCommState as Windows gave them.
enum : int {
    IE_BADID = -1,    // no such port name, or not an open handle
    IE_OPEN = -2,     // already open (here or by another program)
    IE_NOPEN = -3,    // the device is not there or not ready
    IE_DEFAULT = -5,  // a setting the device refused
    IE_HARDWARE = -10, // the device is locked: access denied
    IE_BYTESIZE = -11,
    IE_BAUDRATE = -12,
};

// Queue numbers of flushComm.
enum : int { CommTransmitQueue = 0, CommReceiveQueue = 1 };

// The device control block: what a settings text such as "COM1:9600,n,8,2" says.
struct CommSettings {
    int baudRate = 9600;
    char parity = 'n'; // n, e, o, m, s
    int dataBits = 8;
    int stopBits = 1; // 1 or 2 (1.5 is taken as 2 where the line knows no 1.5)
    bool handshake = false;
};

// The port status as last queried: bytes waiting in each queue.
struct CommStatus {
    int inQueue = 0;
    int outQueue = 0;
};

// The device behind COMnr: $KVX_COMnr if set, else /dev/ttyS(nr-1).
QString commDevicePath(int nr);

// OpenComm: name "COM1" or "COM1:"; queue sizes in bytes (the receive queue bounds what
// is held for reading). Result: a handle >= 0, or IE_OPEN, IE_NOPEN, IE_HARDWARE, IE_BADID.
int openComm(const QString& name, int inQueue, int outQueue);

// BuildCommDCB: 0 and the settings filled, or -1 for a text it cannot read.
int buildCommSettings(const QString& text, CommSettings& settings);

// SetCommState on an open handle: 0, or a negative IE_ value.
int setCommState(int handle, const CommSettings& settings);

// GetCommError: lets the port take up what the system has received (without waiting), then
// fills status. Result 0, or IE_BADID / IE_NOPEN (line gone) with status zero.
int getCommError(int handle, CommStatus* status);

// ReadComm: at most size bytes of what has arrived, never waiting. Bytes read, or a
// negative value for a handle that is not open.
int readComm(int handle, char* buffer, int size);

// WriteComm: queues the bytes (as many as the transmit queue has room for) and hands them
// to the system at once. Bytes taken, or a negative value.
int writeComm(int handle, const char* data, int size);

// FlushComm: discards the transmit queue (CommTransmitQueue) or the receive queue
// (CommReceiveQueue), including what the system holds. 0, or a negative value.
int flushComm(int handle, int queue);

// CloseComm: 0, or a negative value for a handle that is not open. Also frees the handle
// of a port whose line has gone.
int closeComm(int handle);

// Closes every open port (program end).
void closeAllComm();

// The far end of a line served in this process (the tests' simulated sensor) says while it
// listens on the device and how many bytes it has taken from the line. On the clock's fast
// pace (Clock.h) the clock does not skip while bytes the program wrote to such a line are
// still on their way: the next frame's flush of the line would drop them.
void farEndListening(const QString& device, bool on);
void farEndTook(const QString& device, qint64 bytes);

} // namespace kvx::platform
