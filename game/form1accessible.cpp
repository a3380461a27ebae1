// SPDX-License-Identifier: MIT
#include "game/form1accessible.h"

#include "cards/card.h"
#include "game/cardaccessible.h"
#include "game/form1.h"

namespace {
// Gives Qt's accessibility layer its own interfaces for the game window and the cards on it.
// Install registers Factory, which Qt then asks by class name whenever an object needs an
// interface. The window's child count, child by index and index of a child all go through
// ShownChildren, so they agree as long as no card is shown or hidden between calls.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1"))
        return new TForm1Accessible(static_cast<TForm1 *>(object));
    if (className == QLatin1String("TCard"))
        return new TCardAccessible(static_cast<TCard *>(object));
    // Null leaves the object to the other factories, so other widgets keep Qt's own interfaces.
    return nullptr;
}
} // namespace

// A frame, as a reader takes a top-level window, so that its "read title" speaks the title.
TForm1Accessible::TForm1Accessible(TForm1 *form) : QAccessibleWidget(form, QAccessible::Window) {}

void TForm1Accessible::Install()
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

QList<QWidget *> TForm1Accessible::ShownChildren() const
{
    // Qt lists hidden children too, and so the cards that have left the table.
    QList<QWidget *> shown;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Dialogs and menus parented to the form are windows of their own, so they are not its
        // children here.
        if (child && !child->isWindow() && !child->isHidden())
            shown.append(child);
    }
    return shown;
}

int TForm1Accessible::childCount() const
{
    return ShownChildren().size();
}

QAccessibleInterface *TForm1Accessible::child(int index) const
{
    const QList<QWidget *> shown = ShownChildren();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                              : nullptr;
}

QStringList TForm1Accessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << showMenuAction();
}

void TForm1Accessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction())
        static_cast<TForm1 *>(widget())->ShowOptionsMenu();
    else
        QAccessibleWidget::doAction(actionName);
}

int TForm1Accessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A child that is hidden, or whose object is no widget, is not in the list, and indexOf gives
    // -1.
    return child ? ShownChildren().indexOf(qobject_cast<QWidget *>(child->object())) : -1;
}
