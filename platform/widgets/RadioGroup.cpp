// Radio group on QGroupBox and QButtonGroup.
#include "RadioGroup.h"

#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace kvx::platform {

namespace {

// A Windows radio button takes a click anywhere in its box; Qt's only on its circle and
// its text, so a click beside a short item's text would do nothing.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent)
{
    m_group.setExclusive(true);
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int id) {
        m_index = id;
        if (onClick)
            onClick();
        emit clicked();
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QRadioButton* b : m_buttons) {
        m_group.removeButton(b);
        delete b;
    }
    m_buttons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new RadioItem(items.at(i), this);
        m_group.addButton(b, i);
        m_buttons.push_back(b);
        b->show();
    }
    if (m_index >= count())
        m_index = -1;
    setItemIndex(m_index);
    layoutItems();
}

QStringList RadioGroup::items() const
{
    QStringList out;
    for (QRadioButton* b : m_buttons)
        out.append(b->text());
    return out;
}

void RadioGroup::setItemText(int index, const QString& text)
{
    if (index >= 0 && index < count())
        m_buttons[static_cast<size_t>(index)]->setText(text);
}

void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    m_index = index;
    if (index < 0) {
        m_group.setExclusive(false);
        for (QRadioButton* b : m_buttons)
            b->setChecked(false);
        m_group.setExclusive(true);
    } else {
        const QSignalBlocker block(&m_group);
        m_buttons[static_cast<size_t>(index)]->setChecked(true);
    }
}

void RadioGroup::setColumns(int columns)
{
    m_columns = columns < 1 ? 1 : columns;
    layoutItems();
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? m_buttons[static_cast<size_t>(index)] : nullptr;
}

void RadioGroup::resizeEvent(QResizeEvent* e)
{
    QGroupBox::resizeEvent(e);
    layoutItems();
}

namespace {

// Items start 8 pixels in; each column is an equal share of the width less 10, and the
// last column reaches to the frame, so that a text may use all the room there is.
constexpr int ItemsLeft = 8;
constexpr int FrameRight = 3;

int columnStride(int width, int columns)
{
    return (width - ItemsLeft - 2) / columns;
}

} // namespace

int RadioGroup::fittingWidth() const
{
    int item = 0;
    for (const QRadioButton* b : m_buttons)
        item = std::max(item, b->sizeHint().width());
    int needed = m_buttons.empty() ? 0 : ItemsLeft + m_columns * item + FrameRight;

    // The title's trailing blanks may run under the frame; its letters may not.
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
    QString shown = title();
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    if (!shown.isEmpty())
        needed = std::max(needed, label.left() + fontMetrics().horizontalAdvance(shown) + FrameRight);
    return needed;
}

// Items fill the client area below the caption in equal rows.
void RadioGroup::layoutItems()
{
    if (m_buttons.empty())
        return;
    const int top = 16;
    const int rows = (count() + m_columns - 1) / m_columns;
    const int h = (height() - top - 4) / (rows > 0 ? rows : 1);
    const int w = columnStride(width(), m_columns);
    for (int i = 0; i < count(); ++i) {
        const int r = i / m_columns;
        const int c = i % m_columns;
        const int x = ItemsLeft + c * w;
        const int itemWidth = c == m_columns - 1 ? width() - FrameRight - x : w;
        m_buttons[static_cast<size_t>(i)]->setGeometry(x, top + r * h, itemWidth, h > 4 ? h : 4);
    }
}

} // namespace kvx::platform
