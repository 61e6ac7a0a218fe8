// A click as the user makes it: on whatever widget of the window lies at the place, so a
// control covered by another or lying outside its window's controls is not reached.
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace kvx::test {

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
    QWidget* fenster = control->window();
    const QPoint mitte = control->mapTo(fenster, control->rect().center());
    if (fenster->childAt(mitte) != control)
        return false;
    return KlickBei(fenster, mitte) == control;
}

} // namespace kvx::test
