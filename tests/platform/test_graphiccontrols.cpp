// Drawn controls (labels, and widgets marked as shapes or pictures) lie beneath the other
// controls of their parent, whatever order they were made in, so a label that stands over
// a button never takes the button's click; among themselves they keep their order.
#include "GraphicControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kvx::platform;

namespace {

QWidget* ZuOberst(QWidget* fenster, QWidget* control)
{
    return fenster->childAt(control->mapTo(fenster, control->rect().center()));
}

} // namespace

TEST(GraphicControls, AButtonUnderALaterLabelGetsTheClick)
{
    QWidget fenster;
    fenster.resize(200, 200);
    auto* knopf = new QPushButton(QStringLiteral("Knopf"), &fenster);
    knopf->setGeometry(20, 30, 100, 30);
    auto* beschriftung = new QLabel(QStringLiteral("Zeile"), &fenster);
    beschriftung->setGeometry(10, 0, 180, 60); // over the upper part of the button
    fenster.show();
    ASSERT_EQ(ZuOberst(&fenster, knopf), beschriftung); // as Qt stacks them

    stackGraphicControlsBelow(&fenster);

    EXPECT_EQ(ZuOberst(&fenster, knopf), knopf);
    int klicks = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
    QWidget* ziel = ZuOberst(&fenster, knopf);
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->rect().center());
    EXPECT_EQ(klicks, 1);
    // Where no control lies, the label still takes the mouse (its pop-up menu, its hint).
    EXPECT_EQ(fenster.childAt(100, 10), beschriftung);
}

TEST(GraphicControls, DrawnControlsKeepTheirOrderAndGoBeneathInEveryParent)
{
    QWidget fenster;
    fenster.resize(300, 300);
    auto* panel = new QWidget(&fenster);
    panel->setGeometry(0, 0, 300, 300);
    auto* marke = new QWidget(panel);
    setGraphicControl(marke);
    marke->setGeometry(10, 10, 40, 40);
    auto* wert = new QLabel(QStringLiteral("123"), panel);
    wert->setGeometry(10, 10, 40, 40); // a mark's value label over the mark
    auto* feld = new QLineEdit(panel);
    feld->setGeometry(20, 20, 60, 20);
    auto* spaeter = new QLabel(QStringLiteral("spät"), panel);
    spaeter->setGeometry(0, 0, 100, 100);
    fenster.show();

    stackGraphicControlsBelow(&fenster);

    EXPECT_TRUE(isGraphicControl(marke));
    EXPECT_TRUE(isGraphicControl(wert));
    EXPECT_FALSE(isGraphicControl(feld));
    const QObjectList reihe = panel->children();
    ASSERT_EQ(reihe.size(), 4);
    EXPECT_EQ(reihe[0], marke);
    EXPECT_EQ(reihe[1], wert);
    EXPECT_EQ(reihe[2], spaeter);
    EXPECT_EQ(reihe[3], feld);
    EXPECT_EQ(panel->childAt(30, 30), feld);
}
