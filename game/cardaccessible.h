// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class TCard;

// A card as a screen reader has it: a button named by its face, or as face down, and by its
// place on the table ("Queen of hearts, row 2, column 7"); pressing it turns it as Space does.
// Face up it is unavailable and offers no press.
class TCardAccessible : public QAccessibleWidget
{
public:
    explicit TCardAccessible(TCard *card);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    TCard *Card() const;
};
