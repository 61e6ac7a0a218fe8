// Dragging the graphic's marks: the switching start and end marks with their bars (and a
// level sensor's lime bar, which moves Smax), and the two marks of the output
// characteristic. A grab shows the ghost mark, a move takes the ghost and the value label
// along within the values the setting may take, and the release asks (not in quiet mode)
// and hands the value of the last accepted move to the setting's setter in kvxProg, which
// programs it. The marks themselves follow the stored values at the next build.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

#include "Grafik.h"
#include "Programmzustand.h"
#include "Timer.h"
#include "Zbalert.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxProg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <cstdint>

namespace kvx {

using namespace zbhauptIntern;

namespace {

const QColor Aqua(0, 255, 255);

std::int32_t I(std::uint16_t w)
{
    return w;
}

// The values strictly between two bounds, as a closed range.
Wertebereich Offen(std::int32_t unter, std::int32_t ueber)
{
    return {unter + 1, ueber - 1};
}

// What the release of one mark programs: the setting the mark shows. With the PWM output
// the switching marks stand at the PWM range and the characteristic's marks at minPWM and
// maxPWM, so those are the values they move.
struct Ziel {
    const char* Titel; // the question's first line: the setter's dialog title
    void (*Setzer)(std::uint16_t);
    std::uint16_t (*Wert)(); // the stored value
    Anzeigeteil<QLineEdit> TKVXFORM::*Edit;
    // The values a move may reach, computed signed from the values before the drag, so
    // that register data that do not fit together give an empty range and no move.
    Wertebereich (*Bereich)();
};

const Ziel SchaltAnfang{
    QT_TRANSLATE_NOOP("Wertdialog", "Anfang Schaltbereich"), SchaltAnfangEingeben, [] { return Anzeige.SAWert; },
    &TKVXFORM::SAedit,
    [] { return Offen(Anzeige.BereichAnfangMM, I(Anzeige.SEWert) - Anzeige.HYWert - 1); }};
const Ziel SchaltEnde{
    QT_TRANSLATE_NOOP("Wertdialog", "Ende Schaltbereich"), SchaltEndeEingeben, [] { return Anzeige.SEWert; },
    &TKVXFORM::SEedit,
    [] { return Offen(I(Anzeige.SAWert) + Anzeige.HYWert + 1, I(Anzeige.BereichEndeMM) - Anzeige.HYWert - 1); }};
// The PWM range takes what its fields take.
const Ziel PwmAnfang{
    QT_TRANSLATE_NOOP("Wertdialog", "Anfang PWM Wert"), PWMAnfangEingeben, [] { return Anzeige.PwmAnfangWert; },
    &TKVXFORM::anfPedit,
    [] { return Wertebereich{I(Anzeige.BereichAnfangMM) + 1, I(Anzeige.PwmEndeWert) - 10}; }};
const Ziel PwmEnde{
    QT_TRANSLATE_NOOP("Wertdialog", "Ende PWM Wert"), PWMEndeEingeben, [] { return Anzeige.PwmEndeWert; },
    &TKVXFORM::endPedit,
    [] { return Wertebereich{I(Anzeige.PwmAnfangWert) + 10, I(Anzeige.BereichEndeMM) - 1}; }};
const Ziel AnalogAnfang{
    QT_TRANSLATE_NOOP("Wertdialog", "Anfang Analogwert"), AnalogAnfangEingeben, [] { return Anzeige.AAWert; },
    &TKVXFORM::AAedit, [] { return Offen(I(Anzeige.BereichAnfangMM) + 1, I(Anzeige.AEWert) - 1); }};
const Ziel AnalogEnde{
    QT_TRANSLATE_NOOP("Wertdialog", "Ende Analogwert"), AnalogEndeEingeben, [] { return Anzeige.AEWert; },
    &TKVXFORM::AEedit, [] { return Offen(I(Anzeige.AAWert) + 1, I(Anzeige.BereichEndeMM) - 1); }};
const Ziel MinPwm{
    QT_TRANSLATE_NOOP("Wertdialog", "minPWM"), MinPWMEingeben, [] { return Anzeige.PwmSAWert; },
    &TKVXFORM::MinPedit, [] { return Offen(Anzeige.PwmAnfangWert, I(Anzeige.PwmSEWert) - 50); }};
const Ziel MaxPwm{
    QT_TRANSLATE_NOOP("Wertdialog", "maxPWM"), MaxPWMEingeben, [] { return Anzeige.PwmSEWert; },
    &TKVXFORM::MaxPedit, [] { return Offen(I(Anzeige.PwmSAWert) + 50, Anzeige.PwmEndeWert); }};

const Ziel& SchaltZiel(bool anfang)
{
    if (TypDaten.HatPWMAusgang)
        return anfang ? PwmAnfang : PwmEnde;
    return anfang ? SchaltAnfang : SchaltEnde;
}

const Ziel& AnalogZiel(bool anfang)
{
    if (TypDaten.HatPWMAusgang)
        return anfang ? MinPwm : MaxPwm;
    return anfang ? AnalogAnfang : AnalogEnde;
}

// While a poll or a transfer runs, no drag starts, moves or ends.
bool Gesperrt()
{
    return Zustand.ZyklusAktiv || Zustand.SensorZugriffAktiv;
}

// A grab starts one drag, whatever a release ignored during a transfer left standing,
// and no move of it is accepted yet.
void DragBeginnen(bool Ziehzustand::*Flag)
{
    Ziehen.ZiehtSA = Ziehen.ZiehtSE = Ziehen.ZiehtAA = Ziehen.ZiehtAE = false;
    Ziehen.*Flag = true;
    Ziehen.ZiehWert = 0;
}

void Hintergrund(QLabel* l, const QColor& farbe)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, farbe);
    l->setPalette(pal);
}

