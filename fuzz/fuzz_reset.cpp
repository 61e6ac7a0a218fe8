// The reset files c:\RESALT.TMP and c:\RESNEU.TMP as "Anfangszustand" reads them: any content,
// against the connected sensor's family and range. A read that fails leaves the register image
// and the type data as they were; one that succeeds gives a file whose rewrite reads back into
// exactly the same register image and keeps the family and range lines byte for byte.
//
// Input: byte 0 chooses the reader (bit 0: RESNEU.TMP, else RESALT.TMP) and whether the
// connected sensor is the one the file names in its lines 2 and 3 (bit 1), so that the
// registers are reached and not only the refusal of another sensor's file; the rest is the file.
#include "FuzzUmgebung.h"

#include "AnsiText.h"
#include "DosPath.h"
#include "Programmzustand.h"
#include "kvxDatei.h"
#include "kvxLesen.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

using namespace kvx;

namespace {

// Every member a value of its own, so that a value in the wrong place shows.
SensorRegister Muster()
{
    SensorRegister r;
    std::uint16_t w = 101;
    for (std::uint16_t* m : {&r.EZ, &r.SE, &r.SA, &r.EB, &r.NB, &r.SI, &r.TZ, &r.EI, &r.EM, &r.ES,
                             &r.VE, &r.SH, &r.LT, &r.KV, &r.KI, &r.OP, &r.KT, &r.UK, &r.FM, &r.SZ,
                             &r.AA, &r.AE, &r.MW, &r.OA, &r.OE, &r.PR, &r.VS, &r.GA, &r.KA, &r.SK,
                             &r.BT, &r.REF, &r.MT, &r.TH, &r.TL, &r.F1, &r.F2, &r.F3, &r.F4, &r.TE})
        *m = w++;
    r.FR = 77;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::UmgebungAufbauen(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool neu = data[0] & 1;
    const bool sensorDerDatei = data[0] & 2;
    const QString alt = platform::onDriveC(QStringLiteral("RESALT.TMP"));
    const QString jung = platform::onDriveC(QStringLiteral("RESNEU.TMP"));
    QFile::remove(neu ? alt : jung);
    fuzz::DateiSchreiben(neu ? jung : alt, data + 1, size - 1);

    kvxLesenZuruecksetzen();
    kvxDateiZuruecksetzen();
    ProgrammzustandZuruecksetzen();
    Reg = Muster();
    TypDaten.SensorFamilie = neu ? Familie::N : Familie::A;
    TypDaten.SensorBereich = QStringLiteral("U400");
    if (sensorDerDatei) {
        const QStringList z = platform::splitAnsiLines(
            QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
        if (z.size() >= 3) {
            // A line 2 that names no family can be no connected sensor's.
            for (const Familie f : {Familie::S, Familie::A, Familie::N}) {
                if (z.at(1) == FamilienText(f))
                    TypDaten.SensorFamilie = f;
            }
            TypDaten.SensorBereich = z.at(2);
        }
    }
    const Familie familie = TypDaten.SensorFamilie;
    const QString bereich = TypDaten.SensorBereich;
    auto lesen = [neu] { return neu ? ResetDatenLesenNeu() : ResetDatenLesenAlt(); };

    fuzz::MeldungenAbholen();
    const bool ok = lesen();
    const int meldungen = fuzz::MeldungenAbholen();
    if (TypDaten.SensorFamilie != familie || TypDaten.SensorBereich != bereich)
        fuzz::Verletzt("reading a reset file changed the sensor's family or range");
    if (!ok) {
        if (!(Reg == Muster()))
            fuzz::Verletzt("a failed read changed the register image");
        if (meldungen != 1)
            fuzz::Verletzt("a failed read is not reported by exactly one message");
        return 0;
    }
    if (meldungen != 0)
        fuzz::Verletzt("a successful read showed a message");

    // Write then read: the file the writer makes of the restored image restores it again.
    const SensorRegister gelesen = Reg;
    if (!(neu ? ResetDatenSchreibenNeu() : ResetDatenSchreibenAlt()))
        fuzz::Verletzt("the restored image could not be written");
    const QByteArray datei = fuzz::DateiLesen(neu ? jung : alt);
    const QList<QByteArray> vorher =
        fuzz::ZeilenBytes(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    const QList<QByteArray> nachher = fuzz::ZeilenBytes(datei);
    if (nachher.value(1) != vorher.value(1) || nachher.value(2) != vorher.value(2))
        fuzz::Verletzt("family or range does not come back byte for byte");
    Reg = Muster();
    if (!lesen())
        fuzz::Verletzt("the rewritten reset file cannot be read");
    if (!(Reg == gelesen))
        fuzz::Verletzt("write then read does not give the values read");
    if (!(neu ? ResetDatenSchreibenNeu() : ResetDatenSchreibenAlt()) || fuzz::DateiLesen(neu ? jung : alt) != datei)
        fuzz::Verletzt("a second rewrite gives other bytes");
    return 0;
}
