// Helpers that the main form's source files share: the status and search notices, the
// polling cycle's error texts, the exit question, the connection lock, and the small
// layout helpers of the display build.
#pragma once

#include "Numeric.h"
#include "Programmzustand.h"
#include "RadioGroup.h"
#include "Timer.h"
#include "zbhaupt.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxVerbindung.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace kvx::zbhauptIntern {

// The image converted into display values by the connected sensor's family.
inline void FamilieUmrechnen()
{
    switch (TypDaten.SensorFamilie) {
    case Familie::S: WerteUmrechnenS(); break;
    case Familie::A: WerteUmrechnenA(); break;
    case Familie::N: WerteUmrechnenN(); break;
    case Familie::Keine: break;
    }
}

// A polling tick or a transfer runs: the main window's commands keep out.
inline bool Beschaeftigt()
{
    return Zustand.ZyklusAktiv || Zustand.SensorZugriffAktiv;
}

// After a command Timer1 runs again, unless a programming started: its end switches
// Timer1 on.
inline void Timer1Weiter(TKVXFORM& f)
{
    if (!Zustand.SensorZugriffAktiv)
        f.Timer1->setEnabled(true);
}

// A command of a menu item, with the polling paused around it; nothing while busy.
template <class Aktion>
void Befehl(TKVXFORM& f, Aktion aktion)
{
    if (Beschaeftigt())
        return;
    f.Timer1->setEnabled(false);
    aktion();
    Timer1Weiter(f);
}

// A choice item of an option menu. The check marks are the program's: a click leaves them
// as they were (the menu's items are made so), and the item that carries one is the
// choice already set, which does nothing. After the choice the option controls show the
// options as they stand.
template <class Waehlen>
void Menueklick(TKVXFORM& f, QAction* Punkt, Waehlen waehlen)
{
    if (Punkt->isChecked())
        return;
    Befehl(f, [&] {
        waehlen();
        f.OptionenAnzeigen();
    });
}


// The status notices of a failed type read (statuses 1 to 5); the link and the main
// window share their translations.
inline const char* const StatusTexte[] = {
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Prüfsummefehler"),
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Kommunikationsfehler PC-KELVARO"),
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Falscher Typ oder kein Sensor vorhanden"),
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Sensor fehlt"),
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Sensor und Interface synchronisieren"),
};

inline QString StatusText(int status)
{
    if (status < 1 || status > 5)
        return {};
    return QCoreApplication::translate("Verbindungsstatus", StatusTexte[status - 1]);
}

// The polling cycle's error boxes, "Tn:" before the status text of the edition, and their
// log lines, "timer fehler n:" before the same text.
struct AbfrageFehlerText {
    const char* Box;
    const char* Log;
};
inline const AbfrageFehlerText AbfrageFehlerTexte[] = {
    {"T1:Prüfsummefehler", "timer fehler 1:Prüfsummefehler"},
    {"T2:Kommunikationsfehler PC-KELVARO", "timer fehler 2:Kommunikationsfehler PC-KELVARO"},
    {"T3:Falscher Typ oder kein Sensor vorhanden", "timer fehler 3:Falscher Typ oder kein Sensor vorhanden"},
    {"T4:Sensor fehlt", "timer fehler 4:Sensor fehlt"},
    {"T5:Sensor und Interface synchronisieren", "timer fehler 5:Sensor und Interface synchronisieren"},
};
inline constexpr int BoxPraefix = 3;  // "Tn:"
inline constexpr int LogPraefix = 15; // "timer fehler n:"

// The exit question; the polling cycle asks it with "T:" in front.
inline constexpr const char AbfrageEndeFrage[] =
    "T:Sie haben die Funktion \"Programm beenden\" gewählt.\rWollen Sie KELVARO wirklich beenden ?";
inline constexpr const char* EndeFrage = AbfrageEndeFrage + 2;

inline const char* const SuchTexte[] = {
    QT_TRANSLATE_NOOP("kvx::TKVXFORM", "KELVARO Interface an COM1 suchen."),
    QT_TRANSLATE_NOOP("kvx::TKVXFORM", "KELVARO Interface an COM2 suchen."),
    QT_TRANSLATE_NOOP("kvx::TKVXFORM", "KELVARO Interface an COM3 suchen."),
    QT_TRANSLATE_NOOP("kvx::TKVXFORM", "KELVARO Interface an COM4 suchen."),
};

