// The main form's edit fields of the setting pages and its value menu items. Enter in a
// field checks the typed number against the field's bounds and hands it to the setting's
// setter in kvxProg, which programs the sensor; Esc throws the typing away. A value menu
// item opens the setter's own value dialog. Both wait while a poll or a transfer runs and
// pause Timer1 around the setter.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

#include "Programmzustand.h"
#include "Zbalert.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxProg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdint>

namespace kvx {

using namespace zbhauptIntern;

namespace {

constexpr char Enter = 13;
constexpr char Esc = 27;

// The fields' bounds, shared with the setters' dialogs where they are the same.
Wertebereich HYGrenzen()
{
    return HystereseBereich(Eingabeart::Feld);
}

Wertebereich HY2Grenzen()
{
    return HystereseSminBereich(Eingabeart::Feld);
}

Wertebereich VSGrenzen()
{
    return DaempfungBereich(Eingabeart::Feld);
}

// --- the fields ----------------------------------------------------------------------------------

using Feldzeiger = decltype(&TKVXFORM::SAedit);

struct Feld {
    Feldzeiger Edit;
    const char* Titel; // the title of the setter's dialog, shared with it
    std::uint16_t (*Aktuell)();
    Wertebereich (*Grenzen)();
    Einheit Art; // the unit the range message names
    void (*Setzer)(std::uint16_t);
    bool Timer1Aus; // the hysteresis field lets the polling run on
};

const Feld SAEintrag{&TKVXFORM::SAedit, QT_TRANSLATE_NOOP("Wertdialog", "Anfang Schaltbereich"),
                     [] { return Anzeige.SAWert; }, SchaltAnfangBereich, Einheit::Millimeter, SchaltAnfangEingeben, true};
const Feld SEEintrag{&TKVXFORM::SEedit, QT_TRANSLATE_NOOP("Wertdialog", "Ende Schaltbereich"),
                     [] { return Anzeige.SEWert; }, SchaltEndeBereich, Einheit::Millimeter, SchaltEndeEingeben, true};
const Feld HYEintrag{&TKVXFORM::HYedit, QT_TRANSLATE_NOOP("Wertdialog", "Hysterese"),
                     [] { return Anzeige.HYWert; }, HYGrenzen, Einheit::Millimeter, HystereseEingeben, false};
const Feld HY2Eintrag{&TKVXFORM::HY2edit, QT_TRANSLATE_NOOP("Wertdialog", "Hysterese für Smin"),
                      [] { return Anzeige.HYSminWert; }, HY2Grenzen, Einheit::Millimeter, HystereseSminEingeben, true};
const Feld BZEintrag{&TKVXFORM::BZedit, QT_TRANSLATE_NOOP("Wertdialog", "Blindzone"),
                     [] { return Anzeige.BereichAnfangMM; }, BlindzoneBereich, Einheit::Millimeter, BlindzoneEingeben, true};
const Feld EBEintrag{&TKVXFORM::EBedit, QT_TRANSLATE_NOOP("Wertdialog", "Erfassungsbereich"),
                     [] { return Anzeige.BereichEndeMM; }, ErfassungsbereichBereich, Einheit::Millimeter, ErfassungsbereichEingeben, true};
const Feld MWEintrag{&TKVXFORM::MWedit, QT_TRANSLATE_NOOP("Wertdialog", "Mittelwert"),
                     [] { return Anzeige.MWWert; }, MittelwertBereich, Einheit::Anzahl, MittelwertEingeben, true};
const Feld VSEintrag{&TKVXFORM::VSedit, QT_TRANSLATE_NOOP("Wertdialog", "Dämpfung"),
                     [] { return Anzeige.Daempfung; }, VSGrenzen, Einheit::Anzahl, DaempfungEingeben, true};
// The field shows the count in PR, which its setter writes whole; the count last entered
// in this program run is 0 before any entry and would make Esc show 0 over the sensor's
// count.
const Feld MWRedEintrag{&TKVXFORM::MWRedEdit, QT_TRANSLATE_NOOP("Wertdialog", "Mittelwert Reduziert"),
                        [] { return Reg.PR; }, MittelwertBereich, Einheit::Anzahl, MittelwertRedEingeben, true};
const Feld MWBerEintrag{&TKVXFORM::MWBerEdit, QT_TRANSLATE_NOOP("Wertdialog", "Bereich"),
                        [] { return Anzeige.AEWert; }, BereichReduziertBereich, Einheit::Millimeter, BereichReduziertEingeben, true};
const Feld AAEintrag{&TKVXFORM::AAedit, QT_TRANSLATE_NOOP("Wertdialog", "Anfang Analogwert"),
                     [] { return Anzeige.AAWert; }, AnalogAnfangBereich, Einheit::Millimeter, AnalogAnfangEingeben, true};
const Feld AEEintrag{&TKVXFORM::AEedit, QT_TRANSLATE_NOOP("Wertdialog", "Ende Analogwert"),
                     [] { return Anzeige.AEWert; }, AnalogEndeBereich, Einheit::Millimeter, AnalogEndeEingeben, true};

// The PWM fields' bounds, computed from the display values when Enter is pressed.
Wertebereich PwmAnfangGrenzen()
{
    return {std::int32_t(Anzeige.BereichAnfangMM) + 1, std::int32_t(Anzeige.PwmEndeWert) - 10};
}

Wertebereich PwmEndeGrenzen()
{
    return {std::int32_t(Anzeige.PwmAnfangWert) + 10, std::int32_t(Anzeige.BereichEndeMM) - 1};
}

Wertebereich MinPwmGrenzen()
{
    return {std::int32_t(Anzeige.BereichAnfangMM) + 1, std::int32_t(Anzeige.PwmSEWert) - 10};
}

Wertebereich MaxPwmGrenzen()
{
    return {std::int32_t(Anzeige.PwmSAWert) + 10, std::int32_t(Anzeige.BereichEndeMM) - 1};
}

// The frequency is a 16-bit word: the message names the largest one the field can take,
// and the setter refuses one whose period the registers cannot hold.
Wertebereich FrequenzGrenzen()
{
    return {15, 0xFFFF};
}

Wertebereich MinProzentGrenzen()
{
    return {1, std::int32_t(Anzeige.PwmMaxProzent) - 10};
}

Wertebereich MaxProzentGrenzen()
{
    return {std::int32_t(Anzeige.PwmMinProzent) + 10, 100};
}

const Feld AnfPEintrag{&TKVXFORM::anfPedit, QT_TRANSLATE_NOOP("Wertdialog", "Anfang PWM Wert"),
                       [] { return Anzeige.PwmAnfangWert; }, PwmAnfangGrenzen, Einheit::Millimeter, PWMAnfangEingeben, true};
const Feld EndPEintrag{&TKVXFORM::endPedit, QT_TRANSLATE_NOOP("Wertdialog", "Ende PWM Wert"),
                       [] { return Anzeige.PwmEndeWert; }, PwmEndeGrenzen, Einheit::Millimeter, PWMEndeEingeben, true};
const Feld MinPEintrag{&TKVXFORM::MinPedit, QT_TRANSLATE_NOOP("Wertdialog", "Min PWM"),
                       [] { return Anzeige.PwmSAWert; }, MinPwmGrenzen, Einheit::Millimeter, MinPWMEingeben, true};
const Feld MaxPEintrag{&TKVXFORM::MaxPedit, QT_TRANSLATE_NOOP("Wertdialog", "Max.PWM"),
                       [] { return Anzeige.PwmSEWert; }, MaxPwmGrenzen, Einheit::Millimeter, MaxPWMEingeben, true};
const Feld FrqPEintrag{&TKVXFORM::frqPedit, QT_TRANSLATE_NOOP("Wertdialog", "PWM Frequenz"),
                       [] { return Anzeige.PwmFrequenz; }, FrequenzGrenzen, Einheit::Hertz, PWMFrequenzEingeben, true};
const Feld MinProEintrag{&TKVXFORM::minProEdit, QT_TRANSLATE_NOOP("Wertdialog", "Min%"),
                         [] { return Anzeige.PwmMinProzent; }, MinProzentGrenzen, Einheit::Prozent, MinProzentEingeben, true};
const Feld MaxProEintrag{&TKVXFORM::MaxProEdit, QT_TRANSLATE_NOOP("Wertdialog", "Max%"),
                         [] { return Anzeige.PwmMaxProzent; }, MaxProzentGrenzen, Einheit::Prozent, MaxProzentEingeben, true};

QString Bereichstext(const Feld& f, const Wertebereich& b)
{
    // The units stand the same in every edition.
    switch (f.Art) {
    case Einheit::Anzahl:
        return Zahl(b.Min) + QStringLiteral(".. ") + Zahl(b.Max);
    case Einheit::Hertz:
        return Zahl(b.Min) + QStringLiteral(" Hz ") + QCoreApplication::translate("Wertdialog", "bis") + QLatin1Char(' ')
               + Zahl(b.Max) + QStringLiteral(" Hz");
    case Einheit::Prozent:
        return Zahl(b.Min) + QStringLiteral(" % ") + QCoreApplication::translate("Wertdialog", "bis") + QLatin1Char(' ')
               + Zahl(b.Max) + QStringLiteral(" %");
    case Einheit::Millimeter:
        break;
    }
    return Zahl(b.Min) + QStringLiteral(" mm .. ") + Zahl(b.Max) + QStringLiteral(" mm");
}

// Whether the typed text may go to the setter; when not, the user has been told and the
// field shows the current value again.
bool Pruefen(const Feld& f, QLineEdit* edit, std::int64_t& v)
{
    const std::uint16_t aktuell = f.Aktuell();
    const QString titel = QCoreApplication::translate("Wertdialog", f.Titel);
    // A text that is no number reads as 0, so with the current value 0 it is no change.
    const bool zahl = EingabeZahlLesen(edit->text(), v);
    if (!zahl)
        v = 0;
    if (v == aktuell) {
        edit->setText(Feldtext(aktuell));
        return false;
    }
    if (!zahl) {
        Meldung(titel + QLatin1Char('\r')
                    + QCoreApplication::translate("Wertdialog", "Falsche Eingabe! Nur Zahlen sind erlaubt !"),
                2, 4);
        edit->setText(Feldtext(aktuell));
        return false;
    }
    const Wertebereich b = f.Grenzen();
    Grenzen.EingabeMin = b.Min;
    Grenzen.EingabeMax = b.Max;
    // A negative number and one beyond 16 bits are out of range too, never cut to a word.
    if (v < 0 || v > 0xFFFF || v < b.Min || v > b.Max) {
        Meldung(titel + QLatin1Char('\r') + QCoreApplication::translate("Wertdialog", "Bereichsüberschreitung !")
                    + QLatin1Char('\r') + QCoreApplication::translate("kvx::TKVXFORM", "möglich: ")
                    + Bereichstext(f, b),
                2, 4);
        edit->setText(Feldtext(aktuell));
        return false;
    }
    return true;
}

void Taste(TKVXFORM& form, const Feld& f, char Key)
{
    QLineEdit* edit = form.*f.Edit;
    if (Key == Esc) {
        edit->setText(Feldtext(f.Aktuell()));
        return;
    }
    if (Key != Enter || Zustand.ZyklusAktiv || Zustand.SensorZugriffAktiv)
        return;
    if (f.Timer1Aus)
        form.Timer1->setEnabled(false);
    std::int64_t v = 0;
    if (Pruefen(f, edit, v))
        f.Setzer(static_cast<std::uint16_t>(v));
    // A transfer that the setter started switches it on when it ends.
    Timer1Weiter(form);
}

// A value menu item: the setter with its ask argument opens its dialog.
void Menue(TKVXFORM& form, void (*Fragen)())
{
    Befehl(form, Fragen);
}

// Hands Enter and Esc of one field to its key handler and lets the field have them too.
class Feldtasten : public QObject {
public:
    Feldtasten(QLineEdit* feld, TKVXFORM* form, void (TKVXFORM::*keyPress)(char))
        : QObject(feld), m_form(form), m_keyPress(keyPress)
    {
        feld->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            (m_form->*m_keyPress)(Enter);
            break;
        case Qt::Key_Escape:
            (m_form->*m_keyPress)(Esc);
            break;
        default:
            break;
        }
        return false;
    }

private:
    TKVXFORM* m_form;
    void (TKVXFORM::*m_keyPress)(char);
};

} // namespace

