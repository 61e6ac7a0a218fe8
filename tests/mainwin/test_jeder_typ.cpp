// Every edit field, value menu item, option group and option menu item that each of the
// seventeen demo types shows, worked as a user works them: the type chosen on the start
// panel, a valid new value typed and Enter, a menu item's dialog answered with a valid
// value, the other item of a group clicked or an unchecked option item chosen, answered
// No, Yes, then in quiet mode. Each action is checked from its guards to the rebuilt
// display: nothing while a poll, a transfer or the exit question runs; the questions; the
// undo copy; the debug tag; the register; the programming started with its busy notice,
// hourglass and send timer; the send timer's 1000 ms and then 50 ms ticks to the check;
// Timer1, notice and cursor back; the display rebuilt from the registers.
//
// Demo mode sends nothing, so the programming's waits are the clock's only: the suite
// hands each send-timer tick over as soon as the timer runs (taking down its interval) and
// lets the tick count run ahead while the program waits. The waits themselves are
// measured on a connected sensor (test_jeder_typ_sensor.cpp).
#include "OptionenFixture.h"
#include "Programmierlauf.h"

#include "TickCount.h"
#include "ZbalertFenster.h"
#include "ZbdebugFenster.h"

#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

using namespace kvx;

namespace {

using F = TKVXFORM;
using platform::MsgAnswer;
using test::Feldzeiger;
using test::Gruppenzeiger;
using Punktzeiger = QAction* TKVXFORM::*;
using Menuezeiger = QMenu* TKVXFORM::*;

// --- what each type shows ------------------------------------------------------------------

// The kinds of output of the demo types, as the display build tells them apart.
enum class Art { Schalt, SchaltAnalog, Analog, Frequenz, Pwm };

struct DemoTyp {
    const char* knopf;
    Art art;
};

// A failing row names its type.
void PrintTo(const DemoTyp& t, std::ostream* os)
{
    *os << t.knopf;
}

const DemoTyp Typen[] = {
    {"DL7400", Art::Schalt},       {"DL7200", Art::Schalt},       {"DL7120", Art::Schalt},
    {"DL780", Art::Schalt},        {"DL8400", Art::SchaltAnalog}, {"DL8200", Art::SchaltAnalog},
    {"DL8120", Art::SchaltAnalog}, {"DL880", Art::SchaltAnalog},  {"DL860", Art::SchaltAnalog},
    {"DK400S", Art::Schalt},       {"DK200S", Art::Schalt},       {"DK400A", Art::Analog},
    {"DK200A", Art::Analog},       {"DK400F", Art::Frequenz},     {"DK200F", Art::Frequenz},
    {"DK400P", Art::Pwm},          {"DK200P", Art::Pwm},
};

// The controls of the switching, settings and analogue pages and menus each kind shows
// (every demo type is of family A or N, has a current output where it has an analogue one,
// and temperature compensation; the analogue-only types are M18 types, K 1.25).
struct Sichtbarkeit {
    std::set<std::string> felder;
    std::set<std::string> wertmenues;
    std::set<std::string> gruppen;
    std::set<std::string> optionsmenues;
};

Sichtbarkeit Erwartet(Art art)
{
    switch (art) {
    case Art::Schalt:
        return {{"SAedit", "SEedit", "HYedit", "BZedit", "EBedit", "MWedit", "VSedit"},
                {"ManSchalt", "MendSchalt", "MHyWert", "Mblind", "Merfass", "Mmittel", "Mdaempfung"},
                {"AusgangGroup", "EinstGroup", "HYEgroup", "TEMPgroup", "FRQGroup", "ZustandGroup"},
                {"MSaus", "MSein", "MSzustand", "MHySet", "MTemp", "MFrq", "Mmode"}};
    case Art::SchaltAnalog:
        return {{"SAedit", "SEedit", "HYedit", "BZedit", "EBedit", "MWedit", "VSedit", "AAedit", "AEedit"},
                {"ManSchalt", "MendSchalt", "MHyWert", "Mblind", "Merfass", "Mmittel", "Mdaempfung", "ManAnalog",
                 "MendAnalog"},
                {"AusgangGroup", "EinstGroup", "HYEgroup", "TEMPgroup", "FRQGroup", "ZustandGroup", "KennGroup",
                 "AnalogEinGroup", "StromGroup"},
                {"MSaus", "MSein", "MSzustand", "MHySet", "MTemp", "MFrq", "Mmode", "Mkenn", "MAein", "Mstrom"}};
    case Art::Analog:
        return {{"BZedit", "EBedit", "MWedit", "VSedit", "AAedit", "AEedit"},
                {"Mblind", "Merfass", "Mmittel", "Mdaempfung", "ManAnalog", "MendAnalog"},
                {"TEMPgroup", "FRQGroup", "ZustandGroup", "KennGroup", "StromGroup"},
                {"MTemp", "Mmode", "Mkenn", "Mstrom"}};
    case Art::Frequenz:
        return {{"BZedit", "EBedit", "MWedit", "VSedit"},
                {"Mblind", "Merfass", "Mmittel", "Mdaempfung"},
                {"TEMPgroup", "FRQGroup", "FOutGroup", "ZustandGroup"},
                {"MTemp", "MFout", "Mmode"}};
    case Art::Pwm:
        return {{"BZedit", "EBedit", "MWedit", "VSedit"},
                {"Mblind", "Merfass", "Mmittel", "Mdaempfung"},
                {"TEMPgroup"},
                {"MTemp"}};
    }
    return {};
}

// --- the settings ------------------------------------------------------------------------------

struct Bereich {
    int min;
    int max;
};

// The millimetres of 250 hysteresis steps (families A and N).
int HysteresemaximumMM()
{
    return int(Round(TypDaten.Zeitfaktor * (Real(Reg.EB) * TypDaten.HystFaktor / 4095 * 250 * MmProSchritt)));
}

// The edit fields' bounds, from the display values before the change.
Bereich SAFeld()
{
    const AnzeigeWerte& a = Anzeige;
    return {a.BereichAnfangMM + 1, a.SEWert - a.HYWert - 1};
}
Bereich SEFeld()
{
    const AnzeigeWerte& a = Anzeige;
    return {a.SAWert + a.HYWert + 1, a.BereichEndeMM - a.HYWert - 1};
}
Bereich HYFeld()
{
    const AnzeigeWerte& a = Anzeige;
    return {1, std::min({a.BereichEndeMM - a.SEWert, a.SEWert - a.SAWert, HysteresemaximumMM()})};
}
// The millimetres that 65535 counts of the detection-range register EB hold above the
// blind zone (families A and N).
int ErfassungsbereichHaltbarMM()
{
    return int(std::floor(65535 * TypDaten.Zeitfaktor * MmProSchritt));
}
// Below the first point of the output; a frequency or PWM output has none that stays put.
Bereich BZFeld()
{
    const AnzeigeWerte& a = Anzeige;
    const int max = TypDaten.AnzahlSchaltausgaenge > 0 ? a.SAWert : TypDaten.HatAnalogausgang ? a.AAWert : a.BereichEndeMM;
    return {std::max<int>(TypDaten.BlindzoneMin, a.BereichEndeMM - ErfassungsbereichHaltbarMM()), max - 1};
}
Bereich EBFeld()
{
    const AnzeigeWerte& a = Anzeige;
    int min = 2 * a.HYWert + a.SAWert + 2;
    if (TypDaten.SensorBereich == QLatin1String("U60") || TypDaten.SensorBereich == QLatin1String("I60"))
        min = std::max(min, 6500);
    // The detection range ends at least 50 mm beyond the analogue start.
    min = std::max(min, a.AAWert + 50);
    return {min, std::min<int>(TypDaten.ErfassungsbereichMax, a.BereichAnfangMM + ErfassungsbereichHaltbarMM())};
}
Bereich MWFeld()
{
    return {1, 255};
}
Bereich VSFeld()
{
    const bool sieben = TypDaten.Zeitfaktor == 1.25L || TypDaten.SensorBereich == QLatin1String("I400")
                        || TypDaten.SensorBereich == QLatin1String("I200");
    return {0, sieben ? 7 : 8};
}
Bereich AAFeld()
{
    return {Anzeige.BereichAnfangMM + 1, Anzeige.AEWert - 10};
}
Bereich AEFeld()
{
    return {Anzeige.AAWert + 10, Anzeige.BereichEndeMM - 1};
}

// Who asks before programming a new point: the switching points' or the analogue range's
// potentiometer setting.
enum class Poti { Keins, Schaltpunkte, Analog };

// One setting with its edit field and its value menu item.
struct Einstellung {
    const char* feldname;
    Feldzeiger feld;
    const char* punktname;
    Punktzeiger punkt;
    const char* titel;  // of the field's messages and of the dialog
    const char* marke;  // the debug tag
    std::uint16_t AnzeigeWerte::*wert;
    std::uint16_t SensorRegister::*reg;
    const char* notiz;  // the resolution notice's text, none for a count
    Poti poti;
    Bereich (*grenzen)();
};

const Einstellung Einstellungen[] = {
    {"SAedit", &F::SAedit, "ManSchalt", &F::ManSchalt, "Anfang Schaltbereich", "Anfang Schalt", &AnzeigeWerte::SAWert,
     &SensorRegister::SA, "Neuer Schalt.Anfang:", Poti::Schaltpunkte, SAFeld},
    {"SEedit", &F::SEedit, "MendSchalt", &F::MendSchalt, "Ende Schaltbereich", "Ende Schalt", &AnzeigeWerte::SEWert,
     &SensorRegister::SE, "Neuer Schalt.Ende:", Poti::Schaltpunkte, SEFeld},
    {"HYedit", &F::HYedit, "MHyWert", &F::MHyWert, "Hysterese", "Hysterese", &AnzeigeWerte::HYWert,
     &SensorRegister::SH, "Neuer Hysterese:", Poti::Keins, HYFeld},
    {"BZedit", &F::BZedit, "Mblind", &F::Mblind, "Blindzone", "Blindzone", &AnzeigeWerte::BereichAnfangMM,
     &SensorRegister::NB, "Neue Blindzone:", Poti::Keins, BZFeld},
    {"EBedit", &F::EBedit, "Merfass", &F::Merfass, "Erfassungsbereich", "Erfass.Bereich",
     &AnzeigeWerte::BereichEndeMM, &SensorRegister::EB, "Neuer Erfassungsbereich:", Poti::Keins, EBFeld},
    {"MWedit", &F::MWedit, "Mmittel", &F::Mmittel, "Mittelwert", "Mittelwert", &AnzeigeWerte::MWWert,
     &SensorRegister::MW, nullptr, Poti::Keins, MWFeld},
    {"VSedit", &F::VSedit, "Mdaempfung", &F::Mdaempfung, "D\u00e4mpfung", "D\u00e4mpfung", &AnzeigeWerte::Daempfung,
     &SensorRegister::VS, nullptr, Poti::Keins, VSFeld},
    {"AAedit", &F::AAedit, "ManAnalog", &F::ManAnalog, "Anfang Analogwert", "Analog Anfang", &AnzeigeWerte::AAWert,
     &SensorRegister::AA, "Neuer Analog Anf.", Poti::Analog, AAFeld},
    {"AEedit", &F::AEedit, "MendAnalog", &F::MendAnalog, "Ende Analogwert", "Analog Ende", &AnzeigeWerte::AEWert,
     &SensorRegister::AE, "Neuer Analog End.:", Poti::Analog, AEFeld},
};

// The fields only a level sensor shows; no demo type is one.
const std::pair<const char*, Feldzeiger> Fuellstandsfelder[] = {
    {"HY2edit", &F::HY2edit}, {"MWRedEdit", &F::MWRedEdit}, {"MWBerEdit", &F::MWBerEdit}};

// The menu each value item lies in: its top menu, and the submenu between them.
struct Menueweg {
    const char* punktname;
    Menuezeiger oben;
    Menuezeiger unter; // or null
};
const Menueweg Wertmenuewege[] = {
    {"ManSchalt", &F::M_SA, nullptr}, {"MendSchalt", &F::M_SA, nullptr}, {"MHyWert", &F::M_SA, nullptr},
    {"Mblind", &F::M_EI, nullptr},    {"Merfass", &F::M_EI, nullptr},    {"Mmittel", &F::M_EI, nullptr},
    {"Mdaempfung", &F::M_EI, nullptr}, {"ManAnalog", &F::M_AA, nullptr}, {"MendAnalog", &F::M_AA, nullptr},
    {"Mfuell", &F::M_EI, &F::Mmode},
};

// A value well inside [min, max] and away from the current one: of the quarter, the
// middle and the three quarters of the range, the farthest from it.
std::optional<int> NeuerWert(Bereich b, int aktuell)
{
    std::optional<int> wert;
    int abstand = 0;
    for (int teil : {1, 2, 3}) {
        const int v = b.min + (b.max - b.min) * teil / 4;
        if (b.max >= b.min && std::abs(v - aktuell) > abstand) {
            wert = v;
            abstand = std::abs(v - aktuell);
        }
    }
    return wert;
}

// --- the options -------------------------------------------------------------------------------

enum class Register { FM, GA, KA };

struct Option {
    const char* gruppenname;
    Gruppenzeiger gruppe;
    std::uint8_t ziel0; // the flag's value that item 0 chooses
    const char* menuename;
    Menuezeiger oben;
    Menuezeiger menue;
    Punktzeiger ein; // chooses the flag 1
    Punktzeiger aus; // chooses the flag 0
    Optionsflag flag;
    Register reg;
    int bit;
    const char* marke; // the debug tag of its programming, none for the output frequency
};

const Option Optionszeilen[] = {
    {"AusgangGroup", &F::AusgangGroup, 1, "MSaus", &F::M_SA, &F::MSaus, &F::Mschliesser, &F::moeffner,
     &Optionsflags::Schliesser, Register::FM, 0, "Funktionsmaske"},
    {"EinstGroup", &F::EinstGroup, 0, "MSein", &F::M_SA, &F::MSein, &F::MSprog, &F::MSpoti,
     &Optionsflags::SchaltpunkteProgrammierbar, Register::FM, 1, "Funktionsmaske"},
    {"ZustandGroup", &F::ZustandGroup, 1, "MSzustand", &F::M_SA, &F::MSzustand, &F::Mlatched, &F::MnotLatched,
     &Optionsflags::AusgangGespeichert, Register::FM, 2, "Funktionsmaske"},
    {"HYEgroup", &F::HYEgroup, 0, "MHySet", &F::M_EI, &F::MHySet, &F::MHyErweitert, &F::MHynormal,
     &Optionsflags::HystereseErweitert, Register::GA, 5, "Hyst.erweitern"},
    {"TEMPgroup", &F::TEMPgroup, 1, "MTemp", &F::M_EI, &F::MTemp, &F::MTempEin, &F::MTempAus,
     &Optionsflags::Temperaturkompensation, Register::GA, 0, "Funktionsmaske"},
    {"FRQGroup", &F::FRQGroup, 0, "MFrq", &F::M_EI, &F::MFrq, &F::MFrqSchnell, &F::MFrqNormal,
     &Optionsflags::SchaltfrequenzSchnell, Register::FM, 5, "Funktionsmaske"},
    {"FOutGroup", &F::FOutGroup, 1, "MFout", &F::M_EI, &F::MFout, &F::MFoutLangsam, &F::MFoutSchnell,
     &Optionsflags::AusgangsfrequenzNiedrig, Register::KA, 0, nullptr},
    {"KennGroup", &F::KennGroup, 0, "Mkenn", &F::M_AA, &F::Mkenn, &F::Mfallend, &F::Msteigend,
     &Optionsflags::KennlinieFallend, Register::FM, 4, "Funktionsmaske"},
    {"AnalogEinGroup", &F::AnalogEinGroup, 0, "MAein", &F::M_AA, &F::MAein, &F::MAprog, &F::MApoti,
     &Optionsflags::AnalogProgrammierbar, Register::FM, 3, "Funktionsmaske"},
    {"StromGroup", &F::StromGroup, 0, "Mstrom", &F::M_AA, &F::Mstrom, &F::Mvier, &F::Mnull,
     &Optionsflags::Strom4bis20mA, Register::FM, 6, "Funktionsmaske"},
};

std::uint16_t RegisterWert(const SensorRegister& r, Register welches)
{
    switch (welches) {
    case Register::FM: return r.FM;
    case Register::GA: return r.GA;
    case Register::KA: return r.KA;
    }
    return 0;
}

// The function modes' items, by mode.
const std::pair<const char*, Punktzeiger> Modi[] = {
    {"MRx", &F::MRx}, {"MtxRx", &F::MtxRx}, {"Mlocked", &F::Mlocked}, {"MTx", &F::MTx}};

const QString Daempfungsnotiz = QStringLiteral("Ver\u00e4nderung der Empfindlichkeit\rGeringere Reichweite m\u00f6glich.");
const QString Markiert = QStringLiteral("#");

// --- the fixture ------------------------------------------------------------------------------

// The tick count runs ahead 250 ms each real millisecond while the program waits in the
// event loop: a programming's 1.2 s of waits pass in a few milliseconds.
class Zeitraffer {
public:
    Zeitraffer()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_vorlauf += 250;
            platform::setTickOffset(m_vorlauf);
        });
        m_timer.start();
    }
    ~Zeitraffer() { platform::setTickOffset(0); }