// Marks a start-panel connection as running for as long as it lives.
class Verbindungssperre {
public:
    explicit Verbindungssperre(bool& merker) : m_merker(merker) { m_merker = true; }
    ~Verbindungssperre() { m_merker = false; }
    Verbindungssperre(const Verbindungssperre&) = delete;
    Verbindungssperre& operator=(const Verbindungssperre&) = delete;

private:
    bool& m_merker;
};

inline int R(Real v)
{
    return static_cast<int>(Round(v));
}

// Labels size themselves to their caption; an empty one takes no room, so that a value
// field without a value does not blank out the line it stands on.
inline void Beschriften(QLabel* l, const QString& text)
{
    l->setText(text);
    l->resize(text.isEmpty() ? 0 : l->sizeHint().width(), l->height());
}

inline int Breite(QLabel* l)
{
    l->resize(l->sizeHint().width(), l->height());
    return l->width();
}

// Left, top and the height 16 of the layout table; a label keeps the width of its text.
inline void Setzen(QWidget* w, int links, int oben)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        w->setGeometry(links, oben, l->sizeHint().width(), 16);
    else
        w->setGeometry(links, oben, w->width(), 16);
}

inline int RechterRand(const QWidget* w)
{
    return w->x() + w->width();
}

// The pages are designed for the German texts. A control stands at its designed left
// edge, or further right where a control before it on its line (an edition's wider text)
// reaches past that edge less the gap; with the German texts the design holds.
inline int Nach(int links, std::initializer_list<const QWidget*> davor, int abstand)
{
    int x = links;
    for (const QWidget* w : davor) {
        if (w)
            x = std::max(x, RechterRand(w) + abstand);
    }
    return x;
}

// The least gaps: 5 pixels where the design leaves 5 (a field after its label, a group
// beside a unit or another group), 10 before the next label or group along a line.
inline constexpr int AbstandKlein = 5;
inline constexpr int Abstand = 10;

// A radio group at its designed bounds, wider where its title or an item needs the room.
inline void Einpassen(platform::RadioGroup* g, const QRect& rahmen, int breite = 0)
{
    g->setGeometry(rahmen.x(), rahmen.y(), std::max({rahmen.width(), breite, g->fittingWidth()}),
                   rahmen.height());
}

// Groups standing one above the other share the width the widest of them needs.
inline int SpaltenBreite(std::initializer_list<const platform::RadioGroup*> gruppen)
{
    int breite = 0;
    for (const platform::RadioGroup* g : gruppen)
        breite = std::max(breite, g->fittingWidth());
    return breite;
}

inline void Sichtbar(QAction* a, bool an)
{
    a->setVisible(an);
}

inline void Sichtbar(QMenu* m, bool an)
{
    m->menuAction()->setVisible(an);
}

inline void Freigeben(QMenu* m, bool an)
{
    m->menuAction()->setEnabled(an);
}

inline void Freigeben(QAction* a, bool an)
{
    a->setEnabled(an);
}

inline QString Zahl(std::int64_t v)
{
    return QString::number(v);
}

// " " and the value: the numeric edit fields hold their value with one leading blank.
inline QString Feldtext(std::int64_t v)
{
    return QStringLiteral(" ") + QString::number(v);
}

inline void SchriftGroesse(QWidget* w, int punkte)
{
    QFont f = w->font();
    f.setPointSize(punkte);
    w->setFont(f);
}

// The focus goes only to a control that is shown and can take it; a radio group passes
// it to its chosen item.
inline void Fokus(QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled())
        return;
    if (auto* g = qobject_cast<platform::RadioGroup*>(w)) {
        QRadioButton* b = g->button(g->itemIndex() >= 0 ? g->itemIndex() : 0);
        if (b && b->isVisible())
            b->setFocus();
        return;
    }
    if (w->focusPolicy() != Qt::NoFocus)
        w->setFocus();
}


} // namespace kvx::zbhauptIntern
