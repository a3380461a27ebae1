// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class TForm1;

// The game window as a screen reader has it: its controls and cards less the hidden ones, so
// that a card that has left the table is gone from it too.
class TForm1Accessible : public QAccessibleWidget
{
public:
    explicit TForm1Accessible(TForm1 *form);

    // Makes the window and its cards answer with these interfaces; once is enough.
    static void Install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    // Adds ShowMenu, which opens the options menu, for readers and switch access without keys.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QList<QWidget *> ShownChildren() const;
};