private:
    QTimer m_timer;
    std::uint32_t m_vorlauf = 0;
};

class Demotypen : public test::Umschalter {
protected:
    void SetUp() override
    {
        Umschalter::SetUp();
        // A value dialog answered with a value well inside the bounds its prompt names.
        EingabeAntworterSetzen([this](DialogTexte& t) {
            dialoge.push_back(t);
            static const QRegularExpression aktuell(QStringLiteral("Eingestellt ist : (\\d+)"));
            static const QRegularExpression grenzen(QStringLiteral("zwischen (-?\\d+)\\D*und (-?\\d+)"));
            const auto a = aktuell.match(t.DialogText);
            const auto g = grenzen.match(t.DialogText);
            if (!a.hasMatch() || !g.hasMatch()) {
                ADD_FAILURE() << "a prompt without bounds: " << t.DialogText.toStdString();
                return ModalAbbruch;
            }
            dialogBereich = {g.captured(1).toInt(), g.captured(2).toInt()};
            dialogWert = NeuerWert(dialogBereich, a.captured(1).toInt());
            if (!dialogWert) {
                ADD_FAILURE() << "no value to choose: " << t.DialogText.toStdString();
                return ModalAbbruch;
            }
            t.DialogWert = QString::number(*dialogWert);
            return ModalOK;
        });
        raffer = std::make_unique<Zeitraffer>();
    }