void TKVXFORM::TastenVerbinden(QLineEdit* Feld, void (TKVXFORM::*KeyPress)(char))
{
    new Feldtasten(Feld, this, KeyPress);
}

// --- edit fields ---------------------------------------------------------------------------------

void TKVXFORM::SAeditKeyPress(char Key)
{
    Taste(*this, SAEintrag, Key);
}

void TKVXFORM::SEeditKeyPress(char Key)
{
    Taste(*this, SEEintrag, Key);
}

void TKVXFORM::HYeditKeyPress(char Key)
{
    Taste(*this, HYEintrag, Key);
}

void TKVXFORM::HY2editKeyPress(char Key)
{
    Taste(*this, HY2Eintrag, Key);
}

void TKVXFORM::BZeditKeyPress(char Key)
{
    Taste(*this, BZEintrag, Key);
}

void TKVXFORM::EBeditKeyPress(char Key)
{
    Taste(*this, EBEintrag, Key);
}

void TKVXFORM::MWeditKeyPress(char Key)
{
    Taste(*this, MWEintrag, Key);
}

void TKVXFORM::VSeditKeyPress(char Key)
{
    Taste(*this, VSEintrag, Key);
}

void TKVXFORM::MWRedEditKeyPress(char Key)
{
    Taste(*this, MWRedEintrag, Key);
}

