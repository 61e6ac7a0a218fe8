// Radio group on QGroupBox and QButtonGroup.
#include "RadioGroup.h"

#include <QResizeEvent>

namespace kvx::platform {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent)
{
    m_group.setExclusive(true);
    // The button id is the item's index, so it is stored directly. The index changes before
    // onClick runs, so a handler already sees the new choice; the signal follows the callback.
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int id) {
        m_index = id;
        if (onClick)
            onClick();
        emit clicked();
    });
}

// Replaces all buttons but keeps the selected index, not the selected text: index 2 survives a
// change to four items and becomes -1 with two.
void RadioGroup::setItems(const QStringList& items)
{
    for (QRadioButton* b : m_buttons) {
        m_group.removeButton(b);
        delete b;
    }
    m_buttons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        m_group.addButton(b, i);
        m_buttons.push_back(b);
        b->show();
    }
    if (m_index >= count())
        m_index = -1;
    // The new buttons start unchecked, so the kept index has to be applied to them again.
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

// An index out of range clears the selection. setChecked emits no click, so onClick runs only for
// the user's choice.
void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    m_index = index;
    if (index < 0) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // all are cleared.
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
    // At least 1, because layoutItems divides by it.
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

// Items fill the client area below the caption in equal rows, as the class library laid
// them out.
void RadioGroup::layoutItems()
{
    if (m_buttons.empty())
        return;
    const int top = 16;
    // Rounded up: 5 items in 2 columns need 3 rows, and item 3 lands in row 1, column 1.
    const int rows = (count() + m_columns - 1) / m_columns;
    const int h = (height() - top - 4) / (rows > 0 ? rows : 1);
    const int w = (width() - 16) / m_columns;
    for (int i = 0; i < count(); ++i) {
        const int r = i / m_columns;
        const int c = i % m_columns;
        m_buttons[static_cast<size_t>(i)]->setGeometry(8 + c * w, top + r * h, w, h > 4 ? h : 4);
    }
}

} // namespace kvx::platform