    void TearDown() override
    {
        raffer.reset();
        Umschalter::TearDown();
    }

    // The type as a user starts it, the debug window open.
    void Starten(const DemoTyp& t)
    {
        Demo(t.knopf);
        debug = new TDebug;
        debug->show();
        boxen.clear();
    }

    // --- what the form shows -----------------------------------------------------------------

    // Shown on a page whose tab the strip offers.
    bool AufSichtbarerSeite(QWidget* w) const
    {
        QStringList tabs;
        for (int i = 0; i < form->einsteller->count(); ++i)
            tabs << form->einsteller->tabText(i);
        for (int s = 0; s < form->EinstellEbene->count(); ++s) {
            QWidget* seite = form->EinstellEbene->widget(s);
            if (seite->isAncestorOf(w))
                return tabs.contains(form->EinstellEbeneSeiten.value(s)) && w->isVisibleTo(seite);
        }
        return false;
    }

    bool ImMenue(QMenu* oben, QMenu* unter, QAction* punkt) const
    {
        return oben->menuAction()->isVisible() && (!unter || unter->menuAction()->isVisible()) && punkt->isVisible();
    }

    Sichtbarkeit Gezeigt() const
    {
        Sichtbarkeit s;
        for (const Einstellung& e : Einstellungen)
            if (AufSichtbarerSeite(form->*e.feld))
                s.felder.insert(e.feldname);
        for (const auto& [name, feld] : Fuellstandsfelder)
            if (AufSichtbarerSeite(form->*feld))
                s.felder.insert(name);
        for (const Menueweg& m : Wertmenuewege) {
            QAction* punkt = m.punktname == std::string("Mfuell") ? form->Mfuell : nullptr;
            for (const Einstellung& e : Einstellungen)
                if (m.punktname == std::string(e.punktname))
                    punkt = form->*e.punkt;
            if (ImMenue(form->*m.oben, m.unter ? form->*m.unter : nullptr, punkt))
                s.wertmenues.insert(m.punktname);
        }
        for (const Option& o : Optionszeilen) {
            if (AufSichtbarerSeite(form->*o.gruppe))
                s.gruppen.insert(o.gruppenname);
            if (ImMenue(form->*o.oben, form->*o.menue, form->*o.ein) && (form->*o.aus)->isVisible())
                s.optionsmenues.insert(o.menuename);
        }
        if (ImMenue(form->M_EI, form->Mmode, form->MRx))
            s.optionsmenues.insert("Mmode");
        return s;
    }

