// The class library's radio group: a group box with a column of radio items and one
// ItemIndex (-1: none chosen). A click on an item sets ItemIndex and reports a click;
// setting ItemIndex from code reports nothing.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include <functional>

namespace kvx::platform {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const;
    void setItemText(int index, const QString& text);
    int count() const { return static_cast<int>(m_buttons.size()); }

    int itemIndex() const { return m_index; }
    void setItemIndex(int index);

    // Items per row (the class library's Columns); 1 by default.
    void setColumns(int columns);

    QRadioButton* button(int index) const;

    // The narrowest width at which the title and every item show their text whole.
    int fittingWidth() const;

    // The click handler (the form's OnClick), called after ItemIndex changed by a click.
    std::function<void()> onClick;

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutItems();
    QButtonGroup m_group;
    std::vector<QRadioButton*> m_buttons;
    int m_index = -1;
    int m_columns = 1;
};

} // namespace kvx::platform
