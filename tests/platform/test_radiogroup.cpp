// The radio group as the class library's: a click anywhere in an item's box chooses that
// item and reports one click, not only a click on its circle or its text; choosing from
// code reports nothing.
#include "RadioGroup.h"

#include <QTest>

#include <gtest/gtest.h>

using kvx::platform::RadioGroup;

TEST(RadioGroup, AClickAnywhereInAnItemsBoxChoosesIt)
{
    struct Fall {
        const char* name;
        int item;
        double wo; // where across the item's box, 0 its left edge, 1 its right
    };
    const Fall faelle[] = {
        {"on the circle", 1, 0.02},
        {"beside a short text", 1, 0.9},
        {"at the right end of the box", 0, 0.98},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RadioGroup g;
        g.setGeometry(0, 0, 300, 80);
        g.setItems({QStringLiteral("  aus"), QStringLiteral("  ein")});
        int klicks = 0;
        g.onClick = [&] { ++klicks; };
        g.show();
        QRadioButton* b = g.button(f.item);
        ASSERT_GT(b->width(), b->sizeHint().width() + 50) << "the item's box reaches past its text";
        const QPoint stelle(static_cast<int>(b->width() * f.wo), b->height() / 2);
        QTest::mouseClick(b, Qt::LeftButton, {}, stelle);
        EXPECT_EQ(g.itemIndex(), f.item);
        EXPECT_EQ(klicks, 1);
        g.setItemIndex(1 - f.item);
        EXPECT_EQ(klicks, 1);
    }
}