    // Every field shown, but the one the row types into, holds a mark: the rebuild writes
    // each of them anew.
    void FelderMarkieren(const Feldzeiger ausser)
    {
        for (const Einstellung& e : Einstellungen)
            if (e.feld != ausser && AufSichtbarerSeite(form->*e.feld))
                (form->*e.feld)->setText(Markiert);
        debug->DebugTxt->setPlainText(Markiert);
    }

    void FelderNeuGeschrieben() const
    {
        for (const Einstellung& e : Einstellungen)
            if (AufSichtbarerSeite(form->*e.feld)) {
                EXPECT_EQ((form->*e.feld)->text(), QStringLiteral(" ") + QString::number(Anzeige.*e.wert))
                    << e.feldname;
            }
    }

    // --- one programming ---------------------------------------------------------------------

    // What was there before an action.
    struct Stand {
        SensorRegister reg;
        SensorRegister altwerte;
        Optionsflags optionen;
    };
    static Stand Festhalten() { return {Reg, Altwerte, Optionen}; }

    // The action has changed nothing and started nothing.
    void NichtsGeschehen(const Stand& vorher) const
    {
        EXPECT_EQ(Reg, vorher.reg);
        EXPECT_EQ(static_cast<const SensorRegister&>(Altwerte), vorher.altwerte);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_FALSE(form->SendeTimer->running());
        EXPECT_FALSE(AlertForm()->isVisible());
    }

    // Right after the action: the programming runs, with the undo copy of the registers
    // before it and the debug tag (or, for none, the window's text as it was).
    void Gestartet(const Stand& vorher, const char* marke) const
    {
        test::ProgrammierungLaeuft(*form, vorher.reg);
        const QStringList zeilen = debug->DebugTxt->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(zeilen.value(0), marke ? QString::fromUtf8(marke) : Markiert);
    }

    // Runs the programming to its end: each send-timer tick as soon as the timer runs.
    // Gives the timer's interval at every tick.
    std::vector<int> Abwarten()
    {
        std::vector<int> takte;
        QElapsedTimer uhr;
        uhr.start();
        while (Zustand.SensorZugriffAktiv && uhr.elapsed() < 10000 && takte.size() < 100) {
            if (form->SendeTimer->running()) {
                takte.push_back(form->SendeTimer->interval());
                form->SendeTimer->onTimer();
            } else {
                QTest::qWait(1);
            }
        }
        return takte;
    }

