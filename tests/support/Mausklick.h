// A click as the mouse gives it: at a control's place in its window, so that whatever
// lies on top there takes it (a later sibling covers an earlier one), not a call of the
// control's handler. And the check that no control of a window is covered at all.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace kvx::test {

// The widget that a mouse press at `stelle` (in the control's coordinates) reaches: the
// topmost visible widget of the control's window there.
inline QWidget* WidgetAnStelle(QWidget* control, const QPoint& stelle)
{
    QWidget* fenster = control->window();
    QWidget* w = fenster->childAt(control->mapTo(fenster, stelle));
    return w ? w : fenster;
}

// Presses and releases the button at `stelle` of the control (its centre when none is
// given), delivered to whatever stands there.
inline void KlickAnStelle(QWidget* control, Qt::MouseButton taste = Qt::LeftButton, QPoint stelle = QPoint(-1, -1))
{
    if (stelle.x() < 0)
        stelle = control->rect().center();
    QWidget* w = WidgetAnStelle(control, stelle);
    QTest::mouseClick(w, taste, Qt::NoModifier, w->mapFrom(control->window(), control->mapTo(control->window(), stelle)));
}

// Clicks at `punkt` (in the window's coordinates) and returns the widget clicked, or null
// when nothing of the window lies there.
inline QWidget* KlickBei(QWidget* fenster, const QPoint& punkt)
{
    QWidget* dort = fenster->childAt(punkt);
    if (dort)
        QTest::mouseClick(dort, Qt::LeftButton, {}, dort->mapFrom(fenster, punkt));
    return dort;
}

// Clicks the middle of a control where its window shows it; false when another widget lies
// there (nothing is clicked then).
inline bool KlickAuf(QWidget* control)
{
    if (WidgetAnStelle(control, control->rect().center()) != control)
        return false;
    KlickAnStelle(control);
    return true;
}

// The part of the control that its parents leave visible in its window, in the control's
// coordinates; empty when it lies wholly outside one of them.
inline QRect SichtbarerTeil(const QWidget* control)
{
    const QWidget* fenster = control->window();
    QRect teil(control->mapTo(fenster, QPoint(0, 0)), control->size());
    for (const QWidget* w = control->parentWidget(); w && w != fenster; w = w->parentWidget())
        teil &= QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
    teil &= fenster->rect();
    return teil.translated(-control->mapTo(fenster, QPoint(0, 0)));
}

// A control's name in a finding: its object name; an unnamed control or one of Qt's own
// parts (a view's viewport, a tab widget's bar) under its nearest named parent in the
// window, or else with its place in the window; a button by its text.
inline QString Steuername(const QWidget* w)
{
    const auto eigenerName = [](const QWidget* x) {
        return !x->objectName().isEmpty() && !x->objectName().startsWith(QLatin1String("qt_"));
    };
    if (eigenerName(w))
        return w->objectName();
    QString name = w->objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        name = QLatin1Char('"') + b->text() + QLatin1Char('"');
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (eigenerName(p))
            return p->objectName() + QLatin1Char('/') + name;
    }
    if (w->isWindow())
        return name;
    const QPoint ort = w->mapTo(w->window(), QPoint(0, 0));
    return name + QStringLiteral(" at %1,%2").arg(ort.x()).arg(ort.y());
}

// Whether a click on `oben` where it lies over `control` does what a click on the control
// does (a drawn bar over its mark that starts the same drag).
using GleicheWirkung = std::function<bool(const QWidget* control, const QWidget* oben)>;

// What lies over the control at its centre or at one of the corners of its visible part
// set 3 pixels in (nullptr: nothing, the window finds the control or one of its children
// at all five, or only what `gleich` accepts).
inline QWidget* Ueberdecker(QWidget* control, const GleicheWirkung& gleich = {})
{
    const QRect r = SichtbarerTeil(control);
    const int rein = std::min({3, r.width() / 2, r.height() / 2});
    const QRect innen = r.adjusted(rein, rein, -rein, -rein);
    for (const QPoint& p : {r.center(), innen.topLeft(), innen.topRight(), innen.bottomLeft(), innen.bottomRight()}) {
        QWidget* w = WidgetAnStelle(control, p);
        if (w != control && !control->isAncestorOf(w) && !(gleich && gleich(control, w)))
            return w;
    }
    return nullptr;
}

