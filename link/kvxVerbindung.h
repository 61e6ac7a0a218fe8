// The sequences that connect the program to a sensor, for the start panel and the PLC
// bridge of the main window: a port opened and its sensor identified, all its registers
// read with a few tries and the reset file written, the interface switched to its PLC
// bridge and back. Each returns where it ended and with which status; the caller shows
// its notices and closes the port.
#pragma once

#include <cstdint>

namespace kvx {

// How often a read-all after a connection is tried before the connection is given up.
constexpr int LeseAlleVersuche = 3;

// The step at which a connection ended.
enum class Verbindungsschritt : std::uint8_t {
    Verbunden,   // every step done
    PortOeffnen, // the port did not open (ComOeffnen has shown why)
    TypLesen,    // the type read failed
    AlleLesen,   // the read-all was given up after its tries
};

struct Verbindungsergebnis {
    Verbindungsschritt Schritt = Verbindungsschritt::Verbunden;
    // The status 1 to 5 of the failed read (TypLesen, AlleLesen); ComOeffnen's negative
    // result for PortOeffnen; 0 when connected.
    std::int16_t Status = 0;

    bool Verbunden() const { return Schritt == Verbindungsschritt::Verbunden; }
};

// The status of the read that ended the last read-all, for the notice of a given-up
// read-all: the shared status cell, or a time-out when it holds none of 1 to 5.
int LeseAlleStatus();

// One read-all of the identified family (LeseAlleRegister8, 16a or 16n); true when every
// register was read. Without a family there is nothing to read: the transfer that the
// type read handed on ends here.
bool FamilieEinmalLesen();

// The read-all tried up to LeseAlleVersuche times, each try after a wait of WarteVorher ms;
// a sensor that stops answering after its type was read must not hold the program in an
// endless read. Each failed try has shown its step and status already.
bool AlleRegisterLesen(int WarteVorher = 0);

// The reset file of the connection: ResetDatenSchreibenNeu for family N, else Alt.
void ResetDateiSchreiben();

// Opens COMn and identifies the sensor on it. A port that does not open is closed again at
// once; after a failed type read the port stays open for the caller's notice.
Verbindungsergebnis SensorSuchen(int Port);

// After the identification: all registers read (AlleRegisterLesen) and the reset file
// written.
Verbindungsergebnis SensorUebernehmen();

// The whole connection on one port: SensorSuchen, then SensorUebernehmen.
Verbindungsergebnis SensorVerbinden(int Port);

// The PLC bridge: a series-4 interface gets the bridge command 0x9F 255 255 after a wait
// of 1000 ms; a series-3 sensor needs none. True when the command was sent.
bool InterfaceUeberbrueckenSenden();

// Back from the PLC bridge on a series-4 interface: 0x9F 0 0 resynchronises sensor and
// interface, after 2000 ms the type is read again and then all registers, each try after
// 2000 ms. The main window hears that the resynchronisation runs when it starts and again
// after the type read. On a failure the type data are those of the bridged sensor again,
// for the next try. A series-3 sensor needs none of it: connected at once.
Verbindungsergebnis InterfaceZurueckholen();

} // namespace kvx