    // After the end: every entry of the family's table went out on its tick, the first a
    // second after the start and each further 50 ms after the one before, then the check;
    // Timer1 on again, the notice gone, the cursor normal, no report, the undo copy kept.
    void Beendet(const std::vector<int>& takte, const Stand& vorher) const
    {
        // Entries 2 and 4 to 19 (family A) or 24 (family N), and the tick of the check.
        const std::size_t n = TypDaten.SensorFamilie == Familie::A ? 18 : 23;
        std::vector<int> soll(n, 50);
        soll[0] = 1000;
        EXPECT_EQ(takte, soll);
        test::ProgrammierungZuEnde(*form, vorher.reg);
        EXPECT_FALSE(Pruefsummefehler());
    }

    // Every box of an action that is no question is one of the notices `erlaubt` accepts.
    void KeineAnderenBoxen(const std::function<bool(const QString&)>& erlaubt) const
    {
        for (const auto& b : boxen)
            if (b.buttons != platform::MsgButtons::YesNo) {
                EXPECT_TRUE(erlaubt(b.text)) << b.text.toStdString();
            }
    }

    // --- the rows --------------------------------------------------------------------------------

    // Whether a new point asks about the potentiometer setting.
    static bool PotiFrage(Poti p)
    {
        switch (p) {
        case Poti::Keins: return false;
        case Poti::Schaltpunkte: return !TypDaten.SchaltpunkteOhnePoti && !Optionen.SchaltpunkteProgrammierbar;
        case Poti::Analog: return !Optionen.AnalogProgrammierbar;
        }
        return false;
    }

    // A new value of one setting, typed into its field or given in its menu item's dialog.
    void WertZeile(const Einstellung& e, bool imMenue)
    {
        QLineEdit* feld = form->*e.feld;
        QAction* punkt = form->*e.punkt;
        const int aktuell = Anzeige.*e.wert;
        // The field's bounds; the dialog's are its own (its prompt names them).
        const Bereich grenzen = e.grenzen();
        const std::optional<int> wert = NeuerWert(grenzen, aktuell);
        if (!imMenue) {
            ASSERT_TRUE(wert) << "no valid new value in " << grenzen.min << " .. " << grenzen.max;
        }
        const QString text = QString::number(wert.value_or(aktuell));

        // Nothing while a poll or a transfer runs: no box, no dialog, the typing kept.
        for (std::uint8_t Programmzustand::*sperre : {&Programmzustand::ZyklusAktiv, &Programmzustand::SensorZugriffAktiv}) {
            SCOPED_TRACE(sperre == &Programmzustand::ZyklusAktiv ? "ZyklusAktiv" : "SensorZugriffAktiv");
            const Stand vorher = Festhalten();
            boxen.clear();
            dialoge.clear();
            Zustand.*sperre = 1;
            if (imMenue) {
                punkt->trigger();
            } else {
                feld->setText(text);
                QTest::keyClick(feld, Qt::Key_Return);
                EXPECT_EQ(feld->text(), text);
            }
            Zustand.*sperre = 0;
            EXPECT_TRUE(boxen.empty());
            EXPECT_TRUE(dialoge.empty());
            NichtsGeschehen(vorher);
        }

        const Stand vorher = Festhalten();
        const bool poti = PotiFrage(e.poti);
        boxen.clear();
        dialoge.clear();
        dialogWert.reset();
        frage = MsgAnswer::Yes;
        FelderMarkieren(imMenue ? nullptr : e.feld);
        int getippt = wert.value_or(aktuell);
        Bereich bereich = grenzen;
        if (imMenue) {
            punkt->trigger();
            ASSERT_EQ(dialoge.size(), 1u);
            EXPECT_EQ(dialoge[0].DialogTitel, QString::fromUtf8(e.titel));
            ASSERT_TRUE(dialogWert);
            getippt = *dialogWert;
            bereich = dialogBereich;
        } else {
            feld->setText(text);
            QTest::keyClick(feld, Qt::Key_Return);
            EXPECT_TRUE(dialoge.empty());
        }
        EXPECT_EQ(Fragen(), poti ? QStringList{test::Poti} : QStringList{});
        Gestartet(vorher, e.marke);
        const std::vector<int> takte = Abwarten();
        Beendet(takte, vorher);

        // The register now holds the new setting, and the rebuilt display shows what it
        // represents; where that is not what was given, the notice has said so.
        const int gezeigt = Anzeige.*e.wert;
        EXPECT_NE(Reg.*e.reg, vorher.reg.*e.reg);
        if (e.notiz) {
            const QString notiz = test::Notiz(e.notiz, gezeigt);
            const bool gemeldet = std::any_of(boxen.begin(), boxen.end(), [&](const auto& b) { return b.text == notiz; });
            EXPECT_EQ(gemeldet, gezeigt != getippt) << "given " << getippt << ", shown " << gezeigt;
            EXPECT_LE(std::abs(gezeigt - getippt), std::max(3, (bereich.max - bereich.min) / 50));
        } else {
            EXPECT_EQ(gezeigt, getippt);
        }
        if (e.reg == &SensorRegister::VS) {
            EXPECT_EQ(Reg.VS, getippt == 0 ? 0 : 1 << (getippt - 1));
        }
        if (e.reg == &SensorRegister::MW) {
            EXPECT_EQ(Reg.MW, getippt);
        }
        FelderNeuGeschrieben();
        KeineAnderenBoxen([&](const QString& t) {
            return (t == Daempfungsnotiz && e.reg == &SensorRegister::VS)
                   || t.startsWith(QStringLiteral("Aufl\u00f6sung \u00dcberschritten !\r"));
        });
    }