// The millimetres of a pixel x of the graphic; false without a scale (range end 0 mm).
bool Millimeter(int x, std::int32_t& mm)
{
    if (Massstab.PixelProMM == 0)
        return false;
    mm = static_cast<std::int32_t>(Round(Real(x) / Massstab.PixelProMM));
    return true;
}

bool Angenommen(const Ziel& z, std::int32_t mm)
{
    const Wertebereich b = z.Bereich();
    return mm >= b.Min && mm <= b.Max;
}

// The release: the value of this drag's last accepted move, after the question (none in
// quiet mode), to its setter. A grab and release without an accepted move programs
// nothing and asks nothing; each grab forgets the value of an earlier drag.
void Programmieren(const Ziel& z)
{
    const std::int32_t wert = Ziehen.ZiehWert;
    Ziehen.ZiehWert = 0;
    if (wert <= 0 || wert > 0xFFFF)
        return;
    if (!Zustand.StillModus) {
        const QString frage = QCoreApplication::translate("Wertdialog", z.Titel) + QLatin1Char('\r')
                              + QCoreApplication::translate("kvx::TKVXFORM", "Neuer Wert : ") + Zahl(wert)
                              + QLatin1Char('\r')
                              + QCoreApplication::translate("kvx::TKVXFORM", "Soll dieser Wert programmiert werden ?");
        if (Meldung(frage, 0, 3) != 6)
            return;
    }
    z.Setzer(static_cast<std::uint16_t>(wert));
}

} // namespace

// --- value labels ----------------------------------------------------------------------------

void TKVXFORM::SAFeldSetzen(int Links)
{
    SAFeld->move(Links - R(Real(SAFeld->width()) / 2), SAFeld->y());
    if (RechterRand(NBmarke) > SAFeld->x())
        SAFeld->move(RechterRand(NBmarke), SAFeld->y());
    if (RechterRand(SAFeld) > SEFeld->x())
        SAFeld->move(SEFeld->x() - SAFeld->width(), SAFeld->y());
}

void TKVXFORM::SEFeldSetzen(int Links)
{
    SEFeld->move(Links - R(Real(SEFeld->width()) / 2), SEFeld->y());
    if (RechterRand(SEFeld) + 7 > EBmarke->x())
        SEFeld->move(EBmarke->x() - SEFeld->width() - 7, SEFeld->y());
    if (RechterRand(SAFeld) > SEFeld->x())
        SEFeld->move(RechterRand(SAFeld), SEFeld->y());
}

