// SPDX-License-Identifier: MIT
#include "game/optionsmenuaccessible.h"

#include <QAction>
#include <QMenu>

namespace {
// The options menu among the widgets that show an action.
QMenu *OptionsMenuOf(const QAction *action)
{
    // Gives null for a null action and for one that no menu of that name shows. Factory and the
    // entry's own methods rest on this to tell whether an action belongs to the options menu.
    if (action)
        for (QObject *owner : action->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(owner);
                menu && menu->objectName() == QLatin1String(TOptionsMenuAccessible::MenuName))
                return menu;
    return nullptr;
}

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // Submenus are QMenus as well, but without this name, so they and their entries are left to
    // Qt's own interfaces.
    if (className == QLatin1String("QMenu") &&
        object->objectName() == QLatin1String(TOptionsMenuAccessible::MenuName))
        return new TOptionsMenuAccessible(static_cast<QMenu *>(object));
    // The action must already be on the menu when it is first asked for, or it is declined here.
    if (className == QLatin1String("QAction") && OptionsMenuOf(qobject_cast<QAction *>(object)))
        return new TMenuEntryAccessible(static_cast<QAction *>(object));
    return nullptr;
}
} // namespace

TOptionsMenuAccessible::TOptionsMenuAccessible(QMenu *menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{}

void TOptionsMenuAccessible::Install()
{
    // A static is initialised once, so a second call does not register the factory again.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

QMenu *TOptionsMenuAccessible::Menu() const
{
    return static_cast<QMenu *>(widget());
}

int TOptionsMenuAccessible::childCount() const
{
    return static_cast<int>(Menu()->actions().size());
}

QAccessibleInterface *TOptionsMenuAccessible::child(int index) const
{
    const QList<QAction *> actions = Menu()->actions();
    // Qt makes one interface for each action and keeps it, so the caller does not own what it gets
    // here.
    return index >= 0 && index < actions.size()
               ? QAccessible::queryAccessibleInterface(actions[index])
               : nullptr;
}

int TOptionsMenuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // An object that is no action casts to null, which the menu's list does not hold, so the
    // result is -1.
    return child ? static_cast<int>(
                       Menu()->actions().indexOf(qobject_cast<QAction *>(child->object())))
                 : -1;
}

QAccessibleInterface *TOptionsMenuAccessible::childAt(int x, int y) const
{
    // The point comes in screen coordinates, while actionAt expects the menu's own.
    QAction *action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

TMenuEntryAccessible::TMenuEntryAccessible(QAction *action) : FAction(action) {}

QMenu *TMenuEntryAccessible::Menu() const
{
    // Looked up on each call instead of stored, so an action taken off the menu makes its entry
    // invalid at once.
    return OptionsMenuOf(FAction);
}

bool TMenuEntryAccessible::isValid() const
{
    return Menu() != nullptr;
}

QObject *TMenuEntryAccessible::object() const
{
    return FAction;
}

QWindow *TMenuEntryAccessible::window() const
{
    QMenu *menu = Menu();
    // The handle is also null while the menu has no native window yet.
    return menu ? menu->windowHandle() : nullptr;
}

QAccessibleInterface *TMenuEntryAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(Menu());
}

QAccessibleInterface *TMenuEntryAccessible::child(int index) const
{
    // An entry's only possible child is its submenu, at index 0; childCount and indexOfChild keep
    // to the same rule.
    return index == 0 && FAction && FAction->menu()
               ? QAccessible::queryAccessibleInterface(FAction->menu())
               : nullptr;
}

int TMenuEntryAccessible::childCount() const
{
    return FAction && FAction->menu() ? 1 : 0;
}

int TMenuEntryAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && FAction && child->object() == FAction->menu() ? 0 : -1;
}

QAccessibleInterface *TMenuEntryAccessible::childAt(int, int) const
{
    // A submenu opens as a window of its own, so it is not looked for within the entry's
    // rectangle.
    return nullptr;
}

QString TMenuEntryAccessible::text(QAccessible::Text t) const
{
    if (!FAction)
        return {};
    if (t == QAccessible::Name)
        // A mnemonic's mark is not read.
        return FAction->text().remove(u'&');
    if (t == QAccessible::Accelerator)
        return FAction->shortcut().toString(QKeySequence::NativeText);
    return {};
}

// The words belong to the action, so a request to change them does nothing.
void TMenuEntryAccessible::setText(QAccessible::Text, const QString &) {}

QRect TMenuEntryAccessible::rect() const
{
    QMenu *menu = Menu();
    if (!menu)
        return {};
    // actionGeometry is relative to the menu, so the corner is mapped to the screen; the size
    // needs no change.
    const QRect place = menu->actionGeometry(FAction);
    return {menu->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role TMenuEntryAccessible::role() const
{
    if (!FAction)
        return QAccessible::MenuItem;
    if (FAction->isSeparator())
        return QAccessible::Separator;
    // A checkable entry that stands alone, such as the one for keeping settings, is read as a
    // check box. One of a group stays a menu item, and state still tells whether it is checked.
    return FAction->isCheckable() && !FAction->actionGroup() ? QAccessible::CheckBox
                                                             : QAccessible::MenuItem;
}

QAccessible::State TMenuEntryAccessible::state() const
{
    QAccessible::State state;
    QMenu *menu = Menu();
    // Menu is null whenever FAction is, so this test also covers the uses of FAction below.
    if (!menu)
        return state;
    state.invisible = !menu->isVisible() || !FAction->isVisible();
    // Actions take no keyboard focus themselves, so the menu's active entry stands for it.
    state.focused = menu->activeAction() == FAction;
    state.disabled = FAction->isSeparator() || !FAction->isEnabled();
    state.checkable = FAction->isCheckable();
    state.checked = FAction->isChecked();
    return state;
}

void *TMenuEntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Qt reaches the action methods below through this cast; without it a reader would be offered
    // no actions.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList TMenuEntryAccessible::actionNames() const
{
    if (!FAction || !FAction->isEnabled() || FAction->isSeparator())
        return {};
    // Each usable entry has one action: showing the menu if it has a submenu, a press otherwise.
    return {FAction->menu() ? showMenuAction() : pressAction()};
}

void TMenuEntryAccessible::doAction(const QString &actionName)
{
    QMenu *menu = Menu();
    // One test refuses unknown names and also disabled entries and separators, since actionNames
    // is empty for those.
    if (!menu || !actionNames().contains(actionName))
        return;
    // trigger toggles a checkable entry and emits triggered, so a reader's press takes the same
    // path as a click. An entry with a submenu is made active instead.
    if (actionName == pressAction())
        FAction->trigger();
    else
        menu->setActiveAction(FAction);
}

QStringList TMenuEntryAccessible::keyBindingsForAction(const QString &) const
{
    // A shortcut is told by text, as the accelerator, and not here.
    return {};
}
