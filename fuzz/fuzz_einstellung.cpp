// The settings file "kvx.ini" as the program reads it at start and writes it again: any
// content the reader takes without harm, and what it read comes back the same from the file
// the writer makes of it (the user's address, the quiet mode, the autostart port and its
// special-mode flag; the news hint's date and month move on by design), and the address
// lines keep every byte.
#include "FuzzUmgebung.h"

#include "Programmzustand.h"
#include "kvxDatei.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace kvx;

namespace {

struct Gelesen {
    BenutzerDaten benutzer;
    std::uint8_t still = 0;
    std::uint16_t port = 0;
    std::uint16_t service = 0;

    static Gelesen jetzt()
    {
        return {Benutzer, Zustand.StillModus, Einstellung.AutostartPort, Einstellung.AutostartService};
    }
    bool operator==(const Gelesen& o) const
    {
        const BenutzerDaten& a = benutzer;
        const BenutzerDaten& b = o.benutzer;
        return a.Firma == b.Firma && a.Abt == b.Abt && a.Name == b.Name && a.Ort == b.Ort
               && a.Strasse == b.Strasse && a.Land == b.Land && still == o.still && port == o.port
               && service == o.service;
    }
};

void Lesen()
{
    kvxDateiZuruecksetzen();
    ProgrammzustandZuruecksetzen();
    IniLesen();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::UmgebungAufbauen(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::DateiSchreiben(QStringLiteral("kvx.ini"), data, size);
    Lesen();
    const Gelesen erst = Gelesen::jetzt();
    if (Benutzer.Firma.size() > 60 || Benutzer.Abt.size() > 40 || Benutzer.Land.size() > 60)
        fuzz::Verletzt("an address line longer than its field");
    if (DsInfo.Firma != Benutzer.Firma || DsInfo.Abt != Benutzer.Abt || DsInfo.Land != Benutzer.Land)
        fuzz::Verletzt("the data-set information does not start with the user's address");

    fuzz::MeldungenAbholen();
    if (!IniSchreiben())
        fuzz::Verletzt("a settings file that was read could not be written again");
    if (fuzz::MeldungenAbholen() != 0)
        fuzz::Verletzt("writing the settings file showed a message");
    // The address lines come back byte for byte, as far as their fields hold them.
    const QList<QByteArray> vorher =
        fuzz::ZeilenBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QList<QByteArray> nachher = fuzz::ZeilenBytes(fuzz::DateiLesen(QStringLiteral("kvx.ini")));
    const int laengen[] = {60, 40, 60, 60, 60, 60};
    for (qsizetype i = 0; i < std::min<qsizetype>(vorher.size(), 6); ++i) {
        if (nachher.value(i) != vorher.at(i).left(laengen[i]))
            fuzz::Verletzt("an address line does not come back byte for byte");
    }
    Lesen();
    if (!(Gelesen::jetzt() == erst))
        fuzz::Verletzt("write then read does not give the values read");
    return 0;
}