void TKVXFORM::AAFeldSetzen(int Links)
{
    AAfeld->move(Links - R(Real(AAfeld->width()) / 2), AAfeld->y());
    if (RechterRand(AAfeld) > AEfeld->x())
        AAfeld->move(AEfeld->x() - AAfeld->width(), AAfeld->y());
}

void TKVXFORM::AEFeldSetzen(int Links, int Abstand)
{
    AEfeld->move(Links - R(Real(AEfeld->width()) / 2), AEfeld->y());
    if (RechterRand(AAfeld) + Abstand > AEfeld->x())
        AEfeld->move(RechterRand(AAfeld) + Abstand, AEfeld->y());
}

// --- switching drags -------------------------------------------------------------------------

void TKVXFORM::SchaltGreifen(bool Anfang)
{
    Shape* marke = Anfang ? saLI : seLI;
    Timer1->setEnabled(false);
    DragBeginnen(Anfang ? &Ziehzustand::ZiehtSA : &Ziehzustand::ZiehtSE);
    EinstSchalt->setGeometry(marke->geometry());
    EinstSchalt->show();
    Hintergrund(Anfang ? SAFeld : SEFeld, Aqua);
    Ziehen.ZiehX = static_cast<std::int16_t>(marke->x());
    marke->setHinweisZeigen(false);
    (Anfang ? saAnf : seAnf)->setHinweisZeigen(false);
}

void TKVXFORM::SchaltZiehen(bool Anfang, std::int16_t X)
{
    if (!(Anfang ? Ziehen.ZiehtSA : Ziehen.ZiehtSE))
        return;
    Timer1->setEnabled(false);
    const std::int16_t x = static_cast<std::int16_t>((Anfang ? saLI : seLI)->x() + X);
    Ziehen.ZiehX = x;
    const Ziel& z = SchaltZiel(Anfang);
    std::int32_t mm = 0;
    if (!Millimeter(x - 70, mm) || !Angenommen(z, mm))
        return;
    EinstSchalt->move(x, EinstSchalt->y());
    Ziehen.ZiehWert = mm;
    // The text first: the label is centred with the width of the value it shows.
    QLabel* feld = Anfang ? SAFeld : SEFeld;
    Beschriften(feld, QStringLiteral(" ") + Zahl(mm) + QStringLiteral(" mm"));
    if (Anfang)
        SAFeldSetzen(EinstSchalt->x());
    else
        SEFeldSetzen(EinstSchalt->x());
    (this->*z.Edit)->setText(Feldtext(mm));
}

void TKVXFORM::SchaltLoslassen(bool Anfang)
{
    bool& flag = Anfang ? Ziehen.ZiehtSA : Ziehen.ZiehtSE;
    if (!flag)
        return;
    flag = false;
    EinstSchalt->hide();
    QLabel* feld = Anfang ? SAFeld : SEFeld;
    Hintergrund(feld, Qt::white);
    Timer1->setEnabled(false);

    const Ziel& z = SchaltZiel(Anfang);
    Programmieren(z);
    // A transfer the setter started switches the polling on when it ends.
    Timer1Weiter(*this);

    // The label stays where the ghost was let go, with the value the sensor keeps.
    const std::uint16_t wert = z.Wert();
    Beschriften(feld, QStringLiteral(" ") + Zahl(wert) + QStringLiteral(" mm"));
    if (Anfang)
        SAFeldSetzen(EinstSchalt->x());
    else
        SEFeldSetzen(EinstSchalt->x());
    (this->*z.Edit)->setText(Feldtext(wert));
    (Anfang ? saLI : seLI)->setHinweisZeigen(true);
    (Anfang ? saAnf : seAnf)->setHinweisZeigen(true);
}

void TKVXFORM::SchaltAnfangGreifen()
{
    SchaltGreifen(true);
}