    // One option through its radio group: the guards, No, Yes, and back in quiet mode.
    void GruppenZeile(const Option& o)
    {
        platform::RadioGroup* g = form->*o.gruppe;
        std::uint8_t& flag = Optionen.*o.flag;
        const int gesetzt = g->itemIndex();
        ASSERT_TRUE(gesetzt == 0 || gesetzt == 1) << gesetzt;
        const int anderes = 1 - gesetzt;
        const std::uint8_t ziel = anderes == 0 ? o.ziel0 : std::uint8_t(1 - o.ziel0);
        ASSERT_NE(flag, ziel) << "the group shows the option the other way round";

        for (std::uint8_t Programmzustand::*sperre :
             {&Programmzustand::ProgrammEnde, &Programmzustand::ZyklusAktiv, &Programmzustand::SensorZugriffAktiv}) {
            SCOPED_TRACE(sperre == &Programmzustand::ProgrammEnde  ? "ProgrammEnde"
                         : sperre == &Programmzustand::ZyklusAktiv ? "ZyklusAktiv"
                                                                   : "SensorZugriffAktiv");
            const Stand vorher = Festhalten();
            boxen.clear();
            Zustand.*sperre = 1;
            g->button(anderes)->click();
            Zustand.*sperre = 0;
            EXPECT_TRUE(boxen.empty());
            EXPECT_EQ(g->itemIndex(), gesetzt);
            NichtsGeschehen(vorher);
        }

        {
            SCOPED_TRACE("No");
            const Stand vorher = Festhalten();
            boxen.clear();
            frage = MsgAnswer::No;
            g->button(anderes)->click();
            EXPECT_EQ(Fragen().size(), 1);
            EXPECT_EQ(g->itemIndex(), gesetzt);
            EXPECT_EQ(flag, vorher.optionen.*o.flag);
            EXPECT_TRUE(form->Timer1->enabled());
            NichtsGeschehen(vorher);
        }

        const std::uint16_t anfang = RegisterWert(Reg, o.reg);
        for (const bool still : {false, true}) {
            SCOPED_TRACE(still ? "quiet mode" : "Yes");
            const int item = still ? gesetzt : anderes;
            const std::uint8_t z = still ? std::uint8_t(1 - ziel) : ziel;
            const Stand vorher = Festhalten();
            boxen.clear();
            frage = MsgAnswer::Yes;
            Zustand.StillModus = still;
            FelderMarkieren(nullptr);
            g->button(item)->click();
            EXPECT_EQ(Fragen().size(), still ? 0 : 1);
            Gestartet(vorher, o.marke);
            const std::vector<int> takte = Abwarten();
            Zustand.StillModus = 0;
            Beendet(takte, vorher);
            EXPECT_EQ(flag, z);
            EXPECT_EQ(g->itemIndex(), item);
            OptionImRegister(o, vorher.reg, z);
            FelderNeuGeschrieben();
            EXPECT_EQ(qsizetype(boxen.size()), Fragen().size()) << boxen.back().text.toStdString();
        }
        EXPECT_EQ(RegisterWert(Reg, o.reg), anfang);
    }

    // The option's bit, and only it, moved in its register.
    static void OptionImRegister(const Option& o, const SensorRegister& vorher, std::uint8_t z)
    {
        const std::uint16_t maske = std::uint16_t(1u << o.bit);
        const std::uint16_t alt = RegisterWert(vorher, o.reg);
        EXPECT_EQ(RegisterWert(Reg, o.reg), z ? alt | maske : alt & ~maske);
    }

    // The same option through its menu items: the checked one does nothing, the other asks.
    void MenueZeile(const Option& o)
    {
        std::uint8_t& flag = Optionen.*o.flag;
        auto Punkt = [&](std::uint8_t wert) { return wert ? form->*o.ein : form->*o.aus; };
        auto MarkenZeigen = [&](std::uint8_t wert) {
            EXPECT_TRUE(Punkt(wert)->isChecked());
            EXPECT_FALSE(Punkt(1 - wert)->isChecked());
        };
        const std::uint8_t anfang = flag;
        MarkenZeigen(anfang);

        for (std::uint8_t Programmzustand::*sperre : {&Programmzustand::ZyklusAktiv, &Programmzustand::SensorZugriffAktiv}) {
            SCOPED_TRACE(sperre == &Programmzustand::ZyklusAktiv ? "ZyklusAktiv" : "SensorZugriffAktiv");
            const Stand vorher = Festhalten();
            boxen.clear();
            Zustand.*sperre = 1;
            Punkt(1 - anfang)->trigger();
            Zustand.*sperre = 0;
            EXPECT_TRUE(boxen.empty());
            NichtsGeschehen(vorher);
        }
        {
            SCOPED_TRACE("the checked item");
            const Stand vorher = Festhalten();
            boxen.clear();
            frage = MsgAnswer::Yes;
            Punkt(anfang)->trigger();
            EXPECT_TRUE(boxen.empty());
            MarkenZeigen(anfang);
            NichtsGeschehen(vorher);
        }
        {
            SCOPED_TRACE("No");
            const Stand vorher = Festhalten();
            boxen.clear();
            frage = MsgAnswer::No;
            Punkt(1 - anfang)->trigger();
            EXPECT_EQ(Fragen().size(), 1);
            MarkenZeigen(anfang);
            EXPECT_TRUE(form->Timer1->enabled());
            NichtsGeschehen(vorher);
        }
        for (const bool still : {false, true}) {
            SCOPED_TRACE(still ? "quiet mode" : "Yes");
            const std::uint8_t z = std::uint8_t(still ? anfang : 1 - anfang);
            const Stand vorher = Festhalten();
            boxen.clear();
            frage = MsgAnswer::Yes;
            Zustand.StillModus = still;
            FelderMarkieren(nullptr);
            Punkt(z)->trigger();
            EXPECT_EQ(Fragen().size(), still ? 0 : 1);
            Gestartet(vorher, o.marke);
            const std::vector<int> takte = Abwarten();
            Zustand.StillModus = 0;
            Beendet(takte, vorher);
            EXPECT_EQ(flag, z);
            MarkenZeigen(z);
            OptionImRegister(o, vorher.reg, z);
            if (AufSichtbarerSeite(form->*o.gruppe)) {
                EXPECT_EQ((form->*o.gruppe)->itemIndex(), z == o.ziel0 ? 0 : 1);
            }
            FelderNeuGeschrieben();
            EXPECT_EQ(qsizetype(boxen.size()), Fragen().size()) << boxen.back().text.toStdString();
        }
    }

