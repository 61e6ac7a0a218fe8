// The fixture of the value setters', edit fields' and option toggles' suites: the main
// form's fixture (the simulated sensor on a pseudo-terminal, the program end recorded,
// every unit reset around each test), every question answered as the test scripts it and
// every other box OK, the input dialog answered by a script, every dialog it was asked
// recorded. A test either connects a fresh form to a simulated sensor, to run the setters
// through the real programming sequence, or works without a form on a register image of
// its own, with a recorder for Timer1.
#pragma once

#include "HauptfensterRecorder.h"
#include "HauptformFixture.h"
#include "Zbinput.h"
#include "kvxProg.h"
#include "kvxwrite.h"

#include <QPlainTextEdit>

#include <array>
#include <map>
#include <optional>

namespace kvx::test {

// The texts the setters show, as the German edition shows them.
inline const QString Poti =
    QStringLiteral("Einstellung nur \u00fcber Poti m\u00f6glich.\rFunktionsmaske automatisch \u00e4ndern ?");
inline const QString Bereich = QStringLiteral("Bereichs\u00fcberschreitung !");
inline const QString Falsch = QStringLiteral("Falsche Eingabe! Nur Zahlen sind erlaubt !");

// The resolution notice of one quantity: its text ("Neuer Schalt.Anfang:") and the value.
inline QString Notiz(const char* was, int wert)
{
    return QStringLiteral("Aufl\u00f6sung \u00dcberschritten !\r") + QString::fromUtf8(was) + QString::number(wert);
}

class Setzer : public Hauptform {
protected:
    void SetUp() override
    {
        Hauptform::SetUp();
        // Every box kept with the state it came up in; the questions answered as the test
        // scripts them in `antworten`, then by `frage`; every other box by OK.
        platform::setMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
            boxen.push_back(r);
            sperreBeiBox.push_back(Zustand.SensorZugriffAktiv);
            timer1BeiBox.push_back(form && form->Timer1->enabled());
            if (beiFrage)
                beiFrage(r);
            if (r.buttons != platform::MsgButtons::YesNo)
                return platform::MsgAnswer::Ok;
            if (antworten.empty())
                return frage;
            const platform::MsgAnswer a = antworten.front();
            antworten.pop_front();
            return a;
        });
        EingabeAntworterSetzen([this](DialogTexte& t) {
            dialoge.push_back(t);
            if (eingaben.empty()) {
                ADD_FAILURE() << "an unscripted value dialog: " << t.DialogTitel.toStdString();
                return ModalAbbruch;
            }
            const std::optional<QString> e = eingaben.front();
            eingaben.pop_front();
            if (!e)
                return ModalAbbruch;
            t.DialogWert = *e;
            return ModalOK;
        });
    }

    void TearDown() override
    {
        EingabeAntworterSetzen({});
        beiFrage = {};
        recorder.reset();
        Hauptform::TearDown();
    }

    // Without a form, from the state at program start: a recorder stands in for the main
    // window (Timer1 on), demo mode keeps the frames off any port, and the type and
    // registers are the test's.
    HauptfensterRecorder& OhneForm()
    {
        recorder.reset();
        AllesZuruecksetzen();
        recorder = std::make_unique<HauptfensterRecorder>();
        recorder->timer1Ein = true;
        Zustand.DemoModus = 1;
        Zustand.HauptbildAktiv = 1;
        boxen.clear();
        dialoge.clear();
        return *recorder;
    }

    // Without a form, a family N sensor with switching and analogue output: 4095ths of
    // 20000 counts (0.84 mm a step at K 1.0) above a blind zone of 100 mm, to 3540 mm;
    // switching points and analogue range programmable.
    void FamilieN(Real K = 1.0L)
    {
        OhneForm();
        TypDaten.SensorFamilie = Familie::N;
        TypDaten.SensorBereich = QStringLiteral("U200");
        TypDaten.Zeitfaktor = K;
        TypDaten.HystFaktor = 3;
        TypDaten.AnzahlSchaltausgaenge = 1;
        TypDaten.HatAnalogausgang = 1;
        TypDaten.BlindzoneMin = 50;
        TypDaten.ErfassungsbereichMax = 8000;
        TypDaten.NBKorrektur = 30;
        Reg.EB = 20000;
        Reg.SI = 40;
        Anzeige.BereichAnfangMM = 100;
        Anzeige.BereichEndeMM = 3540;
        Anzeige.SAWert = 200;
        Anzeige.SEWert = 1000;
        Anzeige.HYWert = 20;
        Anzeige.AAWert = 500;
        Anzeige.AEWert = 3000;
        Anzeige.MWWert = 4;
        Optionen.SchaltpunkteProgrammierbar = 1;
        Optionen.AnalogProgrammierbar = 1;
    }

    // A fresh form connected through COM1 to a fresh simulated sensor of that type, whose
    // registers `einrichten` may set before the connection reads them; the previous form,
    // sensor and programming are gone, the connection's own boxes and frames forgotten.
    sim::SimSensor* Angeschlossen(const QString& typ, const std::function<void(sim::SimSensor&)>& einrichten = {})
    {
        Neuanfang();
        sim::SimSensor* s = Verbinden(typ, einrichten);
        boxen.clear();
        s->clearRecords();
        return s;
    }

    // The dialog answered with OK and this text; std::nullopt answers Cancel.
    void Dialogantwort(std::optional<QString> text) { eingaben.push_back(std::move(text)); }

    // The programming that a setter started has run to its end, read back included.
    bool ProgrammierungAbwarten()
    {
        return WartenBis([] { return Zustand.SensorZugriffAktiv == 0 && !Tabelle.SequenzLaeuft; }, 30000);
    }

    static std::array<std::uint16_t, 25> Paare(const sim::SimSensor* s)
    {
        std::array<std::uint16_t, 25> p{};
        for (int i = 0; i < 25; ++i)
            p[std::size_t(i)] = s->pair(i);
        return p;
    }

    // The pairs whose values differ, with their new values.
    static std::map<int, std::uint16_t> Geaendert(const std::array<std::uint16_t, 25>& vorher,
                                                  const std::array<std::uint16_t, 25>& nachher)
    {
        std::map<int, std::uint16_t> g;
        for (int i = 0; i < 25; ++i)
            if (vorher[std::size_t(i)] != nachher[std::size_t(i)])
                g[i] = nachher[std::size_t(i)];
        return g;
    }

    // The write frames the sensor received, in order (reads and 0x9F left out).
    static std::vector<sim::Frame> Schreibrahmen(const sim::SimSensor* s)
    {
        std::vector<sim::Frame> w;
        for (const sim::Frame& f : s->received())
            if (f[0] >= 0x80 && f[0] != 0x9F)
                w.push_back(f);
        return w;
    }

    bool Pruefsummefehler() const
    {
        for (const auto& b : boxen)
            if (b.text.startsWith(QStringLiteral("Pr\u00fcfsummefehler")))
                return true;
        return false;
    }

    platform::MsgAnswer frage = platform::MsgAnswer::No;
    // Runs while a box is up, before it is answered.
    std::function<void(const platform::MessageBoxRequest&)> beiFrage;
    std::vector<int> sperreBeiBox;   // the transfer lock while each box was open
    std::vector<bool> timer1BeiBox;  // whether Timer1 ran while each box was open
    std::deque<std::optional<QString>> eingaben;
    std::vector<DialogTexte> dialoge;
    std::unique_ptr<HauptfensterRecorder> recorder;
};

} // namespace kvx::test
