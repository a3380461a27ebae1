// SPDX-License-Identifier: MIT
#include "platform/radiogroup.h"

#include "platform/focusring.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, int columns,
                         QWidget *parent)
    : QGroupBox(caption, parent), FButtons(new QButtonGroup(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    const int rows = (items.size() + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        FButtons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
        Platform::RingFocus(button, 0);
    }
    // Every way an item gets checked counts, a click as well as an accessibility tool's toggle.
    connect(FButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || id == FItemIndex)
            return;
        FItemIndex = id;
        Q_EMIT Click(this);
    });
}

int TRadioGroup::ItemIndex() const
{
    return FItemIndex;
}

void TRadioGroup::SetItemIndex(int index)
{
    FItemIndex = index;
    FButtons->button(index)->setChecked(true);
}

QRadioButton *TRadioGroup::Item(int index) const
{
    return static_cast<QRadioButton *>(FButtons->button(index));
}

int TRadioGroup::ItemCount() const
{
    return static_cast<int>(FButtons->buttons().size());
}