    // Every other function mode in turn, never asked, then the first one again.
    void ModusZeile()
    {
        const std::uint16_t anfang = Optionen.Funktionsmodus;
        ASSERT_LT(anfang, 4u);
        auto MarkeZeigen = [&](std::uint16_t modus) {
            for (std::uint16_t m = 0; m < 4; ++m)
                EXPECT_EQ((form->*Modi[m].second)->isChecked(), m == modus) << Modi[m].first;
        };
        MarkeZeigen(anfang);
        {
            SCOPED_TRACE("the checked item");
            const Stand vorher = Festhalten();
            boxen.clear();
            (form->*Modi[anfang].second)->trigger();
            EXPECT_TRUE(boxen.empty());
            MarkeZeigen(anfang);
            NichtsGeschehen(vorher);
        }
        std::vector<std::uint16_t> folge;
        for (std::uint16_t m = 0; m < 4; ++m)
            if (m != anfang)
                folge.push_back(m);
        folge.push_back(anfang);
        for (const std::uint16_t m : folge) {
            SCOPED_TRACE(Modi[m].first);
            const Stand vorher = Festhalten();
            boxen.clear();
            debug->DebugTxt->setPlainText(Markiert);
            (form->*Modi[m].second)->trigger();
            EXPECT_TRUE(boxen.empty());
            Gestartet(vorher, nullptr);
            const std::vector<int> takte = Abwarten();
            Beendet(takte, vorher);
            EXPECT_EQ(Optionen.Funktionsmodus, m);
            EXPECT_EQ((Reg.GA >> 3) & 3, m);
            EXPECT_EQ(Reg.GA & ~0x18, vorher.reg.GA & ~0x18);
            MarkeZeigen(m);
        }
    }

    TDebug* debug = nullptr;
    std::optional<int> dialogWert;
    Bereich dialogBereich{};
    std::unique_ptr<Zeitraffer> raffer;
};

class JederTyp : public Demotypen, public ::testing::WithParamInterface<DemoTyp> {
protected:
    // The type started, then `zeile` for every row of the table whose control the type
    // shows, each named by type and control.
    template <class Zeile, std::size_t N, class Name, class Tun>
    void JedeGezeigte(const Zeile (&tabelle)[N], std::set<std::string> Sichtbarkeit::*art, Name name, Tun zeile)
    {
        Starten(GetParam());
        const std::set<std::string> gezeigt = Erwartet(GetParam().art).*art;
        for (const Zeile& z : tabelle) {
            if (!gezeigt.count(name(z)))
                continue;
            SCOPED_TRACE(std::string(GetParam().knopf) + " " + name(z));
            zeile(z);
        }
    }
};

TEST_P(JederTyp, ShowsTheControlsOfItsKind)
{
    Starten(GetParam());
    const Sichtbarkeit soll = Erwartet(GetParam().art);
    const Sichtbarkeit ist = Gezeigt();
    EXPECT_EQ(ist.felder, soll.felder);
    EXPECT_EQ(ist.wertmenues, soll.wertmenues);
    EXPECT_EQ(ist.gruppen, soll.gruppen);
    EXPECT_EQ(ist.optionsmenues, soll.optionsmenues);
}

TEST_P(JederTyp, EveryFieldProgramsItsValue)
{
    JedeGezeigte(Einstellungen, &Sichtbarkeit::felder, [](const Einstellung& e) { return e.feldname; },
                 [this](const Einstellung& e) { WertZeile(e, false); });
}

TEST_P(JederTyp, EveryValueMenuItemProgramsItsValue)
{
    JedeGezeigte(Einstellungen, &Sichtbarkeit::wertmenues, [](const Einstellung& e) { return e.punktname; },
                 [this](const Einstellung& e) { WertZeile(e, true); });
}

TEST_P(JederTyp, EveryOptionGroupAsksAndPrograms)
{
    JedeGezeigte(Optionszeilen, &Sichtbarkeit::gruppen, [](const Option& o) { return o.gruppenname; },
                 [this](const Option& o) { GruppenZeile(o); });
}

TEST_P(JederTyp, EveryOptionMenuAsksAndPrograms)
{
    JedeGezeigte(Optionszeilen, &Sichtbarkeit::optionsmenues, [](const Option& o) { return o.menuename; },
                 [this](const Option& o) { MenueZeile(o); });
    if (Erwartet(GetParam().art).optionsmenues.count("Mmode")) {
        SCOPED_TRACE(std::string(GetParam().knopf) + " Mmode");
        ModusZeile();
    }
}