// Whether nothing else lies over the control; `ueberdeckt` gets the name of what does.
inline bool FreiAnklickbar(QWidget* control, QString* ueberdeckt = nullptr)
{
    QWidget* w = Ueberdecker(control);
    if (w && ueberdeckt)
        *ueberdeckt = Steuername(w);
    return !w;
}

// Whether the widget is a control that takes the user's clicks: buttons of every kind,
// edits, spin and combo boxes, tab bars, scroll bars, a checkable group's title, the menu
// bar, and the viewports of lists, grids and text fields. `auchKlickbar` names further
// ones (a form's drawn controls with mouse handlers).
using Klickziel = std::function<bool(const QWidget*)>;
inline bool NimmtKlicks(const QWidget* w, const Klickziel& auchKlickbar = {})
{
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QMenuBar*>(w))
        return true;
    if (const auto* g = qobject_cast<const QGroupBox*>(w); g && g->isCheckable())
        return true;
    if (const QWidget* bereich = w->parentWidget()) {
        if (const auto* v = qobject_cast<const QAbstractItemView*>(bereich); v && v->viewport() == w)
            return true;
        if (const auto* t = qobject_cast<const QPlainTextEdit*>(bereich); t && t->viewport() == w)
            return true;
        if (const auto* t = qobject_cast<const QTextEdit*>(bereich); t && t->viewport() == w)
            return true;
    }
    return auchKlickbar && auchKlickbar(w);
}

// Every visible, enabled control of the window that takes clicks and lies under something
// else, as "control covered by other". A control of no size, or one wholly outside the
// part of the window its parents show (scrolled away, cut off by its page), cannot be
// clicked at all and is left out; a control partly cut off is checked on its visible part.
// The window must be shown.
inline QStringList UeberdeckteSteuerelemente(QWidget* fenster, const Klickziel& auchKlickbar = {},
                                             const GleicheWirkung& gleich = {})
{
    QStringList befunde;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisible() || !w->isEnabled() || !NimmtKlicks(w, auchKlickbar))
            continue;
        if (SichtbarerTeil(w).isEmpty())
            continue;
        if (QWidget* oben = Ueberdecker(w, gleich))
            befunde << Steuername(w) + QStringLiteral(" covered by ") + Steuername(oben);
    }
    return befunde;
}

// The check of one window in the state `wo` names (the edition, the window, its page): the
// window and the controls that must show in that state do, and each covered control
// fails the running test with `wo` and what lies over what.
inline void UeberdeckungPruefen(const QString& wo, QWidget* fenster, std::initializer_list<QWidget*> gezeigt = {},
                                const Klickziel& auchKlickbar = {}, const GleicheWirkung& gleich = {})
{
    if (!fenster || !fenster->isVisible()) {
        ADD_FAILURE() << wo.toStdString() << ": the window is not shown";
        return;
    }
    for (QWidget* w : gezeigt) {
        if (!w->isVisible())
            ADD_FAILURE() << wo.toStdString() << ": " << Steuername(w).toStdString() << " is not shown";
    }
    for (const QString& b : UeberdeckteSteuerelemente(fenster, auchKlickbar, gleich))
        ADD_FAILURE() << wo.toStdString() << ": " << b.toStdString();
}

// Each tab of the bar chosen by a click where it stands, then `seite` with its text.
inline void JedenReiterAnklicken(QTabBar* reiter, const std::function<void(const QString&)>& seite)
{
    for (int i = 0; i < reiter->count(); ++i) {
        KlickAnStelle(reiter, Qt::LeftButton, reiter->tabRect(i).center());
        QCoreApplication::processEvents();
        if (reiter->currentIndex() != i) {
            ADD_FAILURE() << "the click on tab \"" << reiter->tabText(i).toStdString() << "\" did not choose it";
            continue;
        }
        seite(reiter->tabText(i));
    }
}

} // namespace kvx::test
