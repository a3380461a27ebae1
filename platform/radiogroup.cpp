// SPDX-License-Identifier: MIT
#include "platform/radiogroup.h"

#include "platform/focusring.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace {
// An item as a screen reader has it: a radio button with its text, checked or not, toggled by its
// action. Unlike Qt's own it is not also labelled by the group's title: readers say the title
// once as the group, not again for each item.
class RadioItemAccessible : public QAccessibleWidget
{
public:
    explicit RadioItemAccessible(QRadioButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {}

    // The cast holds because the constructor takes only a QRadioButton and hands it to the base
    // class as its widget.
    QRadioButton *Button() const { return static_cast<QRadioButton *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Button()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // The base class reports what every widget has, such as focus; what makes this a radio
        // button is added here.
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        // The toggle passes through the button group, so it raises Click as a mouse click does. On
        // the item already checked it does nothing: an exclusive group keeps its checked button.
        if (actionName == toggleAction())
            Button()->toggle();
        else
            QAccessibleWidget::doAction(actionName);
    }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        // Only relations to the parent group box are dropped; one to another object stays.
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([this](const auto &relation) {
            return relation.first->object() == widget()->parentWidget();
        });
        return all;
    }
};

// Qt offers installed factories an object's class names, and nullptr passes the object on. So
// radio buttons outside a TRadioGroup keep Qt's own interface.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    auto *button = qobject_cast<QRadioButton *>(object);
    if (className == QLatin1String("QRadioButton") && button &&
        qobject_cast<TRadioGroup *>(button->parentWidget()))
        return new RadioItemAccessible(button);
    return nullptr;
}
} // namespace

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, int columns,
                         QWidget *parent)
    : QGroupBox(caption, parent), FButtons(new QButtonGroup(this))
{
    // The static initialiser runs once, so the first group built installs the factory for all.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
    auto *grid = new QGridLayout(this);
    // Must follow the creation of the grid, which it fetches through layout().
    SetTableScale(1.0);
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, with items 0 to 2 in the first
    // column and 3 and 4 in the second. With no items, rows is 0 but the loop that divides by it
    // never runs.
    const int rows = (items.size() + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        // The button's id is its item index; the handler below, SetItemIndex and Item rely on
        // that.
        FButtons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
        Platform::RingFocus(button, 0);
    }
    // Every way an item gets checked counts, a click as well as an accessibility tool's toggle.
    connect(FButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A change of selection toggles two buttons; the one being unchecked is ignored here.
        if (!checked || id == FItemIndex)
            return;
        // Stored before the signal, so a slot that calls ItemIndex gets the new item.
        FItemIndex = id;
        Q_EMIT Click(this);
    });
}

// Gives -1 until an item has been selected.
int TRadioGroup::ItemIndex() const
{
    return FItemIndex;
}

void TRadioGroup::SetItemIndex(int index)
{
    // Set before the button is checked: the toggle handler then finds the id equal to FItemIndex
    // and raises no Click.
    FItemIndex = index;
    FButtons->button(index)->setChecked(true);
}

// Null for an index that names no item.
QRadioButton *TRadioGroup::Item(int index) const
{
    return static_cast<QRadioButton *>(FButtons->button(index));
}

void TRadioGroup::SetTableScale(double factor)
{
    const auto scaled = [factor](int length) {
        return qRound(length * factor);
    };
    auto *grid = static_cast<QGridLayout *>(layout());
    // Scaled from the fixed measures, not the current ones, so repeated calls do not add up: 1.5
    // gives margins of 12, 0, 6 and 3.
    grid->setContentsMargins(scaled(8), 0, scaled(4), scaled(2));
    grid->setHorizontalSpacing(scaled(4));
    grid->setVerticalSpacing(0);
}

int TRadioGroup::ItemCount() const
{
    return static_cast<int>(FButtons->buttons().size());
}
