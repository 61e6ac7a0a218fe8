// The answer frames of the interface box as the register readers take them, through the real
// serial layer on a pseudo-terminal: whatever bytes come back to a read request, a read that
// does not succeed leaves the register image as it was, and one that succeeds took a whole
// frame that echoes the request (or its last-read form) with a right check byte and is no
// error answer.
//
// Input: byte 0 chooses the reader (bits 0 to 6) and the request form (bit 7: 0x60 + pair,
// more follow; else 0x40 + pair); the next bytes, at most 8, are the answer the interface
// sends once the request has arrived.
#include "FuzzUmgebung.h"

#include "Programmzustand.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace kvx;

namespace {

struct Leser {
    std::uint8_t (*lesen)(bool);
    std::uint8_t paar;
};

// One reader of each way of storing a pair: a word, two bytes, a reserved half (family S),
// the nibbles of family A, the 8-bit FR, and the type pair.
const Leser LeserTabelle[] = {
    {LeseBTSK, 0},  {LeseSE, 1},      {LeseTZSK, 7},  {LeseEM8, 9},  {LeseKVKT8, 11},
    {LeseGA16a, 12}, {LeseGAKA16n, 12}, {LeseKI8, 12}, {LeseOP8, 13}, {LeseFRMW, 18},
    {LeseTEF4, 24},
};

int g_master = -1;
QByteArray g_anfrage; // what arrived at the interface for the current input
QByteArray g_antwort; // what it sends back once a whole request is there
bool g_geantwortet = false;

void AnfrageLesen()
{
    char puffer[64];
    ssize_t n = 0;
    while ((n = ::read(g_master, puffer, sizeof puffer)) > 0)
        g_anfrage.append(puffer, static_cast<qsizetype>(n));
    if (!g_geantwortet && g_anfrage.size() >= 4) {
        g_geantwortet = true;
        if (!g_antwort.isEmpty() && ::write(g_master, g_antwort.constData(), static_cast<size_t>(g_antwort.size())) != g_antwort.size())
            fuzz::Verletzt("the pseudo-terminal took only part of the answer");
    }
}

// The interface box: a pseudo-terminal whose slave is COM1, its slave raw at once (a new pty
// echoes and eats control bytes) and one slave descriptor kept open (reading the master fails
// once none is).
void InterfaceAufbauen()
{
    int slave = -1;
    if (::openpty(&g_master, &slave, nullptr, nullptr, nullptr) != 0) {
        std::perror("openpty");
        std::abort();
    }
    termios t {};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    ::fcntl(g_master, F_SETFL, ::fcntl(g_master, F_GETFL) | O_NONBLOCK);
    qputenv("KVX_COM1", QByteArray(::ttyname(slave)));
    auto* melder = new QSocketNotifier(g_master, QSocketNotifier::Read);
    QObject::connect(melder, &QSocketNotifier::activated, [] { AnfrageLesen(); });

    ProgrammzustandZuruecksetzen();
    kvxRS232Zuruecksetzen();
    if (ComOeffnen(1) < 0) {
        std::fprintf(stderr, "COM1 on %s cannot be opened\n", ::ttyname(slave));
        std::abort();
    }
    // A short answer waits for the poll budget: a few polls find it as surely as 2000.
    Com.TimeoutZaehler = 20;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::UmgebungAufbauen(argc, argv);
    InterfaceAufbauen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const Leser& leser = LeserTabelle[(data[0] & 0x7F) % std::size(LeserTabelle)];
    const bool alle = data[0] & 0x80;
    const auto befehl = static_cast<std::uint8_t>((alle ? BefehlLesenWeiter : BefehlLesenLetzter) + leser.paar);
    g_antwort = QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(std::min<std::size_t>(size - 1, 8)));
    g_anfrage.clear();
    g_geantwortet = false;

    kvxLesenZuruecksetzen();
    SensorRegister muster;
    muster.SE = 0x1234;
    muster.BT = 0x55;
    muster.FR = 0x66;
    Reg = muster;
    const std::uint8_t status = leser.lesen(alle);

    const char anfrage[4] = {static_cast<char>(befehl), 0, 0, static_cast<char>(befehl)};
    if (g_anfrage != QByteArray(anfrage, 4))
        fuzz::Verletzt("the request is not the one frame of the read");
    if (status > StatusSynchron)
        fuzz::Verletzt("a status beyond 5");
    if (status != StatusOK) {
        if (!(Reg == muster))
            fuzz::Verletzt("a failed read changed the register image");
        if (g_antwort.size() < 4 && status != StatusTimeout)
            fuzz::Verletzt("a short answer is not a time-out");
        return 0;
    }
    if (g_antwort.size() < 4)
        fuzz::Verletzt("a read succeeded on a short answer");
    const auto r = [](int i) { return static_cast<std::uint8_t>(g_antwort.at(i)); };
    if ((r(0) ^ r(1) ^ r(2)) != r(3))
        fuzz::Verletzt("a read succeeded on a wrong check byte");
    if (r(0) != befehl && static_cast<std::uint8_t>(r(0) + 0x20) != befehl)
        fuzz::Verletzt("a read succeeded on an answer to another command");
    if (leser.paar == 0 && r(2) == 0x80)
        fuzz::Verletzt("a type read succeeded on the interface's no-sensor answer");
    if (TA.BefehlByte != r(0) || TA.DatenByte1 != r(1) || TA.DatenByte2 != r(2))
        fuzz::Verletzt("the transaction cells do not hold the answer");
    return 0;
}
