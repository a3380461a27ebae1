// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

// The options menu as a screen reader has it: a popup menu whose children are its entries, in
// order. Qt's own menu finds no index for an entry that is not a menu item, so Keep, a check box
// here, would be taken for a dead object.
class TOptionsMenuAccessible : public QAccessibleWidget
{
public:
    explicit TOptionsMenuAccessible(QMenu *menu);

    // The object name of the options menu.
    static constexpr const char *MenuName = "OptionsMenu";
    // Makes the menu of that name and its entries answer with these interfaces; once is enough.
    static void Install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QMenu *Menu() const;
};

// An entry of the options menu: what Qt makes of a menu entry (its text, place, state, its
// submenu, a press that triggers it or opens the submenu), except that a checkable entry of its
// own (in no group) is a check box, so that Orca 43 says "not checked" too, where a menu entry's
// off state goes unsaid.
class TMenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit TMenuEntryAccessible(QAction *action);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QMenu *Menu() const;

    QPointer<QAction> FAction;
};
