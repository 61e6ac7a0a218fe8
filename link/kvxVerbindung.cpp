// The connection sequences of the start panel and the PLC bridge.
#include "kvxVerbindung.h"

#include "Hauptfenster.h"
#include "Programmzustand.h"
#include "Zbalert.h"
#include "kvxDatei.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

namespace kvx {

namespace {

// A series-4 interface takes 0x9F 255 255 as "bridge to the PLC" and 0x9F 0 0 as "back to
// the PC, resynchronise".
constexpr std::uint8_t BrueckeEin = 255;
constexpr std::uint8_t BrueckeAus = 0;

} // namespace

int LeseAlleStatus()
{
    const int s = TA.Fehlerstatus;
    return s >= 1 && s <= 5 ? s : StatusTimeout;
}

bool FamilieEinmalLesen()
{
    switch (TypDaten.SensorFamilie) {
    case Familie::S:
        return LeseAlleRegister8();
    case Familie::A:
        return LeseAlleRegister16a();
    case Familie::N:
        return LeseAlleRegister16n();
    case Familie::Keine:
        break;
    }
    // No read-all to end the transfer that the type read handed on.
    WeitergegebeneSperreAufheben();
    return false;
}

bool AlleRegisterLesen(int WarteVorher)
{
    for (int versuch = 0; versuch < LeseAlleVersuche; ++versuch) {
        if (WarteVorher > 0)
            Warte(WarteVorher);
        if (FamilieEinmalLesen())
            return true;
    }
    return false;
}

void ResetDateiSchreiben()
{
    if (TypDaten.SensorFamilie == Familie::N)
        ResetDatenSchreibenNeu();
    else
        ResetDatenSchreibenAlt();
}

Verbindungsergebnis SensorSuchen(int Port)
{
    const std::int16_t offen = ComOeffnen(static_cast<std::int16_t>(Port));
    if (offen < 0) {
        ComSchliessen();
        return {Verbindungsschritt::PortOeffnen, offen};
    }
    const std::int16_t typ = LeseDUXOSensorTyp();
    if (typ != StatusOK)
        return {Verbindungsschritt::TypLesen, typ};
    return {};
}

Verbindungsergebnis SensorUebernehmen()
{
    if (!AlleRegisterLesen())
        return {Verbindungsschritt::AlleLesen, static_cast<std::int16_t>(LeseAlleStatus())};
    ResetDateiSchreiben();
    return {};
}

Verbindungsergebnis SensorVerbinden(int Port)
{
    const Verbindungsergebnis gesucht = SensorSuchen(Port);
    if (!gesucht.Verbunden())
        return gesucht;
    return SensorUebernehmen();
}

bool InterfaceUeberbrueckenSenden()
{
    if (TypDaten.SensorSerie != 4)
        return false;
    Warte(1000);
    BefehlSenden(BefehlInterface, BrueckeEin, BrueckeEin);
    return true;
}

Verbindungsergebnis InterfaceZurueckholen()
{
    if (TypDaten.SensorSerie != 4)
        return {};
    const SensorTypDaten typVorher = TypDaten;
    SynchronisierungLaeuft();
    BefehlSenden(BefehlInterface, BrueckeAus, BrueckeAus);
    Warte(2000);
    const std::int16_t typ = LeseDUXOSensorTyp();
    SynchronisierungLaeuft();
    Verbindungsergebnis e;
    if (typ != StatusOK)
        e = {Verbindungsschritt::TypLesen, typ};
    else if (!AlleRegisterLesen(2000))
        e = {Verbindungsschritt::AlleLesen, static_cast<std::int16_t>(LeseAlleStatus())};
    // The sensor that does not answer stays bridged: the next try must find the series
    // and outputs of the sensor it is bridged to.
    if (!e.Verbunden())
        TypDaten = typVorher;
    return e;
}

} // namespace kvx