void TKVXFORM::MWBerEditKeyPress(char Key)
{
    Taste(*this, MWBerEintrag, Key);
}

void TKVXFORM::AAeditKeyPress(char Key)
{
    Taste(*this, AAEintrag, Key);
}

void TKVXFORM::AEeditKeyPress(char Key)
{
    Taste(*this, AEEintrag, Key);
}

void TKVXFORM::anfPeditKeyPress(char Key)
{
    Taste(*this, AnfPEintrag, Key);
}

void TKVXFORM::endPeditKeyPress(char Key)
{
    Taste(*this, EndPEintrag, Key);
}

void TKVXFORM::MinPeditKeyPress(char Key)
{
    Taste(*this, MinPEintrag, Key);
}

void TKVXFORM::MaxPeditKeyPress(char Key)
{
    Taste(*this, MaxPEintrag, Key);
}

void TKVXFORM::frqPeditKeyPress(char Key)
{
    Taste(*this, FrqPEintrag, Key);
}

void TKVXFORM::minProEditKeyPress(char Key)
{
    Taste(*this, MinProEintrag, Key);
}

void TKVXFORM::MaxProEditKeyPress(char Key)
{
    Taste(*this, MaxProEintrag, Key);
}

// --- value menu items ------------------------------------------------------------------------------