void TKVXFORM::SchaltAnfangZiehen(std::int16_t X)
{
    SchaltZiehen(true, X);
}

void TKVXFORM::SchaltAnfangLoslassen()
{
    SchaltLoslassen(true);
}

void TKVXFORM::SchaltEndeGreifen()
{
    SchaltGreifen(false);
}

void TKVXFORM::SchaltEndeZiehen(std::int16_t X)
{
    SchaltZiehen(false, X);
}

void TKVXFORM::SchaltEndeLoslassen()
{
    SchaltLoslassen(false);
}

// --- analogue drags --------------------------------------------------------------------------

void TKVXFORM::AnalogGreifen(bool Anfang)
{
    Shape* marke = Anfang ? aaLi : aeLi;
    Timer1->setEnabled(false);
    DragBeginnen(Anfang ? &Ziehzustand::ZiehtAA : &Ziehzustand::ZiehtAE);
    EinstAnalog->setGeometry(marke->geometry());
    EinstAnalog->show();
    Hintergrund(Anfang ? AAfeld : AEfeld, Aqua);
    Ziehen.ZiehX = static_cast<std::int16_t>(marke->x());
    marke->setHinweisZeigen(false);
}

void TKVXFORM::AnalogZiehen(bool Anfang, std::int16_t X)
{
    if (!(Anfang ? Ziehen.ZiehtAA : Ziehen.ZiehtAE))
        return;
    Timer1->setEnabled(false);
    const std::int16_t x = static_cast<std::int16_t>((Anfang ? aaLi : aeLi)->x() + X);
    Ziehen.ZiehX = x;
    const Ziel& z = AnalogZiel(Anfang);
    // The characteristic's marks are 4 pixels wide and centred on their value.
    std::int32_t mm = 0;
    if (!Millimeter(x - 70 + 2, mm) || !Angenommen(z, mm))
        return;
    EinstAnalog->move(x, EinstAnalog->y());
    Ziehen.ZiehWert = mm;
    if (Anfang) {
        Beschriften(AAfeld, Zahl(mm) + QStringLiteral(" mm"));
        AAFeldSetzen(EinstAnalog->x());
    } else {
        Beschriften(AEfeld, Zahl(mm) + QStringLiteral(" mm"));
        AEFeldSetzen(EinstAnalog->x(), 0);
    }
    (this->*z.Edit)->setText(Feldtext(mm));
}

void TKVXFORM::AnalogLoslassen(bool Anfang)
{
    bool& flag = Anfang ? Ziehen.ZiehtAA : Ziehen.ZiehtAE;
    if (!flag)
        return;
    flag = false;
    EinstAnalog->hide();
    QLabel* feld = Anfang ? AAfeld : AEfeld;
    Hintergrund(feld, Qt::white);

    const Ziel& z = AnalogZiel(Anfang);
    Programmieren(z);
    Timer1Weiter(*this);

    // The label goes back to its mark, with the value the sensor keeps.
    const std::uint16_t wert = z.Wert();
    Shape* marke = Anfang ? aaLi : aeLi;
    Beschriften(feld, Zahl(wert) + QStringLiteral(" mm"));
    if (Anfang)
        AAFeldSetzen(marke->x());
    else
        AEFeldSetzen(marke->x(), 5);
    (this->*z.Edit)->setText(Feldtext(wert));
    marke->setHinweisZeigen(true);
}

// --- the mouse handlers ----------------------------------------------------------------------
// A drag follows the left button. The bars and the lime bar drag their mark: the pointer's
// x in the control that received the event becomes the mark's own, so the value is the
// pointer's wherever the bar stands beside its mark.

namespace {

std::int16_t MarkenX(const Shape* Sender, const Shape* Marke, int X)
{
    return static_cast<std::int16_t>(Sender->x() + X - Marke->x());
}

// A grab or a release: the left button, no poll or transfer running.
bool Linke(Qt::MouseButton Button)
{
    return !Gesperrt() && Button == Qt::LeftButton;
}

} // namespace

void TKVXFORM::saLIMouseDown(Shape*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Linke(Button))
        SchaltAnfangGreifen();
}