// The detection-range register EB counts 65535 steps of 0.172 mm above the blind zone at
// most, 11272 mm: the types that allow a longer range take no more, in the field, and
// neither does a lower blind zone once the range ends there.
TEST_F(Demotypen, TheDetectionRangeFitsItsRegister)
{
    const QString ueber = QStringLiteral("\rBereichs\u00fcberschreitung !\rm\u00f6glich: ");
    struct Zeile {
        const char* knopf;
        int blindzone;  // as the type starts
        int hoechstens; // blind zone + 11272 mm
    };
    for (const Zeile& z : {Zeile{"DL7120", 390, 11662}, Zeile{"DL8120", 390, 11662}, Zeile{"DL780", 587, 11859}}) {
        SCOPED_TRACE(z.knopf);
        Neuanfang();
        Starten({z.knopf, Art::Schalt});
        ASSERT_EQ(Anzeige.BereichAnfangMM, z.blindzone);
        ASSERT_GT(TypDaten.ErfassungsbereichMax, z.hoechstens);
        QLineEdit* eb = form->EBedit;
        eb->setText(QString::number(TypDaten.ErfassungsbereichMax));
        QTest::keyClick(eb, Qt::Key_Return);
        ASSERT_EQ(Fragen().size() + 1, qsizetype(boxen.size()));
        EXPECT_TRUE(boxen.back().text.startsWith(QStringLiteral("Erfassungsbereich") + ueber)) << boxen.back().text.toStdString();
        EXPECT_TRUE(boxen.back().text.endsWith(QStringLiteral(" mm .. %1 mm").arg(z.hoechstens))) << boxen.back().text.toStdString();
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);

        boxen.clear();
        eb->setText(QString::number(z.hoechstens));
        QTest::keyClick(eb, Qt::Key_Return);
        Abwarten();
        EXPECT_EQ(Reg.EB, 65535);
        EXPECT_EQ(eb->text(), QStringLiteral(" %1").arg(z.hoechstens));

        boxen.clear();
        QLineEdit* bz = form->BZedit;
        bz->setText(QString::number(TypDaten.BlindzoneMin));
        QTest::keyClick(bz, Qt::Key_Return);
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_TRUE(boxen[0].text.startsWith(QStringLiteral("Blindzone") + ueber + QStringLiteral("%1 mm .. ").arg(z.blindzone)))
            << boxen[0].text.toStdString();
        EXPECT_EQ(Reg.EB, 65535);
    }
}

// A frequency or a PWM output has no point that the blind zone must stay below: its limit
// is the end of the detection range, which a new blind zone keeps.
TEST_F(Demotypen, BlindZoneOfATypeWithoutSwitchingOrAnalogueOutput)
{
    struct Zeile {
        const char* knopf;
        int min, max; // the field's bounds
    };
    for (const Zeile& z : {Zeile{"DK400F", 45, 300}, Zeile{"DK200F", 180, 1005}, Zeile{"DK400P", 45, 300},
                           Zeile{"DK200P", 180, 1005}}) {
        SCOPED_TRACE(z.knopf);
        Neuanfang();
        Starten({z.knopf, Art::Frequenz});
        QLineEdit* bz = form->BZedit;
        bz->setText(QString::number(z.max + 1));
        QTest::keyClick(bz, Qt::Key_Return);
        EXPECT_EQ(BoxTexte(), QStringList{QStringLiteral("Blindzone\rBereichs\u00fcberschreitung !\rm\u00f6glich: %1 mm .. %2 mm")
                                              .arg(z.min)
                                              .arg(z.max)});
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);

        boxen.clear();
        const int ende = Anzeige.BereichEndeMM;
        bz->setText(QString::number(z.max));
        QTest::keyClick(bz, Qt::Key_Return);
        Abwarten();
        EXPECT_EQ(bz->text(), QStringLiteral(" %1").arg(z.max));
        EXPECT_EQ(Anzeige.BereichEndeMM, ende);
        EXPECT_EQ(form->EBedit->text(), QStringLiteral(" %1").arg(ende));
    }
}

// "Schaltausgang" in the PWM menu: No keeps the PWM output; Yes programs GA without its
// bit 2, and once the transfer has ended the display is the switching output's.
TEST_F(Demotypen, PwmTypeBackToItsSwitchingOutput)
{
    for (const char* knopf : {"DK400P", "DK200P"}) {
        SCOPED_TRACE(knopf);
        Neuanfang();
        Starten({knopf, Art::Pwm});
        const QString schaltausgang = QStringLiteral("Eingestellt: PWM-Ausgang\r\u00c4ndern in:  Schaltausgang ?");
        ASSERT_TRUE(ImMenue(form->M_P_W, nullptr, form->MPWMAus));

        for (std::uint8_t Programmzustand::*sperre : {&Programmzustand::ZyklusAktiv, &Programmzustand::SensorZugriffAktiv}) {
            const Stand vorher = Festhalten();
            Zustand.*sperre = 1;
            form->MPWMAus->trigger();
            Zustand.*sperre = 0;
            EXPECT_TRUE(boxen.empty());
            NichtsGeschehen(vorher);
        }
        {
            SCOPED_TRACE("No");
            const Stand vorher = Festhalten();
            frage = MsgAnswer::No;
            form->MPWMAus->trigger();
            EXPECT_EQ(Fragen(), QStringList{schaltausgang});
            EXPECT_EQ(Optionen.PWMAusgangGewaehlt, 1);
            EXPECT_TRUE(form->Timer1->enabled());
            NichtsGeschehen(vorher);
        }
        boxen.clear();
        const Stand vorher = Festhalten();
        frage = MsgAnswer::Yes;
        FelderMarkieren(nullptr);
        form->MPWMAus->trigger();
        EXPECT_EQ(Fragen(), QStringList{schaltausgang});
        Gestartet(vorher, "Funktionsmaske");
        Beendet(Abwarten(), vorher);
        EXPECT_EQ(Reg.GA, vorher.reg.GA & ~0x04);
        EXPECT_EQ(Optionen.PWMAusgangGewaehlt, 0);
        EXPECT_EQ(TypDaten.HatPWMAusgang, 0);
        const Sichtbarkeit soll = Erwartet(Art::Schalt);
        const Sichtbarkeit ist = Gezeigt();
        EXPECT_EQ(ist.felder, soll.felder);
        EXPECT_EQ(ist.gruppen, soll.gruppen);
        EXPECT_FALSE(form->M_P_W->menuAction()->isVisible());
        EXPECT_EQ(form->einsteller->tabText(form->einsteller->currentIndex()), QStringLiteral("Schaltausgang"));
        FelderNeuGeschrieben();
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, JederTyp, ::testing::ValuesIn(Typen),
                         [](const ::testing::TestParamInfo<DemoTyp>& i) { return std::string(i.param.knopf); });

} // namespace
