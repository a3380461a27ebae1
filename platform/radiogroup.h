// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled group of radio buttons laid out column by column, with one item selected.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    TRadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent);

    int ItemIndex() const;
    // Selects an item without raising Click; the index must name an item.
    void SetItemIndex(int index);
    QRadioButton *Item(int index) const;
    int ItemCount() const;
    // Lays the items out with margins and spacing `factor` times their own.
    void SetTableScale(double factor);

Q_SIGNALS:
    // The user chose an item other than the selected one.
    void Click(TRadioGroup *sender);

private:
    QButtonGroup *FButtons;
    int FItemIndex = -1;
};
