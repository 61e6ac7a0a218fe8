// A click as the mouse gives it: at a control's place in its window, so that whatever
// lies on top there takes it (a later sibling covers an earlier one), not a call of the
// control's handler. And the check that a control is not covered at all.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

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

// Whether the window finds the control itself (or one of its children) at its centre and
// at the four corners set 3 pixels in: nothing else lies over it.
inline bool FreiAnklickbar(QWidget* control, QString* ueberdeckt = nullptr)
{
    const QRect r = control->rect();
    const int rein = std::min({3, r.width() / 2, r.height() / 2});
    const QRect innen = r.adjusted(rein, rein, -rein, -rein);
    for (const QPoint& p : {r.center(), innen.topLeft(), innen.topRight(), innen.bottomLeft(), innen.bottomRight()}) {
        QWidget* w = WidgetAnStelle(control, p);
        if (w != control && !control->isAncestorOf(w)) {
            if (ueberdeckt)
                *ueberdeckt = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            return false;
        }
    }
    return true;
}

} // namespace kvx::test