void TKVXFORM::ManSchaltClick()
{
    Menue(*this, [] { SchaltAnfangEingeben(0); });
}

void TKVXFORM::MendSchaltClick()
{
    Menue(*this, [] { SchaltEndeEingeben(0); });
}

void TKVXFORM::MHyWertClick()
{
    Menue(*this, [] { HystereseEingeben(0); });
}

void TKVXFORM::MblindClick()
{
    Menue(*this, [] { BlindzoneEingeben(0); });
}

void TKVXFORM::MerfassClick()
{
    Menue(*this, [] { ErfassungsbereichEingeben(0); });
}

void TKVXFORM::MmittelClick()
{
    Menue(*this, [] { MittelwertEingeben(0); });
}

void TKVXFORM::MdaempfungClick()
{
    // 0 is a damping level of its own: 100 asks.
    Menue(*this, [] { DaempfungEingeben(100); });
}

void TKVXFORM::MfuellClick()
{
    Menue(*this, FuellstandUmschalten);
}

void TKVXFORM::ManAnalogClick()
{
    Menue(*this, [] { AnalogAnfangEingeben(0); });
}

void TKVXFORM::MendAnalogClick()
{
    Menue(*this, [] { AnalogEndeEingeben(0); });
}

void TKVXFORM::M_SmaxClick()
{
    Menue(*this, [] { SchaltAnfangEingeben(0); });
}

void TKVXFORM::M_SminClick()
{
    Menue(*this, [] { SchaltEndeEingeben(0); });
}

void TKVXFORM::M_HmaxClick()
{
    Menue(*this, [] { HystereseEingeben(0); });
}

void TKVXFORM::M_HminClick()
{
    Menue(*this, [] { HystereseSminEingeben(0); });
}

void TKVXFORM::M_MStdClick()
{
    Menue(*this, [] { MittelwertEingeben(0); });
}

void TKVXFORM::M_RedWertClick()
{
    Menue(*this, [] { MittelwertRedEingeben(0); });
}

void TKVXFORM::M_RedBereichClick()
{
    Menue(*this, [] { BereichReduziertEingeben(0); });
}

void TKVXFORM::MAnfPWMClick()
{
    Menue(*this, [] { PWMAnfangEingeben(0); });
}

void TKVXFORM::MEndPWMClick()
{
    Menue(*this, [] { PWMEndeEingeben(0); });
}

void TKVXFORM::MMinPWMClick()
{
    Menue(*this, [] { MinPWMEingeben(0); });
}

void TKVXFORM::MMaxPWMClick()
{
    Menue(*this, [] { MaxPWMEingeben(0); });
}

void TKVXFORM::MPWMfrqClick()
{
    Menue(*this, [] { PWMFrequenzEingeben(0); });
}

void TKVXFORM::MminProClick()
{
    Menue(*this, [] { MinProzentEingeben(0); });
}

void TKVXFORM::MMaxProClick()
{
    Menue(*this, [] { MaxProzentEingeben(0); });
}

} // namespace kvx