void TKVXFORM::saLIMouseMove(Shape* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    if (!Gesperrt())
        SchaltAnfangZiehen(MarkenX(Sender, saLI, X));
}

void TKVXFORM::saLIMouseUp(Shape*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Linke(Button))
        SchaltAnfangLoslassen();
}

void TKVXFORM::saAnfMouseDown(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    saLIMouseDown(Sender, Button, Shift, X, Y);
}

void TKVXFORM::saAnfMouseMove(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    saLIMouseMove(Sender, Button, Shift, X, Y);
}

void TKVXFORM::saAnfMouseUp(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    saLIMouseUp(Sender, Button, Shift, X, Y);
}

void TKVXFORM::seLIMouseDown(Shape*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Linke(Button))
        SchaltEndeGreifen();
}

void TKVXFORM::seLIMouseMove(Shape* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    if (!Gesperrt())
        SchaltEndeZiehen(MarkenX(Sender, seLI, X));
}

void TKVXFORM::seLIMouseUp(Shape*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Linke(Button))
        SchaltEndeLoslassen();
}

void TKVXFORM::seAnfMouseDown(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    seLIMouseDown(Sender, Button, Shift, X, Y);
}

void TKVXFORM::seAnfMouseMove(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    seLIMouseMove(Sender, Button, Shift, X, Y);
}

void TKVXFORM::seAnfMouseUp(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    seLIMouseUp(Sender, Button, Shift, X, Y);
}

void TKVXFORM::aaLiMouseDown(Shape*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Linke(Button))
        AnalogGreifen(true);
}

void TKVXFORM::aaLiMouseMove(Shape*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    if (!Gesperrt())
        AnalogZiehen(true, static_cast<std::int16_t>(X));
}

void TKVXFORM::aaLiMouseUp(Shape*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Linke(Button))
        AnalogLoslassen(true);
}

void TKVXFORM::aeLiMouseDown(Shape*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Linke(Button))
        AnalogGreifen(false);
}

void TKVXFORM::aeLiMouseMove(Shape*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int)
{
    if (!Gesperrt())
        AnalogZiehen(false, static_cast<std::int16_t>(X));
}

void TKVXFORM::aeLiMouseUp(Shape*, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    if (Linke(Button))
        AnalogLoslassen(false);
}

void TKVXFORM::ZiehenVerbinden()
{
    using Handler = void (TKVXFORM::*)(Shape*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    struct Verbindung {
        Shape* Marke;
        Handler Down, Move, Up;
    };
    const Verbindung verbindungen[] = {
        {saLI, &TKVXFORM::saLIMouseDown, &TKVXFORM::saLIMouseMove, &TKVXFORM::saLIMouseUp},
        {saAnf, &TKVXFORM::saAnfMouseDown, &TKVXFORM::saAnfMouseMove, &TKVXFORM::saAnfMouseUp},
        {mwMarke, &TKVXFORM::saAnfMouseDown, &TKVXFORM::saAnfMouseMove, &TKVXFORM::saAnfMouseUp},
        {seLI, &TKVXFORM::seLIMouseDown, &TKVXFORM::seLIMouseMove, &TKVXFORM::seLIMouseUp},
        {seAnf, &TKVXFORM::seAnfMouseDown, &TKVXFORM::seAnfMouseMove, &TKVXFORM::seAnfMouseUp},
        {aaLi, &TKVXFORM::aaLiMouseDown, &TKVXFORM::aaLiMouseMove, &TKVXFORM::aaLiMouseUp},
        {aeLi, &TKVXFORM::aeLiMouseDown, &TKVXFORM::aeLiMouseMove, &TKVXFORM::aeLiMouseUp},
    };
    for (const Verbindung& v : verbindungen) {
        Shape* s = v.Marke;
        auto an = [this, s](Handler h) {
            return [this, s, h](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { (this->*h)(s, b, m, x, y); };
        };
        s->onMouseDown = an(v.Down);
        s->onMouseMove = an(v.Move);
        s->onMouseUp = an(v.Up);
    }
}

} // namespace kvx
